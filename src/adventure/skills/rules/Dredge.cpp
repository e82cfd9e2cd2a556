/*
 * Adds statuses to a plain damage result through a virtual step, so a variant changes the effects
 * and inherits the hit.
 */
#include "adventure/skills/rules/Dredge.h"

#include "adventure/battle/SkillResult.h"
#include "model/status/StatusEffect.h"

namespace brim {

SkillResult& Dredge::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = BeginDamageResult(*this, inPool, inSource, inTarget);
    AddStatuses(result);
    return result;
}

void Dredge::AddStatuses(SkillResult& ioResult) const {
    ioResult.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::SPEED_DOWN, 3));
}

// Replaces the parent's list and does not call it, so tar does not slow. The push order puts
// poison ahead of the mana drain.
void TarBall::AddStatuses(SkillResult& ioResult) const {
    ioResult.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::POISON, 3));
    ioResult.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::MP_DRAIN, 5));
}

}  // namespace brim
