/*
 * Plays a reward bundle as a chain of timed steps: a wait, a fall driven by Update, the landing,
 * the popping of the bottles, then the swap of pack for caps. From there the player drives it, and
 * the count of revealed caps decides whether the one button skips or claims. PackRewards has to
 * come before Deliver, because later steps take their timing and their end condition from the
 * number of caps. Skipping sets a flag that the pending steps test, kills their tweens and jumps
 * to the final layout.
 */
#include "menus/premium/UIMenuNectarDelivery.h"

#include <cmath>
#include <string>

#include "core/events/GlobalEventQueue.h"
#include "core/locale/Locale.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/premium/UINectarCap.h"
#include "menus/premium/UINectarPack.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISound.h"

namespace brim {

namespace {

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
// Without a locale the id itself becomes the label.
std::string Text(std::string_view inId) {
    return GameServices::Get().locale ? GameServices::Get().locale->Get(inId) : std::string(inId);
}
// May be null; callers then leave their effects out and the sequence goes on unchanged.
ScreenFXFactory* Fx() { return GameServices::IsInstalled() ? GameServices::Get().fxFactory : nullptr; }

}  // namespace

void UIMenuNectarDelivery::Awake() {
    UIManager::Awake();
    AddBacking(0.8f);
    GameObject& pack = Builder().AddElementTo(gameObject, "Nectar Pack", 0, PACK_START_Y).gameObject;
    nectarPack = &pack.AddComponent<UINectarPack>();
    capsContainer = &Builder().AddElementTo(gameObject, "Caps Container", 0, CAPS_START_Y).gameObject;
    skip = Builder().AddTextButtonTo(gameObject, Text("SKIP"), {.x = 0, .y = 0, .width = 70, .height = 40, .size = 30});
    skip.ChangePanel(9);
    skip.sceneObject->SetName("Btn Skip");
    Builder().AnchorElementTo(*skip.sceneObject->GetComponent<RectTransform>(), AnchorPos::BOTTOM_RIGHT, {-75, 60});
    connections += skip.button->onClick.Connect([this] { ClickBtnSkip(); });
    // Stays hidden during the wait and the fall; FinishDrop shows it once the pack is down.
    skip.sceneObject->SetActive(false);
}

void UIMenuNectarDelivery::PackRewards(const LootBundle& inRewards) {
    const int lines = static_cast<int>(inRewards.loot().size());
    // Comes first so that, if the pack refuses the number of lines by throwing, neither the kept
    // rewards nor the caps have been touched.
    nectarPack->AddBottles(lines);
    rewards = inRewards;
    for (int i = 0; i < lines; ++i) {
        // Centres the row on x = 0: three lines give -110, 0 and 110, two give -55 and 55.
        const float x = std::floor((CAP_SPACING - CAP_SPACING * static_cast<float>(lines)) / 2.f +
                                   CAP_SPACING * static_cast<float>(i));
        GameObject& object = Builder().AddElementTo(*capsContainer, "cap_" + std::to_string(i), x, 0).gameObject;
        UINectarCap& cap = object.AddComponent<UINectarCap>();
        cap.Build();
        // Taken from the member copy, which is kept until Cleanup, and not from the caller's
        // bundle.
        cap.SetReward(rewards.loot()[static_cast<std::size_t>(i)]);
        connections += cap.ERevealed.Connect([this] { OnCapRevealed(); });
        caps.push_back(&cap);
    }
}

void UIMenuNectarDelivery::Deliver() {
    // Only arms the fall; the movement itself happens in Update once isDroppingPack is set.
    dropWaitTimer = Tween().DelayedCall(DROP_WAIT_SECONDS, [this] {
        if (animationSequenceSkipped) return;
        dropAmt = START_DROP_AMT;
        isDroppingPack = true;
    });
}

void UIMenuNectarDelivery::Update() {
    UIManager::Update();
    if (!isDroppingPack || animationSequenceSkipped) return;
    GameObject& pack = nectarPack->gameObject;
    glm::vec3 at = pack.transform.LocalPosition();
    // Fall speed in world units (a hundred pixels) a second, quickening each frame.
    at.y -= dropAmt * GetWorld().Time().deltaTime * 100.f;
    // The amount runs 10, 14, 18 and so on, so at 60 frames a second the first steps are about
    // 16.7, 23.3 and 30 units.
    dropAmt += DROP_AMT_GROWTH;
    pack.transform.SetLocalPosition(at);
    if (at.y <= PACK_LANDED_Y) FinishDrop();
}

void UIMenuNectarDelivery::FinishDrop() {
    // Cleared first, so that Update cannot land the pack a second time.
    isDroppingPack = false;
    GameObject& pack = nectarPack->gameObject;
    // The last step of the fall can carry the pack past the landing height, so it is put back
    // exactly on it.
    pack.transform.SetLocalPosition(glm::vec3(pack.transform.LocalPosition().x, PACK_LANDED_Y, 0.f));
    PlayUISfx("hit");
    PlayUISfx("glass_clang");
    nectarPack->ShakeBottles();
    if (ScreenFXFactory* fx = Fx()) {
        Random& dice = ViewServices::Dice();
        const glm::vec2 at = glm::vec2(pack.transform.Position()) - glm::vec2(0.f, 0.5f);
        for (int i = 0; i < 20; ++i) {
            SpriteFX& bit = fx->RequestSpriteFX("particle");
            bit.SetPosition(at);
            bit.SetVelocity(dice.Range(-6.f, 6.f), dice.Range(3.f, 5.f));
            bit.SetGravity(12.f);
            bit.SetTimeout(1.f);
            bit.RenderAboveCanvas(*canvas);
            // True for i = 0, 5, 10 and 15: four puffs of dust to twenty particles.
            if (i % 5 == 0) {
                SpriteFX& dust = fx->RequestSpriteFX("dust_poof");
                dust.SetPositionRandomInsideOf(at, 1.5f, 0.7f);
                dust.ChangeAnimationSpeed(dice.Range(1.f / 24.f, 1.f / 12.f));
                dust.RenderAboveCanvas(*canvas);
            }
            // Smoke rolls outward all round the crate, each puff turned a little further.
            const float r = dice.Range(0.1f, 0.6f);
            const float turn = static_cast<float>(i) * 18.f;
            const float rad = turn * 3.14159265f / 180.f;
            // Twenty steps of 18 degrees close the circle, and the 0.3 flattens it into an
            // ellipse. The same vector serves as offset and as velocity, so a puff that starts
            // further out also moves faster: with r = 0.6, i = 0 gives (0.9, 0) and i = 5 gives
            // (0, 0.27).
            const glm::vec2 out(std::cos(rad) * 1.5f * r, std::sin(rad) * 1.5f * r * 0.3f);
            SpriteFX& smoke = fx->RequestSpriteFX("smoke_swirl_m");
            smoke.SetAlpha(0.7f);
            smoke.SetPosition(at + out);
            smoke.SetFade(1.f);
            smoke.SetConstantRotation(360.f);
            smoke.SetScale(dice.Range(1.f, 2.f));
            smoke.SetRotation(static_cast<int>(turn));
            smoke.SetVelocity(out.x, out.y);
            smoke.RenderAboveCanvas(*canvas);
        }
        fx->RequestRadialBurst(at, 15, Color::White(), 0.6f, canvas);
    }
    skip.sceneObject->SetActive(true);
    popWaitTimer = Tween().DelayedCall(POP_WAIT_SECONDS, [this] { PopBottles(); });
}

void UIMenuNectarDelivery::PopBottles() {
    if (animationSequenceSkipped) return;
    nectarPack->PopBottles();
    // Leaves time in proportion to the number of bottles: six lines wait 1.2 seconds before the
    // pack moves.
    const float wait = MOVE_AWAY_SECONDS_PER_LINE * static_cast<float>(caps.size());
    popWaitTimer = Tween().DelayedCall(wait, [this] { MovePackAway(); });
}

void UIMenuNectarDelivery::MovePackAway() {
    if (animationSequenceSkipped) return;
    // Both moves start together, but the caps take one second and the pack two, so the caps are in
    // place while the pack is still sinking.
    twnMovePackAway = Tween()
                          .LocalMoveY(nectarPack->gameObject, static_cast<float>(packFinalY), 2.f)
                          .Ease(Ease::IN_CUBIC)
                          .OnComplete([this] { nectarPack->gameObject.SetActive(false); });
    // Caps may be tapped only after the row has settled; until then AllowReveal has not been
    // called on them.
    twnMoveCapsIn =
        Tween().LocalMoveY(*capsContainer, static_cast<float>(capsFinalY), 1.f).Ease(Ease::OUT_BACK).OnComplete([this] {
            for (UINectarCap* cap : caps) cap->AllowReveal();
        });
}

void UIMenuNectarDelivery::OnCapRevealed() {
    ++numCapsRevealed;
    // Until the last cap is open the button keeps its present meaning. After that the same
    // comparison in ClickBtnSkip leads to Claim, so the label and the action change together.
    if (numCapsRevealed < static_cast<int>(caps.size())) return;
    skip.text->SetText(Text("CLAIM"));
    // Needed after a skip, which hides the button.
    skip.sceneObject->SetActive(true);
}

void UIMenuNectarDelivery::ClickBtnSkip() {
    if (numCapsRevealed >= static_cast<int>(caps.size()))
        Claim();
    else
        Skip();
}

void UIMenuNectarDelivery::Claim() {
    // Announced before Withdraw, while the menu and its caps are still in place.
    if (GameServices::IsInstalled() && GameServices::Get().globalEventQueue)
        GameServices::Get().globalEventQueue->BroadcastEvent(GlobalEvent::NECTAR_PACK_COLLECTED);
    if (ScreenFXFactory* fx = Fx()) {
        Random& dice = ViewServices::Dice();
        for (UINectarCap* cap : caps) {
            // Each cap flies up and out to its own side.
            const glm::vec2 at(cap->transform.Position());
            SpriteFX& flying = fx->RequestSpriteFX("custom_sprite");
            flying.SetSprite(ViewServices::Bundles().Get("ui", "nectar_pack_cap_large_1"));
            flying.SetPosition(at);
            flying.SetGravity(25.f);
            // Sideways speed follows the cap's distance from the middle: at x = -1 it flies left
            // at 0.7, at x = 0 straight up.
            flying.SetVelocity(at.x * 0.7f, dice.Range(5.f, 7.f));
            flying.SetTimeout(2.f);
            flying.RenderAboveCanvas(*canvas);
        }
    }
    Withdraw();
}

void UIMenuNectarDelivery::Skip() {
    if (animationSequenceSkipped) return;
    // Set before anything else, so that a delayed step that still gets to run returns at once and
    // cannot move what is placed below.
    animationSequenceSkipped = true;
    isDroppingPack = false;
    // Only some of these have been started at any given moment, hence the test before Kill.
    for (TweenRef* pending : {&dropWaitTimer, &popWaitTimer, &twnMovePackAway, &twnMoveCapsIn})
        if (pending->IsActive()) pending->Kill();
    capsContainer->transform.SetLocalPosition(glm::vec3(0.f, static_cast<float>(capsFinalY), 0.f));
    nectarPack->gameObject.transform.SetLocalPosition(glm::vec3(0.f, static_cast<float>(packFinalY), 0.f));
    nectarPack->gameObject.SetActive(false);
    // Hidden before the caps open, because the last reveal shows it again as CLAIM; hiding it
    // afterwards could take the claim away.
    skip.sceneObject->SetActive(false);
    // A cap already opening is left to finish by itself and is counted through its own ERevealed.
    for (UINectarCap* cap : caps)
        if (!cap->RevealStarted()) cap->InstantReveal();
}

void UIMenuNectarDelivery::Cleanup() {
    // The pack is tested because the pointer is null until Awake has built it.
    if (nectarPack) nectarPack->Cleanup();
    for (UINectarCap* cap : caps) cap->Cleanup();
    // The list holds plain pointers to components owned by their game objects, so it is emptied
    // once each cap has been cleaned up.
    caps.clear();
    rewards.Empty();
    dropWaitTimer = popWaitTimer = twnMovePackAway = twnMoveCapsIn = TweenRef();
    UIManager::Cleanup();
}

}  // namespace brim
