#pragma once
// What the item browser is opened to do. The names double as the texts of the browser's title, of the
// panel's action button and of the blacksmith's quick-select labels, and as the quick-select request.

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(ItemMenuOperationMode, int, EQUIP = 0, BUY = 1, SELL = 2, ENCHANT = 3, SLOT_GEMS = 4, VIEW = 5, LEVEL_UP = 6,
          CRAFT = 7, PLATE = 8, DISMANTLE = 9)

}  // namespace brim
