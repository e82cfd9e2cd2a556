/*
 * Works out a loss of half the target's current hp and records it in a pooled result, leaving the
 * target itself untouched.
 */
#include "adventure/skills/rules/Judgement.h"

#include "adventure/battle/SkillResult.h"
#include "model/characters/CharacterData.h"

namespace brim {

SkillResult& Judgement::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                               CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    success = true;
    const std::int64_t hp = inTarget.curHp();
    // Integer division rounds the loss down, so 7 hp loses 3 and keeps 4; below 2 the half would
    // come to 0, hence the flat 1.
    result.statChanges.Set("hp", hp < 2 ? -1 : -(hp / 2));
    successWasDeterminedByAnimation = false;
    return result;
}

}  // namespace brim
