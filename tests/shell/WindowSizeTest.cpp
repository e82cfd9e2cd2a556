#include <gtest/gtest.h>

#include "shell/GameHost.h"

namespace brim::test {
namespace {

// The window opens at a whole multiple of the native 660x371, the largest that fits inside the display
// with room for its frame.
TEST(WindowSizeTest, TheLargestWholeMultipleThatFitsTheDisplay) {
    struct Case {
        int displayWidth, displayHeight;
        glm::ivec2 expected;
    };
    const Case cases[] = {
        {.displayWidth = 1920, .displayHeight = 1080, .expected = {1980 / 3 * 2, 742}},  // 3x is 1113 tall
        {.displayWidth = 2560, .displayHeight = 1440, .expected = {1980, 1113}},
        {.displayWidth = 3840, .displayHeight = 2160, .expected = {3300, 1855}},
        {.displayWidth = 1320, .displayHeight = 742, .expected = {660, 371}},  // exactly 2x leaves no room
        {.displayWidth = 800, .displayHeight = 300, .expected = {660, 371}},   // never less than 1x
        {.displayWidth = 0, .displayHeight = 0, .expected = {1320, 742}},      // no display known
    };
    for (const Case& each : cases)
        EXPECT_EQ(GameHost::DefaultWindowSize(each.displayWidth, each.displayHeight), each.expected)
            << each.displayWidth << "x" << each.displayHeight;
}

}  // namespace
}  // namespace brim::test
