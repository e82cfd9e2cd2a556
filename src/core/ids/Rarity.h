#pragma once
// How rare an item is, from common to mythic. Saves and data files store the number: never renumber.

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(Rarity, int, COMMON = 0, UNCOMMON = 1, RARE = 2, LEGENDARY = 3, MYTHIC = 4)

}  // namespace brim
