/*
 * Keeps the current meal as a plain pointer that it does not own, so the meal must outlive its use
 * here.
 */
#include "adventure/skills/CurrentMeal.h"

#include "adventure/skills/rules/Cook.h"
#include "core/ids/SkillId.h"

namespace brim {

namespace {
const MealData* currentMeal = nullptr;
}

void SetCurrentMeal(const MealData* inMeal) {
    currentMeal = inMeal;
    // Without a registered Cook, only the pointer changes.
    if (Skill::Exists(SkillId::COOK))
        if (auto* cook = dynamic_cast<Cook*>(&Skill::GetSkill(SkillId::COOK))) cook->TakeFlagsFrom(inMeal);
}
const MealData* GetCurrentMeal() { return currentMeal; }

MealHitLimits CurrentMealHitLimits() { return currentMeal ? Cook::HitLimitsOf(*currentMeal) : MealHitLimits{}; }

}  // namespace brim
