// The editing operations of a script and the questions the editor asks of the start-up tables.

#include "adventure/scripts/NectarScript.h"

#include <algorithm>
#include <stdexcept>

#include "adventure/scripts/NectarScriptTables.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"

namespace brim {

namespace {

// The value may differ in type from the elements, so a string_view can be looked up in a list of
// strings without building a string.
template <typename T, typename V>
bool Contains(const std::vector<T>& inList, const V& inValue) {
    return std::find(inList.begin(), inList.end(), inValue) != inList.end();
}

}  // namespace

// The lookup uses at(), so a target without an entry throws instead of gaining an empty list.
const std::vector<NectarScriptCondition>& NectarScript::GetAllowedConditionsForTarget(NectarScriptTarget inTarget) {
    return Tables().allowedConditionsForTarget.at(inTarget);
}

bool NectarScript::IsAllowedConditionForTarget(NectarScriptCondition inCondition, NectarScriptTarget inTarget) {
    return Contains(GetAllowedConditionsForTarget(inTarget), inCondition);
}

// The first entry serves as the default, so the order of the table matters and its lists must not
// be empty. The other defaults below work the same way.
NectarScriptCondition NectarScript::GetDefaultConditionForTarget(NectarScriptTarget inTarget) {
    return GetAllowedConditionsForTarget(inTarget).front();
}

bool NectarScript::ConditionUsesPercentageCompareValues(NectarScriptCondition inCondition) {
    return inCondition == NectarScriptCondition::HP || inCondition == NectarScriptCondition::MP ||
           inCondition == NectarScriptCondition::TEAM_HP;
}

bool NectarScript::ConditionRequiresAComparison(NectarScriptCondition inCondition) {
    return Contains(Tables().conditionsThatRequireAComparison, inCondition);
}

// The result refers to a list inside the shared tables, not to a copy. Conditions other than the
// two singled out here may use the full set of comparisons.
const std::vector<NectarScriptComparison>& NectarScript::GetAllowedComparisonsForCondition(
    NectarScriptCondition inCondition) {
    const NectarScriptTables& tables = Tables();
    if (inCondition == NectarScriptCondition::STATUS) return tables.justEqualsComparison;
    if (inCondition == NectarScriptCondition::TEAM_HP) return tables.greaterOrLessThanComparison;
    return tables.allComparisons;
}

bool NectarScript::IsAllowedComparisonForCondition(NectarScriptComparison inComparison,
                                                   NectarScriptCondition inCondition) {
    return Contains(GetAllowedComparisonsForCondition(inCondition), inComparison);
}

NectarScriptComparison NectarScript::GetDefaultComparisonForCondition(NectarScriptCondition inCondition) {
    return GetAllowedComparisonsForCondition(inCondition).front();
}

const std::vector<std::string>& NectarScript::GetComparisonValuesForCondition(NectarScriptCondition inCondition) {
    return Tables().comparisonValuesForCondition.at(inCondition);
}

bool NectarScript::IsAllowedComparisonValueForCondition(std::string_view inValue, NectarScriptCondition inCondition) {
    return Contains(GetComparisonValuesForCondition(inCondition), inValue);
}

const std::string& NectarScript::GetDefaultCompareValueForCondition(NectarScriptCondition inCondition) {
    return GetComparisonValuesForCondition(inCondition).front();
}

const std::vector<std::string>& NectarScript::GetAllowedSkillIdsForTarget(NectarScriptTarget inTarget) {
    return Tables().allowedSkillIdsForTarget.at(inTarget);
}

bool NectarScript::IsAllowedSkillIdForTarget(std::string_view inSkillId, NectarScriptTarget inTarget) {
    return Contains(GetAllowedSkillIdsForTarget(inTarget), inSkillId);
}

const std::string& NectarScript::GetDefaultSkillIdForTarget(NectarScriptTarget inTarget) {
    return GetAllowedSkillIdsForTarget(inTarget).front();
}

// The end is included when a step lands on it: 0 to 100 by 25 gives "0", "25", "50", "75" and
// "100", while 0 to 10 by 4 stops at "8". A start above the end gives an empty list.
std::vector<std::string> NectarScript::GenerateNumericDataList(std::int32_t inStart, std::int32_t inEnd,
                                                               std::int32_t inStep) {
    if (inStep <= 0) throw std::invalid_argument("A numeric data list needs a step above 0");
    std::vector<std::string> list;
    // The counter is 64 bits wide so that the last addition cannot overflow when the end is near
    // the 32-bit limit.
    for (std::int64_t value = inStart; value <= inEnd; value += inStep) list.push_back(std::to_string(value));
    return list;
}

// A trigger is recognised by its address, not its contents, so two equal triggers stay distinct
// and a copy is refused. Callers must pass a reference to an element of this script's own list.
std::size_t NectarScript::IndexOrThrow(const NectarScriptTrigger& inTrigger) const {
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (&triggers[i] == &inTrigger) return i;
    throw std::invalid_argument("Nectar script does not contain requested trigger");
}

// Replaces whatever the trigger's target does not allow with the default for it, and leaves
// allowed choices alone. A trigger outside this script throws before anything is changed.
void NectarScript::ValidateTrigger(NectarScriptTrigger& ioTrigger) {
    if (std::none_of(triggers.begin(), triggers.end(), [&](const auto& t) { return &t == &ioTrigger; }))
        throw std::invalid_argument("Nectar script was asked to validate a trigger it doesn't contain");
    // The order matters: the condition is settled first because the allowed comparisons and values
    // depend on it. A condition that needs no comparison leaves the stored comparison and value
    // untouched.
    const auto repair = [&](NectarScriptCondition& ioCondition, NectarScriptComparison& ioComparison,
                            std::string& ioValue) {
        if (!IsAllowedConditionForTarget(ioCondition, ioTrigger.target))
            ioCondition = GetDefaultConditionForTarget(ioTrigger.target);
        if (!ConditionRequiresAComparison(ioCondition)) return;
        if (!IsAllowedComparisonForCondition(ioComparison, ioCondition))
            ioComparison = GetDefaultComparisonForCondition(ioCondition);
        if (!IsAllowedComparisonValueForCondition(ioValue, ioCondition))
            ioValue = GetDefaultCompareValueForCondition(ioCondition);
    };
    repair(ioTrigger.condition, ioTrigger.comparison, ioTrigger.compareValue);
    // The secondary condition is repaired even while it is switched off, so that switching it on again
    // never brings back something the target does not allow.
    repair(ioTrigger.secondaryCondition, ioTrigger.secondaryComparison, ioTrigger.secondaryCompareValue);
    // The skill id is checked just for the SPECIFIC category; under another category the stored id
    // stays as it is.
    if (ioTrigger.skillCategory == NectarScriptSkillCategory::SPECIFIC &&
        !IsAllowedSkillIdForTarget(ioTrigger.skillId, ioTrigger.target))
        ioTrigger.skillId = GetDefaultSkillIdForTarget(ioTrigger.target);
}

void NectarScript::RepairStoredTriggers() {
    for (NectarScriptTrigger& trigger : triggers) {
        ValidateTrigger(trigger);
        // This comes after validation because the repair may itself have put ANY in place, when
        // that is the target's default condition.
        if (trigger.hasSecondaryCondition && trigger.secondaryCondition == NectarScriptCondition::ANY)
            trigger.RemoveSecondaryCondition();
    }
}

void NectarScript::CopyTriggersFrom(const NectarScript& inOther) {
    // Copying a script onto itself must stop here, since the clear below would empty the source as
    // well.
    if (&inOther == this) return;
    triggers.clear();
    triggers.reserve(inOther.triggers.size());
    for (const NectarScriptTrigger& trigger : inOther.triggers) triggers.push_back(trigger.GetCopy());
}

// The swap exchanges contents, not addresses, so the caller's reference then names the neighbour
// and the returned one must be used instead. Moving C up in A, B, C gives A, C, B and returns the
// second slot. The first trigger stays put and is returned unchanged.
NectarScriptTrigger& NectarScript::MoveTriggerUp(const NectarScriptTrigger& inTrigger) {
    const std::size_t index = IndexOrThrow(inTrigger);
    if (triggers.size() < 2 || index == 0) return triggers[index];
    std::swap(triggers[index], triggers[index - 1]);
    return triggers[index - 1];
}

// Mirrors MoveTriggerUp: the last trigger stays put, and after a swap the returned reference is
// the one that follows the moved trigger.
NectarScriptTrigger& NectarScript::MoveTriggerDown(const NectarScriptTrigger& inTrigger) {
    const std::size_t index = IndexOrThrow(inTrigger);
    if (triggers.size() < 2 || index + 1 == triggers.size()) return triggers[index];
    std::swap(triggers[index], triggers[index + 1]);
    return triggers[index + 1];
}

std::size_t NectarScript::GetTriggerIndex(const NectarScriptTrigger& inTrigger) const {
    return IndexOrThrow(inTrigger);
}

// The first trigger is pinned to 0 and the last of several reaches 1: four triggers give 0, 0.5,
// 0.75 and 1.
float NectarScript::GetNormalizedListPositionForTrigger(const NectarScriptTrigger& inTrigger) const {
    const std::size_t index = IndexOrThrow(inTrigger);
    if (index == 0) return 0.f;
    return static_cast<float>(index + 1) / static_cast<float>(triggers.size());
}

// Erasing shifts the later triggers down one slot, so references to the deleted trigger or to
// those after it must not be used afterwards.
void NectarScript::DeleteTrigger(const NectarScriptTrigger& inTrigger) {
    triggers.erase(triggers.begin() + static_cast<std::ptrdiff_t>(IndexOrThrow(inTrigger)));
}

// Both tests are needed: an editable script that happens to carry the default name still shows its
// own name, not the translated text.
std::string NectarScript::GetDisplayName() const {
    if (isReadonly && name == SCRIPT_DEFAULT_PLAYER) return RuleServices::Current().Texts().Get("DEFAULT");
    return name;
}

}  // namespace brim
