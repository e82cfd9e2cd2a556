/*
 * Builds the catalogue of item prototypes from JSON rows and gives items their rules for levels,
 * value, rarity, quantity and drops. Loading reads each row into a base item, then copies the
 * levelling ones and boosts each copy to its level, and at the end replaces the shared catalogue
 * that the static lookups read. Other instances carry their own id and quantity, and
 * ExpandFromPrototype refills the rest from the catalogue, which must therefore be loaded first.
 * Plated items have no prototype of their own and refill from level 10 of their base.
 */
#include "model/items/Item.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "base/Saturating.h"
#include "core/context/GameContext.h"
#include "core/ids/ItemId.h"
#include "core/ids/SkillId.h"
#include "core/util/AmountMath.h"
#include "core/util/Chance.h"
#include "core/util/DataFiles.h"
#include "core/util/FlagParsing.h"
#include "model/catalogue/RowInstance.h"
#include "model/characters/DataRow.h"
#include "model/items/EnhancedItem.h"
#include "model/items/SaveFileView.h"
#include "model/loot/LootBundle.h"
#include "model/stats/Stat.h"

namespace brim {

namespace {

// byId points at objects that list owns, so an item must enter and leave both together. Growing
// the list or moving the whole catalogue leaves the items where they are, so the pointers hold.
struct Catalogue {
    std::vector<std::shared_ptr<const Item>> list;
    std::unordered_map<std::string, const Item*> byId;
    std::int32_t numBasicItems = 0;
};

Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

constexpr std::array<std::pair<StatusEffectType, ItemFlags>, 7> kPreventionFlags = {{
    {StatusEffectType::BURN, ItemFlags::PREVENTS_BURN},
    {StatusEffectType::POISON, ItemFlags::PREVENTS_POISON},
    {StatusEffectType::STONE, ItemFlags::PREVENTS_STONE},
    {StatusEffectType::SPEED_DOWN, ItemFlags::PREVENTS_SPEED_DOWN},
    {StatusEffectType::SLEEP, ItemFlags::PREVENTS_SLEEP},
    {StatusEffectType::DELIRIUM, ItemFlags::PREVENTS_DELIRIUM},
    {StatusEffectType::MP_DRAIN, ItemFlags::PREVENTS_MP_DRAIN},
}};

// Apple, bacon, carrot, caramel, eggplant, mushroom, radish.
constexpr std::array<std::string_view, 7> kFoodItemIds = {"69", "70", "73", "72", "75", "51", "77"};

// The accessory that wards off every status.
constexpr std::string_view kWardsOffEverything = "233";
constexpr std::string_view kButter = "125";

// The weapons of the story, the mop and the skillet keep one level for good.
constexpr std::array<std::string_view, 4> kItemsWithoutLevels = {"99", "246", "131", "178"};

struct LevelBoost {
    std::string_view stat;
    std::int32_t perLevel;
};

constexpr std::array<LevelBoost, 18> kLevelBoosts = {{
    {.stat = Stat::HP, .perLevel = 3},
    {.stat = Stat::DMG_REDUCTION, .perLevel = 1},
    {.stat = Stat::HP_BOOST, .perLevel = 1},
    {.stat = Stat::MP, .perLevel = 4},
    {.stat = Stat::EVADE, .perLevel = 1},
    {.stat = Stat::MP_BOOST, .perLevel = 1},
    {.stat = Stat::ATK, .perLevel = 2},
    {.stat = Stat::GOLD_FIND, .perLevel = 3},
    {.stat = Stat::ATK_BOOST, .perLevel = 1},
    {.stat = Stat::CRIT_CHANCE, .perLevel = 1},
    {.stat = Stat::ITEM_FIND, .perLevel = 2},
    {.stat = Stat::DMG_REFLECTION, .perLevel = 2},
    {.stat = Stat::CRIT_BONUS, .perLevel = 1},
    {.stat = Stat::MAGIC_BOOST, .perLevel = 2},
    {.stat = Stat::MASTERY_XP_BOOST, .perLevel = 2},
    {.stat = Stat::WITHERING, .perLevel = 1},
    {.stat = Stat::PHYS_BOOST, .perLevel = 2},
    {.stat = Stat::ALL_STAT_BOOST, .perLevel = 1},
}};

// A row is found by its position, not by its level field: GetItemLevelRequirement takes index
// level - 2. The rows must run from level 2 in order and without gaps, one for each level up to
// MAX_LEVEL_WITHOUT_PLATING, or a price is wrong or read past the end.
struct LevelPrice {
    std::int32_t level;
    std::int32_t gold;
    std::string_view crystal;
    std::int32_t crystals;
};

// Blue crystals for the first levels, then red, then yellow.
constexpr std::array<LevelPrice, 9> kLevelPrices = {{
    {.level = 2, .gold = 50, .crystal = "116", .crystals = 3},
    {.level = 3, .gold = 100, .crystal = "116", .crystals = 10},
    {.level = 4, .gold = 150, .crystal = "116", .crystals = 20},
    {.level = 5, .gold = 200, .crystal = "117", .crystals = 3},
    {.level = 6, .gold = 250, .crystal = "117", .crystals = 10},
    {.level = 7, .gold = 500, .crystal = "117", .crystals = 20},
    {.level = 8, .gold = 750, .crystal = "118", .crystals = 3},
    {.level = 9, .gold = 1000, .crystal = "118", .crystals = 10},
    {.level = 10, .gold = 2000, .crystal = "118", .crystals = 20},
}};

const std::vector<LootBundle>& LevelRequirements() {
    static const std::vector<LootBundle> bundles = [] {
        std::vector<LootBundle> made;
        for (const LevelPrice& price : kLevelPrices) {
            const std::array<Loot, 2> entries = {Loot(LootType::CURRENCY, "GOLD", price.gold),
                                                 Loot(LootType::ITEM, std::string(price.crystal), price.crystals)};
            made.push_back(LootBundle::FromLootList(entries));
        }
        return made;
    }();
    return bundles;
}

// CheckRowKeys refuses a row with a key outside this list, so a key newly read in ReadRow has to
// be added here too.
constexpr std::array<std::string_view, 13> kRowKeys = {
    "id",     "type",  "stats", "spawn_rate",      "min_spawn_lvl",  "max_spawn_lvl", "area", "attached_skill_ids",
    "season", "slots", "flags", "explicit_rarity", "explicit_value",
};

// from_chars stops at the first character it cannot use and reports no error, so the end is
// compared as well: "0.5x" is refused instead of read as 0.5.
float ParseFloat(std::string_view inText) {
    std::string_view text = TrimText(inText);
    float value = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("'" + std::string(inText) + "' is not a number");
    return value;
}

// bits & (bits - 1) drops the lowest set bit, so anything left means two types or more: 4 gives 0,
// 6 gives 4. Zero would pass that test and is ruled out first.
bool IsSingleType(ItemType inType) {
    const auto bits = static_cast<std::uint32_t>(inType);
    return bits != 0 && (bits & (bits - 1)) == 0 && inType != ItemType::ALL;
}

// The order of steps matters: the rarity may be derived from the spawn rate, and the value is
// worked out from stats and rarity, so stats and spawn info come before rarity, and rarity before
// value.
std::shared_ptr<Item> ReadRow(const DataRow& inRow) {
    const std::string cell = inRow.String("id");
    // The cell may carry text after a colon: "12:x" gives "12". Without a colon find returns npos
    // and the whole cell is the id.
    const std::string id = cell.substr(0, cell.find(':'));
    if (!ItemId::IsValid(id)) inRow.Fail("id", "Item id '" + cell + "' does not exist");

    auto item = std::make_shared<Item>();
    item->quantity = 1;
    item->SetId(id);

    item->SetType(inRow.Read("type", [&] {
        const auto type = EnumFromNameOrThrow<ItemType>(inRow.String("type"), "item type");
        if (!IsSingleType(type)) throw std::invalid_argument("an item has exactly one type");
        return type;
    }));
    if (inRow.Has("stats"))
        inRow.Read("stats", [&] { Stats::ParseArrayIntoStatObject(inRow.StringArray("stats"), item->baseStats()); });
    const AdventureArea areas =
        inRow.Has("area")
            ? inRow.Read("area", [&] { return ParseStringToFlagEnum<AdventureArea>(inRow.String("area"), '|'); })
            : AdventureArea::NONE;
    const auto integer = [&](std::string_view inKey) { return inRow.Has(inKey) ? inRow.Int32(inKey) : 0; };
    item->SetSpawnInfo(integer("spawn_rate"), integer("min_spawn_lvl"), integer("max_spawn_lvl"), areas);

    const std::string rarity = inRow.Has("explicit_rarity") ? inRow.String("explicit_rarity") : "";
    item->SetRarity(rarity.empty() ? Item::DeriveRarity(item->spawnRate()) : inRow.Read("explicit_rarity", [&] {
        return EnumFromNameOrThrow<Rarity>(rarity, "rarity");
    }));

    if (inRow.Has("attached_skill_ids")) {
        for (const std::string& piece : SplitText(inRow.String("attached_skill_ids"), ',')) {
            if (piece.empty()) continue;
            if (!SkillId::IsValid(piece))
                inRow.Fail("attached_skill_ids", piece + " is not a valid skill id to attach to an item");
            item->attachedSkillIds.push_back(piece);
        }
    }
    if (inRow.Has("slots")) {
        inRow.Read("slots", [&] {
            for (const std::string& slot : inRow.StringArray("slots")) {
                // Splits at the first comma: "0.5,0.25" gives x 0.5 and y 0.25. A second comma
                // ends up in the y text, which ParseFloat refuses.
                const auto comma = slot.find(',');
                if (comma == std::string::npos)
                    throw std::invalid_argument("a gem slot is \"x,y\", not '" + slot + "'");
                item->slotPositions.push_back({ParseFloat(std::string_view(slot).substr(0, comma)),
                                               ParseFloat(std::string_view(slot).substr(comma + 1))});
            }
        });
    }
    if (inRow.Has("flags"))
        item->flags = inRow.Read("flags", [&] { return ParseStringToFlagEnum<ItemFlags>(inRow.String("flags"), ','); });

    // Zero counts as no value given, so a row cannot fix a value of 0.
    const std::int64_t explicitValue = inRow.Has("explicit_value") ? inRow.Integer("explicit_value") : 0;
    if (explicitValue != 0)
        item->value = explicitValue;
    else
        item->CalculateValue();
    return item;
}

void CheckRowKeys(const nlohmann::json& inRow, const DataRow& inDataRow) {
    if (!inRow.is_object()) return;
    for (const auto& [key, value] : inRow.items()) {
        if (std::find(kRowKeys.begin(), kRowKeys.end(), key) == kRowKeys.end())
            inDataRow.Fail(key, "not a key of an item row");
    }
}

}  // namespace

// Catalogue.

void Item::ClearCatalogue() { TheCatalogue() = Catalogue(); }

void Item::AddPrototype(std::shared_ptr<const Item> inPrototype) {
    Catalogue& catalogue = TheCatalogue();
    if (catalogue.byId.contains(inPrototype->id()))
        throw std::invalid_argument("The item '" + inPrototype->id() + "' is in the item catalogue twice");
    catalogue.byId.emplace(inPrototype->id(), inPrototype.get());
    catalogue.list.push_back(std::move(inPrototype));
}

void Item::LoadDataFiles(const DataFiles& inFiles, std::string_view inPath) {
    LoadFromJsonText(inFiles.Read(inPath), inPath);
}

void Item::LoadFromJsonText(std::string_view inJsonText, std::string_view inFileName) {
    nlohmann::json file = nlohmann::json::parse(inJsonText, nullptr, false);
    if (file.is_discarded()) throw std::invalid_argument(std::string(inFileName) + ": not valid JSON");
    LoadFromJsonValue(file, inFileName);
}

void Item::LoadFromJsonValue(const nlohmann::json& inFile, std::string_view inFileName) {
    const nlohmann::json& rows = DataFileRows(inFile, inFileName, "items");
    // Everything is built in a local catalogue, so a bad row throws with the old one still in
    // place. Success frees the old prototypes unless someone shares them, so references and plain
    // pointers from earlier lookups must not be used after a reload.
    Catalogue loaded;
    std::vector<std::shared_ptr<Item>> baseItems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        DataRow row(rows[i], inFileName, i);
        if (row.Has("id") && row.Value("id").is_string()) row.SetRowName(row.String("id"));
        CheckRowKeys(rows[i], row);
        std::shared_ptr<Item> item = ReadRow(row);
        if (loaded.byId.contains(item->id())) row.Fail("id", "the item '" + item->id() + "' is listed twice");
        loaded.byId.emplace(item->id(), item.get());
        loaded.list.push_back(item);
        baseItems.push_back(std::move(item));
    }
    loaded.numBasicItems = static_cast<std::int32_t>(baseItems.size());

