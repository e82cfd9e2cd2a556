#pragma once
// MealData: the twelve meals the chef can cook in battle. A meal costs some of the party's meal
// ingredients, falls on allies or enemies and has a strength; what it does is the cooking skill's
// business. "MEAL_0" is the empty place on the chef's menu of four.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(MealTarget, int, RANDOM_ALLY = 0, RANDOM_ENEMY = 1, ALL_ALLIES = 2, ALL_ENEMIES = 3)

class MealData {
public:
    static void CreateMeals();
    static const std::vector<MealData>& meals();
    // An unknown id raises std::out_of_range "Tried to retrieve non-existant meal '" + id + "'".
    static const MealData& GetMeal(std::string_view inId);
    // A new chef's menu: two light meals and two empty places.
    static std::vector<std::string> GenerateDefaultChefMenu();
    static std::span<const std::string_view> allowedMealIngredients();
    static bool IsAllowedMealIngredient(std::string_view inItemId);

    MealData(std::string inId, std::int32_t inIngredientCost, MealTarget inTarget, std::int32_t inEffectModifier)
        : _id(std::move(inId)),
          _ingredientCost(inIngredientCost),
          _target(inTarget),
          _effectModifier(inEffectModifier) {}

    bool EffectIsFriendly() const { return _target == MealTarget::RANDOM_ALLY || _target == MealTarget::ALL_ALLIES; }
    bool EffectIsHealing() const { return _id == "MEAL_7"; }
    std::string name() const;
    std::string GetDescription() const;
    // In the "ui" atlas.
    std::string GetSprite() const;

    const std::string& id() const { return _id; }
    std::int32_t ingredientCost() const { return _ingredientCost; }
    MealTarget target() const { return _target; }
    std::int32_t effectModifier() const { return _effectModifier; }
    void SetId(std::string inId) { _id = std::move(inId); }
    void SetIngredientCost(std::int32_t inCost) { _ingredientCost = inCost; }
    void SetTarget(MealTarget inTarget) { _target = inTarget; }
    void SetEffectModifier(std::int32_t inModifier) { _effectModifier = inModifier; }

private:
    std::string _id;
    std::int32_t _ingredientCost;
    MealTarget _target;
    std::int32_t _effectModifier;
};

}  // namespace brim
