/*
 * Deals the skill's damage in full or by half, depending on whether the device reports a network.
 */
#include "adventure/skills/rules/DialItUp.h"

#include "adventure/battle/SkillResult.h"
#include "adventure/skills/DeviceNetwork.h"
#include "model/characters/CharacterData.h"

namespace brim {

SkillResult& DialItUp::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                              CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    const float signal = DeviceReportsNetwork() ? 1.f : 0.5f;
    // Rounds before negating: without a network, 7 damage becomes 3 and is stored as -3.
    result.statChanges.Set("hp", -Floor(CalcHpChange(inSource, inTarget), signal));
    return result;
}

}  // namespace brim