    for (const std::shared_ptr<Item>& base : baseItems) {
        // Items that level lose the max_spawn_lvl of their row, because the limit is worked out
        // below for the base and its variants. The rest keep the row's.
        if (!base->IsTypeThatLevelsUp() ||
            std::find(kItemsWithoutLevels.begin(), kItemsWithoutLevels.end(), base->id()) != kItemsWithoutLevels.end())
            continue;
        // A base item drops for a hundred battles from its first; so do levels 2 to 4 from theirs, and
        // from level 5 on a variant keeps dropping for good.
        base->SetSpawnMaxLevel(SaturatingAdd(base->spawnMinLevel(), 100));
        for (std::int32_t level = 2; level <= MAX_LEVEL_WITHOUT_PLATING; ++level) {
            // Each variant starts from the base, not from the level before, because
            // BoostItemToLevel adds the whole climb at once.
            std::shared_ptr<Item> variant = base->GetCopy();
            // The boost moves the minimum spawn level, so the maximum is set after it. A base item
            // from level 50 with a step of 200 gives a level-3 variant from 450 to 550.
            variant->BoostItemToLevel(level);
            variant->SetSpawnMaxLevel(level <= 4 ? SaturatingAdd(variant->spawnMinLevel(), 100) : 0);
            loaded.byId.emplace(variant->id(), variant.get());
            loaded.list.push_back(std::move(variant));
        }
    }
    TheCatalogue() = std::move(loaded);
}

