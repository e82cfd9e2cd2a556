// The premium hub (collecting away-time battle credits, the free nectar refill) and the nectar delivery
// that shows the refill, with adverts answered by the stand-in network.

#include <gtest/gtest.h>

#include <limits>

#include "core/context/GameContext.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Handle.h"
#include "menus/party/PartyMenusFixture.h"
#include "menus/premium/UIMenuNectarDelivery.h"
#include "menus/premium/UIMenuPremiumPurchases.h"
#include "menus/premium/UINectarCap.h"
#include "menus/premium/UINectarPack.h"
#include "online/ads/AdService.h"
#include "online/ads/StandInAdNetwork.h"
#include "persistence/save/BattleCreditCollection.h"
#include "persistence/save/LocalTime.h"
#include "ui/GamePools.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {
namespace {

// Battle credits top out at the largest 32-bit value, so cases built from kMost probe a full or
// nearly full purse and sums that would overflow.
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

// The fixture starts every test as a desktop game with no adverts; OnAPhone switches to the phone
// set-up and has to run before Open, since the premium menu's buttons differ between the two.
class PremiumTest : public PartyMenusFixture {
protected:
    PremiumTest() {
        GameContext::SetPlatform(Platform::STEAM);
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
    }
    // This body runs before the fixture's own members are destroyed and before the base class is
    // torn down. Clearing the two service pointers here keeps the base teardown from reaching a
    // dead pool or ad service. The platform is static state, so it is put back for whichever test
    // runs next.
    ~PremiumTest() override {
        services.ads = nullptr;
        services.pools = nullptr;
        GameContext::SetPlatform(Platform::STEAM);
    }

    // A phone: adverts shown through the stand-in, which answers on later frames.
    void OnAPhone() {
        GameContext::SetPlatform(Platform::GOOGLE_PLAY);
        AdServiceHooks hooks;
        // The hook reads `file` each time it is called, so it follows the fixture's current file.
        // Capturing `this` works because the fixture owns the service that holds the hook.
        hooks.currentFile = [this] { return file; };
        ads = std::make_unique<AdService>(network, Platform::GOOGLE_PLAY, &bus, std::move(hooks));
        ads->InitAds();
        services.ads = ads.get();
        Frames(0.2f);
    }
    void Frames(float inSeconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a float product just under an integer
        // does not lose one: 0.2 seconds gives 12 frames, 7 seconds gives 420. The network ticks
        // first, then the ad service, then the UI, so the later ones can react to an answer within
        // the same frame.
        for (int i = 0; i < static_cast<int>(inSeconds * 60.f + 0.5f); ++i) {
            network.Tick();
            if (ads) ads->Tick(1.f / 60.f);
            Steps(1);
        }
    }
    UIMenuPremiumPurchases& Open() {
        auto& menu = uiSystem->RequestMenu<UIMenuPremiumPurchases>();
        Steps(2);
        return menu;
    }
    // A dialog asked for by the last click needs the two steps to become the active one. Returns
    // null if none came up.
    UIDialogBox* Dialog() {
        Steps(2);
        return uiSystem->GetActiveDialogBox();
    }
    // The message is copied before the press, because the box may be gone once the steps have run.
    // With no dialog the result is an empty string, so a comparison with the expected text fails
    // instead of crashing.
    std::string Answer(bool inYes) {
        UIDialogBox* box = Dialog();
        if (!box) return "";
        std::string message = box->Message();
        inYes ? box->PressYes() : box->PressNo();
        Steps(2);
        return message;
    }
    std::string TakeOk() {
        UIDialogBox* box = Dialog();
        if (!box) return "";
        std::string message = box->Message();
        box->PressOk();
        Steps(2);
        return message;
    }
    // The delivery opens by itself after an advert, so it is looked for among the active menus by
    // type; null means none is open.
    UIMenuNectarDelivery* Delivery() {
        for (UIManager* menu : uiSystem->ActiveMenus())
            if (auto* delivery = dynamic_cast<UIMenuNectarDelivery*>(menu)) return delivery;
        return nullptr;
    }

