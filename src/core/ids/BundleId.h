#pragma once
// The asset bundles and sprite atlases; each id is the constant's name in lower case.

#include <string_view>

namespace brim::BundleId {

inline constexpr std::string_view ITEMS = "items";
inline constexpr std::string_view TAVERN = "tavern";
inline constexpr std::string_view CHARACTER = "character";
inline constexpr std::string_view TOWN = "town";
inline constexpr std::string_view ENEMY = "enemy";
inline constexpr std::string_view ENEMY2 = "enemy2";
inline constexpr std::string_view ORE = "ore";
inline constexpr std::string_view CORE = "core";
inline constexpr std::string_view ADVENTURE = "adventure";
inline constexpr std::string_view AUDIO = "audio";
inline constexpr std::string_view UI = "ui";
inline constexpr std::string_view RELICS = "relics";
inline constexpr std::string_view NOT_ATLASSED = "not_atlassed";

}  // namespace brim::BundleId
