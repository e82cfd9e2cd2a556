/*
 * Checks that caching the story segments twice still leaves one ordered list without repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "progression/story/StorySegment.h"

namespace brim::test {
namespace {

TEST(StorySegmentTest, EverySegmentOnceInOrder) {
    StorySegment::CacheSegments();
    StorySegment::CacheSegments();
    const auto& segments = StorySegment::segments();
    ASSERT_EQ(segments.size(), 29u);
    EXPECT_EQ(segments.front(), 0);
    EXPECT_EQ(segments.back(), 1550);
    EXPECT_TRUE(std::ranges::is_sorted(segments));
    EXPECT_EQ(std::ranges::adjacent_find(segments), segments.end());
    // Counting from 0 to 1550 by 50 gives 32 values; without these three it is the expected 29,
    // and each gap shows below as a step of 100.
    for (std::int32_t unused : {350, 450, 550}) EXPECT_EQ(std::ranges::count(segments, unused), 0);
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const std::int32_t step = segments[i] - segments[i - 1];
        EXPECT_TRUE(step == 50 || step == 100) << segments[i];
    }
}

}  // namespace
}  // namespace brim::test
