/*
 * Fills one pooled result with an hp loss for enemies of two ranks and with zero for any other
 * target.
 */
#include "adventure/skills/rules/ClosingTime.h"

#include "adventure/battle/SkillResult.h"
#include "model/characters/EnemyCharacterData.h"

namespace brim {

SkillResult& ClosingTime::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                 CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    // The pointer cast gives null for a target of another type, so rank is read only on real
    // enemies.
    const auto* enemy = dynamic_cast<const EnemyCharacterData*>(&inTarget);
    const bool thrownOut = enemy && (enemy->rank == EnemyRank::NORM || enemy->rank == EnemyRank::MBOS);
    result.statChanges.Set("hp", thrownOut ? -CalcHpChange(inSource, inTarget) : 0);
    return result;
}

}  // namespace brim
