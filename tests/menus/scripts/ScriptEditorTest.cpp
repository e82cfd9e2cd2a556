/*
 * Drives the trigger editor by clicks and picks, and reads the outcome from the script itself,
 * because the editor changes the script it was handed in place. A click on part of a row puts the
 * editor in edit mode, a pick from the right-hand picker writes the value and ends that mode, and
 * cancelling ends it with nothing written. The priority panel is a second way into edit mode and
 * is left by its own done button. Time has to pass between opening a panel and using it, so the
 * waits belong to the order of calls.
 */
#include <gtest/gtest.h>

#include "engine/canvas/UIText.h"
#include "menus/scripts/ScriptMenusFixture.h"

namespace brim::test {
namespace {

class ScriptEditorTest : public ScriptMenusFixture {
protected:
    // Runs once the base fixture is built, since it needs the file in play. Each test gets a fresh
    // script, which already holds one default trigger, so triggers[0] and row 0 exist from the
    // start.
    std::shared_ptr<NectarScript> script = file->AddNewNectarScriptWithName("Brawler");
};

// A new trigger looks at the weakest enemy; turned on oneself, its condition must become one a
// character can ask of himself, and the value one that condition takes.
TEST_F(ScriptEditorTest, ChangingTheTargetRepairsTheConditionAndItsValue) {
    auto& editor = OpenEditor(script);
    Click(*Row(editor, 0).btnTarget.button);
    EXPECT_TRUE(editor.inTriggerEditMode());
    EXPECT_TRUE(editor.btnInputCatcher->gameObject.ActiveSelf());
    // The new button gives way while a pick is open and comes back with the end of edit mode.
    EXPECT_FALSE(editor.btnNewTrigger.sceneObject->ActiveSelf());
    Seconds(0.2f);
    Pick(editor, "SELF");
    const NectarScriptTrigger& trigger = script->triggers[0];
    EXPECT_EQ(trigger.target, NectarScriptTarget::SELF);
    EXPECT_EQ(trigger.condition, NectarScriptCondition::HP);
    // The trigger stores the bare number as text; the percent sign is added by the row, so "0"
    // here reads "0%" there.
    EXPECT_EQ(trigger.compareValue, "0");
    EXPECT_EQ(trigger.comparison, NectarScriptComparison::EQUALS);
    EXPECT_FALSE(editor.inTriggerEditMode());
    EXPECT_TRUE(editor.btnNewTrigger.sceneObject->ActiveSelf());
    EXPECT_TRUE(editor.btnDeleteTrigger.sceneObject->ActiveSelf());
    EXPECT_EQ(Row(editor, 0).btnCompareValue.text->GetText(), "0%");

    // Comparison and value come from the right-hand picker and land in the row.
    Click(*Row(editor, 0).btnComparison.button);
    Seconds(0.2f);
    Pick(editor, "LESS_THAN");
    Click(*Row(editor, 0).btnCompareValue.button);
    Seconds(0.2f);
    Pick(editor, "50");
    EXPECT_EQ(script->triggers[0].comparison, NectarScriptComparison::LESS_THAN);
    EXPECT_EQ(Row(editor, 0).btnCompareValue.text->GetText(), "50%");
}

TEST_F(ScriptEditorTest, SpecificSkillOpensTheSkillListAndCancellingKeepsTheSkill) {
    auto& editor = OpenEditor(script);
    Click(*Row(editor, 0).btnSkillCategory.button);
    Seconds(0.2f);
    Pick(editor, "SPECIFIC");
    EXPECT_TRUE(editor.inTriggerEditMode());
    EXPECT_EQ(editor.triggerDataInterpretation(), TriggerDataInterpretation::SKILL_ID);
    // SPECIFIC does not finish the edit: the same picker is filled again, now with the skills
    // allowed against the trigger's target, here an enemy.
    EXPECT_EQ(editor.panelTriggerData->data(), NectarScript::GetAllowedSkillIdsForTarget(NectarScriptTarget::ENEMY));
    // The back key closes the picker, not the editor, and the trigger is as it was.
    editor.ForceCloseIfPossible();
    Seconds(0.3f);
    EXPECT_FALSE(editor.WithdrawRequested());
    EXPECT_FALSE(editor.inTriggerEditMode());
    // The category picked a moment ago was held back. It reaches the trigger only together with a
    // skill, so a cancel between the two picks cannot leave SPECIFIC with no skill chosen.
    EXPECT_EQ(script->triggers[0].skillCategory, NectarScriptSkillCategory::DEFAULT);

    Click(*Row(editor, 0).btnSkillCategory.button);
    Seconds(0.2f);
    Pick(editor, "SPECIFIC");
    // Follows the first pick directly: that one swapped the picker's contents, and Pick lets 0.3
    // seconds go by before it returns.
    Pick(editor, "DEFEND");
    EXPECT_EQ(script->triggers[0].skillCategory, NectarScriptSkillCategory::SPECIFIC);
    EXPECT_EQ(script->triggers[0].skillId, "DEFEND");
    EXPECT_EQ(script->triggers[0].percentageChance, 100);

    // A tap beside the open picker cancels too; with no picker open the back key closes the editor.
    Click(*Row(editor, 0).btnTarget.button);
    Seconds(0.2f);
    // The point has to miss the picker. If the layout ever moves a cell under it, this tap would
    // choose a value instead of cancelling.
    Click(glm::vec2(0, -170));
    Seconds(0.3f);
    EXPECT_FALSE(editor.inTriggerEditMode());
    EXPECT_EQ(script->triggers[0].target, NectarScriptTarget::ENEMY);
    editor.ForceCloseIfPossible();
    EXPECT_TRUE(editor.WithdrawRequested());
}

TEST_F(ScriptEditorTest, FifteenTriggersAtMostAndDeleteTakesTheSelectedOne) {
    auto& editor = OpenEditor(script);
    // Counts from 1 because the script came with one trigger: 1 + 14 = 15, the last number
    // allowed. Each new trigger becomes the selected one, hence index 14 afterwards.
    for (int i = 1; i < 15; ++i) editor.ClickBtnNewTrigger();
    ASSERT_EQ(script->triggers.size(), 15u);
    EXPECT_EQ(editor.featuredIndex(), 14);
    EXPECT_TRUE(DialogText().empty());
    editor.ClickBtnNewTrigger();
    EXPECT_EQ(script->triggers.size(), 15u);
    EXPECT_EQ(DialogText(), locale.Get("TOO_MANY_TRIGGERS_X", {"15"}));
    uiSystem->DialogBox().PressOk();

    script->triggers[3].target = NectarScriptTarget::ALLY;
    // The target was written behind the editor's back, so the rows must be rebuilt. Position 0
    // also brings the top of the list into view, without which Row would throw for row 3.
    editor.scroller->ReloadData(0);
    Steps(1);
    Row(editor, 3).btnMain->onClick();  // the row beside its parts
    EXPECT_EQ(editor.featuredIndex(), 3);
    EXPECT_TRUE(Row(editor, 3).IsHighlighted());
    EXPECT_FALSE(Row(editor, 2).IsHighlighted());
    editor.ClickBtnDeleteTrigger();
    uiSystem->DialogBox().PressYes();
    EXPECT_EQ(script->triggers.size(), 14u);
    EXPECT_EQ(editor.featuredIndex(), -1);
    EXPECT_FALSE(editor.btnDeleteTrigger.sceneObject->ActiveSelf());
    // Trigger 3 was the one ally among enemies. With only enemies left, the selected trigger went
    // and not a neighbour.
    for (const auto& trigger : script->triggers) EXPECT_EQ(trigger.target, NectarScriptTarget::ENEMY);
}

TEST_F(ScriptEditorTest, PriorityMovesTheTriggerAndStopsAtEitherEnd) {
    // Three different targets make the order readable: SELF, ALLY, ENEMY. Up changes nothing, two
    // downs give ALLY, ENEMY, SELF, the third down changes nothing, and the last up gives ALLY,
    // SELF, ENEMY.
    script->triggers[0].target = NectarScriptTarget::SELF;
    script->AddDefaultTrigger().target = NectarScriptTarget::ALLY;
    script->AddDefaultTrigger();
    auto& editor = OpenEditor(script);
    Click(*Row(editor, 0).btnPriority.button);
    EXPECT_TRUE(editor.panelPriority->ActiveSelf());
    Seconds(0.2f);
    editor.ClickBtnPriorityUp();  // already first
    EXPECT_EQ(script->triggers[0].target, NectarScriptTarget::SELF);
    editor.ClickBtnPriorityDown();
    editor.ClickBtnPriorityDown();
    editor.ClickBtnPriorityDown();  // already last
    EXPECT_EQ(script->triggers[2].target, NectarScriptTarget::SELF);
    EXPECT_EQ(script->triggers[0].target, NectarScriptTarget::ALLY);
    // The selection travels with the trigger, which is why repeated presses keep moving the same
    // one.
    EXPECT_EQ(editor.featuredIndex(), 2);
    editor.ClickBtnPriorityUp();
    EXPECT_EQ(script->triggers[1].target, NectarScriptTarget::SELF);
    EXPECT_EQ(Row(editor, 1).btnTarget.text->GetText(), locale.Get("TARGET_SELF"));
    Click(*editor.btnPriorityDone.button);
    Seconds(0.3f);
    EXPECT_FALSE(editor.inTriggerEditMode());
    EXPECT_FALSE(editor.panelPriority->ActiveSelf());
}

TEST_F(ScriptEditorTest, TheDefaultOpensReadOnly) {
    auto premade = NectarScript::GetPremadeScript(NectarScript::SCRIPT_DEFAULT_PLAYER);
    // A copy by value, so that a change made in place to the premade script would show in the
    // comparison at the end.
    const auto before = premade->triggers;
    auto& editor = OpenEditor(premade);
    EXPECT_EQ(editor.txtReadonlyWarning->GetText(), locale.Get("DEFAULT_SCRIPT_READONLY"));
    EXPECT_FALSE(editor.btnNewTrigger.sceneObject->ActiveSelf());
    EXPECT_EQ(editor.scroller->listScroller->ActiveCellViews().size() > 0, true);
    Click(*Row(editor, 0).btnTarget.button);
    // Both ways into a row are tried, a part of it and the row itself; neither may open a picker
    // or select the trigger.
    Row(editor, 0).btnMain->onClick();
    EXPECT_FALSE(editor.inTriggerEditMode());
    EXPECT_EQ(editor.featuredIndex(), -1);
    EXPECT_EQ(premade->triggers, before);
}

}  // namespace
}  // namespace brim::test
