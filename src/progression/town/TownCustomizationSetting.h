#pragma once
// TownCustomizationSetting: the seven layers of the town's backdrop that a player in the last
// dimension puts together from bought pieces. Each layer has a shop category, a setting id (its place
// in the save file's list of choices) and a default choice; a choice is a purchase id of that
// category, shown by the same id in lower case as a sprite.

#include <array>
#include <cstdint>
#include <string_view>

namespace brim::TownCustomizationSetting {

inline constexpr std::int32_t SKY = 0;
inline constexpr std::int32_t CLOUDS = 1;
inline constexpr std::int32_t MOUNTAINS_FAR = 2;
inline constexpr std::int32_t MOUNTAINS_NEAR = 3;
inline constexpr std::int32_t DUNGEON = 4;
inline constexpr std::int32_t TREES = 5;
inline constexpr std::int32_t GROUND = 6;

struct Layer {
    std::int32_t settingId;
    std::string_view category;
    std::string_view defaultChoice;
};

// clang-format off
inline constexpr std::array<Layer, 7> kLayers = {{
    {.settingId = SKY, .category = "TOWN_SKY", .defaultChoice = "SKY_1"},
    {.settingId = CLOUDS, .category = "TOWN_CLOUDS", .defaultChoice = "CLOUDS_1"},
    {.settingId = MOUNTAINS_FAR, .category = "TOWN_MOUNTAINS_FAR", .defaultChoice = "MOUNTAINS_FAR_1"},
    {.settingId = MOUNTAINS_NEAR, .category = "TOWN_MOUNTAINS_NEAR", .defaultChoice = "MOUNTAINS_NEAR_1"},
    {.settingId = DUNGEON, .category = "TOWN_DUNGEON", .defaultChoice = "DUNGEON_1"},
    {.settingId = TREES, .category = "TOWN_TREES", .defaultChoice = "TREELINE_1"},
    {.settingId = GROUND, .category = "TOWN_GROUND", .defaultChoice = "GROUND_EMPTY_1"},
}};
// clang-format on

// The seven default choices in setting-id order.
const std::array<std::string_view, 7>& defaultSettings();
// A category outside the table raises std::invalid_argument
// "could not translate category " + category + " into a town customization setting ID".
std::int32_t GetSettingIdForCategory(std::string_view inCategory);
std::string_view GetDefaultCustomizationForCategory(std::string_view inCategory);

}  // namespace brim::TownCustomizationSetting
