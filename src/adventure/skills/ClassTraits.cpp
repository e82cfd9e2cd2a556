/*
 * Finds a character's class traits by comparing its id with a small fixed table, where an id
 * without a row has no traits. HasClassTrait tests that result as bits.
 */
#include "adventure/skills/ClassTraits.h"

#include <array>
#include <string_view>

#include "core/ids/CharId.h"
#include "model/characters/CharacterData.h"

namespace brim {

namespace {

struct ClassTraitRow {
    std::string_view classId;
    ClassTrait traits = ClassTrait::NONE;
};

constexpr std::array kRows = {
    ClassTraitRow{CharId::HUNTRESS, ClassTrait::CAPTURES_CREATURES},
    ClassTraitRow{CharId::CHEF, ClassTrait::COOKS_FOR_PARTY},
    ClassTraitRow{CharId::JANITOR, ClassTrait::MOPS_FLOORS},
};

}  // namespace

ClassTrait ClassTraitsOf(const CharacterData& inCharacter) {
    for (const ClassTraitRow& row : kRows)
        if (inCharacter.id() == row.classId) return row.traits;
    return ClassTrait::NONE;
}

bool HasClassTrait(const CharacterData& inCharacter, ClassTrait inTrait) {
    // One shared bit is enough, so a combined inTrait matches on any of its bits.
    return (static_cast<std::uint32_t>(ClassTraitsOf(inCharacter)) & static_cast<std::uint32_t>(inTrait)) != 0;
}

}  // namespace brim
