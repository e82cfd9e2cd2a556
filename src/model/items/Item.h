#pragma once
// Item: every piece of equipment, ore, gem and resource. The catalogue holds one prototype per full
// item id — the base items of "data/item_data" and, for each weapon, shield and armour, its variants
// for levels 2 to 10 — and is const once built. A save file holds its own items, each keeping only its
// id and quantity and copying everything else from its prototype when it is created or loaded.
//
// Ids: a base item is a decimal number ("12"); a level variant adds "_" and the level ("12_5"); a
// plated item (an EnhancedItem, never in the catalogue) adds "_e_", the plating material's id, "_" and
// a number unique in its save file.
//
// The operations that choose among owned items, equip a new adventurer and restock the blacksmith
// live in ItemChoice.cpp; sprite names and texts in ItemTexts.cpp.

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "core/ids/Rarity.h"
#include "model/cosmetics/CosmeticItemType.h"
#include "model/items/AdventureArea.h"
#include "model/items/ItemType.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"

namespace brim::persist {
class ArchiveWriter;
class ArchiveReader;
}  // namespace brim::persist

namespace brim {

class DataFiles;
class EquipmentSlot;
class LootBundle;
class PlayerCharacterData;
class Random;
class SaveFileView;
struct ClassEquipmentPreference;

// Where a gem sits on its item's picture.
struct GemSlotPosition {
    float x = 0.f;
    float y = 0.f;
    friend bool operator==(const GemSlotPosition&, const GemSlotPosition&) = default;
};

class Item {
public:
    static constexpr std::string_view kStoredName = "Brimhold.Item";
    static constexpr std::string_view DATA_FILE = "data/item_data";
    // The types that gain levels: weapons, shields and armour.
    static constexpr ItemType itemTypesThatLevelUp = ItemType::WEAPON | ItemType::SHIELD | ItemType::ARMOR;
    static constexpr std::int32_t MAX_LEVEL_WITHOUT_PLATING = 10;

    using List = std::vector<std::shared_ptr<Item>>;

    // The catalogue. LoadDataFiles builds it whole (base items, then level variants); the other two
    // read the same format from a text or a parsed file. A bad row raises std::invalid_argument naming
    // the file, the row and the key.
    static void LoadDataFiles(const DataFiles& inFiles, std::string_view inPath = DATA_FILE);
    static void LoadFromJsonText(std::string_view inJsonText, std::string_view inFileName);
    static void LoadFromJsonValue(const nlohmann::json& inFile, std::string_view inFileName);
    static void ClearCatalogue();
    // A second prototype of an id is a data error.
    static void AddPrototype(std::shared_ptr<const Item> inPrototype);
    // An id the catalogue lacks raises std::out_of_range "The item '" + id + "' is not in the item catalogue".
    static const Item& GetItem(std::string_view inId);
    static bool Exists(std::string_view inId);
    // The catalogue in insertion order: base items in file order, then each levelling item's variants.
    static const std::vector<std::shared_ptr<const Item>>& itemCollectionList();
    static const Item& GetLeveledItem(std::string_view inBaseId, std::int32_t inLevel);
    static const Item& GetLeveledItem(const Item& inItem, std::int32_t inLevel);
    static std::vector<const Item*> GetAllItemsOfBaseId(std::string_view inBaseId);
    static std::vector<const Item*> GetItemsForArea(AdventureArea inArea);
    static std::vector<const Item*> GetItemsOfType(ItemType inMask, bool inIncludeLevelVariants);
    static std::string_view ConvertIdToBaseId(std::string_view inFullId);
    static std::int32_t GetTotalNumItemsInGame();
    // What each level above the first adds to the stats an item already has.
    static const Stats& itemLevelBoosts();
    // The price of raising an item to level 2 to 10; any other level raises std::out_of_range.
    static const LootBundle& GetItemLevelRequirement(std::int32_t inLevel);

    static std::span<const std::string_view> foodItemIds();
    static std::string_view GetRandomFoodItemId(Random& inDice);
    static bool IsFoodItemId(std::string_view inId);
    // The statuses an item flag keeps away, in the order the tooltip lists them.
    static std::span<const std::pair<StatusEffectType, ItemFlags>> statusEffectToPreventionFlagMap();
    static ItemFlags PreventionFlagFor(StatusEffectType inType);

    // 99 for equipment; 999 for resources, or 9999 once the file has the adventure guild at its top
    // level and qualifies for the guild's resource reward.
    static std::int32_t GetMaxHeldQuantityForType(ItemType inType, const SaveFileView* inFile);
    static Rarity DeriveRarity(std::int32_t inSpawnRate);
    // A new list: equipment before resources, then rarer, then by type, then dearer, then higher level.
    static List SortItemList(const List& inList);
    // Weapons, shields and armour may carry gems.
    static bool CanHaveGemSlots(ItemType inType);
    // "ITEM_TYPE_" + the type's name, localised.
    static std::string GetName(ItemType inType);
    // "AREA_" + the area's name + "_NAME", localised.
    static std::string GetLocalizedName(AdventureArea inArea);

