#pragma once
// TextWrapper: the handle through which menus and widgets drive a canvas label. The UI builder makes the
// label and hands back one of these; the menu keeps it and changes text, colour, size, font, alignment
// and material only through it. The handle owns nothing: the label belongs to the menu's object tree and
// dies with it, and a handle whose label is gone must not be used again.
//
// Auto sizing takes the label's size at the moment it is switched on as its largest size: build the label
// at size N, then AllowAutosize(false, 6), and the text keeps N while it fits on one line and shrinks to 6
// when it does not.

#include <memory>

#include "engine/text/TextLayout.h"

namespace brim {

class Button;
class Font;
class GameObject;
class Material;
class UIText;
struct Color;

class TextWrapper {
public:
    explicit TextWrapper(UIText& inText);

    UIText& text;
    GameObject& sceneObject;

    void Set(std::string inText);
    void SetColor(Color inColor);
    // Keeps the label's red, green and blue, so fades and colour changes mix without losing the hue.
    void SetAlpha(float inAlpha);
    void SetSize(int inSize);
    void AllowAutosize(bool inAllowMultiline, int inMinSize);
    void DisableWordWrapping();
    void SetFont(std::shared_ptr<const Font> inFont);
    void SetTextAlign(TextAlign inAlignment);
    // The label's own material.
    void SetMaterial(std::shared_ptr<const Material> inMat);
    // The outlined face with the canvas's outlined text material (the current language's).
    void AddOutline();
    // The text itself becomes clickable.
    Button& AddButton();
};

}  // namespace brim