    GamePools pools;
    StandInAdNetwork network;
    // Declared after `network`, on which the service is built, so it is destroyed first.
    std::unique_ptr<AdService> ads;
};

// Each offer is the smaller of the amount and the room left, the amount being doubled for the
// advert. With kMost - 2000 held and 1440 waiting the room is 2000: the plain 1440 fits, while the
// doubled 2880 is cut to 2000.
TEST_F(PremiumTest, CreditOffersAreCutToTheRoomLeftAndCollectingEmptiesTheWait) {
    struct Case {
        std::int32_t held, waiting, withoutAd, withAd;
    };
    const Case cases[] = {
        {.held = 0, .waiting = 1440, .withoutAd = 1440, .withAd = 2880},
        {.held = kMost - 1, .waiting = 5, .withoutAd = 1, .withAd = 1},
        {.held = kMost - 2000, .waiting = 1440, .withoutAd = 1440, .withAd = 2000},
        {.held = 0, .waiting = kMost, .withoutAd = kMost, .withAd = kMost},  // twice that saturates
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.held) + " held, " + std::to_string(each.waiting) + " waiting");
        SaveFile file;
        file.Init();
        file.AddBattleCredits(each.held);
        file.battleCreditsEarnedButNotCollected = each.waiting;
        // A false result means there is no refusal; the full purse at the end of the test gets one
        // that carries its message key.
        EXPECT_FALSE(CheckCollectBattleCredits(file));
        const BattleCreditOffer offer = OfferUncollectedBattleCredits(file);
        EXPECT_EQ(offer.withoutAd, each.withoutAd);
        EXPECT_EQ(offer.withAd, each.withAd);
        CollectBattleCredits(file, offer.withAd);
        // The sum is taken in 64 bits so that the expected value cannot itself overflow; the last
        // three rows land exactly on kMost.
        EXPECT_EQ(file.GetBattleCredits(), std::int64_t{each.held} + each.withAd);
        // Credits that do not fit are given up rather than kept waiting: in the second row 5 wait,
        // 1 is paid and none remain.
        EXPECT_FALSE(file.HasUncollectedBattleCredits());
    }
    SaveFile full;
    full.Init();
    full.AddBattleCredits(kMost);
    full.battleCreditsEarnedButNotCollected = 10;
    EXPECT_EQ(CheckCollectBattleCredits(full), (Refusal{"MAX_CREDITS"}));
}

TEST_F(PremiumTest, WithoutAdvertsTheCreditsArePaidAtOnceFromTheOnlyButton) {
    file->battleCreditsEarnedButNotCollected = 1440;
    UIMenuPremiumPurchases& menu = Open();
    // With no advert to offer, the refill button is not made at all, and the collect button stands
    // in the middle at x = 0. On a phone it moves to 210 beside the refill.
    EXPECT_EQ(menu.btnRefill, nullptr);
    ASSERT_NE(menu.btnCollectBattleCredits, nullptr);
    EXPECT_EQ(menu.btnCollectBattleCredits->transform.LocalPosition().x, 0.f);
    EXPECT_EQ(menu.btnCollectBattleCredits->transform.LocalPosition().y, -108.f);

    menu.ClickBtnCollectBattleCredits();
    EXPECT_EQ(TakeOk(), locale.GetPlural("EARNED_X_CREDITS", 1440, {"1,440"}));
    EXPECT_EQ(file->GetBattleCredits(), 1440);
    EXPECT_FALSE(menu.btnCollectBattleCredits->gameObject.ActiveSelf());

    // A full purse: told so, nothing moves, and the button stays for later.
    file->battleCreditsEarnedButNotCollected = 7;
    // The purse already holds 1440, so this asks for more than the ceiling and must leave it full
    // rather than wrap round.
    file->AddBattleCredits(kMost);
    UIMenuPremiumPurchases& again = Open();
    again.ClickBtnCollectBattleCredits();
    EXPECT_EQ(TakeOk(), locale.Get("MAX_CREDITS"));
    EXPECT_EQ(file->battleCreditsEarnedButNotCollected, 7);
    EXPECT_TRUE(again.btnCollectBattleCredits->gameObject.ActiveSelf());
}