    // Choosing among owned items: only items with some quantity not equipped count; ties go to the
    // earliest in the list. Each returns none when nothing qualifies.
    static std::shared_ptr<Item> GetExactItem(std::string_view inId, const List& inItems);
    static std::shared_ptr<Item> GetBestItemOfBaseIdAndPlatingType(std::string_view inBaseId,
                                                                   std::string_view inPlatingType, const List& inItems);
    static std::shared_ptr<Item> GetBestItemOfBaseId(std::string_view inBaseId, const List& inItems);
    static std::shared_ptr<Item> GetBestItemByValueForType(ItemType inType, const List& inItems);
    static std::shared_ptr<Item> GetBestItemForStatAndType(std::string_view inStat, ItemType inType,
                                                           const List& inItems);
    // Fills the slots of adventurer inCharacterId from the file's items, after the remembered choices
    // when there are any, then has the file recount what is equipped.
    static void AutoEquipCharacter(std::string_view inCharacterId, std::vector<EquipmentSlot>& ioSlots,
                                   const List& inAvailableItems,
                                   const std::vector<ClassEquipmentPreference>* inPreferences, SaveFileView& inFile);
    // The same for a hired adventurer and its own slots.
    static void AutoEquipCharacter(PlayerCharacterData& inCharacter, const List& inAvailableItems,
                                   const std::vector<ClassEquipmentPreference>* inPreferences, SaveFileView& inFile);
    // Appends a copy of the prototype with that quantity, whatever the limit.
    static void AddItemTo(List& ioList, std::string_view inItemId, std::int32_t inQuantity);
    // The blacksmith's stock after a trip: the fixed goods, a few drawn ones, then what he found.
    static void GenerateBlacksmithInventoryForFile(SaveFileView& inFile, const List& inItemsFoundByBlacksmith,
                                                   Random& inDice);

    Item() { Init(); }
    Item(const Item&) = default;
    Item& operator=(const Item&) = default;
    virtual ~Item() = default;

    // Virtual operations. A plated item names itself with its plating and has its enhanced stats.
    virtual std::string name() const;
    virtual const Stats& stats() const { return _baseStats; }
    virtual void Init();
    virtual bool IsPlated() const { return false; }
    // Rebuilds everything but the id and quantity from the prototype; the save reader's after-load hook.
    virtual void ExpandFromPrototype();
    void OnDeserialized() { ExpandFromPrototype(); }

    // A new owned item of this prototype, quantity 1.
    std::shared_ptr<Item> GetCopy() const;
    // Everything but the instance's id, quantity and equip count.
    void CopyPrototypeValuesToInstance(Item& inInstance) const;
    // On a level-10 item: a new plated item, level 11 and unsellable; its stats wait for SetPlating.
    std::shared_ptr<class EnhancedItem> GetEnhancedCopy(std::string_view inPlatingType, std::int32_t inUniqueId) const;

    const std::string& id() const { return _id; }
    const std::string& baseId() const { return _baseId; }
    std::int32_t storageId() const { return _storageId; }
    ItemType itemType() const { return _itemType; }
    const Stats& baseStats() const { return _baseStats; }
    Stats& baseStats() { return _baseStats; }
    std::int32_t level() const { return _level; }
    std::int32_t spawnRate() const { return _spawnRate; }
    std::int32_t spawnMinLevel() const { return _spawnMinLevel; }
    std::int32_t spawnMaxLevel() const { return _spawnMaxLevel; }
    AdventureArea spawnAreas() const { return _spawnAreas; }
    Rarity rarity() const { return _rarity; }
    std::int32_t numSlots() const { return static_cast<std::int32_t>(slotPositions.size()); }
    bool hasMaxSpawnLevel() const { return _spawnMaxLevel != 0 && _spawnMinLevel < _spawnMaxLevel; }

    // The base id is the text before the first underscore, and the storage number is its value.
    void SetId(std::string inId);
    void DeriveBaseAndStorageId();
    void SetType(ItemType inType) { _itemType = inType; }
    void SetLevel(std::int32_t inLevel) { _level = inLevel; }
    void SetRarity(Rarity inRarity) { _rarity = inRarity; }
    void SetSpawnInfo(std::int32_t inRate, std::int32_t inMinLevel, std::int32_t inMaxLevel, AdventureArea inAreas);
    void SetSpawnMaxLevel(std::int32_t inMaxLevel) { _spawnMaxLevel = inMaxLevel; }
    // The value of the stats plus 10, times the rarity's multiplier (3 rare, 4 legendary, 6 mythic).
    void CalculateValue();
    // On a fresh copy of a base item: the id, level, spawn window, rate, stats and value of level inLevel.
    void BoostItemToLevel(std::int32_t inLevel);

