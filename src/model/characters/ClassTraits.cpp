/*
 * Answers questions about a class's special rules and its hire from one constant table, searched
 * by class id. The lookups go through RowOf and supply their own answer for a class without a row:
 * no traits, the default sound or an empty weapon id. Overloads that take a character use its id,
 * so both forms agree.
 */
#include "model/characters/ClassTraits.h"

#include <array>
#include <string_view>

#include "core/ids/CharId.h"
#include "core/ids/ItemId.h"
#include "model/characters/CharacterData.h"

namespace brim {

namespace {

constexpr std::string_view kDefaultHireSound = "cash";

struct ClassTraitRow {
    std::string_view classId;
    ClassTrait traits = ClassTrait::NONE;
    std::string_view hireSound = kDefaultHireSound;
    std::string_view hireWeapon;  // an item id
};

// Fields a row leaves out keep the defaults of ClassTraitRow; an empty hireWeapon reads as no
// weapon.
constexpr std::array kRows = {
    ClassTraitRow{CharId::HUNTRESS, ClassTrait::CAPTURES_CREATURES},
    ClassTraitRow{.classId = CharId::CHEF,
                  .traits = ClassTrait::COOKS_FOR_PARTY | ClassTrait::HAS_NO_MANA,
                  .hireWeapon = ItemId::IRON_SKILLET},
    ClassTraitRow{CharId::JANITOR, ClassTrait::MOPS_FLOORS},
    ClassTraitRow{.classId = CharId::NECTAR_JUNKIE, .traits = ClassTrait::HANDS_FULL, .hireSound = "burp"},
    ClassTraitRow{CharId::DUAL_WIELD, ClassTrait::HANDS_FULL | ClassTrait::HAS_NO_MANA | ClassTrait::SHARPENS_FOR_MANA},
    ClassTraitRow{
        .classId = CharId::DARK_LORD, .traits = ClassTrait::GIVES_SWORD_AWAY, .hireWeapon = ItemId::APHOTIC_BLADE},
};

const ClassTraitRow* RowOf(std::string_view inClassId) {
    for (const ClassTraitRow& row : kRows)
        if (inClassId == row.classId) return &row;
    return nullptr;
}

}  // namespace

ClassTrait ClassTraitsOf(const CharacterData& inCharacter) {
    const ClassTraitRow* row = RowOf(inCharacter.id());
    return row ? row->traits : ClassTrait::NONE;
}

bool HasClassTrait(const CharacterData& inCharacter, ClassTrait inTrait) {
    return HasClassTrait(inCharacter.id(), inTrait);
}

bool HasClassTrait(std::string_view inClassId, ClassTrait inTrait) {
    const ClassTraitRow* row = RowOf(inClassId);
    // One shared bit is enough, unlike CharacterData::FlagIsSet, which wants all of them. CHEF has
    // 2 | 32 = 34, so asking for HAS_NO_MANA gives 34 & 32 = 32, which is true; asking for NONE
    // gives false.
    return row && (static_cast<std::uint32_t>(row->traits) & static_cast<std::uint32_t>(inTrait)) != 0;
}

std::string_view HireSoundOf(const CharacterData& inCharacter) {
    const ClassTraitRow* row = RowOf(inCharacter.id());
    return row ? row->hireSound : kDefaultHireSound;
}

std::string_view HireWeaponOf(const CharacterData& inCharacter) { return HireWeaponOf(inCharacter.id()); }

std::string_view HireWeaponOf(std::string_view inClassId) {
    const ClassTraitRow* row = RowOf(inClassId);
    return row ? row->hireWeapon : std::string_view{};
}

bool KeepsHireWeapon(const CharacterData& inCharacter, bool inSwordGivenAway) {
    return KeepsHireWeapon(inCharacter.id(), inSwordGivenAway);
}

bool KeepsHireWeapon(std::string_view inClassId, bool inSwordGivenAway) {
    if (HireWeaponOf(inClassId).empty()) return false;
    // Once the sword is given away DARK_LORD fails here, while CHEF, lacking that trait, keeps its
    // weapon whatever the flag says.
    return !inSwordGivenAway || !HasClassTrait(inClassId, ClassTrait::GIVES_SWORD_AWAY);
}

}  // namespace brim
