#include <gtest/gtest.h>

#include <vector>

#include "core/ids/GameStat.h"
#include "core/ids/PurchaseId.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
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

// The stats panel sits on the skills panel: one rail with one pair of studs at their join, the skills
// panel's top rail, and the stats panel's own foot rail wholly under the skills panel. Measured in the
// menu's own units.
TEST_F(StatsAndLoadoutTest, TheTwoPanelsShareOneRailAtTheirJoin) {
    auto& menu = uiSystem->RequestMenu<UIMenuCharacterStatsAndLoadout>();
    Steps(2);
    std::vector<const UIImage*> panels;
    for (GameObject* child : menu.gameObject.Children())
        if (child->Name() == "Panel") panels.push_back(child->GetComponent<UIImage>());
    ASSERT_EQ(panels.size(), 2u);
    const RectTransform& stats = panels[0]->Rect();
    const RectTransform& skills = panels[1]->Rect();
    EXPECT_LT(stats.gameObject.SiblingIndex(), skills.gameObject.SiblingIndex());  // the skills drawn over
    // Where each shows: the stats from its top to the skills panel's top, the skills whole.
    EXPECT_FLOAT_EQ(stats.OffsetMax().y, 134.f);
    EXPECT_FLOAT_EQ(skills.OffsetMax().y, 36.f);
    EXPECT_FLOAT_EQ(skills.OffsetMin().y, -118.f);
    EXPECT_FLOAT_EQ(stats.OffsetMin().x, skills.OffsetMin().x);
    EXPECT_FLOAT_EQ(stats.OffsetMax().x, skills.OffsetMax().x);
    // The frame's foot is as deep as its sprite's lower border: all of the stats panel's foot under the skills.
    const std::shared_ptr<const Sprite>& frame = panels[0]->GetSprite();
    ASSERT_TRUE(frame && frame->border);
    const float footDepth = static_cast<float>(frame->border->bottom) * panels[0]->PixelsPerUnitMultiplier();
    EXPECT_GE(stats.OffsetMin().y, skills.OffsetMin().y);
    EXPECT_LE(stats.OffsetMin().y + footDepth, skills.OffsetMax().y);
}

}  // namespace
}  // namespace brim::test