const Item& Item::GetItem(std::string_view inId) {
    auto found = TheCatalogue().byId.find(std::string(inId));
    if (found == TheCatalogue().byId.end())
        throw std::out_of_range("The item '" + std::string(inId) + "' is not in the item catalogue");
    return *found->second;
}

bool Item::Exists(std::string_view inId) { return TheCatalogue().byId.contains(std::string(inId)); }

const std::vector<std::shared_ptr<const Item>>& Item::itemCollectionList() { return TheCatalogue().list; }

// Variants are keyed by base id and level, "12_3" for level 3. The loader makes them from level 2
// on and keeps the base item under its plain id, so the first level is fetched with GetItem.
const Item& Item::GetLeveledItem(std::string_view inBaseId, std::int32_t inLevel) {
    return GetItem(std::string(inBaseId) + "_" + std::to_string(inLevel));
}

const Item& Item::GetLeveledItem(const Item& inItem, std::int32_t inLevel) {
    return GetLeveledItem(inItem.baseId(), inLevel);
}

std::vector<const Item*> Item::GetAllItemsOfBaseId(std::string_view inBaseId) {
    std::vector<const Item*> found;
    for (const auto& item : TheCatalogue().list)
        if (item->baseId() == inBaseId) found.push_back(item.get());
    return found;
}

