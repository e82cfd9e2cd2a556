#include "model/items/Item.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "core/ids/ItemId.h"
#include "model/stats/Stat.h"

namespace brim {

namespace {

struct Catalogue {
    std::vector<std::shared_ptr<const Item>> list;
    std::unordered_map<std::string, const Item*> byId;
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

// The accessory that wards off every status.
constexpr std::string_view kWardsOffEverything = "233";

}  // namespace

void Item::ClearCatalogue() { TheCatalogue() = Catalogue(); }

void Item::AddPrototype(std::shared_ptr<const Item> inPrototype) {
    Catalogue& catalogue = TheCatalogue();
    if (catalogue.byId.contains(inPrototype->id()))
        throw std::invalid_argument("The item '" + inPrototype->id() + "' is in the item catalogue twice");
    catalogue.byId.emplace(inPrototype->id(), inPrototype.get());
    catalogue.list.push_back(std::move(inPrototype));
}

const Item& Item::GetItem(std::string_view inId) {
    auto found = TheCatalogue().byId.find(std::string(inId));
    if (found == TheCatalogue().byId.end())
        throw std::out_of_range("The item '" + std::string(inId) + "' is not in the item catalogue");
    return *found->second;
}

bool Item::Exists(std::string_view inId) { return TheCatalogue().byId.contains(std::string(inId)); }

const std::vector<std::shared_ptr<const Item>>& Item::itemCollectionList() { return TheCatalogue().list; }

ItemFlags Item::PreventionFlagFor(StatusEffectType inType) {
    for (auto [type, flag] : kPreventionFlags)
        if (type == inType) return flag;
    return ItemFlags::NONE;
}

void Item::Init() {
    _baseStats = Stats();
    equipCount = 0;
    _level = 1;
}

std::shared_ptr<Item> Item::GetCopy() const {
    auto copy = std::make_shared<Item>();
    copy->quantity = 1;
    copy->_id = _id;
    CopyPrototypeValuesToInstance(*copy);
    return copy;
}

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

void Item::SetId(std::string inId) {
    _id = std::move(inId);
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

bool Item::IsType(ItemType inMask) const {
    return (static_cast<std::int32_t>(_itemType) & ~static_cast<std::int32_t>(inMask)) == 0;
}

bool Item::CanSpawnInArea(AdventureArea inArea) const {
    return _spawnRate > 0 && (_spawnAreas & inArea) == inArea;
}

bool Item::HasCrit() const { return stats().Get(Stat::CRIT_CHANCE) > 0 && stats().Get(Stat::CRIT_BONUS) > 0; }

bool Item::DealsBluntDamage() const { return stats().Get(Stat::CRIT_CHANCE) == 0; }

bool Item::PreventsStatusEffect(StatusEffectType inType) const {
    if (_baseId == kWardsOffEverything) return true;
    ItemFlags flag = PreventionFlagFor(inType);
    return flag != ItemFlags::NONE && FlagIsSet(flag);
}

std::int64_t Item::GetResalePrice() const {
    float resale = std::floor(static_cast<float>(value) * 0.6f);
    return std::max<std::int64_t>(static_cast<std::int64_t>(resale), 1);
}

}  // namespace brim
