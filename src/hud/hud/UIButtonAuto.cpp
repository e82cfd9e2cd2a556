/*
 * Awake hangs an image with a caption and a button under this object, and the two Show methods
 * rewrite the caption in upper case; Awake has to run first, since they and the accessors use the
 * pointers it fills.
 */
#include "hud/hud/UIButtonAuto.h"

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "hud/hud/UpperCase.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

void UIButtonAuto::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    UIImage& image = builder.AddImageTo(gameObject, "btn_empty", 0, 0, true);
    image.gameObject.SetName("Btn Auto");
    // Starting at -17 with a width of 34, the box is centred on the image.
    text = &builder.AddTextBoxTo(image.gameObject, {.x = -17, .y = -17, .width = 34, .height = 34, .size = 16});
    text->SetLineSpacing(-12);
    UIBuilder::AllowAutosize(*text, true);
    btn = &builder.AddButtonComponentTo(image.gameObject, true);
}

void UIButtonAuto::ShowAutoOn() { text->SetText(UpperCaseLabel(GameServices::Get().locale->Get("AUTO_ON"))); }

void UIButtonAuto::ShowAutoOff() { text->SetText(UpperCaseLabel(GameServices::Get().locale->Get("AUTO_OFF"))); }

}  // namespace brim
