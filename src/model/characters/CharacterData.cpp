/*
 * Keeps the shared character prototypes by id and carries the rules of a single character: its
 * stats, skills and status effects. Prototypes are added once and read as const; an instance takes
 * its values through CopyPrototypeValuesToInstance. The working values are derived from the base
 * ones, so ResetStatsToBase and RebuildSkillList have to run after base stats, flags or base
 * skills change.
 */
#include "model/characters/CharacterData.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

#include "core/ids/SkillId.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "model/characters/SkillFacts.h"

namespace brim {

namespace {

// Being transparent, together with std::equal_to<>, it lets find and contains take a string_view
// without building a std::string.
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view inText) const { return std::hash<std::string_view>{}(inText); }
};

using Collection = std::unordered_map<std::string, std::shared_ptr<const CharacterData>, Hash, std::equal_to<>>;

Collection& TheCollection() {
    static Collection collection;
    return collection;
}

// The result is a view into the caller's text and must not outlive it; text of nothing but spaces
// gives an empty view.
std::string_view Trim(std::string_view inText) {
    while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.front()))) inText.remove_prefix(1);
    while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.back()))) inText.remove_suffix(1);
    return inText;
}

}  // namespace

// References handed out by Get do not keep a prototype alive, so none should be held across this
// call.
void CharacterData::InitCharacterCollection() { TheCollection().clear(); }

// Ids are unique: a second character with the same id throws, and the first one stays.
void CharacterData::AddToCollection(std::shared_ptr<const CharacterData> inPrototype) {
    const std::string& id = inPrototype->id();
    auto [where, added] = TheCollection().emplace(id, std::move(inPrototype));
    if (!added) throw std::invalid_argument("A character with the id '" + id + "' already exists");
}

const CharacterData& CharacterData::Get(std::string_view inId) {
    auto found = TheCollection().find(inId);
    if (found == TheCollection().end())
        throw std::out_of_range("Tried to retrieve non-existant character '" + std::string(inId) + "'");
    return *found->second;
}

bool CharacterData::Exists(std::string_view inId) { return TheCollection().contains(inId); }

// Runs before the row's values are copied in; run afterwards, it would wipe the base stats just
// set.
void CharacterData::Init() {
    _stats = Stats();
    _baseStats = Stats();
}

void CharacterData::CopyPrototypeValuesToInstance(CharacterData& inInstance) const {
    inInstance._species = _species;
    inInstance._baseFaction = _baseFaction;
    inInstance._baseStats.CopyFrom(_baseStats);
    // Flags are joined, not replaced, so what the instance already had stays: 01 with the row's 10
    // gives 11.
    inInstance.flags = inInstance.flags | flags;
    // A row without skills leaves the instance's own list as it is.
    if (!baseSkills.empty()) inInstance.baseSkills = baseSkills;
}

void CharacterData::AppendSkill(const SkillFacts& inSkill) {
    // Only the address is kept, so the facts must outlive the character.
    _skills.push_back(&inSkill);
    if (!inSkill.isStatic) _nonStaticSkills.push_back(&inSkill);
}

// Starts from empty lists, so repeated calls add no duplicates. A character with CANT_DEFEND and
// two base skills ends up with three: strike, then the two in their order.
void CharacterData::RebuildSkillList(const CharacterFileView*) {
    _skills.clear();
    _nonStaticSkills.clear();
    if (!FlagIsSet(CharacterFlags::CANT_STRIKE)) AppendSkill(SkillFacts::Get(SkillId::STRIKE));
    if (!FlagIsSet(CharacterFlags::CANT_DEFEND)) AppendSkill(SkillFacts::Get(SkillId::DEFEND));
    for (const SkillFacts* skill : baseSkills) AppendSkill(*skill);
}

std::string CharacterData::name() const {
    const Locale& texts = RuleServices::Current().Texts();
    if (isDinnerBoy) return texts.Get("DINNER_BOY");
    // The id goes in unchanged, so dark_lady looks up CHARACTER_dark_lady_NAME.
    return texts.Get("CHARACTER_" + _id + "_NAME");
}

void CharacterData::SetSkinColor(const Rgba& inColor) { _skinColor = ColorToHex(inColor); }

Rgba CharacterData::GetSkinColor() const {
    // This character's colour is fixed, whatever SetSkinColor stored.
    if (_id == "dark_lady") return HexToColor("d66265");
    return HexToColor(_skinColor);
}

void CharacterData::SetBaseSkills(const std::vector<std::string>& inSkillIds) {
    // Resolved into a list of its own first, so a bad id throws with baseSkills still untouched.
    std::vector<const SkillFacts*> resolved;
    resolved.reserve(inSkillIds.size());
    for (const std::string& cell : inSkillIds) {
        std::string_view id = Trim(cell);
        if (!SkillId::IsValid(id))
            throw std::invalid_argument(fmt::format("Could not parse skill id {} for character {}", cell, _id));
        resolved.push_back(&SkillFacts::Get(id));
    }
    baseSkills = std::move(resolved);
}

bool CharacterData::HasStatusEffect(StatusEffectType inType) const {
    for (const StatusEffect& effect : _statusEffects)
        if (effect.type() == inType) return true;
    return false;
}

// The pointer leads into the character's own list; do not keep it once effects are added or
// removed.
StatusEffect* CharacterData::GetStatusEffect(StatusEffectType inType) {
    for (StatusEffect& effect : _statusEffects)
        if (effect.type() == inType) return &effect;
    return nullptr;
}

void CharacterData::ApplyStatusEffect(StatusEffect inEffect) {
    StatusEffect* existing = inEffect.CombinesWithOwnType() ? GetStatusEffect(inEffect.type()) : nullptr;
    if (existing != nullptr) {
        existing->CombineWith(inEffect);
    } else {
        _statusEffects.push_back(std::move(inEffect));
        // Called on the stored effect, since inEffect has been moved from. An effect merged into
        // an existing one is not applied again.
        _statusEffects.back().ApplyToTarget(*this);
    }
    // Checks the whole list, so a harmless new effect on a sleeping character clears the cooldowns
    // too.
    if (HasImmobileStatusEffect()) ClearCooldowns();
}

bool CharacterData::HasImmobileStatusEffect() const {
    using enum StatusEffectType;
    return HasStatusEffect(SLEEP) || HasStatusEffect(STONE) || HasStatusEffect(STUNNED) || HasStatusEffect(FROZEN);
}

bool CharacterData::HasSkill(std::string_view inSkillId) const {
    // Searches the built list, so base skills count only after RebuildSkillList.
    for (const SkillFacts* skill : _skills)
        if (skill->id == inSkillId) return true;
    return false;
}

bool CharacterData::HasSkillTrait(SkillTrait inTrait) const {
    for (const SkillFacts* skill : _skills)
        if (HasTrait(skill->traits, inTrait)) return true;
    return false;
}

void CharacterData::ResetStatsToBase() {
    _stats.Reset();
    _stats.CopyFrom(_baseStats);
}

// All five facts are replaced together, so they always describe the same hit.
void CharacterData::UpdateMostRecentSourceOfDamage(std::string inSource, std::string inSkillId, bool inWasStatusProc,
                                                   bool inWasBackAttack, bool inWasFromReflect) {
    mostRecentSourceOfDamage = std::move(inSource);
    mostRecentSkillIdToCauseDamage = std::move(inSkillId);
    mostRecentSourceOfDamageWasStatusEffect = inWasStatusProc;
    mostRecentSourceOfDamageWasBackAttack = inWasBackAttack;
    mostRecentSourceOfDamageWasFromReflect = inWasFromReflect;
}

}  // namespace brim
