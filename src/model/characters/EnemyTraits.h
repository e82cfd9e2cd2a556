#pragma once
// The special cases an enemy type brings to the battle's and the trip's rules, one row a type that has
// any. The rules ask an enemy for a trait, never for its id.

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"

namespace brim {

class CharacterData;

// A flag set.
BRIM_ENUM(EnemyTrait, std::uint32_t, NONE = 0,
          YIELDS_NO_GOLD = 1 << 0,         // worth no gold when slain
          DENIES_PARTY_REVIVE = 1 << 1,    // leading the enemy team, the fallen party is offered no revive
          RESISTS_TRANSMUTATION = 1 << 2,  // never turns into ore
          FELLS_ITS_TEAM = 1 << 3,         // its fall takes its whole team down with it
          FIGHTS_AS_DARK_LADY = 1 << 4,    // chooses its commands by the dark lady's own script
          ENDS_THE_BOSS_RUSH = 1 << 5)     // the arena's boss rush ends with its fall, and the music with it

constexpr EnemyTrait operator|(EnemyTrait a, EnemyTrait b) {
    return static_cast<EnemyTrait>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// The traits of inCharacter's type, found by its id; none for a type without a row and for an adventurer.
EnemyTrait EnemyTraitsOf(const CharacterData& inCharacter);
bool HasEnemyTrait(const CharacterData& inCharacter, EnemyTrait inTrait);
// The same, for a type known by its id alone (the story hears of a fall by the enemy's id).
bool HasEnemyTrait(std::string_view inEnemyId, EnemyTrait inTrait);

// The type inCharacter rises as when it falls, in place of falling; empty for most.
std::string_view RisesAsOnFalling(const CharacterData& inCharacter);

// The skill inCharacter uses in the arena in place of inSkillId; empty where it uses that skill itself.
std::string_view ArenaSkillInPlaceOf(const CharacterData& inCharacter, std::string_view inSkillId);

}  // namespace brim
