// Quick battles paid with credits: a trip run by the rules inside the screen, what goes in from the
// field, the stops for credits, the tenth-floor pause, and what the screen tells the game at the end.

#include <gtest/gtest.h>

#include "adventure/adventure/Adventure.h"
#include "core/context/GameContext.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "hud/HudFixture.h"
#include "menus/results/UIMenuAdventureResults.h"
#include "menus/trips/UIMenuSpendBattleCredits.h"
#include "model/items/EquipmentSlot.h"
#include "ui/GamePools.h"
#include "ui/SteppedBack.h"

namespace brim::test {
namespace {

using CreditsMenu = UIMenuSpendBattleCredits;

class QuickBattlesTest : public HudFixture {
protected:
    QuickBattlesTest() {
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        UIMenuSpendBattleCredits::creditsToSpend = 100;
        GameContext::nextTrip.dungeon = DungeonId::CASTLE;
        GameContext::nextTrip.startBattle = BigInteger(0);
        Hire({"nectar_junkie", "carpenter", "nurse"});
    }
    ~QuickBattlesTest() override {
        uiSystem->DestroyAllMenus();
        app.Step();
    }

    // The trip goes no deeper than the party has been before.
    CreditsMenu& Open(std::int32_t inCredits, std::string_view inTyped, std::int64_t inBestLevel = 40) {
        file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, inBestLevel);
        file->AddBattleCredits(inCredits);
        CreditsMenu& menu = uiSystem->RequestMenu<CreditsMenu>();
        Steps(2);
        menu.inputCredits().SetText(inTyped);
        return menu;
    }

    bool Logged(const CreditsMenu& inMenu, const std::string& inLine) const {
        return std::find(inMenu.outputLog().begin(), inMenu.outputLog().end(), inLine) != inMenu.outputLog().end();
    }

    std::string Text(std::string_view inId, std::vector<std::string> inParams = {}) {
        return locale.Get(inId, std::span<const std::string>(inParams));
    }
    // A text that follows inCount, which it shows with the language's thousands separator.
    std::string Counted(std::string_view inId, std::int64_t inCount, std::vector<std::string> inParams = {}) {
        inParams.push_back(CommaFormatStringNumber(std::to_string(inCount), locale));
        return locale.GetPlural(inId, inCount, std::span<const std::string>(inParams));
    }

