#pragma once
// Button: a selectable that raises onClick when the player presses it and lets go over it, without
// dragging in between (a press that turns into scrolling a list is no click). A button that is not
// interactable, or whose component is disabled, takes no clicks.

#include "base/Signal.h"
#include "engine/canvas/Selectable.h"

namespace brim {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    // As if the player had clicked it: for the keyboard and scripted runs.
    void Press();

    void OnPointerClick(const PointerEventData& inEvent) override;
};

}  // namespace brim
