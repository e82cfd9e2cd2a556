/*
 * Puts up a placard in place of an advert and tells a callback whether it was watched to the end.
 * Awake builds the widgets, Setup fills them for a plain or a rewarded advert, Update runs the
 * rewarded countdown, and the close button ends in Finish. The fields rewarded and left decide the
 * answer given. A second, smaller menu shows a fixed banner strip.
 */
#include "menus/ads/UIMenuAdPlacard.h"

#include <cmath>

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UIRenderOrder.h"

namespace brim {

namespace {

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }

constexpr Color kPlacardGold = Color::FromBytes(0xFF, 0xEB, 0x04);

}  // namespace

void UIMenuAdPlacard::Awake() {
    UIManager::Awake();
    SetStaticRenderOrder(UIRenderOrder::LOAD_SCREEN + 10);  // over the load screen that waits for it
    AddBacking(1.f);
    Builder().AddPanelTo(gameObject, 0, 0, 420, 250).gameObject.SetName("Panel Placard");
    txtTitle = &Builder().AddTextBoxTo(
        gameObject, {.x = -190, .y = 70, .width = 380, .height = 40, .size = 34, .color = kPlacardGold});
    txtTitle->gameObject.SetName("Txt Placard Title");
    UIBuilder::AllowAutosize(*txtTitle);
    txtBody = &Builder().AddTextBoxTo(gameObject, {.x = -190, .y = -25, .width = 380, .height = 90, .size = 20});
    txtBody->gameObject.SetName("Txt Placard Body");
    txtBody->SetWrap(true);
    UIBuilder::AllowAutosize(*txtBody, true);
    txtCountdown = &Builder().AddTextBoxTo(gameObject, {.x = -190, .y = -62, .width = 380, .height = 30, .size = 22});
    txtCountdown->gameObject.SetName("Txt Placard Countdown");
    btnClose = Builder().AddTextButtonTo(gameObject, Texts().Get("AD_PLACARD_CLOSE"),
                                         {.x = 0, .y = -95, .width = 140, .height = 36, .size = 24});
    btnClose.sceneObject->SetName("Btn Placard Close");
    connections += btnClose.button->onClick.Connect([this] { ClickBtnClose(); });
}

// Needs Awake to have run, since it writes into the text boxes made there. A plain placard has
// left at 0 and reports true whenever it is closed; a rewarded one starts at 3 seconds, its
// countdown box blank until the first Update.
void UIMenuAdPlacard::Setup(bool inRewarded, std::function<void(bool)> inDone) {
    rewarded = inRewarded;
    done = std::move(inDone);
    left = rewarded ? REWARDED_SECONDS : 0.f;
    txtTitle->SetText(Texts().Get(rewarded ? "AD_PLACARD_REWARDED_TITLE" : "AD_PLACARD_TITLE"));
    txtBody->SetText(Texts().Get(rewarded ? "AD_PLACARD_REWARDED_BODY" : "AD_PLACARD_BODY"));
    btnClose.text->SetText(Texts().Get(rewarded ? "AD_PLACARD_SKIP" : "AD_PLACARD_CLOSE"));
    txtCountdown->SetText("");
}

void UIMenuAdPlacard::Update() {
    UIManager::Update();
    // Once the count has run out this returns early, so the closing texts below are written a
    // single time.
    if (!rewarded || left <= 0) return;
    // Unscaled time keeps the count running even while the game's time scale is zero.
    left -= GetWorld().Time().unscaledDeltaTime;
    if (left > 0) {
        // Rounded up, so 2.4 seconds left reads 3 and 0.2 reads 1.
        txtCountdown->SetText(Texts().Get("AD_PLACARD_COUNTDOWN", {std::to_string(static_cast<int>(std::ceil(left)))}));
        return;
    }
    txtCountdown->SetText(Texts().Get("AD_PLACARD_EARNED"));
    btnClose.text->SetText(Texts().Get("AD_PLACARD_CLOSE"));
}

void UIMenuAdPlacard::ClickBtnClose() { Finish(!rewarded || left <= 0); }

void UIMenuAdPlacard::Finish(bool inWatched) {
    if (!done) return;
    // Taking the callback out first means a second click finds done empty and does nothing.
    // Withdraw comes before the call, so the callback runs with the placard already told to go.
    auto call = std::move(done);
    done = nullptr;
    Withdraw();
    call(inWatched);
}

void UIMenuAdBanner::Awake() {
    SetFlags(UIFlags::DontTreatAsMenu);
    UIManager::Awake();
    SetStaticRenderOrder(UIRenderOrder::TUTORIAL_ARROW);
    // Top centre, inside the screen: where the network's banner would sit.
    UIImage& strip = Builder().AddPanelTo(gameObject, 0, 166, 320, 34);
    strip.gameObject.SetName("Panel Banner");
    // Lets presses on the strip reach whatever lies behind it.
    strip.SetRaycastTarget(false);
    txtBanner = &Builder().AddTextBoxTo(
        gameObject, {.x = -150, .y = 156, .width = 300, .height = 22, .size = 18, .color = kPlacardGold});
    txtBanner->gameObject.SetName("Txt Banner");
    UIBuilder::AllowAutosize(*txtBanner);
    txtBanner->SetText(Texts().Get("AD_BANNER_STAND_IN"));
}

}  // namespace brim
