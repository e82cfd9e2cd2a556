/*
 * Builds results that carry a status, a count of critical hits or a cure. Blank takes and
 * initialises the pooled result, WithEffect appends one status to it, and the skills differ in the
 * type and turns they pass or in the field they set.
 */
#include "adventure/skills/rules/StatusSkills.h"

#include "adventure/battle/SkillResult.h"
#include "adventure/skills/rules/DecimalText.h"
#include "core/context/GameContext.h"
#include "core/services/RuleServices.h"
#include "model/characters/CharacterData.h"

namespace brim {

namespace {

// A fresh result that changes no stat: the hp change reads as 0 because it is never written.
SkillResult& Blank(Skill& inSkill, SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    // Init runs straight after GetNext, so whatever the callers add is laid on a result already
    // tied to its skill, source and target.
    SkillResult& result = inPool.GetNext();
    result.Init(inSkill, inSource, inTarget);
    return result;
}

// Appends exactly one effect with no roll; any chance of missing would have to be decided
// elsewhere.
SkillResult& WithEffect(Skill& inSkill, SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget,
                        StatusEffectType inType, std::int32_t inTurns) {
    SkillResult& result = Blank(inSkill, inPool, inSource, inTarget);
    result.statusEffects.push_back(StatusEffect::CreateNew(inType, inTurns));
    return result;
}

}  // namespace

SkillResult& Camo::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    return WithEffect(*this, inPool, inSource, inTarget, StatusEffectType::EVADE_UP, 5);
}

SkillResult& Mark::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    // TURNS is also what GetFlavorText prints, so changing the constant keeps the rule and its
    // description in step.
    return WithEffect(*this, inPool, inSource, inTarget, StatusEffectType::MARKED, TURNS);
}

std::string Mark::GetFlavorText() const {
    // Looked up on each call and not kept, so the text follows whatever locale is current at that
    // moment.
    const Locale& texts = RuleServices::Current().Texts();
    // The key is built from the id, so a mark created under another id reads another entry. The
    // order of the arguments matters to that entry: the factor first, with its "x" already
    // attached, then the turns as "2".
    return texts.Get("SKILL_DESC_" + id,
                     {DecimalText(GameContext::MARKED_DAMAGE_MULTIPLIER, texts) + "x", std::to_string(TURNS)});
}

SkillResult& Recharge::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                              CharacterData& inTarget) {
    return WithEffect(*this, inPool, inSource, inTarget, StatusEffectType::MP_REGEN, 3);
}

SkillResult& Curse::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    return WithEffect(*this, inPool, inSource, inTarget, StatusEffectType::STONE, 2);
}

SkillResult& Sharpen::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                             CharacterData& inTarget) {
    SkillResult& result = Blank(*this, inPool, inSource, inTarget);
    // A count of hits, not of turns: it goes into a field of its own and no status effect is
    // added.
    result.autocritsGiven = AUTO_CRITS;
    return result;
}

SkillResult& CleanseAll::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                CharacterData& inTarget) {
    SkillResult& result = Blank(*this, inPool, inSource, inTarget);
    // Nothing is removed here; the flag only asks for the cure when the result is applied.
    result.cleansesTarget = true;
    return result;
}

}  // namespace brim
