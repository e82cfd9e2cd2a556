/*
 * Builds the player classes from JSON rows and gives a party member its slot, look and hiring
 * operations. ReadRow turns a row into a prototype; the finished set is registered with
 * CharacterData and then becomes the static catalogue behind the class lookups. GetPlayerCopy
 * makes a member from a prototype, and CopyPrototypeValuesToInstance writes the class's look and
 * hiring rules onto an existing character. The equipment methods find a slot by its id and store
 * item ids, not items. Until a load has succeeded the catalogue is empty and GetPlayerData throws
 * for any id.
 */
#include "model/characters/PlayerCharacterData.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "base/Trace.h"
#include "core/ids/ItemId.h"
#include "core/util/Chance.h"
#include "core/util/DataFiles.h"
#include "model/catalogue/RowInstance.h"
#include "model/characters/ClassData.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/DataRow.h"
#include "model/characters/SkillFacts.h"
#include "model/characters/SkinColor.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/items/Item.h"
#include "progression/purchases/Purchasable.h"

namespace brim {

namespace {

// byId points into the objects that list owns, so an entry is good only while its shared pointer
// stays in list. Moving the struct is fine: the characters themselves stay where they are on the
// heap.
struct Catalogue {
    std::vector<std::shared_ptr<const PlayerCharacterData>> list;
    std::unordered_map<std::string, const PlayerCharacterData*> byId;
};

Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

// Only the exact text "yes" counts: "Yes", a JSON true, a number and null are false, with no error
// raised.
bool IsYes(const DataRow& inRow, std::string_view inKey) {
    const nlohmann::json& cell = inRow.Value(inKey);
    return cell.is_string() && cell.get<std::string>() == "yes";
}

// One slot a letter, numbered per type in order of appearance: "wwai" gives WEAPON_1, WEAPON_2,
// ARMOR_1 and ACCESSORY_1.
std::vector<EquipmentSlot> ParseSlots(const std::string& inLetters) {
    std::vector<EquipmentSlot> slots;
    std::map<ItemType, std::int32_t> counts;
    // Upper and lower case are the same here, but a space or comma between letters ends in the
    // default branch and throws; an empty text gives no slots.
    for (char letter : UpperText(inLetters)) {
        ItemType type = ItemType::NONE;
        switch (letter) {
            case 'W':
                type = ItemType::WEAPON;
                break;
            case 'S':
                type = ItemType::SHIELD;
                break;
            case 'A':
                type = ItemType::ARMOR;
                break;
            case 'I':
                type = ItemType::ACCESSORY;
                break;
            default:
                throw std::invalid_argument(std::string("Tried to parse an equippable slot type that doesn't exist: ") +
                                            letter);
        }
        slots.emplace_back(type, ++counts[type]);
    }
    return slots;
}

std::shared_ptr<PlayerCharacterData> ReadRow(const DataRow& inRow) {
    auto character = std::make_shared<PlayerCharacterData>();
    character->Init();
    character->SetId(inRow.String("id"));
    character->SetSpecies(Species::HUMAN);
    character->SetBaseFaction(Faction::PLAYER);

    inRow.Read("base_stats",
               [&] { Stats::ParseArrayIntoStatObject(inRow.StringArray("base_stats"), character->baseStats()); });
    Gender gender = inRow.Read("gender", [&] { return EnumFromNameOrThrow<Gender>(inRow.String("gender"), "gender"); });
    character->SetBaseAppearance(gender, inRow.Int32("body"), inRow.Int32("head"), inRow.Int32("mouth"),
                                 inRow.Int32("hands"), inRow.Int32("hair"), inRow.Int32("outfit"),
                                 inRow.Int32("accessory"), inRow.Int32("eyes"));
    character->SetHireInfo(inRow.Unsigned("hire_cost"), IsYes(inRow, "can_hire_in_tavern"),
                           IsYes(inRow, "can_only_hire_one_per_party"));
    character->SetSkinColor(SkinColor::WHITE);
    character->equipmentSlots() =
        inRow.Read("equippable_slots", [&] { return ParseSlots(inRow.String("equippable_slots")); });

    character->purchasePrerequisites = inRow.StringArray("purchase_prereqs");
    // An unknown prerequisite is only logged and stays in the list, so the class still loads and
    // GetClassThatRequiresNectar can still match it. Empty entries get no warning.
    for (const std::string& id : character->purchasePrerequisites)
        if (!id.empty() && !Purchasable::PurchasableExists(id))
            Trace::Format("WARNING: Character class {} requires purchasable id {} which does not exist",
                          character->id(), id);

    inRow.Read("skills", [&] {
        std::string cell = inRow.String("skills");
        if (!cell.empty()) character->SetBaseSkills(SplitText(cell, ','));
    });
    if (HasClassTrait(*character, ClassTrait::HANDS_FULL)) character->SetFlags(CharacterFlags::CANT_DEFEND);
    return character;
}

}  // namespace

void PlayerCharacterData::LoadFromJson(const DataFiles& inFiles, std::string_view inPath) {
    LoadFromJsonText(inFiles.Read(inPath), inPath);
}

void PlayerCharacterData::LoadFromJsonText(std::string_view inJsonText, std::string_view inFileName) {
    // With no callback and exceptions turned off, bad JSON comes back as a discarded value, which
    // lets the error below name the file.
    nlohmann::json file = nlohmann::json::parse(inJsonText, nullptr, false);
    if (file.is_discarded()) throw std::invalid_argument(std::string(inFileName) + ": not valid JSON");
    LoadFromJsonValue(file, inFileName);
}

// Rows gather in a local catalogue first, so a row that throws leaves the shared data unchanged.
// An id must be new both within this file and in the character collection.
void PlayerCharacterData::LoadFromJsonValue(const nlohmann::json& inFile, std::string_view inFileName) {
    const nlohmann::json& rows = DataFileRows(inFile, inFileName, "player_characters");
    Catalogue loaded;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        DataRow row(rows[i], inFileName, i);
        if (row.Has("id") && row.Value("id").is_string()) row.SetRowName(row.String("id"));
        std::shared_ptr<PlayerCharacterData> character = ReadRow(row);
        if (loaded.byId.contains(character->id()) || CharacterData::Exists(character->id()))
            row.Fail("id", "the id '" + character->id() + "' is already taken");
        // The raw pointer has to be taken first: the move on the next line leaves character null.
        loaded.byId.emplace(character->id(), character.get());
        loaded.list.push_back(std::move(character));
    }
    for (const auto& character : loaded.list) CharacterData::AddToCollection(character);
    // Replaces the old catalogue whole. A reference from an earlier GetPlayerData call lasts only
    // as long as something else still shares that prototype.
    TheCatalogue() = std::move(loaded);
}

