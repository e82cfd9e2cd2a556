// The key and path settings: what a file's record shows when the screen opens, and what the screen
// writes back whenever it goes.

#include <gtest/gtest.h>

#include "menus/MenusFixture.h"
#include "menus/trips/UIMenuKeyAndPathSettings.h"
#include "ui/widgets/UICheckbox.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim::test {

namespace {

using SettingsMenu = UIMenuKeyAndPathSettings;

// Every test shares one settings record, that of file 1: the screen fills its widgets from it on
// opening and writes them back on closing, so a test can work from either end.
class KeyAndPathSettingsTest : public MenusFixture {
protected:
    KeyAndPathSettingsTest() {
        saves->LoadFileForPlay(saves->GetFile(1));
        // The load has to come first, since this asks for the current file. The pointer is
        // borrowed and the file keeps ownership.
        settings = saves->GetCurrentFile()->keyAndPathSettings.get();
    }

    SettingsMenu& Open() {
        SettingsMenu& menu = uiSystem->RequestMenu<SettingsMenu>();
        Steps(2);
        return menu;
    }

    // The record is checked only after this, once the frames that follow the withdrawal have let
    // the screen write back.
    void Close(SettingsMenu& inMenu) {
        inMenu.Withdraw();
        Seconds(1);
    }

    // Position i answers for KEY_PATHS[i], so the expected lists below depend on that array's
    // order.
    std::vector<bool> Ticks(const SettingsMenu& inMenu) const {
        std::vector<bool> ticks;
        for (AltPathResult each : SettingsMenu::KEY_PATHS) ticks.push_back(inMenu.chkAllowPath(each).isChecked());
        return ticks;
    }

    AutoKeyAndPathSettings* settings = nullptr;
};

TEST_F(KeyAndPathSettingsTest, ANewFileShowsTheDefaultsAndClosingKeepsThem) {
    SettingsMenu& menu = Open();
    EXPECT_TRUE(menu.chkSaveKeysForHealing().isChecked());
    EXPECT_EQ(menu.slctHealHPPercent().curLabel(), "60%");
    EXPECT_EQ(menu.slctHealMPPercent().curLabel(), "40%");
    EXPECT_EQ(Ticks(menu), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(menu.slctChanceUnknownPath().curLabel(), "0%");
    EXPECT_EQ(menu.slctHealHPPercent().Labels().size(), 20u);
    EXPECT_EQ(menu.slctHealHPPercent().Labels().back(), "100%");

    // A copy, because the pointer leads to the live record and comparing that with itself would
    // prove nothing.
    const AutoKeyAndPathSettings before = *settings;
    Close(menu);
    EXPECT_EQ(*settings, before);
}

TEST_F(KeyAndPathSettingsTest, WhatThePlayerChangesIsWrittenBackInPathOrder) {
    SettingsMenu& menu = Open();
    // The widgets' own clicks: the arrows step, the boxes tick.
    menu.chkSaveKeysForHealing().SetCheck(false);
    menu.slctHealHPPercent().NextLabel();  // 65
    menu.slctHealMPPercent().PrevLabel();  // 35
    menu.chkAllowPath(AltPathResult::HEAL).SetCheck(false);
    menu.chkAllowPath(AltPathResult::WARP).SetCheck(true);
    menu.chkAllowPath(AltPathResult::BONUS_TREASURE).SetCheck(true);
    // The default 0% is the first label, so one step back lands on the last.
    menu.slctChanceUnknownPath().PrevLabel();  // wraps to 100
    Close(menu);

    EXPECT_FALSE(settings->saveKeysForHealing);
    EXPECT_EQ(settings->teamHPHealPercent, 65);
    EXPECT_EQ(settings->teamMPHealPercent, 35);
    // WARP was ticked before BONUS_TREASURE yet comes second: the list follows the order of the
    // boxes, not of the clicks.
    EXPECT_EQ(settings->allowedKeyPaths, (std::vector{AltPathResult::BONUS_TREASURE, AltPathResult::WARP}));
    EXPECT_EQ(settings->percentageChanceToPickUnknownPath, 100);
}

TEST_F(KeyAndPathSettingsTest, EveryPathUntickedLeavesNoneAndAnOddValueBecomesTheFirst) {
    // Set before opening, as the widgets take their values then. Labels run in steps of 5, so 62
    // matches none and the box falls back to its first, 5%.
    settings->teamHPHealPercent = 62;
    settings->percentageChanceToPickUnknownPath = 30;
    settings->SetAllowedPaths({AltPathResult::MINE_SHAFT, AltPathResult::HEAL});
    SettingsMenu& menu = Open();
    EXPECT_EQ(Ticks(menu), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(menu.slctHealHPPercent().curLabel(), "5%");
    EXPECT_EQ(menu.slctChanceUnknownPath().curLabel(), "0%");
    for (AltPathResult each : SettingsMenu::KEY_PATHS) menu.chkAllowPath(each).SetCheck(false);
    Close(menu);

    EXPECT_TRUE(settings->allowedKeyPaths.empty());
    // Nobody touched this box, yet closing stores the label it shows, so 62 is replaced by 5.
    EXPECT_EQ(settings->teamHPHealPercent, 5);
    EXPECT_EQ(settings->percentageChanceToPickUnknownPath, 0);
}

}  // namespace

}  // namespace brim::test
