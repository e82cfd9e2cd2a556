/*
 * Names twelve meals with text constants that share the prefix MEAL_ and differ only in the number
 * after it.
 */
#pragma once
// The chef's meals; each id is its own name.

#include <string_view>

namespace brim::MealId {

// Numbering starts at 0, so the twelfth meal is MEAL_11; as text, "MEAL_10" sorts before "MEAL_2".
inline constexpr std::string_view MEAL_0 = "MEAL_0";
inline constexpr std::string_view MEAL_1 = "MEAL_1";
inline constexpr std::string_view MEAL_2 = "MEAL_2";
inline constexpr std::string_view MEAL_3 = "MEAL_3";
inline constexpr std::string_view MEAL_4 = "MEAL_4";
inline constexpr std::string_view MEAL_5 = "MEAL_5";
inline constexpr std::string_view MEAL_6 = "MEAL_6";
inline constexpr std::string_view MEAL_7 = "MEAL_7";
inline constexpr std::string_view MEAL_8 = "MEAL_8";
inline constexpr std::string_view MEAL_9 = "MEAL_9";
inline constexpr std::string_view MEAL_10 = "MEAL_10";
inline constexpr std::string_view MEAL_11 = "MEAL_11";

}  // namespace brim::MealId
