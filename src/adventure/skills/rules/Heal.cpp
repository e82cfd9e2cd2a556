/*
 * Healing rules that share one helper, which writes the skill's computed amount as a positive hp
 * change. They differ in class, and Heal alone adds a further step.
 */
#include "adventure/skills/rules/Heal.h"

#include "adventure/battle/SkillResult.h"
#include "model/characters/CharacterData.h"

namespace brim {

namespace {

// Takes the skill as a parameter so that the amount and the result belong to the calling rule. The
// amount goes in without a minus sign, where the damage rules negate theirs.
SkillResult& HealResult(Skill& inSkill, SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(inSkill, inSource, inTarget);
    result.statChanges.Set("hp", inSkill.CalcHpChange(inSource, inTarget));
    return result;
}

}  // namespace

SkillResult& Heal::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = HealResult(*this, inPool, inSource, inTarget);
    // A trait decides this, not the id, so "HEAL" and "CLEANSE" can share the class. The hp change
    // is set either way.
    if (Has(SkillTrait::CLEANSES)) result.cleansesTarget = true;
    return result;
}

SkillResult& FirstAid::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                              CharacterData& inTarget) {
    return HealResult(*this, inPool, inSource, inTarget);
}

SkillResult& GrillHeal::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                               CharacterData& inTarget) {
    return HealResult(*this, inPool, inSource, inTarget);
}

SkillResult& GroupHeal::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                               CharacterData& inTarget) {
    return HealResult(*this, inPool, inSource, inTarget);
}

// Heals only; unlike Heal, it does not look at the cleansing trait.
SkillResult& Meditate::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                              CharacterData& inTarget) {
    return HealResult(*this, inPool, inSource, inTarget);
}

}  // namespace brim
