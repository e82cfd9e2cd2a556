#pragma once
// The kinds of customisable pieces of a human sprite, and whom a piece is drawn for. Both are stored
// by number in the data file's readers and the save file's choices: never renumber.

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(CosmeticItemType, int, HAIR = 0, ACCESSORY = 1, EYES = 2, SKIN = 3)
BRIM_ENUM(Gender, int, MALE = 0, FEMALE = 1, UNISEX = 2)

}  // namespace brim
