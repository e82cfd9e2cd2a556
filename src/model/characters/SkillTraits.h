#pragma once
// SkillTrait: the special cases a skill brings to the rules and to the views that show them, set on the
// skill's own row. The characters' facts of their skills carry them, so that a rule of any tier asks a
// character for a trait (CharacterData::HasSkillTrait) and never for a skill's id.

#include <cstdint>

#include "base/EnumNames.h"

namespace brim {

// A flag set: the special cases a skill brings to the battle's rules and to the views that show them,
// set on the skill's own row. The battle asks the skill for a trait, never for its id.
BRIM_ENUM(SkillTrait, std::uint64_t, NONE = 0,
          BASIC = 1 << 0,                   // one of the two commands every fighter has, not listed among its skills
          DEFENDS = 1 << 1,                 // the command is a defence: nothing is aimed or resolved
          SURRENDERS = 1 << 2,              // the command gives up the battle: no results, no status turn
          PRIMARY_WEAPON_BLOW = 1 << 3,     // a blow of the primary weapon: its critical roll, one essence reaver
          WEAPON_BLOW = 1 << 4,             // a blow of the weapons in hand: the reaper and the essence reaver act
          BOTH_WEAPONS = 1 << 5,            // swings both weapons: always its wielder's strongest damage skill
          BREAKS_STONE = 1 << 6,            // against stone: no stone reduction and the stone-breaking factor
          HEALS_AT_MOST_HALF = 1 << 7,      // heals a target by at most half its max hp
          SERVES_MEAL = 1 << 8,             // serves the current meal, whose limits cap the hit
          REAPS = 1 << 9,                   // leaves an unprotected target at 1 hp before the hit lands
          STEALS = 1 << 10,                 // an attempt to steal from the target
          NEEDS_WEAPON = 1 << 11,           // usable only with a weapon equipped, whatever the mp
          CLEANSES = 1 << 12,               // a heal that also cures the target's statuses
          CATCHES_FISH = 1 << 13,           // fishes in the trip's waters
          PROTECTS_PARTY = 1 << 14,         // passive: evades hostile hits while a teammate lives; takes no reflection
          AVENGES = 1 << 15,                // passive: reflected damage doubles and strikes the attacker's team too
          SAVES_TEAMMATE = 1 << 16,         // passive: once a battle, keeps a falling teammate at 1 hp
          KEEPS_NO_MP = 1 << 17,            // passive: the holder has no mp: regains none, shows none
          DRAWBACK = 1 << 18,               // passive: a hindrance, shown with the hindrance's icon
          RAISES_REDUCTION_CAP = 1 << 19,   // passive: the holder's damage reduction may reach 95 percent, not 90
          OPENS_EVERY_CHEST = 1 << 20,      // passive: the party opens all three chests of a treasure room
          BOOSTS_TAVERN_UPGRADE = 1 << 21,  // passive: a trip started with it lifts the magic clock and the gnomes
          KEEPS_JANITOR_AWAY = 1 << 22,     // passive: the janitor does not come to fight for his floors
          DRAWS_MORE_ESSENCE = 1 << 23,     // passive: a battle may hold two essence carriers, not one
          SHORTENS_COOLDOWNS = 1 << 24,     // passive: each living holder takes one turn off every cooldown
          TURNS_TRAPS_ASIDE = 1 << 25,      // passive: a trap path taken leads elsewhere, three times in four
          DIGS_MINE_SHAFTS = 1 << 26,       // passive: the paths may offer a mine shaft, three times in ten
          DOUBLES_WARP_JUMPS = 1 << 27,     // passive: a warp path jumps twice as many levels
          SHIELDS_FROM_PATH_STATUS = 1 << 28,  // passive: no status of a trap path takes hold on the holder
          TARGETS_ITSELF = 1 << 29,            // the command is aimed at its user alone, whatever was chosen
          TRANSMUTES = 1 << 30,                // turns a foe to gold: wasted once the battle's limit is reached
          FORETELLS_WARP = 0x80000000,         // the next paths are a warp: wasted once a warp is foretold
          MARKS = 0x100000000)                 // marks its target: wasted on one already marked

constexpr SkillTrait operator|(SkillTrait a, SkillTrait b) {
    return static_cast<SkillTrait>(static_cast<std::uint64_t>(a) | static_cast<std::uint64_t>(b));
}
constexpr bool HasTrait(SkillTrait inSet, SkillTrait inTrait) {
    return (static_cast<std::uint64_t>(inSet) & static_cast<std::uint64_t>(inTrait)) != 0;
}

}  // namespace brim
