/*
 * Adds statuses to a plain hit: each rule takes the result from BeginDamageResult, with the damage
 * already in it, and appends to that same object.
 */
#include "adventure/skills/rules/RolledStatusDamage.h"

#include "adventure/battle/SkillResult.h"
#include "core/util/Chance.h"
#include "model/status/StatusEffect.h"

namespace brim {

SkillResult& Chromaburst::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                 CharacterData& inTarget) {
    SkillResult& result = BeginDamageResult(*this, inPool, inSource, inTarget);
    // When the flip fails nothing is appended and the damage stands alone.
    if (FlipCoin()) result.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::DELIRIUM, 3));
    return result;
}

SkillResult& DarkDreams::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                CharacterData& inTarget) {
    SkillResult& result = BeginDamageResult(*this, inPool, inSource, inTarget);
    // This roll has no bearing on the poison below: a target ends up with poison alone or with
    // sleep and poison, never with sleep alone.
    if (PercentageChance(75)) result.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::SLEEP, 3));
    result.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::POISON, 3));
    return result;
}

}  // namespace brim
