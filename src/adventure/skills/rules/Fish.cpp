/*
 * Returns a result that is initialised but given no changes, since a pooled slot must still name
 * its skill, source and target.
 */
#include "adventure/skills/rules/Fish.h"

#include "adventure/battle/SkillResult.h"
#include "model/characters/CharacterData.h"

namespace brim {

SkillResult& Fish::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    return result;
}

}  // namespace brim
