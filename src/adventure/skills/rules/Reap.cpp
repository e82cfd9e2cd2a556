/*
 * Returns a pooled result with an hp change of 0 and works out no damage of its own.
 */
#include "adventure/skills/rules/Reap.h"

#include "adventure/battle/SkillResult.h"
#include "model/characters/CharacterData.h"

namespace brim {

SkillResult& Reap::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    // Reading the target's hp here would be pointless, since the amount does not depend on it.
    result.statChanges.Set("hp", 0);
    return result;
}

}  // namespace brim
