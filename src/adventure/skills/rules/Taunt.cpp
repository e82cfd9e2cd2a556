/*
 * Puts a lure of 2 turns in a pooled result beside the skill's hp change.
 */
#include "adventure/skills/rules/Taunt.h"

#include "adventure/battle/SkillResult.h"
#include "model/characters/CharacterData.h"

namespace brim {

SkillResult& Taunt::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    result.statChanges.Set("hp", -CalcHpChange(inSource, inTarget));
    // The effect belongs to the result's target; nothing here moves it to the source, so the
    // caller has to pass the user as the target.
    result.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::LURE, 2));
    return result;
}

}  // namespace brim
