/*
 * Turns one drawn number into damage and, for some numbers, a status or an item. PerformSetupTasks
 * stores the draw in finalNumber and each result reads it from there, so setup has to run before
 * the first target of a new use, or the previous number answers again.
 */
#include "adventure/skills/rules/WrongNumber.h"

#include "adventure/battle/SkillResult.h"
#include "core/context/GameContext.h"
#include "core/ids/ItemId.h"
#include "core/util/Chance.h"
#include "model/characters/CharacterData.h"

namespace brim {

// The upper bound is left out of the draw, so 10 does not come up.
void WrongNumber::PerformSetupTasks() { finalNumber = RuleDice().Range(1, 10); }

SkillResult& WrongNumber::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                 CharacterData& inTarget) {
    // A number already in range is kept, which is what stops later targets from drawing their own.
    if (finalNumber < 1 || finalNumber > 9) PerformSetupTasks();
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    const std::int64_t blow = CalcHpChange(inSource, inTarget);
    std::int64_t damage = 0;
    switch (finalNumber) {
        case 1:
            damage = 12;
            break;
        case 2:
        case 3:
            // Integer division rounds down: a blow of 25 becomes 12.
            damage = blow / 2;
            break;
        case 4:
            damage = blow;
            break;
        case 5:
            damage = blow;
            result.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::STUNNED, GameContext::STUN_TURNS));
            break;
        case 6:
            damage = blow;
            result.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::BURN, 3));
            break;
        case 7:
            // Rounded down as well: a blow of 25 becomes 37.
            damage = Floor(blow, HALF_AGAIN);
            result.itemIdEarnedOnHit = ItemId::APPLE;
            break;
        case 8:
            damage = Floor(blow, HALF_AGAIN);
            result.statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::STONE, 3));
            break;
        // Only 9 is left for this branch, because the check at the top has replaced anything out
        // of range. The blow plays no part in the amount.
        default:
            damage = 9999;
            break;
    }
    result.statChanges.Set("hp", -damage);
    return result;
}

}  // namespace brim
