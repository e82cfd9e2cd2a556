/*
 * Keeps the catalogue of pets and works out an owned pet's level, bonus and texts. CreatePets
 * fills the catalogue, GetCopy makes an owned pet from an entry, and a loaded pet gets its stat
 * and boost back by looking up its id there. The catalogue must therefore exist before any pet is
 * copied or loaded. Experience is the source of truth: CalculateLevelAndStatBoost derives both the
 * level and the bonus from it.
 */
#include "model/pets/PetData.h"

#include <algorithm>
#include <stdexcept>

#include "base/Saturating.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "model/catalogue/RowInstance.h"
#include "model/characters/DataRow.h"

namespace brim {

namespace {

struct PetRow {
    std::string_view id;
    std::string_view targetStat;
    float boostPerLevel;
    bool legacy;
};

constexpr std::array<PetRow, 13> kPetRows = {{
    {.id = "FERRET", .targetStat = "mp", .boostPerLevel = 5, .legacy = true},
    {.id = "TURTLE", .targetStat = "hp", .boostPerLevel = 5, .legacy = true},
    {.id = "SHARK", .targetStat = "atk", .boostPerLevel = 5, .legacy = true},
    {.id = "WHALE", .targetStat = "hp_boost", .boostPerLevel = 1, .legacy = false},
    {.id = "PLATYPUS", .targetStat = "status_resist", .boostPerLevel = 1, .legacy = false},
    {.id = "CHAMELEON", .targetStat = "evade", .boostPerLevel = 1, .legacy = false},
    {.id = "HEDGEHOG", .targetStat = "dmg_reflection", .boostPerLevel = 1, .legacy = false},
    {.id = "MOSQUITO", .targetStat = "phys_boost", .boostPerLevel = 1, .legacy = false},
    {.id = "PUG", .targetStat = "gold_find", .boostPerLevel = 2, .legacy = false},
    {.id = "ROCK", .targetStat = "dmg_reduction", .boostPerLevel = 1, .legacy = false},
    {.id = "CAT", .targetStat = "item_find", .boostPerLevel = 1, .legacy = false},
    {.id = "FAIRY", .targetStat = "essence_find", .boostPerLevel = 1, .legacy = false},
    {.id = "ANGEL", .targetStat = "magic_boost", .boostPerLevel = 1, .legacy = false},
}};

std::vector<PetData>& Catalogue() {
    static std::vector<PetData> catalogue;
    return catalogue;
}

}  // namespace

// Clearing first keeps a repeated call from adding every pet twice.
void PetData::CreatePets() {
    Catalogue().clear();
    for (const PetRow& row : kPetRows) {
        CreatePet(std::string(row.id), std::string(row.targetStat), row.boostPerLevel);
        // CreatePet doesn't take the legacy flag, so it is set on the entry just appended; nothing
        // may be added in between.
        Catalogue().back()._isLegacyPet = row.legacy;
    }
}

// Appending can move the whole vector, so references from GetPet don't survive this call. Ids
// aren't checked for duplicates, and GetPet would find only the first.
void PetData::CreatePet(std::string inId, std::string inStatId, float inBoostPerLevel) {
    PetData& pet = Catalogue().emplace_back();
    pet.SetId(std::move(inId));
    pet.SetBaseValues(std::move(inStatId), inBoostPerLevel);
}

const std::vector<PetData>& PetData::pets() { return Catalogue(); }

const PetData& PetData::GetPet(std::string_view inId) {
    for (const PetData& pet : Catalogue())
        if (pet._id == inId) return pet;
    throw std::out_of_range("Tried to retrieve non-existant pet '" + std::string(inId) + "'");
}

PetData PetData::GetCopy() const {
    PetData copy = NewInstanceOf<PetData>(*this);
    copy._level = 1;
    copy._xp = 0;
    copy.CalculateLevelAndStatBoost();
    return copy;
}

// Copies just the values that Persist leaves out. The id, level and experience belong to the
// instance and stay untouched, and the bonus is recomputed instead of copied.
void PetData::CopyPrototypeValuesToInstance(PetData& inInstance) const {
    inInstance._targetStat = _targetStat;
    inInstance._boostPerLevel = _boostPerLevel;
    inInstance._isLegacyPet = _isLegacyPet;
}

void PetData::ExpandFromPrototype() { RefillFromRow(*this, GetPet(_id)); }

// The order matters: the bonus needs the target stat and boost, which aren't saved and come back
// only with the expansion. An id that the catalogue lacks makes GetPet throw here.
void PetData::OnDeserialized() {
    ExpandFromPrototype();
    CalculateLevelAndStatBoost();
}

// Searches from the highest requirement down and stops at the first one met. With 600 experience,
// 1000 fails and 500 at index 3 passes, giving level 4; a FERRET then gets 5 * 4 = 20 mp. The loop
// ends at index 1 because level 1 is the fallback, which also keeps the unsigned index from
// wrapping below zero.
void PetData::CalculateLevelAndStatBoost() {
    _level = 1;
    for (std::size_t j = levelRequirements.size() - 1; j >= 1; --j) {
        if (_xp >= BigInteger(levelRequirements[j])) {
            _level = static_cast<std::int32_t>(j) + 1;
            break;
        }
    }
    float bonus = _boostPerLevel * static_cast<float>(_level);
    _stats.Set(_targetStat, SaturatingCast<std::int64_t>(bonus));
}

std::string PetData::GetNextLevelInfo() const {
    const Locale& texts = RuleServices::Current().Texts();
    // Must come before the lookup below, as index 8 would lie past the end of the table.
    if (_level >= maxLevel()) return texts.Get("MAX_PET_LEVEL");
    // Index 0 belongs to level 1, so the current level is the index of the next level's
    // requirement. At level 4 with 600 experience that is 1000 - 600 = 400. The level must already
    // match the experience.
    BigInteger remaining = BigInteger(levelRequirements[static_cast<std::size_t>(_level)]) - _xp;
    std::int64_t battles = std::min<std::int64_t>(remaining.ToInt64Saturated(), 2147483647);
    return texts.GetPlural("X_BATTLES_TIL_NEXT_LEVEL", battles, {std::to_string(battles)});
}

// Describes the gain of a single level, so the text is the same at every level.
std::string PetData::GetDescription() const {
    return RuleServices::Current().Texts().Get(onlyAppliesToParty() ? "STAT_PET_DESC_PARTY" : "STAT_PET_DESC",
                                               {Stats::PrintSingleStatToString(_targetStat, _boostPerLevel)});
}

// Reads the computed bonus, so it is current only after CalculateLevelAndStatBoost.
std::string PetData::GetBonusDescription() const { return _stats.ToStringFormatted(false, false, false); }

std::string PetData::name() const { return RuleServices::Current().Texts().Get(_id + "_NAME"); }

SpriteRef PetData::GetBaseSprite() const { return {"adventure", "pet_" + LowerText(_id) + "_1"}; }

void PetData::SetBaseValues(std::string inStatId, float inBoostPerLevel) {
    _targetStat = std::move(inStatId);
    _boostPerLevel = inBoostPerLevel;
}

}  // namespace brim
