#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "adventure/dungeon/DungeonData.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/MenusFixture.h"
#include "menus/title/UIMenuTextArea.h"
#include "menus/warp/UIMenuWarp.h"
#include "ui/WorldBox.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim::test {
namespace {

class WarpMenuTest : public MenusFixture {
protected:
    WarpMenuTest() {
        DungeonData::LoadDataFiles(rules.dataFiles);
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile().get();
        GameContext::nextTrip.startBattle = 0;
        GameContext::nextTrip.dungeon = DungeonId::CASTLE;
        UIMenuWarp::openQuickBattles = [this] { ++quickBattlesOpened; };
    }
    ~WarpMenuTest() override {
        UIMenuWarp::openQuickBattles = nullptr;
        GameContext::nextTrip.startBattle = 0;
    }
    UIMenuWarp& Open() {
        auto& menu = uiSystem->RequestMenu<UIMenuWarp>();
        Steps(2);
        return menu;
    }
    SaveFile* file = nullptr;
    int quickBattlesOpened = 0;
};

TEST_F(WarpMenuTest, ANewFileStartsAtLevelOneForNothing) {
    UIMenuWarp& menu = Open();
    EXPECT_EQ(menu.warpLevel(), 1);
    EXPECT_EQ(menu.txtLevel().GetText(), "1");
    EXPECT_EQ(menu.txtCost().GetText(), "0");
    EXPECT_EQ(menu.txtAreaName().GetText(), "The Caverns");
    EXPECT_EQ(menu.btnWarpIncrement().sceneObject, nullptr);
    EXPECT_EQ(menu.slctDungeon(), nullptr);
    menu.ClickBtnWarpHigher();
    EXPECT_EQ(menu.warpLevel(), 1);
    menu.ClickBtnWarpLower();
    EXPECT_EQ(menu.warpLevel(), 1);
}

// The word on the warp button stands on the swords within the portal's opening, outlined, never across
// the stone ring around it: its letters as drawn, in every language (Russian's "ВПЕРЁД" the longest).
TEST_F(WarpMenuTest, GoStandsInsideThePortalsOpening) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    for (Language language : EnumValues<Language>()) {
        SCOPED_TRACE(EnumName(language));
        SpeakLanguage(language);
        UIMenuWarp& menu = Open();
        UIText* go = menu.btnGo().gameObject.GetComponentInChildren<UIText>();
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->GetText(), locale.Get("GO"));
        EXPECT_TRUE(go->Outline());
        ASSERT_FALSE(go->Layout().glyphs.empty());
        const WorldRect opening = WorldBox(menu.imgPortalInner().Rect());
        EXPECT_TRUE(Holds(opening, InkBox(*go))) << go->GetText() << " runs onto the ring";
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
}

