/*
 * Flags a pooled result as a transmutation, with no hp change or status.
 */
#include "adventure/skills/rules/Transmute.h"

#include "adventure/battle/SkillResult.h"
#include "model/characters/CharacterData.h"

namespace brim {

SkillResult& Transmute::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                               CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    // Set for whatever target is passed, without a check, so the flag means an attempt and not a
    // success.
    result.transmutesTarget = true;
    return result;
}

}  // namespace brim
