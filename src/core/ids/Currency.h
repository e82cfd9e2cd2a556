#pragma once
// The four currencies. Their names double as the loot ids of currencies in loot bundles and data files.

#include <string_view>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(Currency, int, GOLD = 0, ESSENCE = 1, CAPS = 2, BATTLE_CREDITS = 3)

inline constexpr std::string_view STR_CURRENCY_GOLD = "GOLD";
inline constexpr std::string_view STR_CURRENCY_ESSENCE = "ESSENCE";
inline constexpr std::string_view STR_CURRENCY_CAPS = "CAPS";
inline constexpr std::string_view STR_CURRENCY_BATTLE_CREDITS = "BATTLE_CREDITS";

}  // namespace brim