const std::vector<std::shared_ptr<const PlayerCharacterData>>& PlayerCharacterData::playerCollection() {
    return TheCatalogue().list;
}

const PlayerCharacterData& PlayerCharacterData::GetPlayerData(std::string_view inId) {
    auto found = TheCatalogue().byId.find(std::string(inId));
    if (found == TheCatalogue().byId.end())
        throw std::out_of_range("Tried to retrieve non-existant class '" + std::string(inId) + "'");
    return *found->second;
}

bool PlayerCharacterData::IsClass(std::string_view inId) { return TheCatalogue().byId.contains(std::string(inId)); }

const PlayerCharacterData& PlayerCharacterData::GetClassThatRequiresNectar(std::string_view inNectarId) {
    for (const auto& character : TheCatalogue().list) {
        const auto& prerequisites = character->purchasePrerequisites;
        if (std::find(prerequisites.begin(), prerequisites.end(), inNectarId) != prerequisites.end()) return *character;
    }
    throw std::out_of_range("no class available to hire for nectar: " + std::string(inNectarId));
}

PlayerCharacterData::PlayerCharacterData() {
    SetSpecies(Species::HUMAN);
    SetBaseFaction(Faction::PLAYER);
    SetCurFaction(Faction::PLAYER);
}

void PlayerCharacterData::Init() {
    CharacterData::Init();
    // A loaded party member keeps its saved slots.
}

std::shared_ptr<CharacterData> PlayerCharacterData::GetCopy() const { return GetPlayerCopy(); }

std::shared_ptr<PlayerCharacterData> PlayerCharacterData::GetPlayerCopy() const {
    // The loop below appends, so it relies on the new instance starting with no slots.
    auto copy = NewSharedInstanceOf<PlayerCharacterData>(*this);
    copy->SetSkinColorHex(skinColorHex());
    copy->isDinnerBoy = isDinnerBoy;
    // The slots come across empty: what the source wears stays with it.
    for (const EquipmentSlot& slot : _equipmentSlots)
        copy->_equipmentSlots.emplace_back(slot.itemType(), slot.slotNumber());
    return copy;
}

// The id must be set beforehand, since it is the key to the prototype in the character collection.
void PlayerCharacterData::ExpandFromPrototype() { RefillFromRow(*this, CharacterData::Get(id())); }

