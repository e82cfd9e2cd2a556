/*
 * Plain string constants, with no table or check beside them: code that takes a category receives
 * an ordinary string view. The views point at string literals, so they stay valid for the whole
 * run and can be stored without copying. Comparison respects case.
 */
#pragma once
// The categories of the in-game shop; each id is its own name.

#include <string_view>

namespace brim::PurchaseCategory {

inline constexpr std::string_view TAVERN = "TAVERN";
inline constexpr std::string_view NECTAR = "NECTAR";
inline constexpr std::string_view STRUCTURE = "STRUCTURE";
// RelicId has a BLACKSMITH too, with the value "112". Both are string views, so only the namespace
// keeps them apart, not the compiler.
inline constexpr std::string_view BLACKSMITH = "BLACKSMITH";
inline constexpr std::string_view PET = "PET";
inline constexpr std::string_view COSMETIC = "COSMETIC";
inline constexpr std::string_view ODDITY = "ODDITY";
inline constexpr std::string_view TOWN_SKY = "TOWN_SKY";
inline constexpr std::string_view TOWN_CLOUDS = "TOWN_CLOUDS";
inline constexpr std::string_view TOWN_MOUNTAINS_FAR = "TOWN_MOUNTAINS_FAR";
inline constexpr std::string_view TOWN_MOUNTAINS_NEAR = "TOWN_MOUNTAINS_NEAR";
inline constexpr std::string_view TOWN_DUNGEON = "TOWN_DUNGEON";
inline constexpr std::string_view TOWN_TREES = "TOWN_TREES";
inline constexpr std::string_view TOWN_GROUND = "TOWN_GROUND";
inline constexpr std::string_view TAVERN_STOOLS = "TAVERN_STOOLS";
inline constexpr std::string_view TAVERN_TABLES = "TAVERN_TABLES";
inline constexpr std::string_view TAVERN_FLOOR = "TAVERN_FLOOR";
inline constexpr std::string_view TAVERN_COUNTER = "TAVERN_COUNTER";
inline constexpr std::string_view STRUCTURE_THEME = "STRUCTURE_THEME";

}  // namespace brim::PurchaseCategory