std::vector<const Item*> Item::GetItemsForArea(AdventureArea inArea) {
    std::vector<const Item*> found;
    for (const auto& item : TheCatalogue().list)
        if (item->CanSpawnInArea(inArea)) found.push_back(item.get());
    return found;
}

std::vector<const Item*> Item::GetItemsOfType(ItemType inMask, bool inIncludeLevelVariants) {
    std::vector<const Item*> found;
    for (const auto& item : TheCatalogue().list)
        if (item->IsType(inMask) && (inIncludeLevelVariants || item->level() == 1)) found.push_back(item.get());
    return found;
}

std::string_view Item::ConvertIdToBaseId(std::string_view inFullId) { return ItemId::ExtractBaseId(inFullId); }

std::int32_t Item::GetTotalNumItemsInGame() { return TheCatalogue().numBasicItems; }

const Stats& Item::itemLevelBoosts() {
    static const Stats boosts = [] {
        Stats made;
        for (const LevelBoost& boost : kLevelBoosts) made.Set(boost.stat, boost.perLevel);
        return made;
    }();
    return boosts;
}

const LootBundle& Item::GetItemLevelRequirement(std::int32_t inLevel) {
    if (inLevel < 2 || inLevel > MAX_LEVEL_WITHOUT_PLATING)
        throw std::out_of_range("Cannot retrieve level requirements for item level " + std::to_string(inLevel));
    return LevelRequirements()[static_cast<std::size_t>(inLevel - 2)];
}

