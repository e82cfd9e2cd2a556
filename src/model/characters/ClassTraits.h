#pragma once
// The special cases an adventurer class brings to the battle's rules beyond its skills, and what the
// views show differently for it, one row a class that has any. The battle and the views ask a character
// for a trait, never for its class's id.

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"

namespace brim {

class CharacterData;

// A flag set.
BRIM_ENUM(ClassTrait, std::uint32_t, NONE = 0,
          CAPTURES_CREATURES = 1 << 0,  // hits creatures harder for each one captured, and captures the fallen
          COOKS_FOR_PARTY = 1 << 1,     // cooks the party's next meal in place of its turn, and keeps no mp:
                                        // the views show the ingredients in its mp's place and its menu
          MOPS_FLOORS = 1 << 2,         // fights for its floors: counted as mopped, a prize of its own, no loot,
                                        // and the battle waits out its mop time
          HANDS_FULL = 1 << 3,          // fights with its hands full: it may not defend
          GIVES_SWORD_AWAY = 1 << 4,    // the story has it give its sword away: hired after that, it comes
                                        // without the weapon of its hire
          HAS_NO_MANA = 1 << 5,         // has no mana to raise: its class relic's bonus names none
          SHARPENS_FOR_MANA = 1 << 6)   // its mastery's mana boosts raise its attack instead

constexpr ClassTrait operator|(ClassTrait a, ClassTrait b) {
    return static_cast<ClassTrait>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// The traits of inCharacter's class, found by its id, on whichever side it fights; none for a class
// without a row and for an enemy type, whose ids are no class's.
ClassTrait ClassTraitsOf(const CharacterData& inCharacter);
bool HasClassTrait(const CharacterData& inCharacter, ClassTrait inTrait);
// The same, for a class known by its id alone (the save file's record of the class).
bool HasClassTrait(std::string_view inClassId, ClassTrait inTrait);

// The sound of a hire of inCharacter's class in the tavern: "cash", or the class's own.
std::string_view HireSoundOf(const CharacterData& inCharacter);

// The weapon a hire of inCharacter's class is handed and holds in its first slot; none for most classes.
std::string_view HireWeaponOf(const CharacterData& inCharacter);
std::string_view HireWeaponOf(std::string_view inClassId);
// Whether inCharacter holds its hire weapon, which the player may not change: it has one and, when its class
// gives its sword away, has not yet given it (inSwordGivenAway, the file's record).
bool KeepsHireWeapon(const CharacterData& inCharacter, bool inSwordGivenAway);
bool KeepsHireWeapon(std::string_view inClassId, bool inSwordGivenAway);

}  // namespace brim
