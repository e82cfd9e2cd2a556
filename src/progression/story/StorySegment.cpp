/*
 * Keeps the story's segment numbers in one shared list. CacheSegments has to run before segments()
 * is of use: until then the reference it returns leads to an empty vector.
 */
#include "progression/story/StorySegment.h"

namespace brim::StorySegment {

namespace {

std::vector<std::int32_t>& Cache() {
    static std::vector<std::int32_t> cache;
    return cache;
}

}  // namespace

// Assigns the whole list instead of appending, so a second call leaves no duplicates. A segment
// added to the header is missing from segments() until it is also entered here, at its place in
// the ascending order.
void CacheSegments() {
    Cache() = {INTRO,
               FIRST_ADVENTURE_TRIP,
               FIRST_EQUIPMENT,
               SECOND_ADVENTURE_TRIP,
               FIRST_TAVERN_UPGRADES,
               THIRD_ADVENTURE_TRIP,
               CARPENTER_APPEARS,
               NEED_BLACKSMITH,
               NEED_WIZARD,
               TRAVEL_TO_D2,
               EXPLORE_D2,
               TRAVEL_TO_D3,
               EXPLORE_D3,
               TRAVEL_TO_D4,
               EXPLORE_D4,
               TRAVEL_TO_D5,
               EXPLORE_D5,
               TRAVEL_TO_D6,
               EXPLORE_D6,
               TRAVEL_TO_D7,
               EXPLORE_D7,
               TRAVEL_TO_D8,
               EXPLORE_D8,
               TRAVEL_TO_D9,
               EXPLORE_D9,
               TRAVEL_TO_D10,
               EXPLORE_D10,
               TRAVEL_TO_D11,
               EXPLORE_D11};
}

const std::vector<std::int32_t>& segments() { return Cache(); }

}  // namespace brim::StorySegment
