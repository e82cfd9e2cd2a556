/*
 * Turns the current meal into a skill result, first copying the meal's friendly and healing flags
 * onto the skill. Some effects write straight to the target's stats, while others only fill fields
 * of the result.
 */
#include "adventure/skills/rules/Cook.h"

#include <algorithm>

#include "adventure/battle/SkillResult.h"
#include "adventure/skills/CurrentMeal.h"
#include "model/characters/CharacterData.h"
#include "model/meals/MealData.h"

namespace brim {

namespace {

void Raise(CharacterData& inTarget, std::string_view inStat, std::int64_t inAmt) {
    inTarget.stats().Set(inStat, inTarget.stats().Get(inStat) + inAmt);
}

}  // namespace

SkillResult& Cook::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    const MealData* meal = GetCurrentMeal();
    // Runs even for a null meal, which clears the flags the previous serving left on this object.
    TakeFlagsFrom(meal);
    if (meal) Serve(*meal, inTarget, result);
    return result;
}

void Cook::TakeFlagsFrom(const MealData* inMeal) {
    isFriendly = inMeal && inMeal->EffectIsFriendly();
    isHealing = inMeal && inMeal->EffectIsHealing();
}

// Only reports the limits; Serve does not apply them. Effects without a limit get the defaults of
// MealHitLimits.
MealHitLimits Cook::HitLimitsOf(const MealData& inMeal) {
    if (inMeal.effect() == MealEffect::CUTS_HP_SHARE) return {.maxBoostFactor = kHpCutMaxBoostFactor};
    if (inMeal.effect() == MealEffect::HEALS_MAX_HP_SHARE) return {.maxHpDivisor = kMaxHpHealDivisor};
    return {};
}

void Cook::Serve(const MealData& inMeal, CharacterData& inTarget, SkillResult& outResult) {
    const std::int32_t m = inMeal.effectModifier();
    const float share = static_cast<float>(m) / 100.f;
    switch (inMeal.effect()) {
        case MealEffect::NONE:
            break;
        case MealEffect::RAISES_ATTACK:
            Raise(inTarget, "atk", m);
            break;
        case MealEffect::RAISES_MAX_HP:
            Raise(inTarget, "max_hp", m);
            // Current hp rises with the maximum, so the gap stays the same: 40 of 100 with M 20
            // becomes 60 of 120.
            Raise(inTarget, "hp", m);
            break;
        case MealEffect::TEAM_XP:
            outResult.teamBonusXpAwarded = m;
            break;
        case MealEffect::CUTS_HP_SHARE:
            // Takes at least 1: at M 10, 30 hp loses 3, and 5 hp loses 1 although its share rounds
            // down to 0.
            outResult.statChanges.Set("hp", -Max(1, Floor(inTarget.curHp(), share)));
            break;
        case MealEffect::GOLD_BOOST:
            outResult.teamNextEnemyGoldBoostPercent = m;
            break;
        case MealEffect::ORE_DROPS:
            outResult.teamNextOreBonusDrops = m;
            break;
        case MealEffect::HEALS_MAX_HP_SHARE:
            outResult.statChanges.Set("hp", Floor(inTarget.stats().Get("max_hp"), share));
            break;
        case MealEffect::RAISES_MP:
            Raise(inTarget, "mp", m);
            break;
        case MealEffect::CRIT_DAMAGE_BOOST:
            outResult.teamNextCritDamageBoostPercent = m;
            break;
        case MealEffect::ESSENCE_BOOST:
            outResult.teamNextEnemyEssenceBoostPercent = m;
            break;
        case MealEffect::LOWERS_ATTACK_SHARE: {
            const std::int64_t atk = inTarget.stats().Get("atk");
            const std::int64_t lowered = atk - Max(1, Floor(atk, share));
            // The floor is 1, or the old attack if that was lower. With M 25, attack 10 drops to
            // 8, attack 1 stays 1, and attack 0 stays 0 instead of rising to 1.
            inTarget.stats().Set("atk", Max(lowered, std::min<std::int64_t>(atk, 1)));  // never lifts a 0
            break;
        }
    }
}

}  // namespace brim