TEST_F(PremiumTest, OnAPhoneTheAdvertDoublesTheCreditsAndAFailedOneLeavesThemWaiting) {
    OnAPhone();
    file->battleCreditsEarnedButNotCollected = 1440;
    UIMenuPremiumPurchases& menu = Open();
    ASSERT_NE(menu.btnRefill, nullptr);
    EXPECT_EQ(menu.btnCollectBattleCredits->transform.LocalPosition().x, 210.f);

    // Skipped before its count ran out: no reward, the credits wait on.
    network.withholdReward = true;
    // On a phone the click first brings up a yes/no question quoting both amounts, and Yes starts
    // the advert. The outcome arrives only as Frames drives the network, so the next dialog is
    // read after that wait.
    menu.ClickBtnCollectBattleCredits();
    EXPECT_EQ(Answer(true), locale.GetPlural("EARNED_X_CREDITS_Y_INCREASE", 1440, {"1,440", "2,880"}));
    Frames(7.f);
    EXPECT_EQ(TakeOk(), locale.Get("REWARD_INCOMPLETE"));
    EXPECT_EQ(file->GetBattleCredits(), 0);
    EXPECT_EQ(file->battleCreditsEarnedButNotCollected, 1440);
    EXPECT_TRUE(menu.btnCollectBattleCredits->gameObject.ActiveSelf());

    network.withholdReward = false;
    menu.ClickBtnCollectBattleCredits();
    Answer(true);
    Frames(2.f);
    EXPECT_EQ(TakeOk(), locale.GetPlural("EARNED_X_CREDITS", 2880, {"2,880"}));
    EXPECT_EQ(file->GetBattleCredits(), 2880);
    // The count is 1 after two adverts, so the one that gave no reward was not counted.
    EXPECT_EQ(file->GetGameStat(GameStat::REWARD_ADS_BATTLE_CREDITS_COMPLETED), 1u);
    EXPECT_FALSE(menu.btnCollectBattleCredits->gameObject.ActiveSelf());

    // Declining the advert pays the plain amount.
    file->battleCreditsEarnedButNotCollected = 30;
    UIMenuPremiumPurchases& again = Open();
    again.ClickBtnCollectBattleCredits();
    // No turns down the advert, not the credits: the 30 are still paid, taking 2880 to 2910.
    Answer(false);
    EXPECT_EQ(TakeOk(), locale.GetPlural("EARNED_X_CREDITS", 30, {"30"}));
    EXPECT_EQ(file->GetBattleCredits(), 2910);
}

TEST_F(PremiumTest, TheRefillCountsDownAnHourAndItsAdvertDeliversAPackAlreadyInTheFile) {
    OnAPhone();
    // The hour runs from this moment on the test's own clock. One second later 3599 seconds are
    // left, shown as 59:59.
    file->freeRefillLastCollectedAt = LocalNow();
    rules.clock.Advance(std::chrono::seconds(1));
    UIMenuPremiumPurchases& menu = Open();
    EXPECT_EQ(menu.txtRefillInfo->GetText(), locale.Get("REFILL_IN_X", {"59:59"}));
    menu.ClickBtnRefill();
    EXPECT_EQ(TakeOk(), locale.Get("REFILL_NOT_AVAILABLE"));

    // Together with the first second this makes exactly one hour, so the refill must be open on
    // the boundary itself. The short run of frames lets the label catch up with the clock.
    rules.clock.Advance(std::chrono::minutes(59) + std::chrono::seconds(59));
    Frames(0.3f);
    EXPECT_EQ(menu.txtRefillInfo->GetText(), locale.Get("REFILL_AVAILABLE"));

    // An advert cut short: nothing given, the refill still waits.
    network.withholdReward = true;
    menu.ClickBtnRefill();
    EXPECT_EQ(Answer(true), locale.Get("WATCH_AD_FOR_REFILL"));
    Frames(7.f);
    EXPECT_EQ(TakeOk(), locale.Get("REWARD_INCOMPLETE"));
    EXPECT_TRUE(file->FreeRefillIsAvailable());
    EXPECT_EQ(Delivery(), nullptr);

    network.withholdReward = false;
    const BigInteger goldBefore = file->GetGold();
    menu.ClickBtnRefill();
    Answer(true);
    Frames(2.f);
    // The refill is used and the gold added as soon as the advert ends, before any cap is tapped
    // or claimed, so the delivery only shows what the file already holds.
    EXPECT_FALSE(file->FreeRefillIsAvailable());
    EXPECT_GT(file->GetGold(), goldBefore);
    EXPECT_EQ(menu.txtRefillInfo->GetText(), locale.Get("REFILL_IN_X", {"60:00"}));
    UIMenuNectarDelivery* delivery = Delivery();
    ASSERT_NE(delivery, nullptr);
    EXPECT_EQ(delivery->Caps().size(), 3u);  // a first-dimension file: three piles of gold
    EXPECT_EQ(file->GetGameStat(GameStat::REWARD_ADS_NECTAR_PACK_COMPLETED), 1u);
    // Written straight away: a restart in mid-delivery keeps the pack.
    EXPECT_FALSE(Restarted().GetFile(1)->FreeRefillIsAvailable());
}

