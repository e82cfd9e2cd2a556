#pragma once
// The meal the chef is cooking this turn. The battle's chef rule chooses it, the cooking skill serves
// it and the resolution reads it to cap the meals that may not hit too hard. None when the chef cooks
// nothing. Choosing a meal also gives the cooking skill the meal's side at once.

#include <cstdint>

namespace brim {

class MealData;

void SetCurrentMeal(const MealData* inMeal);
const MealData* GetCurrentMeal();

// What the current meal allows its own serving once the battle scales it: the largest factor a
// physical boost may multiply it by, and the divisor of the target's max hp that bounds it from above.
// A 0 sets no limit; with no meal neither is set.
struct MealHitLimits {
    float maxBoostFactor = 0.f;
    std::int64_t maxHpDivisor = 0;
};
MealHitLimits CurrentMealHitLimits();

}  // namespace brim
