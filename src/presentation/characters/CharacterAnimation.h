#pragma once
// The animations and still poses that the observer, the on-screen character and the skill animations ask
// of a character's sprite. An animation runs by itself (the idle swap, the two-step swing); a pose is a
// still picture that stays until the next request.

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(CharacterAnimation, int, NONE = 0, IDLE = 1, ATTACK = 2, DEFEND = 3, CAST = 4, EVADE = 5, DIE = 6, COOK = 7)
BRIM_ENUM(CharacterPose, int, IDLE_1 = 0, IDLE_2 = 1, ATTACK_1 = 2, ATTACK_2 = 3, DEFEND = 4, SYRINGE_1 = 5,
          SYRINGE_2 = 6)

}  // namespace brim
