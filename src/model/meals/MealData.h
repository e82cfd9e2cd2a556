#pragma once
// MealData: the twelve meals the chef can cook in battle. A meal costs some of the party's meal
// ingredients, falls on allies or enemies and has a strength; what it does is the cooking skill's
// business, by the meal's effect. "MEAL_0" is the empty place on the chef's menu of four.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(MealTarget, int, RANDOM_ALLY = 0, RANDOM_ENEMY = 1, ALL_ALLIES = 2, ALL_ENEMIES = 3)

// What a serving does with the meal's strength M, on the meal's row; NONE for the empty place.
BRIM_ENUM(MealEffect, int, NONE = 0,
          RAISES_ATTACK = 1,         // the target's attack, by M
          RAISES_MAX_HP = 2,         // the target's max hp and hp, by M
          TEAM_XP = 3,               // M bonus experience for the party
          CUTS_HP_SHARE = 4,         // M percent of the target's hp, at least 1
          GOLD_BOOST = 5,            // the next enemy's gold, by M percent
          ORE_DROPS = 6,             // M bonus drops banked for the next ore
          HEALS_MAX_HP_SHARE = 7,    // M percent of the target's max hp; the one meal that heals
          RAISES_MP = 8,             // the target's mp, by M
          CRIT_DAMAGE_BOOST = 9,     // the next critical hits' damage, by M percent
          ESSENCE_BOOST = 10,        // the next enemy's essence, by M percent
          LOWERS_ATTACK_SHARE = 11)  // M percent of the target's attack, at least 1, never lifting a 0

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

    MealData(std::string inId, std::int32_t inIngredientCost, MealTarget inTarget, std::int32_t inEffectModifier,
             MealEffect inEffect = MealEffect::NONE)
        : _id(std::move(inId)),
          _ingredientCost(inIngredientCost),
          _target(inTarget),
          _effectModifier(inEffectModifier),
          _effect(inEffect) {}

    bool EffectIsFriendly() const { return _target == MealTarget::RANDOM_ALLY || _target == MealTarget::ALL_ALLIES; }
    bool EffectIsHealing() const { return _effect == MealEffect::HEALS_MAX_HP_SHARE; }
    std::string name() const;
    std::string GetDescription() const;
    // In the "ui" atlas.
    std::string GetSprite() const;

    const std::string& id() const { return _id; }
    std::int32_t ingredientCost() const { return _ingredientCost; }
    MealTarget target() const { return _target; }
    std::int32_t effectModifier() const { return _effectModifier; }
    MealEffect effect() const { return _effect; }
    void SetId(std::string inId) { _id = std::move(inId); }
    void SetIngredientCost(std::int32_t inCost) { _ingredientCost = inCost; }
    void SetTarget(MealTarget inTarget) { _target = inTarget; }
    void SetEffectModifier(std::int32_t inModifier) { _effectModifier = inModifier; }

private:
    std::string _id;
    std::int32_t _ingredientCost;
    MealTarget _target;
    std::int32_t _effectModifier;
    MealEffect _effect;
};

}  // namespace brim
