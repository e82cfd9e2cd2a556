#pragma once
// CharacterFlags: the traits of a combatant that the battle rules and the sprites test for.

#include <cstdint>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(CharacterFlags, std::uint32_t, NONE = 0, IMMOBILE = 1, DEATH_OPTIONAL = 2, MINABLE = 4, IN_GROUND = 8,
          CANT_STRIKE = 16, BLUNT_DMG = 32, CANT_DEFEND = 64)

constexpr CharacterFlags operator|(CharacterFlags a, CharacterFlags b) {
    return static_cast<CharacterFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr CharacterFlags operator&(CharacterFlags a, CharacterFlags b) {
    return static_cast<CharacterFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr CharacterFlags operator~(CharacterFlags a) {
    return static_cast<CharacterFlags>(~static_cast<std::uint32_t>(a));
}

}  // namespace brim
