/*
 * Maps short identifiers to scene names, which are lower case and start with "scene_". Compare
 * whole names, never beginnings: "scene_town" also begins "scene_town_intro", and "scene_dungeon"
 * begins "scene_dungeon_loader". The views refer to literals and so never expire.
 */
#pragma once
// The scenes of the build.

#include <string_view>

namespace brim::SceneName {

inline constexpr std::string_view MAIN = "scene_main";
inline constexpr std::string_view LOADER = "scene_loader";
inline constexpr std::string_view EMPTY = "scene_empty";
inline constexpr std::string_view SPLASH_SCREEN = "scene_splash_screen";
inline constexpr std::string_view TITLE = "scene_title";
inline constexpr std::string_view TOWN = "scene_town";
inline constexpr std::string_view TOWN_INTRO = "scene_town_intro";
inline constexpr std::string_view DUNGEON_LOADER = "scene_dungeon_loader";
inline constexpr std::string_view DUNGEON = "scene_dungeon";
inline constexpr std::string_view INTERDIMENSIONAL_AREA = "scene_interdimensional_area";
inline constexpr std::string_view CUTSCENE_BOOKEND = "scene_cutscene_bookend";

}  // namespace brim::SceneName
