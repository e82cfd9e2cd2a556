/*
 * Charges each target a share of the source's atk, set by whether it is the primary one, and
 * prints the same two factors in the description.
 */
#include "adventure/skills/rules/SweepingSmash.h"

#include "adventure/battle/SkillResult.h"
#include "adventure/skills/rules/DecimalText.h"
#include "core/services/RuleServices.h"
#include "model/characters/CharacterData.h"

namespace brim {

SkillResult& SweepingSmash::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                   CharacterData& inTarget, bool inTargetIsPrimary) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    const float factor = inTargetIsPrimary ? PRIMARY_FACTOR : OTHER_FACTOR;
    // Read straight from atk, without CalcHpChange. The product is rounded down: an atk of 27
    // costs the primary target 27 and each other one 21, from 21.6.
    result.statChanges.Set("hp", -Floor(inSource.stats().Get("atk"), factor));
    return result;
}

std::string SweepingSmash::GetFlavorText() const {
    const Locale& texts = RuleServices::Current().Texts();
    return texts.Get("SKILL_DESC_" + id, {DecimalText(PRIMARY_FACTOR, texts), DecimalText(OTHER_FACTOR, texts)});
}

}  // namespace brim