    GamePools pools;
};

TEST_F(QuickBattlesTest, OutOfCreditsTheTripStopsAndEndsWithNoneLeft) {
    CreditsMenu& menu = Open(3, "3");
    EXPECT_TRUE(menu.btnSpend().sceneObject->ActiveSelf());
    EXPECT_FALSE(menu.btnEnd().sceneObject->ActiveSelf());
    menu.ClickBtnContinueAdventure();

    ASSERT_TRUE(menu.adventure());
    EXPECT_EQ(menu.outputLog().front(), Counted("STARTED_SIM", 3, {"1"}));
    EXPECT_TRUE(Logged(menu, Text("CREDITS_ADVENTURE_PAUSED", {"3"})));
    EXPECT_EQ(menu.outputLog().back(), Text("NO_CREDITS_LEFT"));
    EXPECT_TRUE(menu.adventure()->complete());
    EXPECT_EQ(file->GetBattleCredits(), 0);
    EXPECT_EQ(menu.creditsSpent(), 3);
    // The ended screen: the log and the loot, nothing to spend.
    EXPECT_TRUE(menu.btnViewLoot().sceneObject->ActiveSelf());
    EXPECT_FALSE(menu.btnSpend().sceneObject->ActiveSelf());
    EXPECT_FALSE(menu.objSimulation().ActiveSelf());
}

TEST_F(QuickBattlesTest, TheFieldIsReadClampedOrRememberedFromBefore) {
    struct Case {
        const char* typed;
        int rememberedBefore;
        std::int32_t owned;
        std::int32_t inserted;
        int rememberedAfter;
    };
    const Case cases[] = {
        {.typed = "abc", .rememberedBefore = 100, .owned = 40, .inserted = 40, .rememberedAfter = 100},
        {.typed = "", .rememberedBefore = 7, .owned = 40, .inserted = 7, .rememberedAfter = 7},
        {.typed = "999999", .rememberedBefore = 100, .owned = 200000, .inserted = 100000, .rememberedAfter = 100000},
        {.typed = "0", .rememberedBefore = 100, .owned = 40, .inserted = 1, .rememberedAfter = 1},
        {.typed = "-5", .rememberedBefore = 100, .owned = 40, .inserted = 1, .rememberedAfter = 1},
    };
    for (const Case& c : cases) {
        UIMenuSpendBattleCredits::creditsToSpend = c.rememberedBefore;
        file->SpendBattleCredits(file->GetBattleCredits());
        CreditsMenu& menu = Open(c.owned, c.typed);
        menu.ClickBtnContinueAdventure();
        EXPECT_EQ(menu.outputLog().front(), Counted("STARTED_SIM", c.inserted, {"1"})) << c.typed;
        EXPECT_EQ(UIMenuSpendBattleCredits::creditsToSpend, c.rememberedAfter) << c.typed;
        menu.Withdraw();
        Seconds(1);
    }
}

// The screen runs the order the warp wrote from the trip's start until the screen closes, and no longer.
TEST_F(QuickBattlesTest, TheScreenRunsTheOrderedTripFromItsStartUntilItCloses) {
    GameContext::nextTrip.relicsOff = true;  // only this order has it
    CreditsMenu& menu = Open(10, "10");
    EXPECT_FALSE(GameContext::runningTrip.relicsOff) << "nothing runs before the start";
    menu.ClickBtnContinueAdventure();
    EXPECT_TRUE(GameContext::runningTrip.relicsOff);
    EXPECT_FALSE(GameContext::nextTrip.relicsOff) << "the order was taken";
    menu.Withdraw();
    Seconds(1);
    EXPECT_FALSE(GameContext::runningTrip.relicsOff) << "the trip ended with the screen";
}

TEST_F(QuickBattlesTest, APauseIsTakenAtTheTenthFloorAndTheRestComesBack) {
    CreditsMenu& menu = Open(100, "100");
    menu.ClickBtnContinueAdventure();
    // The trip runs to its first break, ten battles in, and gives the game a frame. An alternate path
    // on the way costs a credit of its own.
    ASSERT_FALSE(menu.adventure()->complete());
    EXPECT_EQ(menu.adventure()->battlesCompleted, 10);
    const std::int32_t floors = menu.floorsCompletedInSession();
    EXPECT_GE(floors, 10);
    EXPECT_FLOAT_EQ(menu.imgProgressBar().Rect().SizeDelta().x,
                    CreditsMenu::BAR_WIDTH * static_cast<float>(floors) / 100);
    menu.ClickBtnPauseSim();
    Steps(5);

    const std::string left = std::to_string(100 - floors);
    EXPECT_TRUE(Logged(menu, Counted("CREDITS_REFUNDED", 100 - floors)));
    EXPECT_TRUE(Logged(menu, Text("CREDITS_ADVENTURE_PAUSED", {std::to_string(menu.adventure()->battleNum)})));
    EXPECT_EQ(menu.outputLog().back(), "You still have " + left + " credits.");
    EXPECT_EQ(file->GetBattleCredits(), 100 - floors);
    EXPECT_EQ(menu.creditsSpent(), floors);
    EXPECT_TRUE(menu.btnSpend().sceneObject->ActiveSelf());
    EXPECT_TRUE(menu.btnEnd().sceneObject->ActiveSelf());

    // The results looked at while paused: the log steps aside under them, and the whole screen with its
    // panel steps back, so that no strip of it shows above the results' frame; all come back after.
    menu.ClickBtnViewEarnedLoot();
    Steps(2);
    EXPECT_FALSE(menu.txtOutput().gameObject.ActiveSelf());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(AlphasOfWidgets(menu).highest, 0.f);
    world.Find("ui_UIMenuAdventureResults")->GetComponent<UIMenuAdventureResults>()->Withdraw();
    Seconds(1);
    ASSERT_TRUE(world.Find("ui_UIMenuSpendBattleCredits"));
    EXPECT_TRUE(menu.txtOutput().gameObject.ActiveSelf());
    EXPECT_FLOAT_EQ(AlphasOfWidgets(menu).lowest, 1.f);

    // Ending by hand while paused loses the party and ends the trip.
    menu.ClickBtnEndAdventure();
    EXPECT_TRUE(Logged(menu, Text("CREDITS_ADVENTURE_ENDED_MANUALLY")));
    EXPECT_TRUE(menu.adventure()->complete());
    EXPECT_FALSE(menu.btnSpend().sceneObject->ActiveSelf());
}

TEST_F(QuickBattlesTest, AtTheDeepestLevelTheRestComesBackAndClosingTheResultsClosesTheScreen) {
    CreditsMenu& menu = Open(100, "100", 5);
    menu.ClickBtnContinueAdventure();
    ASSERT_TRUE(menu.adventure()->complete());
    EXPECT_TRUE(Logged(menu, Text("CREDITS_BATTLE_LIMIT_REACHED", {"5"})));
    EXPECT_TRUE(Logged(menu, Counted("CREDITS_REFUNDED", 95)));
    EXPECT_EQ(file->GetBattleCredits(), 95);
    EXPECT_TRUE(menu.btnViewLoot().sceneObject->ActiveSelf());
    EXPECT_FALSE(menu.btnSpend().sceneObject->ActiveSelf());

    menu.ClickBtnViewEarnedLoot();
    Steps(2);
    auto* results = world.Find("ui_UIMenuAdventureResults");
    ASSERT_TRUE(results);
    EXPECT_FALSE(menu.txtOutput().gameObject.ActiveSelf());
    results->GetComponent<UIMenuAdventureResults>()->Withdraw();
    Seconds(1);
    EXPECT_FALSE(world.Find("ui_UIMenuSpendBattleCredits"));
    const std::vector<std::string> finished = log.Named(GlobalEvent::FINISHED_BATTLE_CREDITS_ADVENTURE);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished.front(), "FINISHED_BATTLE_CREDITS_ADVENTURE 5");  // what went in, less what came back
}

TEST_F(QuickBattlesTest, ATwelfthLineLeavesTheNewestNineUnderAnEllipsis) {
    CreditsMenu& menu = Open(0, "1");
    for (int i = 1; i <= 12; ++i) menu.LogOutput("line " + std::to_string(i));
    ASSERT_EQ(menu.outputLog().size(), CreditsMenu::MAX_LOG_LINES);
    EXPECT_EQ(menu.outputLog().front(), "...");
    EXPECT_EQ(menu.outputLog()[1], "line 4");
    EXPECT_EQ(menu.outputLog().back(), "line 12");
}

}  // namespace
}  // namespace brim::test