// Caps stand 110 apart around x = 0, so the first is at -55 * (lines - 1): four lines run from
// -165 to 165. The front row takes three bottles and the rest go behind, so six lines put three in
// the back row.
TEST_F(PremiumTest, APackHoldsOneToSixBottlesInTwoRowsWithItsCapsCentred) {
    struct Case {
        int lines;
        int backRow;
        float firstCap, lastCap;
    };
    for (const Case& each : {Case{1, 0, 0, 0}, Case{3, 0, -110, 110}, Case{4, 1, -165, 165}, Case{6, 3, -275, 275}}) {
        SCOPED_TRACE(std::to_string(each.lines) + " lines");
        LootBundle bundle;
        // Condensing is off so that each AddGold stays a line of its own, with its own bottle and
        // cap.
        bundle.condenseLootTypes = false;
        for (int i = 0; i < each.lines; ++i) bundle.AddGold(BigInteger(100 + i));
        auto& delivery = uiSystem->RequestMenu<UIMenuNectarDelivery>();
        delivery.PackRewards(bundle);
        ASSERT_EQ(delivery.Caps().size(), static_cast<std::size_t>(each.lines));
        EXPECT_EQ(delivery.Caps().front()->transform.LocalPosition().x, each.firstCap);
        EXPECT_EQ(delivery.Caps().back()->transform.LocalPosition().x, each.lastCap);
        const auto& bottles = delivery.Pack().Bottles();
        ASSERT_EQ(bottles.size(), static_cast<std::size_t>(each.lines));
        // Back row first, at positions 0.., then the front row from position 3.
        for (int i = 0; i < each.lines; ++i) {
            // With four lines and one bottle at the back, the indices 0, 1, 2, 3 map to positions
            // 0, 3, 4, 5.
            const int position = i < each.backRow ? i : 3 + (i - each.backRow);
            EXPECT_EQ(glm::vec2(bottles[static_cast<std::size_t>(i)]->origin), UINectarPack::bottlePositions[position]);
        }
        // PackRewards has already filled the pack, and filling it a second time is a logic error
        // even with a valid count.
        EXPECT_THROW(delivery.Pack().AddBottles(each.lines), std::logic_error);
        delivery.Withdraw();
        Steps(1);
    }
    // These are the counts just outside the range of one to six. The menu is still open after the
    // throw, so it is withdrawn before the next round.
    for (int bad : {0, 7}) {
        auto& delivery = uiSystem->RequestMenu<UIMenuNectarDelivery>();
        LootBundle bundle;
        bundle.condenseLootTypes = false;
        for (int i = 0; i < bad; ++i) bundle.AddGold(BigInteger(5));
        EXPECT_THROW(delivery.PackRewards(bundle), std::invalid_argument);
        delivery.Withdraw();
        Steps(1);
    }
}

