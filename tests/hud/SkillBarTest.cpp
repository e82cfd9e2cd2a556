// The skill bar of a manual turn and the number keys that reach it through the HUD.

#include "adventure/battle/CharacterBattle.h"
#include "adventure/skills/Skill.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "hud/HudFixture.h"
#include "hud/hud/UIHUD.h"
#include "hud/skills/UISkillContainer.h"
#include "hud/skills/UISkillIcon.h"
#include "hud/skills/UISkillReadout.h"
#include "ui/dialogs/UIDialogBox.h"

namespace brim::test {
namespace {

// Checks which skills the bar offers, what choosing one does, and how a separate readout pages
// through skills. The usual path is a HUD from DungeonHud, a character from Member, and
// DisplaySkillsForCharacter to fill the bar; slots are then chosen by ForceClickIcon or by number
// key, and the outcome is read from GetLastChosenSkill, the bar's texts or the event log. The HUD
// must be set up for a module that has a bar before skills are displayed, since the town HUD
// throws instead.
class SkillBarTest : public HudFixture {
protected:
    UIHUD& DungeonHud() {
        // The factory has to be in place before the HUD is requested. It is also what makes the
        // unchecked cast below valid, because it builds a UIHUD.
        uiSystem->SetHUDFactory([](GameObject& inObject) -> UIManager& { return inObject.AddComponent<UIHUD>(); });
        auto& hud = static_cast<UIHUD&>(uiSystem->RequestHUD());
        hud.SetupForModule("DUNGEON");
        Steps(2);
        return hud;
    }
    // Works on a copy, so a test can add cooldowns or change stats without altering the class
    // data. The mp is set last, so the recalculation before it cannot replace the 30.
    std::shared_ptr<PlayerCharacterData> Member(std::string_view inClass) {
        auto member = PlayerCharacterData::GetPlayerData(inClass).GetPlayerCopy();
        member->RebuildSkillList(file.get());
        member->CalculateModifiedStats(file.get());
        member->stats().Set("mp", 30);
        return member;
    }
    static std::vector<std::string> Shown(const UISkillContainer& inBar) {
        std::vector<std::string> ids;
        // Hidden icons are skipped before their skill is read, and the ids keep slot order, so the
        // tests can compare whole lists.
        for (UISkillIcon* icon : inBar.skillIcons())
            if (icon->IsVisible()) ids.push_back(icon->targetSkill()->id);
        return ids;
    }
};

TEST_F(SkillBarTest, EachTurnStartsOnTheFirstSkillAndTheChefStrikesAlone) {
    UIHUD& hud = DungeonHud();
    auto nurse = Member("nurse");
    hud.DisplaySkillsForCharacter(*nurse);
    UISkillContainer& bar = *hud.skillContainer();
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_EQ(Shown(bar), (std::vector<std::string>{"STRIKE", "DEFEND", "HEAL", "FIRST_AID", "CLEANSE"}));
    ASSERT_NE(hud.GetLastChosenSkill(), nullptr);
    EXPECT_EQ(hud.GetLastChosenSkill()->id, "STRIKE");
    EXPECT_EQ(bar.txtSkillName().GetText(), Skill::GetSkill("STRIKE").GetNameAndCost());

    // The same bar is filled again, so the four further icons the nurse used must be hidden, not
    // merely left behind STRIKE.
    auto chef = Member("chef");
    hud.DisplaySkillsForCharacter(*chef);
    EXPECT_EQ(Shown(bar), std::vector<std::string>{"STRIKE"});
    hud.HideSkillContainer();
    EXPECT_FALSE(bar.IsVisible());
}

TEST_F(SkillBarTest, DefendChosenTwiceDefendsAtOnce) {
    UIHUD& hud = DungeonHud();
    auto nurse = Member("nurse");
    hud.DisplaySkillsForCharacter(*nurse);
    UISkillContainer& bar = *hud.skillContainer();
    // ForceClickIcon counts slots from 1, so 2 is DEFEND, whereas skillIcons() is indexed from 0
    // and has DEFEND at 1.
    bar.ForceClickIcon(2);
    EXPECT_TRUE(log.Named(GlobalEvent::DEFEND_SKILL_REQUESTED).empty()) << "STRIKE then DEFEND only chooses";
    EXPECT_EQ(bar.txtSkillName().GetText(), Skill::GetSkill("DEFEND").GetNameAndCost());
    // DEFEND is already the current choice, so this second press requests it instead of choosing
    // it again.
    bar.ForceClickIcon(2);
    EXPECT_EQ(log.Named(GlobalEvent::DEFEND_SKILL_REQUESTED).size(), 1u);
    bar.ForceClickIcon(3);
    // For HEAL the bar shows the full description, where STRIKE and DEFEND show only name and
    // cost.
    EXPECT_EQ(bar.txtSkillName().GetText(), Skill::GetSkill("HEAL").GetFullDesc());
}

TEST_F(SkillBarTest, ASkillOnCooldownIsDimmedRefusedAndKeepsThePreviousChoice) {
    UIHUD& hud = DungeonHud();
    auto nurse = Member("nurse");
    AddCooldown(*nurse, "HEAL", 2);
    hud.DisplaySkillsForCharacter(*nurse);
    UISkillContainer& bar = *hud.skillContainer();
    // Index 2 is HEAL, the skill on cooldown. Index 3, FIRST_AID, shows that its neighbour is not
    // dimmed with it.
    EXPECT_FLOAT_EQ(bar.skillIcons()[2]->imgIcon().GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(bar.skillIcons()[3]->imgIcon().GetColor().a, 1.f);
    // Copied before the click, so the last check can tell whether a refused skill moved the
    // highlight.
    const glm::vec3 highlight = bar.imgHighlight().transform.LocalPosition();
    bar.ForceClickIcon(3);
    Steps(1);
    ASSERT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    EXPECT_EQ(hud.GetLastChosenSkill()->id, "STRIKE");
    EXPECT_EQ(bar.imgHighlight().transform.LocalPosition(), highlight);
}

TEST_F(SkillBarTest, NumberKeysChooseTheLowestSlotAndOnlyWhenNothingElseIsOpen) {
    UIHUD& hud = DungeonHud();
    auto nurse = Member("nurse");
    hud.DisplaySkillsForCharacter(*nurse);
    // Pressed together, 3 stands for HEAL and 5 for CLEANSE, and the lower slot wins.
    PressKeys({Key::NUM_3, Key::NUM_5});
    EXPECT_EQ(hud.GetLastChosenSkill()->id, "HEAL");
    PressKeys({Key::NUM_6});  // an empty slot
    EXPECT_EQ(hud.GetLastChosenSkill()->id, "HEAL");
    PressKeys({Key::NUM_7, Key::KEYPAD_4});  // not bound
    EXPECT_EQ(hud.GetLastChosenSkill()->id, "HEAL");
    uiSystem->RequestOkDialog("busy");
    Steps(1);
    // Slot 4 holds FIRST_AID, which would be chosen if the open dialog did not keep the key from
    // the bar.
    PressKeys({Key::NUM_4});
    EXPECT_EQ(hud.GetLastChosenSkill()->id, "HEAL");
}

TEST_F(SkillBarTest, ATownHudHasNoSkillBarToAskAbout) {
    UIHUD& hud = world.Create("UIHUD").AddComponent<UIHUD>();
    hud.SetupForModule("TOWN");
    auto nurse = Member("nurse");
    EXPECT_THROW(hud.DisplaySkillsForCharacter(*nurse), std::logic_error);
    // Asking for the last choice throws as well, rather than returning null as if nothing had been
    // chosen yet.
    EXPECT_THROW(hud.GetLastChosenSkill(), std::logic_error);
}

TEST_F(SkillBarTest, AReadoutPagesThroughTheOwnSkills) {
    GameObject& parent = world.Create("Panel");
    UISkillReadout& readout = AddSkillReadoutTo(parent, 0, 0);
    auto nurse = Member("nurse");
    struct Case {
        int maxPerPage, page;
        int shown;
    };
    // The nurse has three skills besides STRIKE and DEFEND. At two a page they split into 2 and 1;
    // with -1 there is no limit and the page number has no effect, so page 3 still shows all
    // three.
    for (const Case& c : {Case{-1, 1, 3}, Case{2, 1, 2}, Case{2, 2, 1}, Case{-1, 3, 3}}) {
        readout.DisplaySkillsForCharacter(*nurse, 1.f, true, 4, false, c.maxPerPage, c.page);
        EXPECT_EQ(readout.skillsShown(), c.shown) << c.maxPerPage << " a page, page " << c.page;
    }
    readout.DisplaySkillsForCharacter(*nurse, 1.f, true, 1, true, -1, 1);
    // One description for each own skill, starting with HEAL, which confirms that STRIKE and
    // DEFEND are left out.
    ASSERT_EQ(readout.skillDescTexts.size(), 3u);
    EXPECT_EQ(readout.skillDescTexts[0]->GetText(), Skill::GetSkill("HEAL").GetFullDesc());
    EXPECT_FLOAT_EQ(readout.skillIcons[1]->transform.LocalPosition().y, -25.f);
}

}  // namespace
}  // namespace brim::test
