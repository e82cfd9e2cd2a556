/*
 * Fills a pooled result with the skill's own amount as an hp loss. The free function does the
 * work, so that other damaging rules can start from it and add to the result it returns.
 */
#include "adventure/skills/rules/PlainDamage.h"

#include "adventure/battle/SkillResult.h"

namespace brim {

SkillResult& BeginDamageResult(Skill& inSkill, SkillResultPool& inPool, CharacterData& inSource,
                               CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(inSkill, inSource, inTarget);
    // A loss is a negative change, so an amount of 12 is stored as -12.
    result.statChanges.Set("hp", -inSkill.CalcHpChange(inSource, inTarget));
    return result;
}

SkillResult& PlainDamage::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                 CharacterData& inTarget) {
    return BeginDamageResult(*this, inPool, inSource, inTarget);
}

}  // namespace brim
