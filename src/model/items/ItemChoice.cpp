// Choosing among owned items, and the blacksmith's stock.

#include <algorithm>

#include "core/util/Chance.h"
#include "model/items/EnhancedItem.h"
#include "model/items/SaveFileView.h"

namespace brim {

namespace {

// The earliest of the best: a later candidate must beat the one held, not just tie it.
template <typename Qualifies, typename Better>
std::shared_ptr<Item> Best(const Item::List& inItems, Qualifies inQualifies, Better inBetter) {
    std::shared_ptr<Item> best;
    for (const std::shared_ptr<Item>& item : inItems) {
        // Null entries and items whose whole quantity is equipped drop out first, so both
        // callbacks only receive real items with at least one free.
        if (!item || item->GetAvailableQuantity() <= 0 || !inQualifies(*item)) continue;
        if (!best || inBetter(*item, *best)) best = item;
    }
    return best;
}

}  // namespace

std::shared_ptr<Item> Item::GetExactItem(std::string_view inId, const List& inItems) {
    // The search ends at the first entry with this id: if all of its quantity is equipped the
    // result is null, and later entries are not tried.
    for (const std::shared_ptr<Item>& item : inItems) {
        if (!item || item->id() != inId) continue;
        return item->GetAvailableQuantity() > 0 ? item : nullptr;
    }
    return nullptr;
}

std::shared_ptr<Item> Item::GetBestItemOfBaseIdAndPlatingType(std::string_view inBaseId, std::string_view inPlatingType,
                                                              const List& inItems) {
    // The cast holds because Best compares only items that passed the qualifier, which demands
    // IsPlated.
    const auto plating = [](const Item& inItem) { return static_cast<const EnhancedItem&>(inItem).platingAmt(); };
    return Best(
        inItems,
        [&](const Item& item) {
            // IsPlated has to be tested before the cast to EnhancedItem further along this
            // condition.
            return item.IsPlated() && item.baseId() == inBaseId &&
                   static_cast<const EnhancedItem&>(item).platingType() == inPlatingType;
        },
        [&](const Item& a, const Item& b) { return plating(a) > plating(b); });
}

std::shared_ptr<Item> Item::GetBestItemOfBaseId(std::string_view inBaseId, const List& inItems) {
    // Plated and unplated items compete here by level alone: with free items of levels 3, 7 and 7,
    // the first level 7 is returned.
    return Best(
        inItems, [&](const Item& item) { return item.baseId() == inBaseId; },
        [](const Item& a, const Item& b) { return a.level() > b.level(); });
}

std::shared_ptr<Item> Item::GetBestItemByValueForType(ItemType inType, const List& inItems) {
    // The type must be equal, not merely inside a mask, so a combination such as
    // itemTypesThatLevelUp would not match a plain weapon.
    return Best(
        inItems, [&](const Item& item) { return item.itemType() == inType; },
        [](const Item& a, const Item& b) { return a.value > b.value; });
}

std::shared_ptr<Item> Item::GetBestItemForStatAndType(std::string_view inStat, ItemType inType, const List& inItems) {
    return Best(
        inItems, [&](const Item& item) { return item.itemType() == inType; },
        [&](const Item& a, const Item& b) {
            // stats() is virtual, so a plated item competes with its enhanced stats. Equal stats
            // are decided by the number of gem slots, then by list order.
            const std::int64_t statA = a.stats().Get(inStat);
            const std::int64_t statB = b.stats().Get(inStat);
            if (statA != statB) return statA > statB;
            return a.numSlots() > b.numSlots();
        });
}

void Item::AddItemTo(List& ioList, std::string_view inItemId, std::int32_t inQuantity) {
    // The catalogue's prototype is const and shared, so the list gets its own copy. An unknown id
    // throws here, before the list changes.
    std::shared_ptr<Item> item = GetItem(inItemId).GetCopy();
    item->quantity = inQuantity;
    ioList.push_back(std::move(item));
}

void Item::GenerateBlacksmithInventoryForFile(SaveFileView& inFile, const List& inItemsFoundByBlacksmith,
                                              Random& inDice) {
    // This is a reference to the file's own list, so the old stock is gone once it is cleared.
    List& stock = inFile.BlacksmithInventory();
    stock.clear();
    AddItemTo(stock, "3", 4);                         // wooden swords
    AddItemTo(stock, "4", 4);                         // bucklers
    AddItemTo(stock, "97", 2);                        // heal stones
    AddItemTo(stock, "98", 5);                        // rocks
    if (FlipCoin(inDice)) AddItemTo(stock, "96", 1);  // now and then a stone of sight
    AddItemTo(stock, "116", inDice.Range(100, 150));
    AddItemTo(stock, "8", inDice.Range(3, 25));
    for (const std::shared_ptr<Item>& found : inItemsFoundByBlacksmith) {
        if (!found) continue;
        // Matching uses the full id, so "12" and "12_5" stay separate entries.
        auto held = std::find_if(stock.begin(), stock.end(),
                                 [&](const std::shared_ptr<Item>& item) { return item->id() == found->id(); });
        // Finding 7 rocks turns the fixed 5 into 12, with AddQuantity applying the file's limit.
        // An unmatched item is added as the same shared object, not a copy, and a later find with
        // its id raises that object's quantity.
        if (held != stock.end())
            (*held)->AddQuantity(found->quantity, &inFile);
        else
            stock.push_back(found);
    }
}

}  // namespace brim
