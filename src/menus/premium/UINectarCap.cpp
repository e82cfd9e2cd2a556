/*
 * Builds one cap and turns it face up, either by a tap or at once. Build stacks the glow, the
 * animated cap, the white flash, the invisible button and the reward text. ClickReveal and
 * InstantReveal both set revealStarted and end in Reveal, so whichever comes first shuts out the
 * other. SetReward has to be called before either of them, because Reveal reads the reward held
 * here.
 */
#include "menus/premium/UINectarCap.h"

#include <stdexcept>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISound.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

namespace {

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }

constexpr Color kClear{1.f, 1.f, 1.f, 0.f};

}  // namespace

void UINectarCap::Build() {
    imgCapFlashBack = &Builder().AddImageTo(gameObject, "nectar_pack_cap_large_glow", 0, 0, false);
    imgCapFlashBack->gameObject.SetName("Img Cap Glow");
    imgCapFlashBack->SetColor(kClear);
    animCap = &Builder().AddAnimatedSpriteTo(gameObject, 0, 0);
    animCap->gameObject.SetName("Anim Cap");
    animCap->CreateAnimation("ui", "nectar_pack_cap_large", CAP_FRAMES, CAP_FRAME_SECONDS, AnimLoop::ONCE);
    animCap->Pause();
    imgCapFlash = &Builder().AddImageTo(gameObject, "nectar_pack_cap_large_white", 0, 0, false);
    imgCapFlash->gameObject.SetName("Img Cap Flash");
    imgCapFlash->SetColor(kClear);
    reveal = &Builder().AddInvisibleButtonTo(gameObject, 0, 0, 90, 90, true);
    reveal->gameObject.SetName("Btn Reveal");
    reveal->SetInteractable(false);
    connections += reveal->onClick.Connect([this] { ClickReveal(); });
    text = &Builder().AddTextBoxTo(gameObject, {.x = -50, .y = -33, .width = 100, .height = 20, .size = 18});
    text->gameObject.SetName("Txt Reward");
    UIBuilder::AllowAutosize(*text);
    text->SetText("");
}

void UINectarCap::AllowReveal() {
    if (!revealStarted) reveal->SetInteractable(true);
}

void UINectarCap::ClickReveal() {
    if (revealStarted) return;
    reveal->SetInteractable(false);
    revealStarted = true;
    animCap->Play();
    // The turning animation is given time to finish: 5 frames at 1/45 s is about 0.11 s. A tap on
    // a cap without a reward therefore throws only after that delay, whereas InstantReveal throws
    // at once.
    Tween().DelayedCall(CAP_FRAMES * CAP_FRAME_SECONDS, [this] { Reveal(); });
}

void UINectarCap::InstantReveal() {
    if (revealStarted) return;
    reveal->SetInteractable(false);
    revealStarted = true;
    animCap->ShowLastFrame();  // the cap has turned face up
    Reveal();
}

void UINectarCap::Reveal() {
    if (!targetReward) throw std::logic_error("cap could not reveal a null reward");
    lootIcon = &Builder().AddLootIconTo(gameObject, &*targetReward, 0, 4);
    lootIcon->HideBackingPanel();
    lootIcon->HideQuantity();
    PlayUISfx("cap_reveal");
    text->SetText(targetReward->ToString());
    // The loot icon was added after the text, so the text is moved last among the siblings to stay
    // in front of it.
    text->gameObject.SetAsLastSibling();
    imgCapFlash->SetColor(Color::White());
    Tween().Fade(*imgCapFlash, 0.f, WHITE_FADE_SECONDS);
    imgCapFlashBack->SetColor(Color::White());
    // The glow takes 0.5 s against 0.3 s for the white flash, so its end marks the end of both.
    // isRevealed is set before the signal, so listeners already read it as true.
    Tween().Fade(*imgCapFlashBack, 0.f, GLOW_FADE_SECONDS).OnComplete([this] {
        isRevealed = true;
        ERevealed();
    });
    if (ScreenFXFactory* fx = GameServices::IsInstalled() ? GameServices::Get().fxFactory : nullptr)
        fx->RequestGlowBalls(glm::vec2(transform.Position()), 30, 0.8f, 0.8f, std::nullopt,
                             gameObject.GetComponentInParent<Canvas>());
}

void UINectarCap::Cleanup() {
    if (animCap) animCap->Cleanup();
    targetReward.reset();
    if (lootIcon) RecycleLootIcon(*lootIcon);
    lootIcon = nullptr;
}

}  // namespace brim
