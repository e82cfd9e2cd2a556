/*
 * Computes two blows as negative amounts, rolls a critical for each weapon, and stores their sum
 * as a single hp change.
 */
#include "adventure/skills/rules/DualStrike.h"

#include "adventure/battle/CharacterBattle.h"
#include "adventure/battle/SkillResult.h"
#include "core/context/GameContext.h"
#include "model/characters/CharacterData.h"

namespace brim {

SkillResult& DualStrike::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    const std::int64_t atk = inSource.stats().Get("atk");
    const bool backTurned = BackIsTurnedTo(inTarget, inSource);
    int crits = 0;

    // The blows are negative: the damage of each is the attack without the other weapon.
    float first = static_cast<float>(inSource.secondaryWeaponDamage - atk);
    if (backTurned) first *= GameContext::BACK_ATTACK_MULTIPLIER;
    if (RollPrimaryCritChance(inSource)) {
        first = GetPrimaryCritBonusAppliedToDamage(inSource, first);
        ++crits;
    }
    // With attack 10, primary weapon 4 and secondary 3, the blows start at -7 and -6. From behind,
    // the first grows to -10.5 and the sum is -16.5; face to face, the second grows to -9 and the
    // sum is -16.
    float second = static_cast<float>(inSource.primaryWeaponDamage - atk);
    if (!backTurned) second *= GameContext::BACK_ATTACK_MULTIPLIER;
    if (RollSecondaryCritChance(inSource)) {
        second = GetSecondaryCritBonusAppliedToDamage(inSource, second);
        ++crits;
    }
    result.statChanges.Set("hp", static_cast<double>(first + second));
    result.ApplyStatusEffectsBasedOnStats(inSource.stats());
    // A double critical sets both flags, so wasCrit alone does not mean a single one.
    result.wasCrit = crits >= 1;
    result.wasDoubleCrit = crits == 2;
    return result;
}

}  // namespace brim
