#pragma once
// The kinds a skill is sorted by: how it strikes, whom it aims at and what sort of status it brings.

#include <cstdint>

#include "base/EnumNames.h"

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

// A flag set: the special cases a skill brings to the battle's rules and to the views that show them,
// set on the skill's own row. The battle asks the skill for a trait, never for its id.
BRIM_ENUM(SkillTrait, std::uint32_t, NONE = 0,
          BASIC = 1 << 0,                // one of the two commands every fighter has, not listed among its skills
          DEFENDS = 1 << 1,              // the command is a defence: nothing is aimed or resolved
          SURRENDERS = 1 << 2,           // the command gives up the battle: no results, no status turn
          PRIMARY_WEAPON_BLOW = 1 << 3,  // a blow of the primary weapon: its critical roll, one essence reaver
          WEAPON_BLOW = 1 << 4,          // a blow of the weapons in hand: the reaper and the essence reaver act
          BOTH_WEAPONS = 1 << 5,         // swings both weapons: always its wielder's strongest damage skill
          BREAKS_STONE = 1 << 6,         // against stone: no stone reduction and the stone-breaking factor
          HEALS_AT_MOST_HALF = 1 << 7,   // heals a target by at most half its max hp
          SERVES_MEAL = 1 << 8,          // serves the current meal, whose limits cap the hit
          REAPS = 1 << 9,                // leaves an unprotected target at 1 hp before the hit lands
          STEALS = 1 << 10,              // an attempt to steal from the target
          NEEDS_WEAPON = 1 << 11,        // usable only with a weapon equipped, whatever the mp
          CLEANSES = 1 << 12,            // a heal that also cures the target's statuses
          CATCHES_FISH = 1 << 13,        // fishes in the trip's waters
          PROTECTS_PARTY = 1 << 14,      // passive: evades hostile hits while a teammate lives; takes no reflection
          AVENGES = 1 << 15,             // passive: reflected damage doubles and strikes the attacker's team too
          SAVES_TEAMMATE = 1 << 16,      // passive: once a battle, keeps a falling teammate at 1 hp
          KEEPS_NO_MP = 1 << 17,         // passive: the holder has no mp: regains none, shows none
          DRAWBACK = 1 << 18)            // passive: a hindrance, shown with the hindrance's icon

constexpr SkillTrait operator|(SkillTrait a, SkillTrait b) {
    return static_cast<SkillTrait>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasTrait(SkillTrait inSet, SkillTrait inTrait) {
    return (static_cast<std::uint32_t>(inSet) & static_cast<std::uint32_t>(inTrait)) != 0;
}

}  // namespace brim
