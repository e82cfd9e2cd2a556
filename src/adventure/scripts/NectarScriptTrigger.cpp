/*
 * Copies a trigger for use in another script and describes one as text.
 */
#include "adventure/scripts/NectarScriptTrigger.h"

#include <fmt/format.h>

namespace brim {

NectarScriptTrigger NectarScriptTrigger::GetCopy() const {
    NectarScriptTrigger copy(target, condition, comparison, compareValue);
    copy.SetSkill(skillCategory, skillId, percentageChance);
    // SetSecondaryCondition also switches the condition on, so calling it unconditionally would
    // turn a disabled one active in the copy.
    if (hasSecondaryCondition)
        copy.SetSecondaryCondition(secondaryCondition, secondaryComparison, secondaryCompareValue);
    return copy;
}

std::string NectarScriptTrigger::ToString() const {
    return fmt::format("target: {}\ncondition: {}\nskillCategory: {}", EnumName(target), EnumName(condition),
                       EnumName(skillCategory));
}

}  // namespace brim
