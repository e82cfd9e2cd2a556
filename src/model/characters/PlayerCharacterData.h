#pragma once
// PlayerCharacterData: an adventurer class — a character of the player's side with equipment slots, a
// look made of numbered sprite parts, the rules for hiring it in the tavern and, for the chef, a menu of
// meals. The prototypes come from "data/player_character_data"; a hired adventurer is a copy kept in
// the save file's party, which stores its id, skin colour, equipment and chef menu.
//
// A member's current stats are never stored: CalculateModifiedStats adds up its class, equipment,
// passive skills and, on the player's side, the file's relics, pet and mastery, in a fixed order.

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/characters/CharacterData.h"
#include "model/characters/ClassEquipmentPreference.h"
#include "model/characters/SpriteRef.h"
#include "model/cosmetics/CosmeticItemType.h"
#include "model/items/EquipmentSlot.h"

namespace brim {

class CharacterFileView;
class ClassData;
class DataFiles;
class Item;

// The items an arena opponent may be dressed in, by the type of slot.
struct ArenaEquipment {
    std::vector<std::string> weapons;
    std::vector<std::string> shields;
    std::vector<std::string> armors;
    std::vector<std::string> accessories;
};

class PlayerCharacterData : public CharacterData {
public:
    static constexpr std::string_view kStoredName = "Brimhold.PlayerCharacterData";
    static constexpr std::string_view DATA_FILE = "data/player_character_data";

    // The catalogue, built from the data file after the character collection is created.
    static void LoadFromJson(const DataFiles& inFiles, std::string_view inPath = DATA_FILE);
    static void LoadFromJsonText(std::string_view inJsonText, std::string_view inFileName);
    static void LoadFromJsonValue(const nlohmann::json& inFile, std::string_view inFileName);
    // Every class, in the data file's order (the tavern's order).
    static const std::vector<std::shared_ptr<const PlayerCharacterData>>& playerCollection();
    // An id that is no class raises "Tried to retrieve non-existant class '" + id + "'".
    static const PlayerCharacterData& GetPlayerData(std::string_view inId);
    static bool IsClass(std::string_view inId);

    // Hiring.
    static std::vector<const PlayerCharacterData*> GetClassesThatCanBeHiredInTavernBySaveFile(
        const CharacterFileView& inFile);
    static bool ClassCanBeHiredInTavernBySaveFile(const CharacterFileView& inFile,
                                                  const PlayerCharacterData& inCharacter);
    static bool SaveFileHasRequiredPrerequisitesToHireClass(const CharacterFileView& inFile,
                                                            const PlayerCharacterData& inCharacter);
    // The first class whose prerequisites name the nectar; none raises
    // "no class available to hire for nectar: " + id.
    static const PlayerCharacterData& GetClassThatRequiresNectar(std::string_view inNectarId);
    // A newly hired dark lord or chef arrives with its signature weapon.
    static void ProcessSpecialHiringSettings(CharacterFileView& inFile, PlayerCharacterData& inCharacter);
    // Skin 1 for every class; the class's own hair, accessory and eyes. Another type raises
    // "could not locate default " + type + " for " + class.
    static std::int32_t GetDefaultCosmeticForClass(std::string_view inClassId, CosmeticItemType inType);

    PlayerCharacterData();

    void Init() override;
    std::shared_ptr<CharacterData> GetCopy() const override;
    std::shared_ptr<PlayerCharacterData> GetPlayerCopy() const;
    void ExpandFromPrototype() override;
    void CopyPrototypeValuesToInstance(CharacterData& inInstance) const override;
    void CalculateModifiedStats(const CharacterFileView* inFile) override;
    void RebuildSkillList(const CharacterFileView* inFile) override;
    bool IsImmuneToBackAttackBonus(const CharacterFileView* inFile) const override;
    bool HasItemToPreventStatusEffect(StatusEffectType inType, const CharacterFileView* inFile) const override;

