#pragma once
// The facing of a character: the sign of its forward step along x.

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(Direction, int, LEFT = -1, RIGHT = 1)

}  // namespace brim