// The left column is a framed panel: a wooden rim, open in the middle over the dark field, and every
// picture and text of the column inside the rim and clear of it, the dungeon's arrows too, with or without the primal
// land.
TEST_F(WarpMenuTest, TheLeftColumnHoldsAllItShowsInsideItsRim) {
    for (const bool primal : {false, true}) {
        SCOPED_TRACE(primal ? "with the primal land" : "the castle alone");
        file->SetFlag(Flag::PRIMAL_LAND_HAS_BEEN_INTRODUCED, primal);
        UIMenuWarp& menu = Open();
        const GameObject* column = menu.GetChildByName("Left Column");
        const GameObject* rimObject = menu.GetChildByName("Panel Column Rim");
        ASSERT_NE(column, nullptr);
        ASSERT_NE(rimObject, nullptr);
        const UIImage& rim = *rimObject->GetComponent<UIImage>();
        EXPECT_FALSE(rim.FillCenter());
        // The small panel's border, in interface pixels at scale 1. The pictures (the arrows above all)
        // keep some dark between them and the wood, or they read as part of the frame; a text's box is
        // wider than its letters and may reach the rim.
        constexpr float RIM = 5, CLEAR = 3;
        const WorldRect outer = WorldBox(rim.gameObject);
        const float unit = (outer.maxX - outer.minX) / rim.Rect().SizeDelta().x;
        const auto inset = [&](float inPixels) {
            const float by = inPixels * unit;
            return WorldRect{outer.minX + by, outer.minY + by, outer.maxX - by, outer.maxY - by};
        };
        const WorldRect field = inset(RIM), clear = inset(RIM + CLEAR);
        int checked = 0;
        for (const UIImage* image : column->GetComponentsInChildren<UIImage>()) {
            if (image == &rim || image->gameObject.Name() == "Panel" || !image->GetSprite()) continue;
            EXPECT_TRUE(Holds(clear, DrawnBox(*image))) << image->gameObject.Name();
            ++checked;
        }
        for (const UIText* text : column->GetComponentsInChildren<UIText>()) {
            EXPECT_TRUE(Holds(field, WorldBox(text->Rect()))) << text->gameObject.Name() << " " << text->GetText();
            ++checked;
        }
        EXPECT_GE(checked, primal ? 10 : 8);
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
}

TEST_F(WarpMenuTest, OpensOnTheTopLevelAndHeldArrowsRepeat) {
    file->highestLevelsCompleted.at(0) = 537;
    file->SetOption(Option::WARP_LEVEL_CHANGE_AMOUNT, 100);
    UIMenuWarp& menu = Open();
    EXPECT_EQ(menu.warpLevel(), 531);
    EXPECT_EQ(menu.txtCost().GetText(), "530");
    ASSERT_NE(menu.btnWarpIncrement().sceneObject, nullptr);
    EXPECT_EQ(menu.btnWarpIncrement().text->GetText(), "Stride: 100 floors");

    // One step at the press, the next after the warm-up and one repeat, then one every repeat.
    menu.MouseDownBtnWarpLower();
    EXPECT_EQ(menu.warpLevel(), 431);
    Seconds(0.55f);
    EXPECT_EQ(menu.warpLevel(), 431);
    Seconds(0.1f);
    EXPECT_EQ(menu.warpLevel(), 331);
    Seconds(0.2f);
    EXPECT_EQ(menu.warpLevel(), 231);
    menu.MouseUpBtnWarp();
    Seconds(1.f);
    EXPECT_EQ(menu.warpLevel(), 231);

    menu.ClickBtnWarpIncrement();
    EXPECT_EQ(file->GetOption(Option::WARP_LEVEL_CHANGE_AMOUNT), 10);
    menu.ClickBtnWarpIncrement();
    EXPECT_EQ(file->GetOption(Option::WARP_LEVEL_CHANGE_AMOUNT), 100);
}

TEST_F(WarpMenuTest, AStoredStrideOutsideTheListIsClamped) {
    file->highestLevelsCompleted.at(0) = 900;
    file->SetOption(Option::WARP_LEVEL_CHANGE_AMOUNT, 10000);
    Open();
    EXPECT_EQ(file->GetOption(Option::WARP_LEVEL_CHANGE_AMOUNT), 100);
}

// A quick battle refused for an unbeaten level leaves no start level behind for the next trip, and
// spends nothing; an allowed one pays, hands over and leaves for the quick-battle screen.
TEST_F(WarpMenuTest, QuickBattlesOnlyWhereThePartyHasWon) {
    file->highestLevelsCompleted.at(0) = 530;
    file->gold = 1000;
    file->battleCredits = 50;
    file->SetFlag(Flag::BATTLE_CREDITS_EXPLAINED, true);
    UIMenuWarp& menu = Open();
    ASSERT_EQ(menu.warpLevel(), 531);
    menu.ClickBtnBattleCredits();
    ASSERT_TRUE(menu.isUsingBattleCredits());
    EXPECT_EQ(menu.txtBattleCreditsState().GetText(), "Quick Battle: On");

    menu.ClickBtnGo();
    Steps(2);
    ASSERT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    EXPECT_TRUE(GameContext::nextTrip.startBattle.IsZero());
    EXPECT_EQ(file->gold, BigInteger(1000));
    EXPECT_EQ(quickBattlesOpened, 0);
    uiSystem->GetActiveDialogBox()->PressOk();
    Steps(2);

    menu.ClickBtnWarpLower();
    ASSERT_EQ(menu.warpLevel(), 521);
    menu.ClickBtnGo();
    EXPECT_EQ(file->gold, BigInteger(480));
    EXPECT_EQ(GameContext::nextTrip.startBattle, BigInteger(521));
    EXPECT_EQ(quickBattlesOpened, 1);
    EXPECT_TRUE(menu.WithdrawRequested());
    EXPECT_TRUE(log.Named(GlobalEvent::TOWN_REQUEST).empty());
}

TEST_F(WarpMenuTest, AnOrdinaryWarpAsksTheTownToBegin) {
    file->highestLevelsCompleted.at(0) = 40;
    file->gold = 100;
    UIMenuWarp& menu = Open();
    ASSERT_EQ(menu.warpLevel(), 41);
    menu.ClickBtnGo();
    EXPECT_EQ(file->gold, BigInteger(60));
    EXPECT_EQ(log.Named(GlobalEvent::TOWN_REQUEST), std::vector<std::string>{"TOWN_REQUEST warp_into_dungeon"});
    EXPECT_EQ(GameContext::nextTrip.startBattle, BigInteger(41));

    file->gold = 10;
    menu.ClickBtnGo();  // short of gold: nothing more is asked
    EXPECT_EQ(log.Named(GlobalEvent::TOWN_REQUEST).size(), 1u);
    EXPECT_EQ(file->gold, BigInteger(10));
}

TEST_F(WarpMenuTest, CreditsCannotBeSwitchedOnWithoutAny) {
    UIMenuWarp& menu = Open();
    menu.ClickBtnBattleCredits();
    Steps(2);
    EXPECT_FALSE(menu.isUsingBattleCredits());
    ASSERT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    file->battleCredits = 5;
    uiSystem->GetActiveDialogBox()->PressOk();
    Steps(2);
    menu.ClickBtnBattleCredits();  // the first time on, the explanation opens
    Steps(2);
    EXPECT_TRUE(menu.isUsingBattleCredits());
    EXPECT_TRUE(file->FlagIsSet(Flag::BATTLE_CREDITS_EXPLAINED));
    EXPECT_NE(uiSystem->GetActiveMenu<UIMenuTextArea>(), nullptr);
}

TEST_F(WarpMenuTest, TheChosenDungeonIsRememberedWithItsOwnTopAndStride) {
    file->SetFlag(Flag::PRIMAL_LAND_HAS_BEEN_INTRODUCED, true);
    file->highestLevelsCompleted.at(0) = 300;
    file->highestLevelsCompleted.at(2) = 55;
    UIMenuWarp& menu = Open();
    ASSERT_NE(menu.slctDungeon(), nullptr);
    // The dungeon's name stands between the arrows, clear of both.
    const UISelectionBox& box = *menu.slctDungeon();
    const auto label = box.txtLabel().Rect().WorldCorners();
    const auto left = box.ArrowLeft().Rect().WorldCorners(), right = box.ArrowRight().Rect().WorldCorners();
    EXPECT_GT(std::min(label[0].x, label[2].x), std::max(left[0].x, left[2].x));
    EXPECT_LT(std::max(label[0].x, label[2].x), std::min(right[0].x, right[2].x));
    EXPECT_EQ(menu.warpLevel(), 301);
    Click(menu.slctDungeon()->ArrowRight());
    EXPECT_EQ(menu.curDungeonId(), DungeonId::PRIMAL);
    EXPECT_EQ(menu.warpLevel(), 51);
    EXPECT_EQ(menu.txtAreaName().GetText(), "The Veldt");
    EXPECT_EQ(file->GetGameStat(GameStat::PREFERRED_DUNGEON), 2u);
    menu.Withdraw();
    Steps(2);
    UIMenuWarp& again = Open();
    EXPECT_EQ(again.curDungeonId(), DungeonId::PRIMAL);
    EXPECT_EQ(again.warpLevel(), 51);
}

}  // namespace
}  // namespace brim::test