void PlayerCharacterData::CopyPrototypeValuesToInstance(CharacterData& inInstance) const {
    CharacterData::CopyPrototypeValuesToInstance(inInstance);
    // Another kind of character keeps just the base values copied above, without an error. This
    // override does not write the slots, so it leaves a member's equipment alone.
    auto* instance = dynamic_cast<PlayerCharacterData*>(&inInstance);
    if (instance == nullptr) return;
    instance->SetBaseAppearance(gender, body, head, mouth, hands, hair, outfit, accessory, eyes);
    instance->SetHireInfo(hireCost, canBeHiredInTavern, canOnlyHireOnePerParty);
}

// Returns null for an unknown id. The pointer goes into the slot vector, so it must not be kept
// across a change to that list, which equipmentSlots() lets callers make.
EquipmentSlot* PlayerCharacterData::GetEquipmentSlot(std::string_view inId) {
    for (EquipmentSlot& slot : _equipmentSlots)
        if (slot.id() == inId) return &slot;
    return nullptr;
}

const EquipmentSlot* PlayerCharacterData::GetEquipmentSlot(std::string_view inId) const {
    for (const EquipmentSlot& slot : _equipmentSlots)
        if (slot.id() == inId) return &slot;
    return nullptr;
}

void PlayerCharacterData::EquipSlot(std::string_view inSlotId, std::string inEquipmentId) {
    EquipmentSlot* slot = GetEquipmentSlot(inSlotId);
    if (slot == nullptr)
        throw std::invalid_argument("Cannot equip: " + name() + " does not have slot '" + std::string(inSlotId) + "'");
    slot->SetEquipment(std::move(inEquipmentId));
}

void PlayerCharacterData::UnequipSlot(std::string_view inSlotId) {
    EquipmentSlot* slot = GetEquipmentSlot(inSlotId);
    if (slot == nullptr)
        throw std::invalid_argument("Cannot unequip: " + name() + " does not have slot '" + std::string(inSlotId) +
                                    "'");
    slot->RemoveEquipment();
}

const std::string& PlayerCharacterData::GetEquipmentIdInSlot(std::string_view inSlotId) const {
    const EquipmentSlot* slot = GetEquipmentSlot(inSlotId);
    if (slot == nullptr)
        throw std::invalid_argument("Cannot get equipment id: " + name() + " does not have slot '" +
                                    std::string(inSlotId) + "'");
    return slot->equipmentId();
}

bool PlayerCharacterData::SlotIsEquipped(std::string_view inSlotName) const {
    const EquipmentSlot* slot = GetEquipmentSlot(inSlotName);
    return slot != nullptr && !slot->IsEmpty();
}

// Compares the whole id, so a variant of the item does not match here although
// NumItemOrVariantEquipped would count it. If two slots hold the same id, the earlier one is
// returned.
const EquipmentSlot* PlayerCharacterData::GetSlotWithItemEquipped(std::string_view inId) const {
    for (const EquipmentSlot& slot : _equipmentSlots)
        if (slot.equipmentId() == inId) return &slot;
    return nullptr;
}

std::vector<ClassEquipmentPreference> PlayerCharacterData::GetEquipmentPreferenceList() const {
    std::vector<ClassEquipmentPreference> preferences;
    for (const EquipmentSlot& slot : _equipmentSlots) {
        if (slot.IsEmpty()) continue;
        // Only the first gem goes into the preference. HasGemSlots is asked first because front()
        // on an empty list is undefined.
        preferences.push_back({.slotId = slot.id(),
                               .equipmentId = slot.equipmentId(),
                               .gemId = slot.HasGemSlots() ? slot.gemIds().front() : std::string()});
    }
    return preferences;
}

// A slot's item counts once, whether it matches by full or base id, and each gem equal to inId
// adds another. Two slots holding different variants of one base id give 2 for that base id, while
// the full id of one variant gives 1. Gems are compared by full id alone.
std::int32_t PlayerCharacterData::NumItemOrVariantEquipped(std::string_view inId) const {
    std::int32_t count = 0;
    for (const EquipmentSlot& slot : _equipmentSlots) {
        if (slot.IsEmpty()) continue;
        if (slot.equipmentId() == inId || ItemId::ExtractBaseId(slot.equipmentId()) == inId) ++count;
        for (const std::string& gem : slot.gemIds())
            if (gem == inId) ++count;
    }
    return count;
}

// Counts slots whether filled or not, so the answer rests on the class's layout: "wai" has one
// accessory slot and gives false, "waii" has two and gives true.
bool PlayerCharacterData::CanEquipTwoAccessories() const {
    return std::count_if(_equipmentSlots.begin(), _equipmentSlots.end(),
                         [](const EquipmentSlot& inSlot) { return inSlot.itemType() == ItemType::ACCESSORY; }) > 1;
}

