#pragma once
// The type of an item and the flags that give it special behaviour. Both are bit sets: an item has
// one type, and operations that filter by type take a mask. Data files name the members; saves never
// hold them.

#include <cstdint>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(ItemType, std::int32_t, NONE = 0, WEAPON = 1, SHIELD = 2, ARMOR = 4, ACCESSORY = 8, ORE = 16, GEM = 32,
          RESOURCE = 64, ALL = -1)

BRIM_ENUM(ItemFlags, std::int32_t, NONE = 0, RENDERS_ABOVE_HAND = 1, HAS_CAPE = 2, PREVENTS_BURN = 4,
          PREVENTS_STONE = 8, PREVENTS_BACK_ATK_BONUS = 16, PREVENTS_SLEEP = 32, CANT_BE_SOLD = 64,
          PREVENTS_SPEED_DOWN = 128, IS_UNIQUE = 256, EXISTS_TEMPORARILY = 512, PREVENTS_POISON = 1024,
          PREVENTS_DELIRIUM = 2048, PREVENTS_MP_DRAIN = 4096)

constexpr ItemType operator|(ItemType a, ItemType b) {
    return static_cast<ItemType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ItemType operator&(ItemType a, ItemType b) {
    return static_cast<ItemType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr ItemFlags operator|(ItemFlags a, ItemFlags b) {
    return static_cast<ItemFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ItemFlags operator&(ItemFlags a, ItemFlags b) {
    return static_cast<ItemFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr ItemFlags operator~(ItemFlags a) { return static_cast<ItemFlags>(~static_cast<std::int32_t>(a)); }

}  // namespace brim
