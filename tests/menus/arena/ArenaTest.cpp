/*
 * Checks the arena's two menus: the desk, which lists the ranks and decides whether the party may
 * go on, and the rank menu, where a level is chosen and entered. The tests change the file's
 * castle level, dimension, last entry time or party, then read what the menus show. OpenDesk goes
 * through the desk's checks when a rank is attempted, while OpenRank shows a rank directly and
 * passes them by. Time comes from the rules' clock, which the tests move by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "adventure/arena/ArenaEntrance.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "menus/arena/UIMenuArena.h"
#include "menus/arena/UIMenuArenaRank.h"
#include "menus/party/PartyMenusFixture.h"
#include "persistence/save/LocalTime.h"
#include "ui/GamePools.h"
#include "ui/WorldBox.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {
namespace {

class ArenaTest : public PartyMenusFixture {
protected:
    ArenaTest() {
        // The padlock and the pets are drawn from the adventure's atlas.
        const std::filesystem::path adventure = "assets/atlases/adventure.json";
        // A missing atlas is skipped and not loaded. The path is relative, so whether it is found
        // depends on the folder the tests run from.
        if (std::filesystem::exists(adventure)) bundles.LinkAtlas("adventure", SpriteAtlas::Load(adventure.string()));
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
    }
    UIMenuArena& OpenDesk() {
        auto& desk = uiSystem->RequestMenu<UIMenuArena>();
        Steps(2);
        return desk;
    }
    // Opens the rank without asking the desk, so neither the castle level, the wait nor the size
    // of the party can stop it here.
    UIMenuArenaRank& OpenRank(ArenaRank inRank) {
        auto& menu = uiSystem->RequestMenu<UIMenuArenaRank>();
        menu.ShowRank(inRank);
        Steps(2);
        return menu;
    }
    // Steps first, so that a dialog just asked for is up. With none open it returns an empty
    // string, and the comparison fails on the text where a null box would crash.
    std::string Dialog() {
        Steps(2);
        UIDialogBox* box = uiSystem->GetActiveDialogBox();
        return box ? box->Message() : "";
    }
    // The castle level set here is what the desk's locks and the level check in AttemptShowRank
    // are measured against.
    void Best(int inLevel) { file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, BigInteger(inLevel)); }
    // The height is relative to the parent, so for rank buttons it is measured within their
    // container.
    static float Y(const Component& inWidget) { return inWidget.transform.LocalPosition().y; }

    GamePools pools;
};

// The boss rush joins the two ranks after the tenth dimension; a rank the file has not reached wears a lock.
TEST_F(ArenaTest, TheDeskListsItsRanksCentredWithLocksWhereTheCastleIsNotDeepEnough) {
    Best(100);
    UIMenuArena& desk = OpenDesk();
    GameObject& ranks = desk.rankButtonContainer();
    EXPECT_EQ(desk.ranksShown(), (std::vector{ArenaRank::COMPETITOR, ArenaRank::WARRIOR}));
    // Buttons stand 60 apart around a height of 14: two at 44 and -16, and three, further down,
    // with the outer ones at 74 and -46.
    EXPECT_EQ(Y(*ranks.Find("Btn Rank COMPETITOR")->GetComponent<Button>()), 44.f);
    EXPECT_EQ(Y(*ranks.Find("Btn Rank WARRIOR")->GetComponent<Button>()), -16.f);
    EXPECT_EQ(ranks.Find("Lock COMPETITOR"), nullptr);
    EXPECT_NE(ranks.Find("Lock WARRIOR"), nullptr);
    // The desk is torn down and opened anew after the file changes; the references taken from the
    // first one must not be used past this point.
    uiSystem->DestroyAllMenus();
    Steps(1);

    for (int i = 0; i < 10; ++i) file->IncrementDimension();
    Best(250);
    UIMenuArena& later = OpenDesk();
    ASSERT_EQ(later.ranksShown().size(), 3u);
    GameObject& three = later.rankButtonContainer();
    EXPECT_EQ(Y(*three.Find("Btn Rank COMPETITOR")->GetComponent<Button>()), 74.f);
    EXPECT_EQ(Y(*three.Find("Btn Rank BOSS_RUSH")->GetComponent<Button>()), -46.f);
    EXPECT_EQ(three.Find("Lock WARRIOR"), nullptr);
}

TEST_F(ArenaTest, BetweenTripsTheDeskCountsDownAndHidesTheRanks) {
    file->arenaLastEnteredAt = LocalNow();
    // The wait is 120 minutes: after 119 minutes and 59 seconds the desk still shows one second.
    rules.clock.Advance(std::chrono::minutes(119) + std::chrono::seconds(59));
    UIMenuArena& desk = OpenDesk();
    EXPECT_FALSE(desk.rankButtonContainer().ActiveSelf());
    EXPECT_EQ(desk.txtEntranceInfo().GetText(), locale.Get("ARENA_IN_X", {"00:00:01"}));
    // This lands exactly on the end of the wait, which already counts as open. The clock and the
    // frames move separately, so the open desk also needs some frames to notice.
    rules.clock.Advance(std::chrono::seconds(1));
    Seconds(0.25f);
    EXPECT_TRUE(desk.rankButtonContainer().ActiveSelf());
    EXPECT_EQ(desk.txtEntranceInfo().GetText(), "");
}

// The checks run in order: the castle level, the wait, the smallest team; a team above the largest is asked.
TEST_F(ArenaTest, ARankIsEnteredOnlyByAPartyThatFits) {
    UIMenuArena& desk = OpenDesk();
    // The party is too small as well, since it still is after one member joins below, but the
    // castle level is checked first and is the only thing told.
    desk.AttemptShowRank(ArenaRank::COMPETITOR);
    EXPECT_EQ(Dialog(), locale.Get("ARENA_REQUIRES_LEVEL_X", {"20"}));
    uiSystem->GetActiveDialogBox()->PressOk();

    Best(20);
    Member("nectar_junkie");
    desk.AttemptShowRank(ArenaRank::COMPETITOR);
    EXPECT_EQ(Dialog(), locale.GetPlural("ARENA_TEAM_TOO_SMALL", 3, {"3"}));
    uiSystem->GetActiveDialogBox()->PressOk();

    // Three more make four, one above the largest team of three. Unlike the earlier refusals this
    // is a question, and a yes leads on to the rank.
    for (const char* each : {"janitor", "carpenter", "miner"}) Member(each);
    desk.AttemptShowRank(ArenaRank::COMPETITOR);
    EXPECT_EQ(Dialog(), locale.GetPlural("ARENA_TEAM_TOO_LARGE", 3, {"3"}));
    uiSystem->GetActiveDialogBox()->PressYes();
    Steps(2);
    auto* rank = uiSystem->GetActiveMenu<UIMenuArenaRank>();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->curRank(), ArenaRank::COMPETITOR);
}

TEST_F(ArenaTest, TheLevelsWrapAndALockedOneCannotBeEntered) {
    Best(20);
    UIMenuArenaRank& menu = OpenRank(ArenaRank::COMPETITOR);
    const int last = menu.maxDifficulty();
    // With a single level, stepping down from 1 would land on 1 again and the wrap would prove
    // nothing.
    ASSERT_GT(last, 1);
    EXPECT_TRUE(menu.btnGo().button->Interactable());
    EXPECT_TRUE(menu.rewardIcon().gameObject.ActiveSelf());
    Click(*menu.btnGo().button);
    EXPECT_EQ(log.Named(GlobalEvent::TOWN_REQUEST).size(), 1u);

    // Stepping down from level 1 wraps to the last one, which castle level 20 does not open.
    menu.ClickBtnDecreaseDifficulty();
    EXPECT_EQ(menu.curDifficulty(), last);
    EXPECT_EQ(menu.txtLevel().GetText(), std::to_string(last));
    // The expected number is taken from the challenge itself, so the test holds when the levels'
    // requirements are retuned.
    EXPECT_EQ(menu.txtEntranceInfo().GetText(),
              locale.Get("ARENA_REQUIRES_LEVEL_X", {std::to_string(menu.curChallenge->minDungeonLevelRequirement())}));
    EXPECT_FALSE(menu.btnGo().button->Interactable());
    EXPECT_FLOAT_EQ(menu.imgSwords().GetColor().a, 0.3f);
    // Stepping up from the last level wraps to 1, which must also clear the notice left by the
    // locked one.
    menu.ClickBtnIncreaseDifficulty();
    EXPECT_EQ(menu.curDifficulty(), 1);
    EXPECT_EQ(menu.txtEntranceInfo().GetText(), "");
}

TEST_F(ArenaTest, TheBossRushShowsBothItsRewardsAndNoLevels) {
    UIMenuArenaRank& menu = OpenRank(ArenaRank::BOSS_RUSH);
    EXPECT_FALSE(menu.txtLevel().gameObject.ActiveSelf());
    EXPECT_FALSE(menu.btnIncreaseDifficulty().gameObject.ActiveSelf());
    ASSERT_NE(menu.bossRushExtraRewardIcon(), nullptr);
    EXPECT_EQ(menu.txtReward().GetText(), locale.Get("REWARD_PER_10_BOSS"));
    // The entrance line is no sign of a lock here: it tells of the relics while the go button
    // stays usable.
    EXPECT_EQ(menu.txtEntranceInfo().GetText(), locale.Get("RELICS_DISABLED", {"1,000"}));
    EXPECT_TRUE(menu.btnGo().button->Interactable());
}

// The word on the crossed blades is drawn after them and in the outlined face, so that the steel never
// runs through its white letters: its glyphs are laid from the face with the dark rim, over the blades.
TEST_F(ArenaTest, GoStandsOutlinedOverTheSwords) {
    SpeakLanguage(Language::EN);
    const Font& face = *services.fonts.mainFont;
    // Stops here if the face is missing, because the comparisons below need an outlined face to
    // point to.
    ASSERT_TRUE(face.HasOutlinedFace()) << "the baked font has lost its outlined face";
    UIMenuArenaRank& menu = OpenRank(ArenaRank::BOSS_RUSH);
    ASSERT_NE(menu.btnGo().text, nullptr);
    UIText& go = *menu.btnGo().text;
    const TextLayout& laid = go.Layout();
    ASSERT_FALSE(laid.glyphs.empty());
    EXPECT_EQ(laid.drawFont, &face.Outlined()) << "GO is drawn in the plain face";
    // Not a repeat of the check above: it rules out Outlined() handing back the plain face itself.
    EXPECT_NE(laid.drawFont, &face);
    EXPECT_TRUE(Overlap(InkBox(go), WorldBox(menu.imgSwords().gameObject))) << "GO no longer stands on the blades";
    // Sibling indices can be compared only under one parent, so this is asserted first; the higher
    // index is drawn later, over the blades.
    ASSERT_EQ(menu.btnGo().sceneObject->Parent(), menu.imgSwords().gameObject.Parent());
    EXPECT_GT(menu.btnGo().sceneObject->SiblingIndex(), menu.imgSwords().gameObject.SiblingIndex());
}

}  // namespace
}  // namespace brim::test
