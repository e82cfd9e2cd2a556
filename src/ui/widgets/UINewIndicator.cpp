/*
 * Counts frame time and, once it passes FLASH_SECONDS, swaps the label between white and YELLOW,
 * with textColor remembering which one is showing.
 */
#include "ui/widgets/UINewIndicator.h"

#include "core/locale/Locale.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/World.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

void UINewIndicator::Awake() {
    text = &GameServices::Get().uiBuilder->AddTextBoxTo(gameObject,
                                                        {.x = -25, .y = -25, .width = 50, .height = 50, .size = 25});
    UIBuilder::AllowAutosize(*text);
    text->SetText(GameServices::Get().locale->Get("NEW"));
}

void UINewIndicator::Update() {
    flashTimer += GetWorld().Time().deltaTime;
    if (flashTimer <= FLASH_SECONDS) return;
    // The timer restarts from zero instead of keeping the excess, so a long frame causes one swap,
    // not several.
    flashTimer = 0;
    const bool white = textColor.r == 1.f && textColor.g == 1.f && textColor.b == 1.f && textColor.a == 1.f;
    textColor = white ? YELLOW : Color::White();
    text->SetColor(textColor);
}

}  // namespace brim