TEST_F(PremiumTest, ADeliveryDropsPopsAndRaisesItsCapsToBeTappedAndClaimed) {
    LootBundle bundle;
    bundle.condenseLootTypes = false;
    for (int gold : {400, 420, 440}) bundle.AddGold(BigInteger(gold));
    auto& delivery = uiSystem->RequestMenu<UIMenuNectarDelivery>();
    delivery.PackRewards(bundle);
    delivery.Deliver();
    Seconds(0.5f);
    EXPECT_FALSE(delivery.IsDroppingPack());
    EXPECT_FALSE(delivery.btnSkip().sceneObject->ActiveSelf());
    Seconds(1.f);  // fallen from 300 to -50 at a quickening pace
    EXPECT_EQ(delivery.Pack().transform.LocalPosition().y, -50.f);
    EXPECT_TRUE(delivery.btnSkip().sceneObject->ActiveSelf());
    Seconds(1.f);
    EXPECT_EQ(delivery.Pack().NumPopped(), 3);
    // Caps ignore taps until they have risen, though their bottles have already popped.
    EXPECT_FALSE(delivery.Caps().front()->btnReveal().Interactable());
    Seconds(2.5f);  // the pack sinks away, the caps rise
    EXPECT_FALSE(delivery.Pack().gameObject.ActiveSelf());
    EXPECT_EQ(delivery.CapsContainer().transform.LocalPosition().y, 0.f);
    for (UINectarCap* cap : delivery.Caps()) {
        EXPECT_TRUE(cap->btnReveal().Interactable());
        cap->ClickReveal();
    }
    Seconds(1.f);
    EXPECT_EQ(delivery.NumCapsRevealed(), 3);
    EXPECT_EQ(delivery.Caps()[1]->txtReward().GetText(), bundle.loot()[1].ToString());
    // The same button skips the animation and then claims; its text changes once all the caps are
    // revealed.
    EXPECT_EQ(delivery.btnSkip().text->GetText(), locale.Get("CLAIM"));
    log.events.clear();
    // The claim destroys the menu, so `delivery` must not be touched after the steps; the handle
    // turns false instead of dangling.
    Handle<UIMenuNectarDelivery> kept(delivery);
    delivery.ClickBtnSkip();
    Steps(2);
    EXPECT_EQ(log.Named(GlobalEvent::NECTAR_PACK_COLLECTED), std::vector<std::string>{"NECTAR_PACK_COLLECTED"});
    EXPECT_FALSE(kept);  // withdrawn and gone
}

TEST_F(PremiumTest, ASkipRightAfterTheDropOpensEveryCapAtOnceAndPopsNoBottle) {
    LootBundle bundle;
    bundle.condenseLootTypes = false;
    for (int gold : {400, 420, 440, 460}) bundle.AddGold(BigInteger(gold));
    auto& delivery = uiSystem->RequestMenu<UIMenuNectarDelivery>();
    delivery.PackRewards(bundle);
    delivery.Deliver();
    Seconds(0.8f);  // landed a moment ago; the bottles pop only half a second after
    ASSERT_TRUE(delivery.btnSkip().sceneObject->ActiveSelf());
    delivery.ClickBtnSkip();
    // These checks follow the click with no step between, so the skip has to hide the pack and
    // place the caps at once.
    EXPECT_TRUE(delivery.AnimationSequenceSkipped());
    EXPECT_FALSE(delivery.Pack().gameObject.ActiveSelf());
    EXPECT_EQ(delivery.CapsContainer().transform.LocalPosition().y, 0.f);
    // Two more seconds go past the moment the bottles would have popped, proving that the skipped
    // sequence does not carry on behind the revealed caps.
    Seconds(2.f);
    EXPECT_EQ(delivery.Pack().NumPopped(), 0);
    EXPECT_EQ(delivery.NumCapsRevealed(), 4);
    EXPECT_EQ(delivery.btnSkip().text->GetText(), locale.Get("CLAIM"));
    EXPECT_TRUE(delivery.btnSkip().sceneObject->ActiveSelf());
    // No back key and no backing end it: only the claim does.
    delivery.ForceCloseIfPossible();
    EXPECT_TRUE(delivery.IsVisible());
}

}  // namespace
}  // namespace brim::test
