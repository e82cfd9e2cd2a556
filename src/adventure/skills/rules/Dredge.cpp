#include "adventure/skills/rules/Dredge.h"

#include "adventure/battle/SkillResult.h"
#include "model/status/StatusEffect.h"

namespace brim {

SkillResult& Dredge::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = BeginDamageResult(*this, inPool, inSource, inTarget);
    if (Is("TAR_BALL")) {
        result.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::POISON, 3));
        result.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::MP_DRAIN, 5));
    } else {
        result.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::SPEED_DOWN, 3));
    }
    return result;
}

}  // namespace brim
