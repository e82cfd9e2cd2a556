#pragma once
// StorySegment: the numbered stretches the story is cut into. A save file holds the one it is in and
// the ones it has completed; the story rules move it from each to the next, and dialogue trees and
// the town compare against the numbers. They rise in steps of 50 (350, 450 and 550 were never used).

#include <cstdint>
#include <vector>

namespace brim::StorySegment {

inline constexpr std::int32_t INTRO = 0;
inline constexpr std::int32_t FIRST_ADVENTURE_TRIP = 50;
inline constexpr std::int32_t FIRST_EQUIPMENT = 100;
inline constexpr std::int32_t SECOND_ADVENTURE_TRIP = 150;
inline constexpr std::int32_t FIRST_TAVERN_UPGRADES = 200;
inline constexpr std::int32_t THIRD_ADVENTURE_TRIP = 250;
inline constexpr std::int32_t CARPENTER_APPEARS = 300;
inline constexpr std::int32_t NEED_BLACKSMITH = 400;
inline constexpr std::int32_t NEED_WIZARD = 500;
inline constexpr std::int32_t TRAVEL_TO_D2 = 600;
inline constexpr std::int32_t EXPLORE_D2 = 650;
inline constexpr std::int32_t TRAVEL_TO_D3 = 700;
inline constexpr std::int32_t EXPLORE_D3 = 750;
inline constexpr std::int32_t TRAVEL_TO_D4 = 800;
inline constexpr std::int32_t EXPLORE_D4 = 850;
inline constexpr std::int32_t TRAVEL_TO_D5 = 900;
inline constexpr std::int32_t EXPLORE_D5 = 950;
inline constexpr std::int32_t TRAVEL_TO_D6 = 1000;
inline constexpr std::int32_t EXPLORE_D6 = 1050;
inline constexpr std::int32_t TRAVEL_TO_D7 = 1100;
inline constexpr std::int32_t EXPLORE_D7 = 1150;
inline constexpr std::int32_t TRAVEL_TO_D8 = 1200;
inline constexpr std::int32_t EXPLORE_D8 = 1250;
inline constexpr std::int32_t TRAVEL_TO_D9 = 1300;
inline constexpr std::int32_t EXPLORE_D9 = 1350;
inline constexpr std::int32_t TRAVEL_TO_D10 = 1400;
inline constexpr std::int32_t EXPLORE_D10 = 1450;
inline constexpr std::int32_t TRAVEL_TO_D11 = 1500;
inline constexpr std::int32_t EXPLORE_D11 = 1550;

// Fills segments() with every segment, in order; calling it again starts afresh.
void CacheSegments();
// Every segment in ascending order, once CacheSegments has run.
const std::vector<std::int32_t>& segments();

}  // namespace brim::StorySegment
