#pragma once
// The eight scene modules; each id is its own name. Modules are asked for by these ids.

#include <string_view>

namespace brim::ModuleId {

inline constexpr std::string_view SPLASH_SCREEN = "SPLASH_SCREEN";
inline constexpr std::string_view TITLE_SCREEN = "TITLE_SCREEN";
inline constexpr std::string_view TOWN = "TOWN";
inline constexpr std::string_view TOWN_INTRO = "TOWN_INTRO";
inline constexpr std::string_view DUNGEON_LOADER = "DUNGEON_LOADER";
inline constexpr std::string_view DUNGEON = "DUNGEON";
inline constexpr std::string_view INTERDIMENSIONAL_AREA = "INTERDIMENSIONAL_AREA";
inline constexpr std::string_view CUTSCENE_BOOKEND = "CUTSCENE_BOOKEND";

}  // namespace brim::ModuleId