std::span<const std::string_view> Item::foodItemIds() { return kFoodItemIds; }

std::string_view Item::GetRandomFoodItemId(Random& inDice) { return GetRandomElement(kFoodItemIds, inDice); }

bool Item::IsFoodItemId(std::string_view inId) {
    return std::find(kFoodItemIds.begin(), kFoodItemIds.end(), inId) != kFoodItemIds.end();
}

std::span<const std::pair<StatusEffectType, ItemFlags>> Item::statusEffectToPreventionFlagMap() {
    return kPreventionFlags;
}

ItemFlags Item::PreventionFlagFor(StatusEffectType inType) {
    for (auto [type, flag] : kPreventionFlags)
        if (type == inType) return flag;
    return ItemFlags::NONE;
}

std::int32_t Item::GetMaxHeldQuantityForType(ItemType inType, const SaveFileView* inFile) {
    // The file matters just for resources. A null file, or one that meets a single one of the two
    // conditions, gets the normal limit.
    if (inType != ItemType::RESOURCE) return GameContext::MAX_EQUIPMENT_QUANTITY;
    if (inFile && inFile->PurchaseIsMaxed("ADVENTURE_GUILD") && inFile->QualifiesForResourceLimitIncreaseReward())
        return 9999;
    return GameContext::MAX_RESOURCE_QUANTITY;
}

// A higher rate means a scarcer item. The limits are tested from the top down and are exclusive:
// 501 is legendary, 500 and 51 are rare, 50 is uncommon and 20 common.
Rarity Item::DeriveRarity(std::int32_t inSpawnRate) {
    if (inSpawnRate > 5000) return Rarity::MYTHIC;
    if (inSpawnRate > 500) return Rarity::LEGENDARY;
    if (inSpawnRate > 50) return Rarity::RARE;
    if (inSpawnRate > 20) return Rarity::UNCOMMON;
    // An item that never drops is found some other way, which makes it somewhat special.
    if (inSpawnRate == 0) return Rarity::UNCOMMON;
    return Rarity::COMMON;
}

Item::List Item::SortItemList(const List& inList) {
    // Copies the pointers, not the items, so the sorted list shares its items with the input. The
    // stable sort keeps items that tie on every key in their old order.
    List sorted = inList;
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
        const bool aResource = a->itemType() == ItemType::RESOURCE;
        const bool bResource = b->itemType() == ItemType::RESOURCE;
        if (aResource != bResource) return !aResource;
        if (a->rarity() != b->rarity()) return a->rarity() > b->rarity();
        if (a->itemType() != b->itemType()) return a->itemType() < b->itemType();
        if (a->value != b->value) return a->value > b->value;
        return a->level() > b->level();
    });
    return sorted;
}

// True when no bit lies outside the types that level up. NONE has no bits and passes too, so a
// caller that cares must rule it out itself.
bool Item::CanHaveGemSlots(ItemType inType) {
    return (static_cast<std::int32_t>(inType) & ~static_cast<std::int32_t>(itemTypesThatLevelUp)) == 0;
}

// Per item.

void Item::Init() {
    _baseStats = Stats();
    equipCount = 0;
    _level = 1;
}

void Item::ExpandFromPrototype() {
    // A plated item is not in the catalogue, so "12_e_9_3" refills from "12_10". GetItem throws
    // when the id it is given is unknown.
    const bool plated = ItemId::IsEnhancedItemId(_id);
    RefillFromRow(*this, plated ? GetItem(std::string(ItemId::ExtractBaseId(_id)) + "_10") : GetItem(_id));
    if (plated) {
        // Set after the refill, which works from a level-10 prototype and knows nothing of the
        // plating.
        _level = GameContext::MAX_ITEM_LEVEL;
        SetFlags(ItemFlags::CANT_BE_SOLD);
    }
}

