/*
 * Passes each call straight on to the UIText it was built on, keeping only references to that
 * label and its game object.
 */
#include "presentation/text/TextWrapper.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"

namespace brim {

TextWrapper::TextWrapper(UIText& inText) : text(inText), sceneObject(inText.gameObject) {}

void TextWrapper::Set(std::string inText) { text.SetText(std::move(inText)); }

void TextWrapper::SetColor(Color inColor) { text.SetColor(inColor); }

void TextWrapper::SetAlpha(float inAlpha) { text.SetAlpha(inAlpha); }

void TextWrapper::SetSize(int inSize) { text.SetFontSize(static_cast<float>(inSize)); }

void TextWrapper::AllowAutosize(bool inAllowMultiline, int inMinSize) {
    // The upper limit is FontSize() as read here, so SetSize has to come first for its size to be
    // the one taken.
    text.SetAutoSize(true, static_cast<float>(inMinSize), text.FontSize());
    // Passing true leaves the wrap setting as it is; it does not undo an earlier
    // DisableWordWrapping.
    if (!inAllowMultiline) DisableWordWrapping();
}

void TextWrapper::DisableWordWrapping() { text.SetWrap(false); }

void TextWrapper::SetFont(std::shared_ptr<const Font> inFont) { text.SetFont(std::move(inFont)); }

void TextWrapper::SetTextAlign(TextAlign inAlignment) { text.SetAlignment(inAlignment); }

void TextWrapper::SetMaterial(std::shared_ptr<const Material> inMat) { text.SetMaterial(std::move(inMat)); }

void TextWrapper::AddOutline() {
    // Drops a material given through SetMaterial earlier.
    text.SetMaterial(nullptr);
    text.SetOutline(true);
}

Button& TextWrapper::AddButton() { return sceneObject.AddComponent<Button>(); }

}  // namespace brim
