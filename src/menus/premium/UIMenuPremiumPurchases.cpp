/*
 * Runs the hub's two offers, a free refill for watching an advert and the collection of waiting
 * battle credits. A click checks the file, asks the player, and may request an advert whose
 * callback then changes the file and refreshes the button. Because answers arrive later, the
 * callbacks fetch the current file again, while the credit amounts wait in members between
 * question and answer. Update refreshes the countdown and sends sparkles to whatever can be
 * collected, each on its own timer.
 */
#include "menus/premium/UIMenuPremiumPurchases.h"

#include <chrono>
#include <exception>
#include <string>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "fmt/format.h"
#include "menus/premium/UIMenuNectarDelivery.h"
#include "online/ads/AdService.h"
#include "persistence/save/BattleCreditCollection.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

// These three services are dereferenced without a test, so they must be installed before the menu
// opens. Adverts, effects and the save manager are optional and tested where they are used.
UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }
UISystem& Menus() { return *GameServices::Get().uiSystem; }

constexpr Color kSparkleYellow = ToColor(GameContext::COLOR_YELLOW);

struct HubButton {
    Button* button;
    UIText* text;
};

// A hub button: a panel of style 9 with its icon at the left and a text beside it that may take two lines.
HubButton AddHubButton(GameObject& inParent, std::string_view inName, std::string_view inIcon, float inX) {
    Button& button = Builder().AddPanelButtonTo(inParent, 9, inX, UIMenuPremiumPurchases::BUTTON_Y, 200, 45);
    button.gameObject.SetName(std::string(inName));
    Builder().AddImageTo(button.gameObject, inIcon, -80, 0, false);
    UIText& text = Builder().AddTextBoxTo(
        button.gameObject,
        {.x = -60, .y = -17.5f, .width = 140, .height = 35, .size = 20, .align = TextAlignment::Left});
    text.SetWrap(true);
    UIBuilder::AllowAutosize(text, true);
    return {&button, &text};
}

}  // namespace

void UIMenuPremiumPurchases::Awake() {
    SetFlags(UIFlags::ShowCurrencyDisplay);
    UIManager::Awake();
    AddBacking(0.8f);
    AddCloseButton();
    const SaveFile* file = GameServices::CurrentFile();
    // With adverts off there is no refill button; btnRefill and txtRefillInfo stay null, and later
    // code tests for that.
    if (GameContext::ALLOW_ADS) {
        const HubButton refill = AddHubButton(gameObject, "Btn Refill", "icon_gold", 0);
        btnRefill = refill.button;
        txtRefillInfo = refill.text;
        txtRefillInfo->gameObject.SetName("Txt Refill Info");
        connections += btnRefill->onClick.Connect([this] { ClickBtnRefill(); });
        // Has to follow the assignment of txtRefillInfo, since UpdateRefillText returns at once
        // without it.
        UpdateRefillText();
    }
    // Decided when the menu is built: credits that start waiting later get no button until it is
    // built again.
    if (file && file->HasUncollectedBattleCredits()) {
        // Beside the refill button, 210 leaves a gap of 10 between two panels 200 wide; without
        // that button this one takes the middle.
        const HubButton collect =
            AddHubButton(gameObject, "Btn Collect Battle Credits", "icon_battle_credits", btnRefill ? 210.f : 0.f);
        btnCollectBattleCredits = collect.button;
        imgCollectBattleCreditsPanel = btnCollectBattleCredits->gameObject.GetComponent<UIImage>();
        collect.text->SetText(Texts().Get("COLLECT_BATTLE_CREDITS"));
        connections += btnCollectBattleCredits->onClick.Connect([this] { ClickBtnCollectBattleCredits(); });
    }
}

// ---- Battle credits

