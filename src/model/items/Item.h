#pragma once
// Item: every piece of equipment, ore, gem and resource. The catalogue holds one prototype per full
// item id (base items and their level variants); a save file holds its own items, each keeping only its
// id and quantity and copying everything else from its prototype when it is created or loaded.
//
// Ids: a base item is a decimal number ("12"); a level variant adds "_" and the level ("12_5"); a
// plated item adds "_e_", the plating material's id, "_" and a number unique in its save file.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "core/ids/Rarity.h"
#include "model/items/AdventureArea.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"

namespace brim {

BRIM_ENUM(ItemType, std::int32_t, NONE = 0, WEAPON = 1, SHIELD = 2, ARMOR = 4, ACCESSORY = 8, ORE = 16, GEM = 32,
          RESOURCE = 64, ALL = -1)

BRIM_ENUM(ItemFlags, std::int32_t, NONE = 0, RENDERS_ABOVE_HAND = 1, HAS_CAPE = 2, PREVENTS_BURN = 4,
          PREVENTS_STONE = 8, PREVENTS_BACK_ATK_BONUS = 16, PREVENTS_SLEEP = 32, CANT_BE_SOLD = 64,
          PREVENTS_SPEED_DOWN = 128, IS_UNIQUE = 256, EXISTS_TEMPORARILY = 512, PREVENTS_POISON = 1024,
          PREVENTS_DELIRIUM = 2048, PREVENTS_MP_DRAIN = 4096)

constexpr ItemType operator|(ItemType a, ItemType b) {
    return static_cast<ItemType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ItemType operator&(ItemType a, ItemType b) {
    return static_cast<ItemType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr ItemFlags operator|(ItemFlags a, ItemFlags b) {
    return static_cast<ItemFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ItemFlags operator&(ItemFlags a, ItemFlags b) {
    return static_cast<ItemFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr ItemFlags operator~(ItemFlags a) { return static_cast<ItemFlags>(~static_cast<std::int32_t>(a)); }

// Where a gem sits on its item's picture.
struct GemSlotPosition {
    float x = 0.f;
    float y = 0.f;
    friend bool operator==(const GemSlotPosition&, const GemSlotPosition&) = default;
};

class Item {
public:
    static constexpr std::string_view kStoredName = "Brimhold.Item";
    // The types that gain levels: weapons, shields and armour.
    static constexpr ItemType itemTypesThatLevelUp = ItemType::WEAPON | ItemType::SHIELD | ItemType::ARMOR;

    // The catalogue: prototypes by full id, in the order they were added. A second prototype of an id
    // is a data error.
    static void ClearCatalogue();
    static void AddPrototype(std::shared_ptr<const Item> inPrototype);
    // An id the catalogue lacks raises "The item '" + id + "' is not in the item catalogue".
    static const Item& GetItem(std::string_view inId);
    static bool Exists(std::string_view inId);
    static const std::vector<std::shared_ptr<const Item>>& itemCollectionList();
    // The flag that keeps each preventable status away, in the order the tooltip lists them.
    static ItemFlags PreventionFlagFor(StatusEffectType inType);

    Item() { Init(); }
    virtual ~Item() = default;

    virtual const Stats& stats() const { return _baseStats; }
    virtual void Init();
    virtual bool IsPlated() const { return false; }

    // A new owned item of this prototype, quantity 1.
    std::shared_ptr<Item> GetCopy() const;
    // Everything but the instance's id, quantity and equip count.
    void CopyPrototypeValuesToInstance(Item& inInstance) const;

    const std::string& id() const { return _id; }
    std::int32_t quantity = 1;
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
    void SetType(ItemType inType) { _itemType = inType; }
    void SetLevel(std::int32_t inLevel) { _level = inLevel; }
    void SetRarity(Rarity inRarity) { _rarity = inRarity; }
    void SetSpawnInfo(std::int32_t inRate, std::int32_t inMinLevel, std::int32_t inMaxLevel, AdventureArea inAreas);

    // True when the type has no bit outside the mask.
    bool IsType(ItemType inMask) const;
    bool FlagIsSet(ItemFlags inFlags) const { return (flags & inFlags) == inFlags; }
    void SetFlags(ItemFlags inFlags) { flags = flags | inFlags; }
    void UnsetFlags(ItemFlags inFlags) { flags = flags & ~inFlags; }
    bool IsTypeThatLevelsUp() const { return IsType(itemTypesThatLevelUp); }
    bool IsAtMaxLevel() const { return _level == 10; }
    bool CanSpawnInArea(AdventureArea inArea) const;
    bool HasAttachedSkills() const { return !attachedSkillIds.empty(); }
    bool HasAGemSlot() const { return !slotPositions.empty(); }
    bool HasCrit() const;
    bool DealsBluntDamage() const;
    bool AllowsMultibuy() const { return _id == "116"; }
    bool PreventsStatusEffect(StatusEffectType inType) const;
    std::int64_t GetPurchasePrice() const { return value; }
    std::int64_t GetResalePrice() const;
    std::int32_t GetAvailableQuantity() const { return quantity - equipCount; }

    std::vector<std::string> attachedSkillIds;
    std::vector<GemSlotPosition> slotPositions;
    ItemFlags flags = ItemFlags::NONE;
    std::int64_t value = 0;
    std::int32_t equipCount = 0;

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
