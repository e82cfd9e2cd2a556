/*
 * Three rules that start from the common damage result and then set one extra field on it.
 */
#include "adventure/skills/rules/FlaggedDamage.h"

#include "adventure/battle/CharacterBattle.h"
#include "adventure/battle/SkillResult.h"

namespace brim {

SkillResult& Flusterstorm::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                  CharacterData& inTarget) {
    SkillResult& result = BeginDamageResult(*this, inPool, inSource, inTarget);
    // The flag asks for a turn, not for a direction, so setting it on a target already looking
    // away would bring it round to face the caster.
    if (IsFacing(inTarget, inSource)) result.turnedTargetAround = true;
    return result;
}

SkillResult& Foretell::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                              CharacterData& inTarget) {
    SkillResult& result = BeginDamageResult(*this, inPool, inSource, inTarget);
    result.forcesWarpAtNextPaths = true;
    return result;
}

SkillResult& Pickaxe::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                             CharacterData& inTarget) {
    SkillResult& result = BeginDamageResult(*this, inPool, inSource, inTarget);
    // Stored beside the hp change, not in place of it, so the result carries both numbers.
    result.statChanges.Set("ore_bust", ORE_BUST);
    return result;
}

}  // namespace brim
