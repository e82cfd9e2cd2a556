#pragma once
// TextButton: what the builder's text-button operations hand back: the button's object, its button, its
// label and its panel image, with the three changes menus make to a built button.

#include <string>

namespace brim {

class Button;
class GameObject;
class UIImage;
class UIText;

class TextButton {
public:
    TextButton() = default;
    TextButton(Button& inButton, UIText& inText);

    // The panel takes "panel_<id>"; panel 9 also grows 10 px wider (each time).
    void ChangePanel(int inPanelId);
    // Only the label shows.
    void HideBacking();
    // Dimmed to 0.3 and deaf to clicks.
    void Disable();

    GameObject* sceneObject = nullptr;
    Button* button = nullptr;
    UIText* text = nullptr;

private:
    UIImage* img = nullptr;
};

}  // namespace brim