    // Equipment.
    EquipmentSlot* GetEquipmentSlot(std::string_view inId);
    const EquipmentSlot* GetEquipmentSlot(std::string_view inId) const;
    // Stores the id in the slot and nothing else: the inventory is the caller's business.
    void EquipSlot(std::string_view inSlotId, std::string inEquipmentId);
    void UnequipSlot(std::string_view inSlotId);
    const std::string& GetEquipmentIdInSlot(std::string_view inSlotId) const;
    bool SlotIsEquipped(std::string_view inSlotName) const;
    const EquipmentSlot* GetSlotWithItemEquipped(std::string_view inId) const;
    // On the player's side the item of the file's inventory (none when the file lacks it or no file is
    // in play), else the catalogue's.
    const Item* GetItem(std::string_view inId, const CharacterFileView* inFile) const;
    std::vector<const Item*> GetEquipmentFromFile(const CharacterFileView& inFile) const;
    std::vector<ClassEquipmentPreference> GetEquipmentPreferenceList() const;
    // Slots holding the item or one of its level and plated variants, plus gems of that id.
    std::int32_t NumItemOrVariantEquipped(std::string_view inId) const;
    bool ItemOrVariantIsEquipped(std::string_view inId) const { return NumItemOrVariantEquipped(inId) > 0; }
    bool HasSlottedItemEquipped(const CharacterFileView* inFile) const;
    bool CanEquipTwoAccessories() const;
    std::int32_t GetNumWeaponsEquipped() const;
    // Marks the character as an arena opponent and fills every slot at random from the allowed items.
    void EquipForArenaChallenge(const ArenaEquipment& inAllowed);

    // Appearance.
    // Takes the record's chosen eyes, hair and accessory and, unless told otherwise, its skin.
    void ApplyClassDataCosmetics(const ClassData& inData, bool ignoreSkin);
    std::string GetGenderString() const;
    SpriteRef GetBasePortraitSprite() const;
    void SetBaseAppearance(Gender inGender, std::int32_t inBody, std::int32_t inHead, std::int32_t inMouth,
                           std::int32_t inHands, std::int32_t inHair, std::int32_t inOutfit, std::int32_t inAccessory,
                           std::int32_t inEyes);
    void SetHireInfo(std::uint64_t inHireCost, bool inCanBeHiredInTavern, bool inCanOnlyHireOnePerParty);

    std::vector<EquipmentSlot>& equipmentSlots() { return _equipmentSlots; }
    const std::vector<EquipmentSlot>& equipmentSlots() const { return _equipmentSlots; }
    std::vector<std::string>& chefMenuChoices() { return _chefMenuChoices; }
    const std::vector<std::string>& chefMenuChoices() const { return _chefMenuChoices; }

    Gender gender = Gender::MALE;
    std::int32_t body = 0;
    std::int32_t head = 0;
    std::int32_t mouth = 0;
    std::int32_t hands = 0;
    std::int32_t hair = 0;
    std::int32_t outfit = 0;
    std::int32_t accessory = 0;
    std::int32_t eyes = 0;
    std::uint64_t hireCost = 0;
    bool canBeHiredInTavern = false;
    bool canOnlyHireOnePerParty = false;
    float tavernSpawnChance = 0.f;  // working values of the tavern's draw
    std::int32_t numSpawned = 0;
    std::vector<std::string> purchasePrerequisites;
    bool isJanitorElite = false;

    template <typename A>
    void Persist(A& a) {
        a.Field("_equipmentSlots", _equipmentSlots);
        a.Field("_chefMenuChoices", _chefMenuChoices);
        a.Base(static_cast<CharacterData&>(*this));
    }

private:
    // The gems set in a slot, from the file's inventory.
    std::vector<const Item*> GemsIn(const EquipmentSlot& inSlot, const CharacterFileView* inFile) const;
    void AppendIfMissing(std::string_view inSkillId);

    std::vector<EquipmentSlot> _equipmentSlots;
    std::vector<std::string> _chefMenuChoices;
};

}  // namespace brim
