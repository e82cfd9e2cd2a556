/*
 * Deals the skill's amount and then lets the source's stats add statuses, both in one pooled
 * result.
 */
#include "adventure/skills/rules/Strike.h"

#include "adventure/battle/SkillResult.h"
#include "model/characters/CharacterData.h"

namespace brim {

SkillResult& Strike::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    result.statChanges.Set("hp", -CalcHpChange(inSource, inTarget));
    // The kinds of chance are known to the result's method, not to this rule, which only hands the
    // stats over.
    result.ApplyStatusEffectsBasedOnStats(inSource.stats());
    return result;
}

}  // namespace brim