    // True when the type has no bit outside the mask.
    bool IsType(ItemType inMask) const;
    bool FlagIsSet(ItemFlags inFlags) const { return (flags & inFlags) == inFlags; }
    void SetFlags(ItemFlags inFlags) { flags = flags | inFlags; }
    void UnsetFlags(ItemFlags inFlags) { flags = flags & ~inFlags; }
    bool IsTypeThatLevelsUp() const { return IsType(itemTypesThatLevelUp); }
    bool IsAtMaxLevel() const { return _level == MAX_LEVEL_WITHOUT_PLATING; }
    bool CanSpawnInArea(AdventureArea inArea) const;
    bool HasAttachedSkills() const { return !attachedSkillIds.empty(); }
    bool HasAGemSlot() const { return !slotPositions.empty(); }
    bool HasCrit() const;
    bool DealsBluntDamage() const;
    bool AllowsMultibuy() const { return _id == "116"; }
    bool PreventsStatusEffect(StatusEffectType inType) const;
    std::int64_t GetPurchasePrice() const { return value; }
    std::int64_t GetResalePrice() const;

    // Quantities: additions saturate and stop at the type's limit for the file; removals stop at 0.
    void AddQuantity(std::int32_t inAmount, const SaveFileView* inFile);
    void RemoveQuantity(std::int32_t inAmount);
    bool IsAtMaxQuantity(const SaveFileView* inFile) const;
    std::int32_t GetNumUntilMaxQuantity(const SaveFileView* inFile) const;
    std::int32_t GetAvailableQuantity() const { return quantity - equipCount; }
    // A soft reset keeps a share of each resource (at least one) and none of anything else; there is
    // always butter to cook with.
    void AdjustQuantityForSoftReset(float inFraction);

    // Texts.
    std::string baseName() const;
    // The item's own description, or empty when it has none.
    std::string description() const;
    std::string GetRarityDescription() const;
    std::string GetNonbasicStats() const;
    // The tooltip: stats, description, what it prevents and grants, gem slot, crafting, uniqueness,
    // the blacksmith's stock and, when asked, how many the file owns. The skills live with the battle
    // rules, so the caller says how a granted skill describes itself.
    using SkillDescriber = std::function<std::string(std::string_view inSkillId)>;
    std::string GetNonbasicStatsAndDescription(bool inAllowColorHighlights, bool inShowNumberOwned,
                                               const SaveFileView* inFile, const SkillDescriber& inDescribeSkill) const;

    // Sprite names in the "items" atlas.
    std::string GetBaseSprite(Gender inGender, const SaveFileView* inFile) const;
    // The picture for item lists, loot and rewards: weapons and armour are drawn for the figure, so each
    // has an icon of its own; anything else is shown by its base picture.
    std::string GetIconSprite(const SaveFileView* inFile) const;
    std::string GetAtk1Sprite(Gender inGender) const;
    std::string GetAtk2Sprite(Gender inGender) const;
    std::string GetCapeIdleSprite() const { return "i" + _baseId + "_cape"; }
    std::string GetCapeAtk1Sprite() const { return "i" + _baseId + "_cape_atk1"; }
    std::string GetCapeAtk2Sprite() const { return "i" + _baseId + "_cape_atk2"; }

    std::int32_t quantity = 1;
    std::vector<std::string> attachedSkillIds;
    std::vector<GemSlotPosition> slotPositions;
    ItemFlags flags = ItemFlags::NONE;
    std::int64_t value = 0;
    // How many of this item the owner's party has equipped, as equipment or as gems.
    std::int32_t equipCount = 0;

    // Stored form: the id and the quantity; the rest comes from the prototype.
    virtual std::string_view StoredName() const { return kStoredName; }
    static std::shared_ptr<Item> CreateStored(std::string_view inClassName);
    // The stored family's dispatch (as BRIM_STORED_VIRTUAL declares it), kept here without the codec.
    virtual void PersistWith(persist::ArchiveWriter& a);
    virtual void PersistWith(persist::ArchiveReader& a);
    template <typename A>
    void Persist(A& a) {
        a.Field("_id", _id);
        a.Field("quantity", quantity);
    }

protected:
    std::string _id;
    std::string _baseId;
    std::int32_t _storageId = 0;
    ItemType _itemType = ItemType::NONE;
    Stats _baseStats;
    std::int32_t _level = 1;
    std::int32_t _spawnRate = 0;
    std::int32_t _spawnMinLevel = 0;
    std::int32_t _spawnMaxLevel = 0;
    AdventureArea _spawnAreas = AdventureArea::NONE;
    Rarity _rarity = Rarity::COMMON;
};

}  // namespace brim
