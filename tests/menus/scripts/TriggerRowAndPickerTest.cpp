/*
 * Tests two pieces of the trigger editor more closely than a walk through the screen would. The
 * first test fills a script with chosen triggers, opens the editor and compares each row's labels
 * with the text expected for its trigger. The second takes the picker out of the editor's hands,
 * shows it and fills it directly, and listens to its choice event. Expected labels come from the
 * locale wherever the row is to show translated text.
 */
#include <gtest/gtest.h>

#include "adventure/skills/Skill.h"
#include "engine/canvas/UIText.h"
#include "menus/scripts/ScriptMenusFixture.h"

namespace brim::test {
namespace {

class TriggerRowAndPickerTest : public ScriptMenusFixture {};

// The row reads like a sentence; the comparison and its value only show for conditions that compare.
TEST_F(TriggerRowAndPickerTest, RowLabelsReadTheTriggerAsASentence) {
    using T = NectarScriptTarget;
    using C = NectarScriptCondition;
    using Cmp = NectarScriptComparison;
    using S = NectarScriptSkillCategory;
    // What a row should show for a trigger. The value and skill are the displayed texts, not the
    // stored ones: a stored "60" is expected as "60%", and a stored "BOSS" as its translation.
    struct Case {
        NectarScriptTrigger trigger;
        bool compares;
        std::string value;
        std::string skill;
    };
    // Fixes the chance at 100 for all cases, since the labels checked here do not include it.
    auto make = [](T inTarget, C inCondition, Cmp inComparison, std::string inValue, S inSkill,
                   std::string inSkillId = "") {
        NectarScriptTrigger trigger(inTarget, inCondition, inComparison, std::move(inValue));
        trigger.SetSkill(inSkill, std::move(inSkillId), 100);
        return trigger;
    };
    const std::vector<Case> cases = {
        {.trigger = make(T::ENEMY, C::ANY, Cmp::EQUALS, "", S::DEFAULT),
         .compares = false,
         .value = "",
         .skill = locale.Get("SKILL_CATEGORY_DEFAULT")},
        {.trigger = make(T::ENEMY, C::WEAKEST, Cmp::EQUALS, "", S::ANY),
         .compares = false,
         .value = "",
         .skill = locale.Get("SKILL_CATEGORY_ANY")},
        {.trigger = make(T::ENEMY, C::IS_ORE, Cmp::EQUALS, "", S::DEFAULT),
         .compares = false,
         .value = "",
         .skill = locale.Get("SKILL_CATEGORY_DEFAULT")},
        {.trigger = make(T::ALLY, C::HP, Cmp::LESS_THAN, "60", S::STRONGEST_HEAL),
         .compares = true,
         .value = "60%",
         .skill = locale.Get("SKILL_CATEGORY_STRONGEST_HEAL")},
        {.trigger = make(T::ENEMY, C::RANK, Cmp::EQUALS, "BOSS", S::SPECIFIC, "DEFEND"),
         .compares = true,
         .value = locale.Get("VALUE_BOSS"),
         .skill = Skill::GetSkill("DEFEND").name()},
        // The battle turns a self trigger's heal into a self heal; the row shows what it holds.
        {.trigger = make(T::SELF, C::HP, Cmp::LESS_THAN, "30", S::STRONGEST_SELF_HEAL),
         .compares = true,
         .value = "30%",
         .skill = locale.Get("SKILL_CATEGORY_STRONGEST_SELF_HEAL")},
    };
    auto script = file->AddNewNectarScriptWithName("Sentences");
    // Removes the default trigger a new script brings, so that row i shows case i. The script is
    // filled before the editor opens and builds its rows.
    script->triggers.clear();
    for (const Case& each : cases) script->triggers.push_back(each.trigger);
    auto& editor = OpenEditor(script);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const Case& each = cases[i];
        // Row throws for a row that is out of view, so all the cases have to fit on screen at
        // once; a longer table would need scrolling in between.
        auto& row = Row(editor, static_cast<int>(i));
        // Priorities count from 1 on screen, while rows and triggers count from 0.
        EXPECT_EQ(row.btnPriority.text->GetText(), std::to_string(i + 1));
        // The locale key is put together from the enum's name, as with TARGET_ENEMY, so renaming
        // an enum value also means renaming its locale entry.
        EXPECT_EQ(row.btnTarget.text->GetText(), locale.Get("TARGET_" + std::string(EnumName(each.trigger.target))));
        EXPECT_EQ(row.btnCondition.text->GetText(),
                  locale.Get("CONDITION_" + std::string(EnumName(each.trigger.condition))));
        EXPECT_EQ(row.btnComparison.sceneObject->ActiveSelf(), each.compares);
        EXPECT_EQ(row.btnCompareValue.sceneObject->ActiveSelf(), each.compares);
        // The text of a hidden value button is left unchecked, as nobody can see it.
        if (each.compares) {
            EXPECT_EQ(row.btnCompareValue.text->GetText(), each.value);
        }
        EXPECT_EQ(row.btnSkillCategory.text->GetText(), each.skill);
        EXPECT_NE(row.btnSkillCategory.text->GetText(), "ϴ");
    }
}

TEST_F(TriggerRowAndPickerTest, PickerOpensAtTheCurrentValueAndReportsEveryChoice) {
    auto& editor = OpenEditor(file->AddNewNectarScriptWithName("Holder"));
    UIPanelTriggerData& picker = *editor.panelTriggerData;
    // Opening the picker is normally the editor's work. Here it is switched on and moved to the
    // origin by hand so that its cells can be clicked.
    picker.gameObject.SetActive(true);
    picker.transform.SetLocalPosition(glm::vec2(0, 0));
    std::vector<std::string> chosen;
    // Holds the listener for the length of the test. The vector it fills is declared first and so
    // outlives it.
    ScopedConnection listening =
        picker.EDataChosen.Connect([&](const std::string& inData) { chosen.push_back(inData); });
    std::vector<std::string> data;
    for (int i = 0; i < 12; ++i) data.push_back("V" + std::to_string(i));

    struct Case {
        std::string featured;
        float position;
    };
    // The first value opens the list at the top, the last one at the bottom, and a value that is
    // not in the data falls back to the top instead of failing. V11 has to stay the last case,
    // because the checks after the loop use the list as it leaves it.
    for (const Case& each : std::vector<Case>{{.featured = "V0", .position = 0.f},
                                              {.featured = "none", .position = 0.f},
                                              {.featured = "V11", .position = 1.f}}) {
        SCOPED_TRACE(each.featured);
        picker.SetLabelsAndData(data, data, each.featured);
        Steps(1);
        EXPECT_FLOAT_EQ(picker.scroller->listScroller->NormalizedScrollPosition(), each.position);
    }
    // The current value carries the arrow, and choosing it again is still a choice.
    auto& current = CellAt<CellViewGeneric>(*picker.scroller, 11);
    EXPECT_TRUE(current.IsHighlighted());
    Click(current.btnMain());
    // Exactly one entry, so filling the picker three times reported nothing; only the click did.
    EXPECT_EQ(chosen, std::vector<std::string>{"V11"});

    // Labels and data are matched by position, so two labels for one value are refused.
    EXPECT_THROW(picker.SetLabelsAndData({"a", "b"}, {"a"}, "a"), std::invalid_argument);
    picker.Cleanup();
    // Cleanup drops every listener, even the one whose connection is still held here.
    EXPECT_EQ(picker.EDataChosen.ListenerCount(), 0u);
}

}  // namespace
}  // namespace brim::test
