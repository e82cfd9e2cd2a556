#pragma once
// Where a dialogue is set; the dialogue box paints the speaker's portrait on the matching background,
// "char_portrait_bg_" and the name in lower case.

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(DialogueLocation, int, TAVERN = 0, TOWN = 1, CAVERNS = 2, THRONE_ROOM = 3, SPACE = 4, DARKNESS = 5,
          MOUNTAIN = 6, VELDT = 7, GAIA = 8)

}  // namespace brim
