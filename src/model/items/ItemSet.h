#pragma once
// ItemSet: items that, worn together, would give a set bonus. The game defines no sets, so every
// lookup finds nothing and the set step of a character's stats never applies; the record stays so that
// a set can be added in one place.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/stats/Stats.h"

namespace brim {

class Item;

class ItemSet {
public:
    // Creates the list of sets, empty; once, at start-up.
    static void CreateItemSets();
    static const std::vector<ItemSet>& itemSets();
    static ItemSet& CreateSet(std::string inId, std::vector<std::string> inIncludedItems);
    // The first set holding the item's base id; none with the game's empty list.
    static const ItemSet* GetItemSetThatItemBelongsTo(const Item& inItem);
    // An id no set has raises std::out_of_range "Could not find item set: " + id.
    static const ItemSet& GetItemSet(std::string_view inId);

    // Level variants and plated items of an included item count too.
    bool ContainsItemOrEnchantedVariant(const Item& inItem) const;
    void AddStatBonus(std::string_view inStat, double inAmount);
    // The set's id, the names of its items and its bonuses.
    std::string ToString() const;

    const std::string& id() const { return _id; }
    const std::vector<std::string>& includedItems() const { return _includedItems; }
    const std::optional<Stats>& statBonuses() const { return _statBonuses; }

private:
    std::string _id;
    std::vector<std::string> _includedItems;
    std::optional<Stats> _statBonuses;
};

}  // namespace brim
