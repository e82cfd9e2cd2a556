#pragma once
// UIButtonAuto: the round switch of automatic combat beside the options button in a trip. It only shows
// the state; the HUD decides what a press does.

#include "engine/scene/Component.h"

namespace brim {

class Button;
class UIText;

class UIButtonAuto : public Component {
public:
    void ShowAutoOn();
    void ShowAutoOff();
    Button& button() const { return *btn; }
    UIText& txtAuto() const { return *text; }

protected:
    void Awake() override;

private:
    Button* btn = nullptr;
    UIText* text = nullptr;
};

}  // namespace brim
