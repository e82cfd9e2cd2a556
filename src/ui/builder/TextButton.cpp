/*
 * Changes the look of an already built button in place, skipping whatever image, label or button
 * is null.
 */
#include "ui/builder/TextButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

TextButton::TextButton(Button& inButton, UIText& inText)
    : sceneObject(&inButton.gameObject),
      button(&inButton),
      text(&inText),
      img(inButton.gameObject.GetComponent<UIImage>()) {}

void TextButton::ChangePanel(int inPanelId) {
    if (!img) return;
    img->SetSprite(GameServices::Get().uiBuilder->GetUISprite("panel_" + std::to_string(inPanelId)));
    if (inPanelId == 9) img->Rect().SetWidth(img->Rect().Size().x + 10);
    // Rims differ between plates, so the label is fitted again, using the panel's present height.
    if (text) UIBuilder::PlaceLabelOnFace(*text, inPanelId, img->Rect().Size().y);
}

void TextButton::HideBacking() {
    if (img) img->SetAlpha(0);
}

void TextButton::Disable() {
    if (img) img->SetAlpha(0.3f);
    if (text) text->SetAlpha(0.3f);
    if (button) button->SetEnabled(false);
}

}  // namespace brim
