#pragma once
// The kinds a skill is sorted by: how it strikes, whom it aims at and what sort of status it brings,
// and the traits of its row (model/characters/SkillTraits.h).

#include <cstdint>

#include "base/EnumNames.h"
#include "model/characters/SkillTraits.h"

namespace brim {

// A flag set. A STATIC skill is passive: never chosen as a command, it acts through its stats or
// through the rules that ask for one of its traits.
BRIM_ENUM(SkillType, std::uint32_t, PHYSICAL = 1, MAGICAL = 2, STATIC = 4)

// VARIABLE takes the source's preferred number of targets; SPECIAL those on the first target's side
// of the screen.
BRIM_ENUM(SkillTarget, int, SINGLE = 0, VARIABLE = 1, ALL = 2, SPECIAL = 3)

BRIM_ENUM(StatusEffectCategory, int, POSITIVE = 0, NEGATIVE = 1, NONE = 2)

constexpr SkillType operator|(SkillType a, SkillType b) {
    return static_cast<SkillType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

}  // namespace brim
