/*
 * Turns a constant table of meals into the shared list that the rest of the program reads, and
 * produces each meal's name, description and sprite name. CreateMeals has to run first: until then
 * the list is empty and every GetMeal call throws. Lookups hand out references into that one list,
 * while texts are fetched from the current locale at each call, so they follow whatever
 * RuleServices holds at that moment.
 */
#include "model/meals/MealData.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/TextUtils.h"

namespace brim {

namespace {

// The effect has a default so that the empty place's row can leave it out.
struct MealRow {
    std::string_view id;
    std::int32_t ingredientCost;
    MealTarget target;
    std::int32_t effectModifier;
    MealEffect effect = MealEffect::NONE;
};

// clang-format off
constexpr std::array<MealRow, 12> kMeals = {{
    {.id = "MEAL_0", .ingredientCost = 0, .target = MealTarget::ALL_ALLIES, .effectModifier = 0},
    {.id = "MEAL_1", .ingredientCost = 2, .target = MealTarget::RANDOM_ALLY, .effectModifier = 1, .effect = MealEffect::RAISES_ATTACK},
    {.id = "MEAL_2", .ingredientCost = 2, .target = MealTarget::RANDOM_ALLY, .effectModifier = 2, .effect = MealEffect::RAISES_MAX_HP},
    {.id = "MEAL_3", .ingredientCost = 2, .target = MealTarget::ALL_ALLIES, .effectModifier = 1, .effect = MealEffect::TEAM_XP},
    {.id = "MEAL_4", .ingredientCost = 4, .target = MealTarget::ALL_ENEMIES, .effectModifier = 25, .effect = MealEffect::CUTS_HP_SHARE},
    {.id = "MEAL_5", .ingredientCost = 4, .target = MealTarget::ALL_ALLIES, .effectModifier = 10, .effect = MealEffect::GOLD_BOOST},
    {.id = "MEAL_6", .ingredientCost = 4, .target = MealTarget::ALL_ALLIES, .effectModifier = 1, .effect = MealEffect::ORE_DROPS},
    {.id = "MEAL_7", .ingredientCost = 5, .target = MealTarget::ALL_ALLIES, .effectModifier = 10, .effect = MealEffect::HEALS_MAX_HP_SHARE},
    {.id = "MEAL_8", .ingredientCost = 10, .target = MealTarget::ALL_ALLIES, .effectModifier = 2, .effect = MealEffect::RAISES_MP},
    {.id = "MEAL_9", .ingredientCost = 10, .target = MealTarget::ALL_ALLIES, .effectModifier = 10, .effect = MealEffect::CRIT_DAMAGE_BOOST},
    {.id = "MEAL_10", .ingredientCost = 20, .target = MealTarget::ALL_ALLIES, .effectModifier = 5, .effect = MealEffect::ESSENCE_BOOST},
    {.id = "MEAL_11", .ingredientCost = 20, .target = MealTarget::ALL_ENEMIES, .effectModifier = 20, .effect = MealEffect::LOWERS_ATTACK_SHARE},
}};
// clang-format on

// Whatever the party carries that a cook can use: hides, stones, bones, fruit, powders and more.
constexpr std::array<std::string_view, 47> kAllowedIngredients = {
    "6",  "7",  "45", "46", "47", "48", "49", "50",  "51",  "52",  "53",  "54",  "55",  "58",  "59",  "60",
    "61", "62", "63", "69", "70", "71", "73", "72",  "74",  "75",  "76",  "77",  "78",  "79",  "80",  "81",
    "82", "83", "84", "92", "93", "94", "95", "176", "177", "196", "212", "211", "210", "209", "208",
};

// A function-local static is built on first use, so the list doesn't depend on the order in which
// globals are initialised.
std::vector<MealData>& Meals() {
    static std::vector<MealData> meals;
    return meals;
}

const Locale& Texts() { return RuleServices::Current().Texts(); }

}  // namespace

// The list is built aside and then replaced whole, so a second call doesn't duplicate meals.
// References handed out by GetMeal before such a call are no longer valid after it.
void MealData::CreateMeals() {
    std::vector<MealData> made;
    for (const MealRow& row : kMeals)
        made.emplace_back(std::string(row.id), row.ingredientCost, row.target, row.effectModifier, row.effect);
    Meals() = std::move(made);
}

const std::vector<MealData>& MealData::meals() { return Meals(); }

const MealData& MealData::GetMeal(std::string_view inId) {
    for (const MealData& meal : Meals())
        if (meal._id == inId) return meal;
    throw std::out_of_range("Tried to retrieve non-existant meal '" + std::string(inId) + "'");
}

std::vector<std::string> MealData::GenerateDefaultChefMenu() { return {"MEAL_1", "MEAL_2", "MEAL_0", "MEAL_0"}; }

std::span<const std::string_view> MealData::allowedMealIngredients() { return kAllowedIngredients; }

// Compares the exact text, so "06" doesn't match "6". The table isn't sorted ("73" stands before
// "72"), which rules out a binary search.
bool MealData::IsAllowedMealIngredient(std::string_view inItemId) {
    return std::find(kAllowedIngredients.begin(), kAllowedIngredients.end(), inItemId) != kAllowedIngredients.end();
}

std::string MealData::name() const { return Texts().Get(_id + "_NAME"); }

// MEAL_4 passes "25" to its text and then gains a sentence about its 4 ingredients. MEAL_0 has
// neither strength nor cost, so it gets its bare text.
std::string MealData::GetDescription() const {
    std::vector<std::string> params;
    if (_effectModifier != 0) params.push_back(std::to_string(_effectModifier));
    // The cap goes in second, after the strength, because the text takes its values by position.
    if (_effectModifier != 0 && _effect == MealEffect::ORE_DROPS)
        params.push_back(std::to_string(GameContext::MAX_NEXT_ORE_BONUS_DROPS));
    std::string text = Texts().Get(_id + "_DESC", params);
    // The cost is passed twice: as a number to pick the plural form, and as text to be shown.
    if (_ingredientCost != 0)
        AppendSentence(text,
                       Texts().GetPlural("USES_X_INGREDIENTS", _ingredientCost, {std::to_string(_ingredientCost)}));
    return text;
}

// The sprite name is the id in lower case, so "MEAL_7" gives "meal_7"; only the empty place has a
// name of its own.
std::string MealData::GetSprite() const {
    if (_id == "MEAL_0") return "char_portrait_none";
    std::string sprite = _id;
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : sprite) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return sprite;
}

}  // namespace brim
