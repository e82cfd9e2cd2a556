#include "adventure/skills/rules/Cook.h"

#include <algorithm>

#include "adventure/battle/SkillResult.h"
#include "adventure/skills/CurrentMeal.h"
#include "core/ids/MealId.h"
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
    TakeFlagsFrom(meal);
    if (meal) Serve(*meal, inTarget, result);
    return result;
}

void Cook::TakeFlagsFrom(const MealData* inMeal) {
    isFriendly = inMeal && inMeal->EffectIsFriendly();
    isHealing = inMeal && inMeal->EffectIsHealing();
}

MealHitLimits Cook::HitLimitsOf(const MealData& inMeal) {
    if (inMeal.id() == MealId::MEAL_4) return {.maxBoostFactor = kHpCutMaxBoostFactor};
    if (inMeal.id() == MealId::MEAL_7) return {.maxHpDivisor = kMaxHpHealDivisor};
    return {};
}

void Cook::Serve(const MealData& inMeal, CharacterData& inTarget, SkillResult& outResult) {
    const std::int32_t m = inMeal.effectModifier();
    const float share = static_cast<float>(m) / 100.f;
    const std::string& id = inMeal.id();
    if (id == "MEAL_1") {
        Raise(inTarget, "atk", m);
    } else if (id == "MEAL_2") {
        Raise(inTarget, "max_hp", m);
        Raise(inTarget, "hp", m);
    } else if (id == "MEAL_3") {
        outResult.teamBonusXpAwarded = m;
    } else if (id == "MEAL_4") {
        outResult.statChanges.Set("hp", -Max(1, Floor(inTarget.curHp(), share)));
    } else if (id == "MEAL_5") {
        outResult.teamNextEnemyGoldBoostPercent = m;
    } else if (id == "MEAL_6") {
        outResult.teamNextOreBonusDrops = m;
    } else if (id == "MEAL_7") {
        outResult.statChanges.Set("hp", Floor(inTarget.stats().Get("max_hp"), share));
    } else if (id == "MEAL_8") {
        Raise(inTarget, "mp", m);
    } else if (id == "MEAL_9") {
        outResult.teamNextCritDamageBoostPercent = m;
    } else if (id == "MEAL_10") {
        outResult.teamNextEnemyEssenceBoostPercent = m;
    } else if (id == "MEAL_11") {
        const std::int64_t atk = inTarget.stats().Get("atk");
        const std::int64_t lowered = atk - Max(1, Floor(atk, share));
        inTarget.stats().Set("atk", Max(lowered, std::min<std::int64_t>(atk, 1)));  // never lifts a 0
    }
}

}  // namespace brim
