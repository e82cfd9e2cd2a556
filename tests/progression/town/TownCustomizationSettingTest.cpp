/*
 * Checks that each town category leads to its setting number and default choice, and that an
 * unknown category is refused with an exact message.
 */
#include <gtest/gtest.h>

#include "progression/town/TownCustomizationSetting.h"

namespace brim::test {
namespace {

TEST(TownCustomizationSettingTest, CategoriesToSettingsAndDefaults) {
    const std::tuple<std::string_view, std::int32_t, std::string_view> cases[] = {
        {"TOWN_SKY", 0, "SKY_1"},
        {"TOWN_CLOUDS", 1, "CLOUDS_1"},
        {"TOWN_MOUNTAINS_FAR", 2, "MOUNTAINS_FAR_1"},
        {"TOWN_MOUNTAINS_NEAR", 3, "MOUNTAINS_NEAR_1"},
        {"TOWN_DUNGEON", 4, "DUNGEON_1"},
        {"TOWN_TREES", 5, "TREELINE_1"},
        {"TOWN_GROUND", 6, "GROUND_EMPTY_1"},
    };
    for (auto [category, id, choice] : cases) {
        EXPECT_EQ(TownCustomizationSetting::GetSettingIdForCategory(category), id);
        EXPECT_EQ(TownCustomizationSetting::GetDefaultCustomizationForCategory(category), choice);
        // The list of defaults is indexed by setting id, so ids and list order must change
        // together: TOWN_TREES is 5, and entry 5 must be TREELINE_1.
        EXPECT_EQ(TownCustomizationSetting::defaultSettings()[static_cast<std::size_t>(id)], choice);
    }
}

TEST(TownCustomizationSettingTest, AnyOtherCategoryIsAnError) {
    // Matching is exact, so town_sky fails although TOWN_SKY is known.
    for (std::string_view category : {"TAVERN_FLOOR", "town_sky", ""}) {
        // Caught by hand because the message is checked too; reaching ADD_FAILURE means nothing
        // was thrown.
        try {
            TownCustomizationSetting::GetSettingIdForCategory(category);
            ADD_FAILURE() << category;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "could not translate category " + std::string(category) +
                                                     " into a town customization setting ID");
        }
        EXPECT_THROW(TownCustomizationSetting::GetDefaultCustomizationForCategory(category), std::invalid_argument);
    }
}

}  // namespace
}  // namespace brim::test
