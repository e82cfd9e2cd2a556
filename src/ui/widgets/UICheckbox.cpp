/*
 * Builds a box image and a text label under its object in Awake, then lets one button toggle them.
 * A click goes through SetCheck, which stores the state and swaps the sprite, and then raises
 * EChanged. The setters use the box and label that Awake makes, so Awake must have run first.
 */
#include "ui/widgets/UICheckbox.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

void UICheckbox::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    sprChecked = builder.GetUISprite("checkbox_checked");
    sprUnchecked = builder.GetUISprite("checkbox_unchecked");
    check = &builder.AddImageTo(gameObject, sprUnchecked, 0, 0, true);
    label = &builder.AddTextBoxTo(gameObject, {.x = 13,
                                               .y = -10,
                                               .width = 190,
                                               .height = 16,
                                               .size = 20,
                                               .align = TextAlignment::Left,
                                               .allowRaycast = true});
    UIBuilder::AllowAutosize(*label);
    // The object itself is the click target: its rectangle spans box and label.
    if (auto* rect = gameObject.GetComponent<RectTransform>()) rect->SetSizeDelta({16, 16});
    Button& button = builder.AddButtonComponentTo(gameObject, true);
    button.SetTargetGraphic(check);
    connections += button.onClick.Connect([this] {
        // The state changes before the signal, so a listener reading isChecked() gets the new
        // value.
        SetCheck(!checked);
        EChanged(*this);
    });
}

void UICheckbox::SetLabel(const std::string& inText) { label->SetText(inText); }

void UICheckbox::SetTextArea(int inWidth, int inHeight) {
    label->Rect().SetSizeDelta({static_cast<float>(inWidth), static_cast<float>(inHeight)});
    // Integer division drops the half pixel: heights 16 and 17 both give -8 - 2 = -10, the y Awake
    // starts with.
    label->transform.SetLocalY(static_cast<float>(inHeight / -2 - 2));
}

void UICheckbox::SetCheck(bool inChecked) {
    if (inChecked == checked) return;
    checked = inChecked;
    check->SetSprite(checked ? sprChecked : sprUnchecked);
}

}  // namespace brim
