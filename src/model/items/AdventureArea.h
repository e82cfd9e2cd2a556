#pragma once
// AdventureArea: the areas of the dungeons as bit flags. Items drop, and enemies spawn, in a set of
// areas; a trip's current area is always a single one.

#include <cstdint>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(AdventureArea, std::int32_t, NONE = 0, CAVERNS = 1, JAIL = 2, KITCHEN = 4, ARMORY = 8, THRONE_ROOM = 16,
          ARENA = 32, TAR_SWAMP = 64, RIVER = 128, VELDT = 256, JUNGLE = 512, MOUNTAIN = 1024, ALL_CASTLE = 31,
          ALL_PRIMAL = 1984)

constexpr AdventureArea operator|(AdventureArea a, AdventureArea b) {
    return static_cast<AdventureArea>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AdventureArea operator&(AdventureArea a, AdventureArea b) {
    return static_cast<AdventureArea>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// True when the two sets share an area.
constexpr bool SharesArea(AdventureArea a, AdventureArea b) { return (a & b) != AdventureArea::NONE; }

}  // namespace brim
