#include <gtest/gtest.h>

#include "core/ids/GameStat.h"
#include "core/ids/PurchaseId.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/party/PartyMenusFixture.h"
#include "menus/party/UIMenuCharacterStatsAndLoadout.h"
#include "ui/dialogs/UIDialogBox.h"

namespace brim::test {
namespace {

using StatsAndLoadoutTest = PartyMenusFixture;

TEST_F(StatsAndLoadoutTest, AMemberMayBeFiredButNotTheLastOne) {
    auto first = Member("nectar_junkie");
    auto& alone = uiSystem->RequestMenu<UIMenuCharacterStatsAndLoadout>();
    Steps(2);
    alone.SetCharacter(first);
    EXPECT_TRUE(alone.btnFire().sceneObject->ActiveSelf());
    EXPECT_FALSE(alone.btnSaveLoadout().gameObject.ActiveSelf());  // no coat check yet
    alone.ClickBtnFire();
    Steps(2);
    ASSERT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    EXPECT_TRUE(uiSystem->GetActiveDialogBox()->IsOkMode());
    uiSystem->GetActiveDialogBox()->PressOk();
    Steps(2);
    EXPECT_EQ(file->GetPartySize(), 1);

    auto second = Member("janitor");
    alone.ClickBtnFire();
    Steps(2);
    ASSERT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    uiSystem->GetActiveDialogBox()->PressNo();
    Steps(2);
    EXPECT_EQ(file->GetPartySize(), 2);
    alone.ClickBtnFire();
    Steps(2);
    uiSystem->GetActiveDialogBox()->PressYes();
    Steps(2);
    EXPECT_EQ(file->GetPartySize(), 1);
    EXPECT_EQ(file->GetParty()[0], second);
    EXPECT_EQ(file->GetGameStat(GameStat::PATRONS_FIRED), 1u);
    EXPECT_EQ(log.Named(GlobalEvent::CHAR_FIRED), std::vector<std::string>{"CHAR_FIRED"});
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuCharacterStatsAndLoadout>(), nullptr);
}

TEST_F(StatsAndLoadoutTest, TheCoatCheckRemembersAndForgetsTheClassGear) {
    file->AddPurchase(PurchaseId::COAT_CHECK);
    file->AddItem("1", 1);
    auto member = Member("nectar_junkie");
    member->EquipSlot("WEAPON_1", "1");
    auto& menu = uiSystem->RequestMenu<UIMenuCharacterStatsAndLoadout>();
    Steps(2);
    menu.SetCharacter(member);
    ASSERT_TRUE(menu.btnSaveLoadout().gameObject.ActiveSelf());
    ASSERT_TRUE(menu.btnClearLoadout().gameObject.ActiveSelf());

    menu.ClickBtnSaveLoadout();
    Steps(2);
    uiSystem->GetActiveDialogBox()->PressYes();
    Steps(2);
    const ClassData& record = *file->GetClassData("nectar_junkie");
    ASSERT_EQ(record.loadoutPreferences().size(), 1u);
    EXPECT_EQ(record.loadoutPreferences()[0].slotId, "WEAPON_1");
    EXPECT_EQ(record.loadoutPreferences()[0].equipmentId, "1");
    EXPECT_FALSE(menu.WithdrawRequested());

    menu.ClickBtnClearLoadout();
    Steps(2);
    uiSystem->GetActiveDialogBox()->PressYes();
    Steps(2);
    EXPECT_TRUE(record.loadoutPreferences().empty());
}

TEST_F(StatsAndLoadoutTest, WithoutSkillsOfHisOwnTheScreenSaysSoAndHasNoPages) {
    auto member = Member("janitor");
    auto& menu = uiSystem->RequestMenu<UIMenuCharacterStatsAndLoadout>();
    Steps(2);
    menu.SetCharacter(member);
    EXPECT_EQ(menu.numSkillPages(), 0);
    EXPECT_TRUE(menu.txtNoUniqueSkills().gameObject.ActiveSelf());
    EXPECT_FALSE(menu.btnSkillsPagePrev().gameObject.ActiveSelf());
    EXPECT_FALSE(menu.btnSkillsPageNext().gameObject.ActiveSelf());
}

}  // namespace
}  // namespace brim::test
