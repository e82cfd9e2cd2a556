#include "ui/widgets/UINewIndicator.h"

#include "core/locale/Locale.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/World.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

void UINewIndicator::Awake() {
    text = &GameServices::Get().uiBuilder->AddTextBoxTo(gameObject, -25, -25, 50, 50, Color::White(), 25, 1, nullptr,
                                                        false);
    UIBuilder::AllowAutosize(*text);
    text->SetText(GameServices::Get().locale->Get("NEW"));
}

void UINewIndicator::Update() {
    flashTimer += GetWorld().Time().deltaTime;
    if (flashTimer <= FLASH_SECONDS) return;
    flashTimer = 0;
    const bool white = textColor.r == 1.f && textColor.g == 1.f && textColor.b == 1.f && textColor.a == 1.f;
    textColor = white ? YELLOW : Color::White();
    text->SetColor(textColor);
}

}  // namespace brim
