#include "adventure/skills/CurrentMeal.h"

#include "adventure/skills/rules/Cook.h"

namespace brim {

namespace {
const MealData* currentMeal = nullptr;
}

void SetCurrentMeal(const MealData* inMeal) {
    currentMeal = inMeal;
    if (Skill::Exists("COOK"))
        if (auto* cook = dynamic_cast<Cook*>(&Skill::GetSkill("COOK"))) cook->TakeFlagsFrom(inMeal);
}
const MealData* GetCurrentMeal() { return currentMeal; }

MealHitLimits CurrentMealHitLimits() { return currentMeal ? Cook::HitLimitsOf(*currentMeal) : MealHitLimits{}; }

}  // namespace brim