std::int32_t PlayerCharacterData::GetNumWeaponsEquipped() const {
    return static_cast<std::int32_t>(std::count_if(
        _equipmentSlots.begin(), _equipmentSlots.end(),
        [](const EquipmentSlot& inSlot) { return inSlot.itemType() == ItemType::WEAPON && !inSlot.IsEmpty(); }));
}

// Slots are filled in order and each draws on its own, so two accessory slots can get the same
// item. If a later slot has no items to draw from, the throw leaves isArenaNpc set and the earlier
// slots filled.
void PlayerCharacterData::EquipForArenaChallenge(const ArenaEquipment& inAllowed) {
    isArenaNpc = true;
    for (EquipmentSlot& slot : _equipmentSlots) {
        // Stays null for a slot type outside the four, which is then refused just like an empty
        // list, since a random pick needs at least one element.
        const std::vector<std::string>* allowed = nullptr;
        switch (slot.itemType()) {
            case ItemType::WEAPON:
                allowed = &inAllowed.weapons;
                break;
            case ItemType::SHIELD:
                allowed = &inAllowed.shields;
                break;
            case ItemType::ARMOR:
                allowed = &inAllowed.armors;
                break;
            case ItemType::ACCESSORY:
                allowed = &inAllowed.accessories;
                break;
            default:
                break;
        }
        if (allowed == nullptr || allowed->empty())
            throw std::invalid_argument("Could not find suitable allowed item list for arena challenge");
        slot.SetEquipment(GetRandomElement(*allowed));
    }
}

std::int32_t PlayerCharacterData::GetDefaultCosmeticForClass(std::string_view inClassId, CosmeticItemType inType) {
    // Looked up before the type is examined, so an unknown class throws even for SKIN, whose
    // answer is the same for all classes.
    const PlayerCharacterData& character = GetPlayerData(inClassId);
    switch (inType) {
        case CosmeticItemType::SKIN:
            return 1;
        case CosmeticItemType::HAIR:
            return character.hair;
        case CosmeticItemType::ACCESSORY:
            return character.accessory;
        case CosmeticItemType::EYES:
            return character.eyes;
    }
    throw std::invalid_argument("could not locate default " + std::string(EnumName(inType)) + " for " +
                                std::string(inClassId));
}

void PlayerCharacterData::ApplyClassDataCosmetics(const ClassData& inData, bool ignoreSkin) {
    // A negative number means the record makes no choice and the current look stays; 0 is a valid
    // choice.
    if (inData.eyes >= 0) eyes = inData.eyes;
    if (inData.hair >= 0) hair = inData.hair;
    if (inData.accessory >= 0) accessory = inData.accessory;
    if (ignoreSkin || inData.skin < 0) return;
    const CosmeticItem& skin = CosmeticItem::GetItem(inData.skin, CosmeticItemType::SKIN);
    // A skin without a colour of its own changes nothing unless it is number 1. The roll is
    // repeated on each call, so applying the same record twice can give two different colours.
    if (skin.hasDefinedColor()) {
        SetSkinColor(skin.color());
    } else if (inData.skin == 1) {
        // The default skin is drawn in one of the dark tones now and then.
        SetSkinColor(PercentageChance(30) ? SkinColor::GetRandomDarkSkinColor() : SkinColor::WHITE);
    }
}

std::string PlayerCharacterData::GetGenderString() const { return LowerText(EnumName(gender)); }

SpriteRef PlayerCharacterData::GetBasePortraitSprite() const { return {"ui", "char_portrait_" + id() + "_1"}; }

// Eight integers in a row share one type, so the compiler will not notice a swapped pair; ReadRow
// and CopyPrototypeValuesToInstance both rely on this order.
void PlayerCharacterData::SetBaseAppearance(Gender inGender, std::int32_t inBody, std::int32_t inHead,
                                            std::int32_t inMouth, std::int32_t inHands, std::int32_t inHair,
                                            std::int32_t inOutfit, std::int32_t inAccessory, std::int32_t inEyes) {
    gender = inGender;
    body = inBody;
    head = inHead;
    mouth = inMouth;
    hands = inHands;
    hair = inHair;
    outfit = inOutfit;
    accessory = inAccessory;
    eyes = inEyes;
}

void PlayerCharacterData::SetHireInfo(std::uint64_t inHireCost, bool inCanBeHiredInTavern,
                                      bool inCanOnlyHireOnePerParty) {
    hireCost = inHireCost;
    canBeHiredInTavern = inCanBeHiredInTavern;
    canOnlyHireOnePerParty = inCanOnlyHireOnePerParty;
}

}  // namespace brim
