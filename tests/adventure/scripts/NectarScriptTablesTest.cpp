// The start-up tables, the premade scripts and the editing rules that keep a player's trigger valid.

#include "ScriptFixture.h"

namespace brim::test {
namespace {

using T = NectarScriptTarget;
using C = NectarScriptCondition;
using Cmp = NectarScriptComparison;
using K = NectarScriptSkillCategory;

using NectarScriptTablesTest = ScriptTest;

// One trigger written flat, so that a whole script reads as a table. The secondary fields count
// only if `secondary` is true; in other rows they are fillers.
struct ExpectedRow {
    T target;
    C condition;
    Cmp comparison;
    const char* value;
    bool secondary;
    C secondaryCondition;
    Cmp secondaryComparison;
    const char* secondaryValue;
    K category;
    const char* skillId;
    int chance;
};

// The function returns void because ASSERT_EQ leaves it with a plain return. That stops only this
// helper and not the calling test, but it keeps the loop from indexing past the shorter list.
void ExpectRows(const NectarScript& inScript, const std::vector<ExpectedRow>& inRows) {
    ASSERT_EQ(inScript.triggers.size(), inRows.size()) << inScript.name;
    for (std::size_t i = 0; i < inRows.size(); ++i) {
        const NectarScriptTrigger& t = inScript.triggers[i];
        const ExpectedRow& e = inRows[i];
        // The trace adds the script name and a row number counted from 1 to each failure, since
        // the checks below would otherwise all point to the same lines.
        SCOPED_TRACE(inScript.name + " row " + std::to_string(i + 1));
        EXPECT_EQ(t.target, e.target);
        EXPECT_EQ(t.condition, e.condition);
        EXPECT_EQ(t.comparison, e.comparison);
        EXPECT_EQ(t.compareValue, e.value);
        EXPECT_EQ(t.hasSecondaryCondition, e.secondary);
        // What a trigger holds in its secondary fields while the condition is off is not part of
        // the expected table.
        if (e.secondary) {
            EXPECT_EQ(t.secondaryCondition, e.secondaryCondition);
            EXPECT_EQ(t.secondaryComparison, e.secondaryComparison);
            EXPECT_EQ(t.secondaryCompareValue, e.secondaryValue);
        }
        EXPECT_EQ(t.skillCategory, e.category);
        EXPECT_EQ(t.skillId, e.skillId);
        EXPECT_EQ(t.percentageChance, e.chance);
    }
}

// Fillers for the secondary columns of rows without a second condition. `eq` also serves as a real
// comparison in the primary column, for conditions that take no value.
constexpr C none = C::ANY;
constexpr Cmp eq = Cmp::EQUALS;

// The order is checked along with the contents, because triggers are tried from the top and an
// earlier row takes precedence over a later one.
TEST_F(NectarScriptTablesTest, ThePremadeScriptsHoldTheirRowsInOrder) {
    const auto& scripts = NectarScript::Tables().scripts;
    ASSERT_EQ(scripts.size(), 3u);
    EXPECT_EQ(scripts[0]->name, "Default Enemy");
    EXPECT_EQ(scripts[1]->name, "Dark Lady");
    EXPECT_EQ(scripts[2]->name, "Default Player");
    for (const auto& script : scripts) {
        EXPECT_TRUE(script->isReadonly);
        EXPECT_EQ(script->id, 0);
    }
    // The lookup hands out the same object as the table, not a copy, and an unknown name gives
    // null.
    EXPECT_EQ(NectarScript::GetPremadeScript("Dark Lady"), scripts[1]);
    EXPECT_EQ(NectarScript::GetPremadeScript("Nobody's"), nullptr);

    // clang-format off
    ExpectRows(*scripts[0], {
        {T::SELF, C::HP, Cmp::LESS_THAN, "50", false, none, eq, "", K::STRONGEST_HEAL, "", 70},
        {T::ALLY, C::HP, Cmp::LESS_THAN, "60", false, none, eq, "", K::STRONGEST_HEAL, "", 90},
        {T::SELF, C::STATUS, Cmp::NOT_EQUALS, "POSITIVE", false, none, eq, "", K::ANY_SELF_BUFF, "", 70},
        {T::ENEMY, C::ANY, eq, "", false, none, eq, "", K::ANY_NON_FRIENDLY_THAT_CONSUMES_MP, "", 25},
        {T::ENEMY, C::ANY, eq, "", false, none, eq, "", K::ANY_NON_FRIENDLY_THAT_DOESNT_CONSUME_MP, "", 100},
        {T::ENEMY, C::ANY, eq, "", false, none, eq, "", K::DEFAULT, "", 100},
    });
    // Together the two rows cover every count of turned backs. A count of 0 meets only the second
    // row, 3 or more only the first, and 1 or 2 meets both, so there the order decides.
    ExpectRows(*scripts[1], {
        {T::ENEMY, C::TEAM_NUM_BACK_TURNED, Cmp::GREATER_THAN, "0", false, none, eq, "", K::SPECIFIC, "CUSPATE_BLADE", 100},
        {T::ENEMY, C::TEAM_NUM_BACK_TURNED, Cmp::LESS_THAN, "3", false, none, eq, "", K::SPECIFIC, "FLUSTERSTORM", 100},
    });
    // Row 7 needs both of its conditions: a rank above MBOS and hp above 50. Row 8 uses its second
    // condition to pick the weakest among those that are not ore, and with a chance of 100 it
    // serves as the catch-all.
    ExpectRows(*scripts[2], {
        {T::ENEMY, C::IS_ORE, eq, "", false, none, eq, "", K::SPECIFIC, "PICKAXE", 100},
        {T::SELF, C::HP, Cmp::LESS_THAN, "60", false, none, eq, "", K::STRONGEST_HEAL, "", 100},
        {T::ALLY, C::HP, Cmp::LESS_THAN, "60", false, none, eq, "", K::STRONGEST_HEAL, "", 100},
        {T::ENEMY, C::TEAM_ALIVE, Cmp::GREATER_THAN, "2", false, none, eq, "", K::STRONGEST_GROUP_ATTACK, "", 100},
        {T::ENEMY, C::HP, Cmp::GREATER_THAN, "90", false, none, eq, "", K::SPECIFIC, "DUAL_STRIKE", 100},
        {T::ENEMY, C::STATUS, Cmp::NOT_EQUALS, "NEGATIVE", false, none, eq, "", K::ANY_DEBUFF, "", 50},
        {T::ENEMY, C::RANK, Cmp::GREATER_THAN, "MBOS", true, C::HP, Cmp::GREATER_THAN, "50", K::STRONGEST_SINGLE_TARGET_ATTACK, "", 100},
        {T::ENEMY, C::ISNT_ORE, eq, "", true, C::WEAKEST, eq, "", K::DEFAULT, "", 100},
    });
    // clang-format on
    const NectarScriptTrigger& fallback = NectarScript::Tables().defaultTrigger;
    // The table's fallback, the static default and a freshly added default trigger must be equal,
    // so that a new row in the editor behaves like the fallback at run time.
    EXPECT_EQ(fallback, NectarScriptTrigger::Default());
    EXPECT_EQ(NectarScript("new").AddDefaultTrigger(), fallback);
}

// These lists decide what a player may pick for each target. They are narrower than what the
// evaluation understands, so a condition can work in a premade script and still not be offered
// here.
TEST_F(NectarScriptTablesTest, TheEditorsListsAndTheirDefaults) {
    const NectarScriptTables& t = NectarScript::Tables();
    EXPECT_EQ(t.USER_ALLOWED_TARGETS, (std::vector<T>{T::ENEMY, T::ALLY, T::SELF}));
    EXPECT_EQ(NectarScript::GetAllowedConditionsForTarget(T::ENEMY).size(), 16u);
    EXPECT_EQ(NectarScript::GetAllowedConditionsForTarget(T::ALLY),
              (std::vector<C>{C::WEAKEST, C::HP, C::MP, C::TEAM_ALIVE, C::TEAM_HP, C::STATUS, C::POSITION, C::ANY}));
    EXPECT_EQ(NectarScript::GetDefaultConditionForTarget(T::SELF), C::HP);
    EXPECT_EQ(NectarScript::GetDefaultConditionForTarget(T::ENEMY), C::WEAKEST);
    // The Dark Lady script uses this condition, but it is kept from players for every target.
    for (T target : {T::ENEMY, T::ALLY, T::SELF})
        EXPECT_FALSE(NectarScript::IsAllowedConditionForTarget(C::TEAM_NUM_BACK_TURNED, target));
    EXPECT_FALSE(NectarScript::IsAllowedConditionForTarget(C::WEAKEST, T::SELF));
    EXPECT_FALSE(NectarScript::IsAllowedConditionForTarget(C::RANK, T::ALLY));

    EXPECT_EQ(NectarScript::GetDefaultComparisonForCondition(C::STATUS), Cmp::EQUALS);
    EXPECT_EQ(NectarScript::GetDefaultComparisonForCondition(C::TEAM_HP), Cmp::LESS_THAN);
    EXPECT_EQ(NectarScript::GetDefaultComparisonForCondition(C::HP), Cmp::GREATER_THAN);
    EXPECT_FALSE(NectarScript::IsAllowedComparisonForCondition(Cmp::EQUALS, C::TEAM_HP));
    EXPECT_TRUE(NectarScript::ConditionRequiresAComparison(C::POSITION));
    EXPECT_FALSE(NectarScript::ConditionRequiresAComparison(C::WEAKEST));
    EXPECT_TRUE(NectarScript::ConditionUsesPercentageCompareValues(C::TEAM_HP));
    EXPECT_FALSE(NectarScript::ConditionUsesPercentageCompareValues(C::TEAM_ALIVE));

    const auto percents = NectarScript::GenerateNumericDataList(0, 100, 5);
    // Both ends are included: 100 / 5 + 1 = 21 values. A start beyond the end gives an empty list,
    // as checked below.
    ASSERT_EQ(percents.size(), 21u);
    EXPECT_EQ(percents.back(), "100");
    EXPECT_TRUE(NectarScript::GenerateNumericDataList(5, 4, 1).empty());
    EXPECT_EQ(NectarScript::GetComparisonValuesForCondition(C::MP), percents);
    EXPECT_EQ(NectarScript::GetComparisonValuesForCondition(C::TEAM_ALIVE),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    // Positions count from 1, so the default is "1" and not "0".
    EXPECT_EQ(NectarScript::GetDefaultCompareValueForCondition(C::POSITION), "1");
    EXPECT_EQ(NectarScript::GetComparisonValuesForCondition(C::RANK),
              (std::vector<std::string>{"NORM", "MBOS", "BOSS", "DBOS"}));
    EXPECT_EQ(NectarScript::GetComparisonValuesForCondition(C::STATUS),
              (std::vector<std::string>{"POSITIVE", "NEGATIVE", "NONE"}));
    // A condition that takes no value has no list at all, and asking for one raises instead of
    // giving an empty list. Callers can ask ConditionRequiresAComparison first.
    EXPECT_THROW(NectarScript::GetComparisonValuesForCondition(C::WEAKEST), std::out_of_range);
    EXPECT_EQ(t.USER_ALLOWED_SKILL_CATEGORIES.size(), 10u);
    EXPECT_EQ(t.USER_ALLOWED_SKILL_CATEGORIES.back(), K::SPECIFIC);

    const auto& enemy = NectarScript::GetAllowedSkillIdsForTarget(T::ENEMY);
    ASSERT_EQ(enemy.size(), 34u);
    EXPECT_EQ(enemy[1], "BURP");
    EXPECT_EQ(enemy.back(), "FISH");
    const std::vector<std::string> ally = {"DEFEND", "SHARPEN", "FIRST_AID", "GROUP_HEAL",  "RECHARGE", "FORETELL",
                                           "TAUNT",  "HEAL",    "CLEANSE",   "CLEANSE_ALL", "FISH"};
    EXPECT_EQ(NectarScript::GetAllowedSkillIdsForTarget(T::ALLY), ally);
    std::vector<std::string> self = ally;
    // Index 2 is FIRST_AID, the one ally skill that cannot be used on oneself. The rest must match
    // in the same order.
    self.erase(self.begin() + 2);
    EXPECT_EQ(NectarScript::GetAllowedSkillIdsForTarget(T::SELF), self);
    for (T target : {T::ENEMY, T::ALLY, T::SELF}) EXPECT_EQ(NectarScript::GetDefaultSkillIdForTarget(target), "DEFEND");
    EXPECT_TRUE(NectarScript::IsAllowedSkillIdForTarget("TORMENT", T::ENEMY));
    EXPECT_FALSE(NectarScript::IsAllowedSkillIdForTarget("TORMENT", T::ALLY));
}

// A repair changes only what the trigger's target or condition does not allow and keeps every
// other choice, so that changing one field in the editor does not wipe the rest.
TEST_F(NectarScriptTablesTest, ValidationRepairsATriggerToWhatItsTargetAllows) {
    NectarScript script("mine", 1);
    // A change of target from ENEMY to SELF while the condition is WEAKEST.
    NectarScriptTrigger& weakest = script.AddDefaultTrigger();
    weakest.target = T::SELF;
    script.ValidateTrigger(weakest);
    EXPECT_EQ(weakest.condition, C::HP);
    EXPECT_EQ(weakest.comparison, Cmp::EQUALS);  // allowed for HP, so kept
    // WEAKEST needs no value, but HP does. The old one is not in the percentage list, so the first
    // entry, "0", takes its place.
    EXPECT_EQ(weakest.compareValue, "0");
    // A value-initialised comparison is not one that HP allows, so this time the default for HP is
    // filled in. It is GREATER_THAN, not the EQUALS that was there before.
    weakest.comparison = NectarScriptComparison{};
    script.ValidateTrigger(weakest);
    EXPECT_EQ(weakest.comparison, Cmp::GREATER_THAN);

    // Allowed comparisons and values survive a repair of the condition.
    NectarScriptTrigger& kept = script.AddTrigger(T::ENEMY, C::WEAKEST, Cmp::LESS_THAN, "35");
    kept.target = T::SELF;
    script.ValidateTrigger(kept);
    EXPECT_EQ(kept.condition, C::HP);
    EXPECT_EQ(kept.comparison, Cmp::LESS_THAN);
    EXPECT_EQ(kept.compareValue, "35");

    // Row 8 of the player's default: nothing to mend for ENEMY; for ALLY the primary becomes WEAKEST.
    script.CopyTriggersFrom(*NectarScript::GetPremadeScript("Default Player"));
    NectarScriptTrigger& row8 = script.triggers[7];
    const NectarScriptTrigger before = row8;
    script.ValidateTrigger(row8);
    EXPECT_EQ(row8, before);
    // ISNT_ORE is not offered for ALLY and is replaced by that target's default, WEAKEST. The
    // secondary was already WEAKEST and is allowed, so both end up the same; the repair does not
    // remove such a duplicate.
    row8.target = T::ALLY;
    script.ValidateTrigger(row8);
    EXPECT_EQ(row8.condition, C::WEAKEST);
    EXPECT_EQ(row8.secondaryCondition, C::WEAKEST);

    // A specific skill not offered for the new target becomes DEFEND; other categories keep their id.
    NectarScriptTrigger& aid = script.AddTrigger(T::ALLY, C::HP, Cmp::LESS_THAN, "50");
    aid.SetSkill(K::SPECIFIC, "FIRST_AID", 100);
    script.ValidateTrigger(aid);
    EXPECT_EQ(aid.skillId, "FIRST_AID");
    // FIRST_AID is offered for ALLY but not for SELF, so only the change of target makes the skill
    // invalid.
    aid.target = T::SELF;
    script.ValidateTrigger(aid);
    EXPECT_EQ(aid.skillId, "DEFEND");

    // STATUS takes only EQUALS and NOT_EQUALS; a value outside its list becomes the first.
    NectarScriptTrigger& status = script.AddTrigger(T::ENEMY, C::STATUS, Cmp::GREATER_THAN, "SHINY");
    script.ValidateTrigger(status);
    EXPECT_EQ(status.comparison, Cmp::EQUALS);
    EXPECT_EQ(status.compareValue, "POSITIVE");
    // The secondary condition is repaired even while it is off.
    status.SetSecondaryCondition(C::RANK, Cmp::EQUALS, "BOSS");
    status.RemoveSecondaryCondition();
    status.target = T::SELF;
    script.ValidateTrigger(status);
    EXPECT_EQ(status.secondaryCondition, C::HP);
    EXPECT_EQ(status.secondaryCompareValue, "0");
    EXPECT_FALSE(status.hasSecondaryCondition);

    NectarScriptTrigger stranger;
    // Validation works only on triggers held by the script; one from outside raises.
    EXPECT_THROW(script.ValidateTrigger(stranger), std::invalid_argument);
}

TEST_F(NectarScriptTablesTest, MovingCopyingAndDeletingTriggers) {
    NectarScript script("order", 2);
    // The compare values serve as labels, so the order of the triggers can be read as one string.
    for (const char* value : {"10", "20", "30"}) script.AddTrigger(T::ENEMY, C::HP, Cmp::LESS_THAN, value);
    const auto values = [&] {
        std::string all;
        for (const auto& t : script.triggers) all += t.compareValue + " ";
        return all;
    };
    // A move beyond either end does nothing and returns the trigger where it is, so the caller
    // need not check for the first or last row.
    EXPECT_EQ(&script.MoveTriggerUp(script.triggers[0]), &script.triggers[0]);
    EXPECT_EQ(&script.MoveTriggerDown(script.triggers[2]), &script.triggers[2]);
    EXPECT_EQ(values(), "10 20 30 ");
    // The result refers to the trigger in its new place. The reference passed in names a slot,
    // which now holds the neighbour, so callers should go on with the returned one.
    NectarScriptTrigger& moved = script.MoveTriggerDown(script.triggers[0]);
    EXPECT_EQ(moved.compareValue, "10");
    EXPECT_EQ(values(), "20 10 30 ");
    script.MoveTriggerUp(script.triggers[2]);
    EXPECT_EQ(values(), "20 30 10 ");
    EXPECT_EQ(script.GetTriggerIndex(script.triggers[1]), 1u);
    EXPECT_FLOAT_EQ(script.GetNormalizedListPositionForTrigger(script.triggers[0]), 0.f);
    // The first trigger is at 0 and the last at 1, but the steps between are uneven: with three
    // triggers the second is at (1 + 1) / 3, not at one half.
    EXPECT_FLOAT_EQ(script.GetNormalizedListPositionForTrigger(script.triggers[1]), 2.f / 3.f);
    EXPECT_FLOAT_EQ(script.GetNormalizedListPositionForTrigger(script.triggers[2]), 1.f);
    script.DeleteTrigger(script.triggers[1]);
    EXPECT_EQ(values(), "20 10 ");

    NectarScriptTrigger stranger;
    // Unlike a move at the end of the list, a trigger that does not belong to the script is an
    // error in each of these calls.
    EXPECT_THROW(script.MoveTriggerUp(stranger), std::invalid_argument);
    EXPECT_THROW(script.DeleteTrigger(stranger), std::invalid_argument);
    EXPECT_THROW(script.GetTriggerIndex(stranger), std::invalid_argument);

    NectarScript single("one");
    single.AddDefaultTrigger();
    // A lone trigger is first and last at once, so the move must leave it in place.
    single.MoveTriggerDown(single.triggers[0]);
    EXPECT_EQ(single.triggers.size(), 1u);

    // A copy carries a secondary condition only while it is on.
    NectarScriptTrigger& source = script.triggers[0];
    source.SetSkill(K::SPECIFIC, "HEAL", 40);
    source.SetSecondaryCondition(C::MP, Cmp::GREATER_THAN, "5");
    // Switched on and off again, so the trigger may still hold old secondary values that the copy
    // must not take over.
    script.triggers[1].SetSecondaryCondition(C::MP, Cmp::GREATER_THAN, "5");
    script.triggers[1].RemoveSecondaryCondition();
    NectarScript copy("copy", 3);
    // The copy starts with a trigger of its own to show that copying replaces the list: the result
    // has two triggers, not three.
    copy.AddDefaultTrigger();
    copy.CopyTriggersFrom(script);
    ASSERT_EQ(copy.triggers.size(), 2u);
    EXPECT_EQ(copy.triggers[0], source);
    EXPECT_FALSE(copy.triggers[1].hasSecondaryCondition);
    EXPECT_EQ(copy.triggers[1].secondaryCompareValue, "");
    // With the condition off, the copy gets blank secondary fields, so it can differ from its
    // source in values that have no effect.
    EXPECT_EQ(copy.triggers[1].secondaryCondition, NectarScriptCondition{});
    // The text leaves out the compare value, the chance and the secondary condition, so two
    // different triggers can read the same.
    EXPECT_EQ(copy.triggers[0].ToString(), "target: ENEMY\ncondition: HP\nskillCategory: SPECIFIC");
}

TEST_F(NectarScriptTablesTest, ABareTriggerAndTheDisplayNames) {
    NectarScript script("Heal first", 4);
    const NectarScriptTrigger& bare = script.AddTrigger(T::ALLY, C::MP, Cmp::LESS_THAN, "20");
    EXPECT_EQ(bare.skillCategory, NectarScriptSkillCategory{});
    // A chance of 0 never passes, so a trigger added this way does nothing until SetSkill gives it
    // a skill and a chance.
    EXPECT_EQ(bare.percentageChance, 0);
    EXPECT_EQ(bare.skillId, "");
    EXPECT_FALSE(bare.hasSecondaryCondition);
    EXPECT_FALSE(script.isReadonly);
    EXPECT_EQ(script.GetDisplayName(), "Heal first");
    EXPECT_EQ(NectarScript::GetPremadeScript("Default Enemy")->GetDisplayName(), "Default Enemy");
    // A player's own script may share the default's name and still show it.
    NectarScript namesake("Default Player", 5);
    EXPECT_EQ(namesake.GetDisplayName(), "Default Player");
}

}  // namespace
}  // namespace brim::test
