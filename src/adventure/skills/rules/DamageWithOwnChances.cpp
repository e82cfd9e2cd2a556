/*
 * Builds the ordinary damage result, then rolls the status chances held in the skill's own stats,
 * not those of its user.
 */
#include "adventure/skills/rules/DamageWithOwnChances.h"

#include "adventure/battle/SkillResult.h"

namespace brim {

SkillResult& DamageWithOwnChances::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                          CharacterData& inTarget) {
    SkillResult& result = BeginDamageResult(*this, inPool, inSource, inTarget);
    if (stats) result.ApplyStatusEffectsBasedOnStats(*stats);  // a skill without stats has no chance to roll
    return result;
}

// The qualified call runs the parent's rule without dispatching back here, so damage and rolls are
// done before the turn is flagged.
SkillResult& Burp::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = DamageWithOwnChances::GenerateResultToTarget(inPool, inSource, inTarget);
    result.turnedTargetAround = true;
    return result;
}

}  // namespace brim
