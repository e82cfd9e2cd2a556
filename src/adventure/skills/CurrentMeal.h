#pragma once
// The meal the chef is cooking this turn. The battle's chef rule chooses it, the cooking skill serves
// it and the resolution reads it to cap the meals that may not hit too hard. None when the chef cooks
// nothing. Choosing a meal also gives the cooking skill the meal's side at once.

namespace brim {

class MealData;

void SetCurrentMeal(const MealData* inMeal);
const MealData* GetCurrentMeal();

}  // namespace brim
