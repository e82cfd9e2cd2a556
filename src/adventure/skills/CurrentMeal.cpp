#include "adventure/skills/CurrentMeal.h"

namespace brim {

namespace {
const MealData* currentMeal = nullptr;
}

void SetCurrentMeal(const MealData* inMeal) { currentMeal = inMeal; }
const MealData* GetCurrentMeal() { return currentMeal; }

}  // namespace brim
