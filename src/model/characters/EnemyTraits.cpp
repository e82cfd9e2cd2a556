/*
 * Looks up the special rules of an enemy type in a table fixed at compile time and keyed by enemy
 * id. The public functions go through RowOf, and a type without a row gets the neutral answer: no
 * traits, or an empty text.
 */
#include "model/characters/EnemyTraits.h"

#include <array>
#include <string_view>

#include "core/ids/EnemyId.h"
#include "core/ids/SkillId.h"
#include "model/characters/CharacterData.h"

namespace brim {

namespace {

struct EnemyTraitRow {
    std::string_view enemyId;
    EnemyTrait traits = EnemyTrait::NONE;
    std::string_view risesAs;  // an enemy id
    // In the arena the type uses arenaSkill where it would use arenaSkillInPlaceOf.
    std::string_view arenaSkillInPlaceOf;
    std::string_view arenaSkill;
};

// Fields a row does not name keep their defaults, so it states only what is special about its
// type.
constexpr std::array kRows = {
    EnemyTraitRow{EnemyId::GRILL, EnemyTrait::RESISTS_TRANSMUTATION},
    EnemyTraitRow{EnemyId::VACATION_LORD_LARGE, EnemyTrait::FELLS_ITS_TEAM},
    EnemyTraitRow{EnemyId::DARK_LADY_LARGE, EnemyTrait::FIGHTS_AS_DARK_LADY},
    EnemyTraitRow{.enemyId = EnemyId::LIGHT_LORD_LARGE,
                  .arenaSkillInPlaceOf = SkillId::MEDITATE,
                  .arenaSkill = SkillId::MEDITATE_2},
    EnemyTraitRow{.enemyId = EnemyId::DARKEST_LORD_LARGE,
                  .traits = EnemyTrait::DENIES_PARTY_REVIVE,
                  .risesAs = EnemyId::THE_DARKEST_ONE},
    EnemyTraitRow{EnemyId::THE_DARKEST_ONE,
                  EnemyTrait::DENIES_PARTY_REVIVE | EnemyTrait::YIELDS_NO_GOLD | EnemyTrait::ENDS_THE_BOSS_RUSH},
};

// The first match wins, so a second row for the same id would never be read; several traits of one
// type are joined with | in its one row.
const EnemyTraitRow* RowOf(std::string_view inEnemyId) {
    for (const EnemyTraitRow& row : kRows)
        if (inEnemyId == row.enemyId) return &row;
    return nullptr;
}

}  // namespace

EnemyTrait EnemyTraitsOf(const CharacterData& inCharacter) {
    const EnemyTraitRow* row = RowOf(inCharacter.id());
    return row ? row->traits : EnemyTrait::NONE;
}

bool HasEnemyTrait(const CharacterData& inCharacter, EnemyTrait inTrait) {
    return HasEnemyTrait(inCharacter.id(), inTrait);
}

// With several traits in inTrait, one shared bit is enough: asking for 1 | 2 is true for a row
// that has only 2. NONE is false for every type.
bool HasEnemyTrait(std::string_view inEnemyId, EnemyTrait inTrait) {
    const EnemyTraitRow* row = RowOf(inEnemyId);
    return row && (static_cast<std::uint32_t>(row->traits) & static_cast<std::uint32_t>(inTrait)) != 0;
}

std::string_view RisesAsOnFalling(const CharacterData& inCharacter) {
    const EnemyTraitRow* row = RowOf(inCharacter.id());
    return row ? row->risesAs : std::string_view{};
}

// Does not check that the fight is in the arena; that is up to the caller. LIGHT_LORD_LARGE asked
// about MEDITATE gives MEDITATE_2, and about another skill gives an empty text.
std::string_view ArenaSkillInPlaceOf(const CharacterData& inCharacter, std::string_view inSkillId) {
    const EnemyTraitRow* row = RowOf(inCharacter.id());
    return row && !row->arenaSkill.empty() && inSkillId == row->arenaSkillInPlaceOf ? row->arenaSkill
                                                                                    : std::string_view{};
}

}  // namespace brim
