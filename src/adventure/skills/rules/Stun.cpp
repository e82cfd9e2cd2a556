/*
 * Builds a result with no hp change and, depending on the source's equipped weapons, a stun.
 */
#include "adventure/skills/rules/Stun.h"

#include "adventure/battle/SkillResult.h"
#include "core/context/GameContext.h"
#include "core/util/Chance.h"
#include "model/characters/PlayerCharacterData.h"

namespace brim {

SkillResult& Stun::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    // The cast gives null for a source that is not a player character, and such a source gets the
    // bare result back.
    if (const auto* adventurer = dynamic_cast<const PlayerCharacterData*>(&inSource)) {
        const std::int32_t weapons = adventurer->GetNumWeaponsEquipped();
        // The coin is flipped only at exactly one weapon, since two or more settle the test before
        // it; with none there is no stun.
        if (weapons >= 2 || (weapons == 1 && FlipCoin()))
            result.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::STUNNED, GameContext::STUN_TURNS));
    }
    return result;
}

}  // namespace brim
