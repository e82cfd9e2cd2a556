/*
 * Keeps one list of item sets for the whole program, refilled through CreateSet after
 * CreateItemSets empties it, and searches it from front to back by item or by id.
 */
#include "model/items/ItemSet.h"

#include <algorithm>
#include <stdexcept>

#include "model/items/Item.h"

namespace brim {

namespace {

// A function-local static is built on first use, so the list exists however early it is asked for.
std::vector<ItemSet>& Sets() {
    static std::vector<ItemSet> sets;
    return sets;
}

}  // namespace

void ItemSet::CreateItemSets() { Sets().clear(); }

const std::vector<ItemSet>& ItemSet::itemSets() { return Sets(); }

ItemSet& ItemSet::CreateSet(std::string inId, std::vector<std::string> inIncludedItems) {
    // The reference points into the vector: a later CreateSet may move the sets and CreateItemSets
    // destroys them, so don't keep it past either.
    ItemSet& set = Sets().emplace_back();
    set._id = std::move(inId);
    set._includedItems = std::move(inIncludedItems);
    return set;
}

const ItemSet* ItemSet::GetItemSetThatItemBelongsTo(const Item& inItem) {
    for (const ItemSet& set : Sets())
        if (set.ContainsItemOrEnchantedVariant(inItem)) return &set;
    return nullptr;
}

const ItemSet& ItemSet::GetItemSet(std::string_view inId) {
    for (const ItemSet& set : Sets())
        if (set._id == inId) return set;
    throw std::out_of_range("Could not find item set: " + std::string(inId));
}

bool ItemSet::ContainsItemOrEnchantedVariant(const Item& inItem) const {
    return std::find(_includedItems.begin(), _includedItems.end(), inItem.baseId()) != _includedItems.end();
}

void ItemSet::AddStatBonus(std::string_view inStat, double inAmount) {
    // Until the first bonus arrives the optional stays empty, and ToString leaves the bonuses out.
    if (!_statBonuses) _statBonuses.emplace();
    _statBonuses->Set(inStat, inAmount);
}

std::string ItemSet::ToString() const {
    std::string text = _id + ": ";
    for (const std::string& itemId : _includedItems)
        text += (Item::Exists(itemId) ? Item::GetItem(itemId).name() : itemId) + ", ";
    if (_statBonuses) text += _statBonuses->ToString();
    return text;
}

}  // namespace brim