std::shared_ptr<Item> Item::GetCopy() const {
    auto copy = NewSharedInstanceOf<Item>(*this);
    copy->quantity = 1;
    return copy;
}

// Copies what comes from the catalogue and leaves id, quantity and equipCount, which belong to the
// instance. A field newly read from the rows has to be added here, or the instance keeps its old
// value.
void Item::CopyPrototypeValuesToInstance(Item& inInstance) const {
    inInstance._baseId = _baseId;
    inInstance._storageId = _storageId;
    inInstance._itemType = _itemType;
    inInstance._spawnRate = _spawnRate;
    inInstance._spawnMinLevel = _spawnMinLevel;
    inInstance._spawnMaxLevel = _spawnMaxLevel;
    inInstance._spawnAreas = _spawnAreas;
    inInstance._rarity = _rarity;
    inInstance._level = _level;
    inInstance.flags = flags;
    inInstance.value = value;
    inInstance._baseStats.CopyFrom(_baseStats);
    inInstance.attachedSkillIds = attachedSkillIds;
    inInstance.slotPositions = slotPositions;
}

// The copy has no plating yet: SetPlating has to follow, since that is where the stats that
// stats() returns are summed. inUniqueId must be new to the file, or two plated items could share
// an id.
std::shared_ptr<EnhancedItem> Item::GetEnhancedCopy(std::string_view inPlatingType, std::int32_t inUniqueId) const {
    // The item whole, and then only what plating changes: its own id, one of it, worn by nobody yet, at the
    // top level and never sold.
    auto copy = std::make_shared<EnhancedItem>(*this);
    copy->_id = _baseId + "_e_" + std::string(inPlatingType) + "_" + std::to_string(inUniqueId);
    copy->quantity = 1;
    copy->equipCount = 0;
    copy->_level = GameContext::MAX_ITEM_LEVEL;
    copy->SetFlags(ItemFlags::CANT_BE_SOLD);
    return copy;
}

void Item::SetId(std::string inId) {
    _id = std::move(inId);
    DeriveBaseAndStorageId();
}

void Item::DeriveBaseAndStorageId() {
    if (_id.empty()) throw std::invalid_argument("Cannot derive base/storage id when original id is null");
    _baseId = std::string(ItemId::ExtractBaseId(_id));
    _storageId = 0;
    std::from_chars(_baseId.data(), _baseId.data() + _baseId.size(), _storageId);
}

void Item::SetSpawnInfo(std::int32_t inRate, std::int32_t inMinLevel, std::int32_t inMaxLevel, AdventureArea inAreas) {
    _spawnRate = inRate;
    _spawnMinLevel = inMinLevel;
    _spawnMaxLevel = inMaxLevel;
    _spawnAreas = inAreas;
}

// The sum of the stats plus 10 is multiplied by one and a half times the rarity's number, cut to a
// whole: a sum of 30 at rarity number 3 gives 40 * 4 = 160. Number 1 gives 1.5, cut to 1, and
// number 0 skips the step, which would otherwise bring the value to 0.
void Item::CalculateValue() {
    std::int64_t worth = SaturatingAdd<std::int64_t>(_baseStats.GetCumulativeValue(), 10);
    const float multiplier = static_cast<float>(static_cast<int>(_rarity)) * 1.5f;
    if (multiplier > 1.f) worth = SaturatingMul<std::int64_t>(worth, static_cast<std::int64_t>(multiplier));
    value = worth;
}

