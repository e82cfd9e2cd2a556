// The developer menu: its file commands on real files, and the development switches it writes back
// when it closes.

#include <gtest/gtest.h>

#include "core/context/GameContext.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/UIText.h"
#include "menus/debug/DebugFileCommands.h"
#include "menus/debug/UIMenuDebug.h"
#include "menus/party/PartyMenusFixture.h"
#include "model/relics/Relic.h"
#include "progression/purchases/Purchasable.h"
#include "ui/widgets/UICheckbox.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim::test {
namespace {

class DebugMenuTest : public PartyMenusFixture {
protected:
    // The switches are global and outlive a test, so they are put back here for whichever test
    // runs next. A test that changes a further switch needs a line for it here.
    ~DebugMenuTest() override {
        GameContext::DEBUG_INFINITE_MP = false;
        GameContext::DEBUG_CONSTANT_DOORS = false;
        GameContext::DEBUG_FORCE_DOOR_RESULT = 0;
        GameContext::DEBUG_BATTLE_SPEED = 1.f;
        GameContext::DEBUG_DUNGEON_START_LEVEL = 0;
        GameContext::DEBUG_TEST_SPAWN_NUM = 1;
    }
};

TEST_F(DebugMenuTest, AddPutsEachKindOfAmountIntoTheFileAndAnUnreadableAmountAddsNothing) {
    const auto gold = file->GetGold();
    EXPECT_EQ(debug_commands::Add(*file, "1500", "GOLD", "FILE1"), "Added 1500 GOLD to FILE1");
    EXPECT_EQ(file->GetGold(), gold + BigInteger(1500));
    debug_commands::Add(*file, "25", "CAPS", "FILE1");
    debug_commands::Add(*file, "40", "BATTLE CREDITS", "FILE1");
    // Compared without a starting value, so this relies on the fixture's file beginning with no
    // battle credits.
    EXPECT_EQ(file->GetBattleCredits(), 40);
    const auto essence = file->GetEssence();
    // An amount that cannot be read counts as 0, and the reply reports that 0 instead of an error.
    EXPECT_EQ(debug_commands::Add(*file, "lots", "ESSENCE", "FILE1"), "Added 0 ESSENCE to FILE1");
    EXPECT_EQ(file->GetEssence(), essence);
}

TEST_F(DebugMenuTest, TheRelicAndCopyCommandsSayWhyTheyRefuse) {
    const Relic& first = Relic::relics().front();
    // The checks come in order: the relic must be in the file before the level text matters.
    EXPECT_EQ(debug_commands::SetRelicLevel(*file, first.id(), "5"), "File does not have relic with id " + first.id());
    // The file gets a copy, so setting its level does not touch the entry in the shared relic
    // list.
    file->AddRelic(std::make_shared<Relic>(first.GetCopy()));
    EXPECT_EQ(debug_commands::SetRelicLevel(*file, first.id(), "five"), "could not parse relic level to an int");
    // "-3" can be read as a number, so unlike "five" it is not refused but raised to the lowest
    // level, 1.
    EXPECT_EQ(debug_commands::SetRelicLevel(*file, first.id(), "-3"), first.name() + " relic set to level 1");
    EXPECT_EQ(debug_commands::SetRelicLevel(*file, first.id(), "12"), first.name() + " relic set to level 12");
    EXPECT_EQ(file->GetRelic(first.id())->level(), 12);

    EXPECT_EQ(debug_commands::Copy(*saves, 2, 2), "Can't copy file, source and destination are the same");
    EXPECT_EQ(debug_commands::Copy(*saves, 3, 2), "Can't copy file, source is a new file");
    file->AddGold(BigInteger(777));
    EXPECT_EQ(debug_commands::Copy(*saves, 1, 3), "Copied file 1 to file 3");
    EXPECT_EQ(saves->GetFile(3)->GetGold(), file->GetGold());
    // The copy takes the id of its new slot, not the 1 of its source.
    EXPECT_EQ(saves->GetFile(3)->id, 3);
    // A label that names no slot throws; it does not fall back to some other file.
    EXPECT_THROW(debug_commands::SlotOfLabel("FILE4"), std::invalid_argument);
}

TEST_F(DebugMenuTest, MaxingGivesEveryPurchaseItsLastLevelAndUniqueItemsOnce) {
    EXPECT_EQ(debug_commands::MaxUpgrades(*file), "Upgrades Maxed for file 1");
    for (const auto& purchasable : Purchasable::GetAllPurchasables())
        EXPECT_TRUE(file->PurchaseIsMaxed(purchasable->id())) << purchasable->id();
    debug_commands::MaxItems(*file);
    // The second run is the point: a unique item that is already owned must not be added again.
    debug_commands::MaxItems(*file);
    for (const Item* item : Item::GetItemsOfType(ItemType::ALL, true)) {
        if (!item->FlagIsSet(ItemFlags::IS_UNIQUE)) continue;
        int owned = 0;
        // Owned items are matched by baseId. A count of 0 fails as well as 2, so the loop also
        // proves that each unique item was given.
        for (const auto& each : file->GetItemList()) owned += each->baseId() == item->baseId() ? 1 : 0;
        EXPECT_EQ(owned, 1) << item->id();
    }
}

TEST_F(DebugMenuTest, TheSwitchesAreReadWhenItOpensAndWrittenWhenItCloses) {
    // Set before the menu opens, so the ticked box below can only come from reading the switch.
    GameContext::DEBUG_INFINITE_MP = true;
    auto& menu = uiSystem->RequestMenu<UIMenuDebug>();
    Steps(2);
    ASSERT_NE(menu.Switch("Infinite MP"), nullptr);
    EXPECT_TRUE(menu.Switch("Infinite MP")->isChecked());
    menu.Switch("Infinite MP")->SetCheck(false);
    menu.Switch("Constant Portals. Force:")->SetCheck(true);
    // The label is turned into a number when the menu closes: "WARP" is stored as 5.
    menu.slctForceDoorResult->SetCurLabel("WARP");
    menu.slctTestSpawnNum->SetCurLabel("3");
    menu.BattleSpeedField().SetText("2.5");
    menu.DungeonStartLevelField().SetText("0");
    EXPECT_FALSE(GameContext::DEBUG_CONSTANT_DOORS);  // nothing changes before it closes
    // The switches are written during this call; no frame is stepped before they are checked.
    menu.Withdraw();
    EXPECT_FALSE(GameContext::DEBUG_INFINITE_MP);
    EXPECT_TRUE(GameContext::DEBUG_CONSTANT_DOORS);
    EXPECT_EQ(GameContext::DEBUG_FORCE_DOOR_RESULT, 5);
    EXPECT_EQ(GameContext::DEBUG_TEST_SPAWN_NUM, 3);
    EXPECT_EQ(GameContext::DEBUG_BATTLE_SPEED, 2.5f);
    EXPECT_EQ(GameContext::DEBUG_DUNGEON_START_LEVEL, 0);  // 0 means none and is not set
    // Closing also lets go of the file the menu worked on.
    EXPECT_EQ(menu.targetFile, nullptr);

    auto& again = uiSystem->RequestMenu<UIMenuDebug>();
    Steps(2);
    // "fast" cannot be read, so the 2.5 from the first closing stays, while the start level beside
    // it is still written. One bad field does not hold back the others.
    again.BattleSpeedField().SetText("fast");
    again.DungeonStartLevelField().SetText("250");
    again.Withdraw();
    EXPECT_EQ(GameContext::DEBUG_BATTLE_SPEED, 2.5f);
    EXPECT_EQ(GameContext::DEBUG_DUNGEON_START_LEVEL, 250);
}

TEST_F(DebugMenuTest, InAnotherLanguageItSpeaksItAndItsCommandsStillReachTheirFile) {
    locale.SetLanguage(Language::DE);
    auto& menu = uiSystem->RequestMenu<UIMenuDebug>();
    Steps(2);
    // Switches are looked up by their English name in any language; just the label shown is
    // translated.
    UICheckbox* infiniteMp = menu.Switch("Infinite MP");
    ASSERT_NE(infiniteMp, nullptr);
    EXPECT_EQ(infiniteMp->txtLabel().GetText(), locale.Get("DEV_INFINITE_MP"));
    // Guards against a missing translation, which the comparison with the locale text alone would
    // let through.
    EXPECT_NE(infiniteMp->txtLabel().GetText(), "Infinite MP");
    EXPECT_EQ(menu.slctFile->curLabel(),
              locale.Get("DEV_FILE", std::span<const std::string>(std::vector<std::string>{"1"})));
    // The shown words are German; the command still adds battle credits to slot 1.
    const std::int32_t credits = file->GetBattleCredits();
    // Picked by position because the labels are translated here. Index 4 has to remain battle
    // credits, so reordering the list breaks this test.
    menu.slctAddType->SetCurLabelByIndex(4);
    menu.txtAddAmt->SetText("30");
    menu.ClickBtnAdd();
    EXPECT_EQ(file->GetBattleCredits(), credits + 30);
    menu.Withdraw();
    locale.SetLanguage(Language::EN);
}

}  // namespace
}  // namespace brim::test