void UIMenuPremiumPurchases::ClickBtnCollectBattleCredits() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    // A verdict that tests true is a refusal and carries the text to show. Nothing has been moved
    // by then, so the credits go on waiting.
    if (const Verdict refused = CheckCollectBattleCredits(*file)) {
        Menus().RequestOkDialogWithLocaleId(refused->localeId);
        return;
    }
    const BattleCreditOffer offer = OfferUncollectedBattleCredits(*file);
    // Kept in members because the answer and the advert's result come after this method has
    // returned. The player is given the amounts the question named, even if more has accrued
    // since.
    battleCreditsEarnedWithoutAd = offer.withoutAd;
    battleCreditsEarnedWithAd = offer.withAd;
    AdService* ads = GameServices::Get().ads;
    // With no advert to offer there is nothing to ask, so the plain amount is given at once.
    if (!GameContext::ALLOW_ADS || !ads) {
        GiveBattleCredits(battleCreditsEarnedWithoutAd);
        return;
    }
    // The plain amount picks the plural form; both amounts are then filled in as formatted text.
    const std::string question =
        Texts().GetPlural("EARNED_X_CREDITS_Y_INCREASE", battleCreditsEarnedWithoutAd,
                          {CommaFormatStringNumber(std::to_string(battleCreditsEarnedWithoutAd), Texts()),
                           CommaFormatStringNumber(std::to_string(battleCreditsEarnedWithAd), Texts())});
    // Yes leads to the advert and, if it completes, to the larger amount; no gives the plain
    // amount straight away.
    Menus().RequestYesNoDialog(
        question,
        [this] {
            if (AdService* service = GameServices::Get().ads)
                service->RequestRewardedAd(AdPlacement::REWARDED_BATTLE_CREDITS,
                                           [this](bool inSuccess) { OnBattleCreditsAdComplete(inSuccess); });
        },
        [this] { GiveBattleCredits(battleCreditsEarnedWithoutAd); });
}

void UIMenuPremiumPurchases::OnBattleCreditsAdComplete(bool inSuccess) {
    // An advert that was not completed gives nothing, not even the plain amount. The credits and
    // the button stay, so the player can press again and choose otherwise.
    if (!inSuccess) {
        Menus().RequestOkDialogWithLocaleId("REWARD_INCOMPLETE");
        return;
    }
    GiveBattleCredits(battleCreditsEarnedWithAd);
}

void UIMenuPremiumPurchases::GiveBattleCredits(std::int32_t inAmount) {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    // The dialog below can name inAmount as the sum received because the offer was already cut to
    // the room left in the file.
    CollectBattleCredits(*file, inAmount);
    Menus().RequestOkDialog(
        Texts().GetPlural("EARNED_X_CREDITS", inAmount, {CommaFormatStringNumber(std::to_string(inAmount), Texts())}));
    // Switched off and not removed: the pointer stays valid, and Sparkle tests ActiveSelf before
    // aiming at it.
    if (btnCollectBattleCredits) btnCollectBattleCredits->gameObject.SetActive(false);
}

// ---- The free refill

void UIMenuPremiumPurchases::ClickBtnRefill() {
    const SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    // Asks the file and not the label, which is refreshed only every REFILL_TEXT_SECONDS and may
    // lag behind.
    if (!file->FreeRefillIsAvailable()) {
        Menus().RequestOkDialogWithLocaleId("REFILL_NOT_AVAILABLE");
        return;
    }
    Menus().RequestYesNoDialogWithLocaleId("WATCH_AD_FOR_REFILL", [this] {
        // A missing advert service ends in the same message as an advert that was not completed,
        // so a yes always gets a reply.
        if (AdService* ads = GameServices::Get().ads)
            ads->RequestRewardedAd(AdPlacement::REWARDED_NECTAR_PACK,
                                   [this](bool inSuccess) { OnRefillAdComplete(inSuccess); });
        else
            Menus().RequestOkDialogWithLocaleId("REWARD_INCOMPLETE");
    });
}

void UIMenuPremiumPurchases::OnRefillAdComplete(bool inSuccess) {
    if (!inSuccess) {
        Menus().RequestOkDialogWithLocaleId("REWARD_INCOMPLETE");
        return;
    }
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    // In the file before the pack opens: claimed, skipped or cut short, the refill is kept.
    const LootBundle pack = file->RollAndCollectRefillReward();
    // Called directly so that the label follows the file now and not at the next tick of the
    // timer.
    UpdateRefillText();
    UIMenuNectarDelivery& delivery = Menus().RequestMenu<UIMenuNectarDelivery>();
    // The caps must exist before Deliver starts the clock, since the delivery reads their number
    // later on.
    delivery.PackRewards(pack);
    delivery.Deliver();
    if (SaveManager* saves = GameServices::Get().saveManager) saves->SaveGameData(false);
}