// Expects an item still at level 1: spawn level, rate and stats are raised from where they stand,
// so a second call would stack on the first.
void Item::BoostItemToLevel(std::int32_t inLevel) {
    _id = _baseId + "_" + std::to_string(inLevel);
    _level = inLevel;
    // Rarer things turn up in better forms later in the dungeon.
    const std::int32_t step = _rarity >= Rarity::RARE ? 200 : 100;
    _spawnMinLevel = SaturatingAdd(_spawnMinLevel, SaturatingMul(step, inLevel - 1));
    // Whole-number division raises the factor every second level: 2 at levels 3 and 4, 3 at 5 and
    // 6, 5 at 9 and 10. The rarity stays that of the base item even when the new rate would give a
    // higher one.
    if (_spawnRate != 0 && inLevel >= 3) _spawnRate = SaturatingMul(_spawnRate, (inLevel + 1) / 2);
    _baseStats.BoostBy(itemLevelBoosts(), inLevel - 1);
    // Runs last, on the boosted stats. An explicit_value from the row therefore holds for the base
    // item but not for its variants.
    CalculateValue();
}

// The item's type must lie wholly inside the mask, so a weapon matches WEAPON | SHIELD. An item of
// type NONE matches every mask.
bool Item::IsType(ItemType inMask) const {
    return (static_cast<std::int32_t>(_itemType) & ~static_cast<std::int32_t>(inMask)) == 0;
}

// For a set of areas the item must drop in all of them: an item with areas 1 fails when asked for
// 3, since 1 & 3 is 1. A rate of 0 means no drop, whatever the areas.
bool Item::CanSpawnInArea(AdventureArea inArea) const { return _spawnRate > 0 && (_spawnAreas & inArea) == inArea; }

// On the stats as they stand: half a percent of crit chance is still a chance.
bool Item::HasCrit() const {
    return stats().GetAsDouble(Stat::CRIT_CHANCE) > 0 && stats().GetAsDouble(Stat::CRIT_BONUS) > 0;
}

// Not the opposite of HasCrit: an item with crit chance but no crit bonus is neither.
bool Item::DealsBluntDamage() const { return stats().GetAsDouble(Stat::CRIT_CHANCE) == 0; }

bool Item::PreventsStatusEffect(StatusEffectType inType) const {
    if (_baseId == kWardsOffEverything) return true;
    const ItemFlags flag = PreventionFlagFor(inType);
    return flag != ItemFlags::NONE && FlagIsSet(flag);
}

std::int64_t Item::GetResalePrice() const {
    // Three fifths of the value, rounded down but at least 1: 99 gives 59, and 1 gives 0.6, which
    // is floored to 0 and lifted to 1.
    const float resale = std::floor(static_cast<float>(value) * 0.6f);
    return std::max<std::int64_t>(SaturatingCast<std::int64_t>(resale), 1);
}

void Item::AddQuantity(std::int32_t inAmount, const SaveFileView* inFile) {
    // Anything over the limit is dropped without notice. With a null file the normal limit applies
    // even where the higher one has been earned, so resources need the file passed in.
    quantity = std::min(AddWithOverflowCheck(quantity, inAmount), GetMaxHeldQuantityForType(_itemType, inFile));
}

void Item::RemoveQuantity(std::int32_t inAmount) {
    // The subtraction is done in 64 bits so it cannot overflow. Removing more than is held leaves
    // 0.
    const std::int64_t left = static_cast<std::int64_t>(quantity) - inAmount;
    quantity = static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
}

bool Item::IsAtMaxQuantity(const SaveFileView* inFile) const {
    return quantity == GetMaxHeldQuantityForType(_itemType, inFile);
}

std::int32_t Item::GetNumUntilMaxQuantity(const SaveFileView* inFile) const {
    return GetMaxHeldQuantityForType(_itemType, inFile) - quantity;
}

void Item::AdjustQuantityForSoftReset(float inFraction) {
    if (_itemType == ItemType::RESOURCE) {
        // Rounding up favours the holder: 5 at a fraction of 0.5 is 2.5 and keeps 3.
        const float kept = std::ceil(static_cast<float>(quantity) * inFraction);
        quantity = SaturatingCast<std::int32_t>(kept);
        // With any fraction above 0 a resource comes out with at least one, even from a quantity
        // of 0.
        if (inFraction > 0.f) quantity = std::max(quantity, 1);
    } else {
        quantity = 0;
    }
    // Comes after both branches, so one is left even when the fraction is 0.
    if (_id == kButter && quantity <= 0) quantity = 1;
}

}  // namespace brim
