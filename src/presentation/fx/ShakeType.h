#pragma once
// How a Shaker jitters: at random on both axes, or alternating left and right (or up and down).

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(ShakeType, int, RANDOM = 0, X_AXIS = 1, Y_AXIS = 2)

}  // namespace brim
