#pragma once
// InputAdapter: makes a scene object (a town structure, a character, a chest) clickable with plain
// subscribable events instead of pointer-handler overrides. The object also needs a 2D collider and the
// tag "ReceivesUIRaycasts" (Utils::AddInteraction sets all three up). Over it, the software cursor shows
// its hover picture; with touch input there is no cursor, and only the events fire.

#include "base/Signal.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace brim {

class CursorController;

class InputAdapter : public Component,
                     public IPointerClickHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    Signal<> OnClick;
    Signal<> OnMouseDown;
    Signal<> OnMouseUp;
    Signal<const PointerEventData&> EDrag;
    Signal<const PointerEventData&> EEndDrag;
    // Off for a catcher that covers other clickable things: it decides the cursor by what lies under it.
    bool raisesHand = true;

    void ClearInputEvents();
    // Hides the renderer on this object; the object stays clickable.
    void TurnInvisible();

    void OnPointerClick(const PointerEventData& inEvent) override;
    void OnPointerDown(const PointerEventData& inEvent) override;
    void OnPointerUp(const PointerEventData& inEvent) override;
    void OnPointerEnter(const PointerEventData& inEvent) override;
    void OnPointerExit(const PointerEventData& inEvent) override;
    void OnDrag(const PointerEventData& inEvent) override;
    void OnEndDrag(const PointerEventData& inEvent) override;
};

// Press and release of a held button. Leaving the button while pressed counts as a release, so a press
// that slides off ends like one that lets go.
class CursorDownUpListener : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerExitHandler {
public:
    Signal<> EPointerDown;
    Signal<> EPointerUp;
    void ClearListeners();

    void OnPointerDown(const PointerEventData& inEvent) override;
    void OnPointerUp(const PointerEventData& inEvent) override;
    void OnPointerExit(const PointerEventData& inEvent) override;
};

// Switches the software cursor to its hover picture over an interface element; added only where the
// software cursor is present. An element that goes away under the pointer (a close button closing its
// menu) hands the cursor back too, or the hand would stay raised over nothing.
class CursorHoverListener : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerEnter(const PointerEventData& inEvent) override;
    void OnPointerExit(const PointerEventData& inEvent) override;

protected:
    void OnDisable() override;

private:
    Handle<CursorController> raisedOn;  // the cursor this element raised the hand of, while it does
};

}  // namespace brim
