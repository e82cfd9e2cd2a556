#pragma once
// The dungeons a trip can go to. Saves store them by number: never renumber.

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(DungeonId, int, CASTLE = 0, ARENA = 1, PRIMAL = 2)

}  // namespace brim
