#pragma once
// NectarScriptTables: everything about nectar scripts that is fixed at start-up — the three premade
// scripts, the trigger a script falls back on, and the lists that bound what a player may put into a
// trigger of his own: targets, the conditions of each target, the comparisons and values of each
// condition, the skill categories and the skills offered for each target. The script editor offers
// exactly these lists; NectarScript::ValidateTrigger repairs a trigger to them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "adventure/scripts/NectarScriptTrigger.h"

namespace brim {

class NectarScript;

struct NectarScriptTables {
    // "Default Enemy", "Dark Lady", "Default Player", in that order.
    std::vector<std::shared_ptr<NectarScript>> scripts;
    NectarScriptTrigger defaultTrigger;
    std::vector<NectarScriptTarget> USER_ALLOWED_TARGETS;
    // The first condition of each list is the target's default.
    std::map<NectarScriptTarget, std::vector<NectarScriptCondition>> allowedConditionsForTarget;
    std::vector<NectarScriptCondition> conditionsThatRequireAComparison;
    std::vector<NectarScriptComparison> allComparisons;
    std::vector<NectarScriptComparison> justEqualsComparison;
    std::vector<NectarScriptComparison> greaterOrLessThanComparison;
    // The first value of each list is the condition's default.
    std::map<NectarScriptCondition, std::vector<std::string>> comparisonValuesForCondition;
    std::vector<NectarScriptSkillCategory> USER_ALLOWED_SKILL_CATEGORIES;
    // "DEFEND" first in every list.
    std::map<NectarScriptTarget, std::vector<std::string>> allowedSkillIdsForTarget;
};

}  // namespace brim