void UIMenuPremiumPurchases::UpdateRefillText() {
    const SaveFile* file = GameServices::CurrentFile();
    // Also reached from the timer and after an advert, so a missing label or file simply leaves
    // things as they are.
    if (!txtRefillInfo || !file) return;
    if (file->FreeRefillIsAvailable()) {
        txtRefillInfo->SetText(Texts().Get("REFILL_AVAILABLE"));
        return;
    }
    const auto left = std::chrono::minutes(GameContext::FREE_REFILL_WAIT_MINUTES) -
                      std::chrono::duration_cast<std::chrono::seconds>(file->GetElapsedTimeSinceLastRefill());
    // Held at zero so that a wait that has just run out cannot show a negative time. With a wait
    // of 60 minutes and 754 seconds gone, 2846 seconds are left and the text reads 47:26. Minutes
    // are not carried into hours: 5400 seconds would read 90:00.
    const auto seconds = std::max<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(left).count(), 0);
    txtRefillInfo->SetText(Texts().Get("REFILL_IN_X", {fmt::format("{:02}:{:02}", seconds / 60, seconds % 60)}));
}

// ---- Each frame

void UIMenuPremiumPurchases::Update() {
    UIManager::Update();
    // Once set, this ends the hub's own frame work, while the base class above still gets its
    // update.
    if (abortUpdateLoop) return;
    try {
        const float dt = GetWorld().Time().deltaTime;
        if (txtRefillInfo) {
            refillCheckTimer += dt;
            if (refillCheckTimer >= REFILL_TEXT_SECONDS) {
                // Starts again from zero and drops any excess, so a long frame causes one refresh
                // and not several in a row.
                refillCheckTimer = 0;
                UpdateRefillText();
            }
        }
        refillSparkleTimer += dt;
        if (refillSparkleTimer >= SPARKLE_SECONDS) {
            refillSparkleTimer = 0;
            Sparkle();
        }
    } catch (const std::exception& inError) {
        // Traced once: the flag set below keeps a lasting fault from throwing and logging again
        // every frame.
        Trace::Format("premium hub stops its frame work: {}", inError.what());
        abortUpdateLoop = true;
    }
}

void UIMenuPremiumPurchases::Sparkle() {
    const SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    const bool refill = btnRefill && file->FreeRefillIsAvailable();
    const bool credits = file->HasUncollectedBattleCredits();
    // Leaves before the count moves, so the turns do not advance while there is nothing to
    // collect.
    if (!refill && !credits) return;
    ScreenFXFactory* fx = GameServices::Get().fxFactory;
    if (!fx) return;
    ++sparkleNum;
    // The two buttons take turns; one that is not there sends its sparkle off the screen.
    const Button* at = nullptr;
    // With both on offer, even counts go to the refill and odd ones to the credits. With only the
    // refill, odd counts find no target, so it sparkles every other time. With only the credits,
    // the first test fails and each turn goes to them while their button is active.
    if (refill && sparkleNum % 2 == 0)
        at = btnRefill;
    else if (credits && btnCollectBattleCredits && btnCollectBattleCredits->gameObject.ActiveSelf())
        at = btnCollectBattleCredits;
    Random& dice = ViewServices::Dice();
    SpriteFX& sparkle = fx->RequestSpriteFX("sparkle");
    sparkle.ChangeAnimationType(AnimationLoop::FORWARD);
    sparkle.RenderAboveCanvas(*canvas);
    sparkle.SetTint(kSparkleYellow);
    sparkle.SetScale(2);
    if (dice.Range(0, 2) == 0) sparkle.SetAlpha(0.6f);
    sparkle.SetFade(1.f);
    sparkle.SetVelocity(0.f, 1.f);
    if (at) {
        const glm::vec2 where(at->transform.Position());
        // At a hundred pixels a unit, 0.9 to either side keeps the sparkle within the 200-wide
        // button, and 0.3 down starts it low so that its upward speed carries it across.
        sparkle.SetPosition(where + glm::vec2(dice.Range(-0.9f, 0.9f), -0.3f));
    } else {
        sparkle.SetPosition({5000.f, 0.f});
    }
}

}  // namespace brim
