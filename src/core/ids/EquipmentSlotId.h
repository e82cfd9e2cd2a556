#pragma once
// The named equipment slots; each id is its own name.

#include <string_view>

namespace brim::EquipmentSlotId {

inline constexpr std::string_view WEAPON_1 = "WEAPON_1";
inline constexpr std::string_view WEAPON_2 = "WEAPON_2";
inline constexpr std::string_view SHIELD_1 = "SHIELD_1";
inline constexpr std::string_view ARMOR_1 = "ARMOR_1";

}  // namespace brim::EquipmentSlotId
