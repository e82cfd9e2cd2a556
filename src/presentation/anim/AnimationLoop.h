#pragma once
// How a flip-book animation runs: once (NONE), looping forwards or backwards, back and forth (YOYO), or
// back and forth once. YOYO_ONCE is only ever an argument: the animator keeps it as YOYO with a flag.

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(AnimationLoop, int, NONE = 0, FORWARD = 1, BACKWARD = 2, YOYO = 3, YOYO_ONCE = 4)

}  // namespace brim
