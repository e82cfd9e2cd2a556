#pragma once
// PurchaseLevelRequirement: the price of one level of a purchasable — an amount of one currency, and
// the items that level consumes besides, when it names any.

#include <memory>
#include <string_view>

#include "base/BigInteger.h"
#include "core/ids/Currency.h"
#include "model/loot/LootBundle.h"

namespace brim {

class PurchaseLevelRequirement {
public:
    PurchaseLevelRequirement(Currency inCurrency, BigInteger inAmount)
        : currency(inCurrency), amount(std::move(inAmount)) {}

    // Adds an item to the price; the same item twice raises std::logic_error
    // "tried to add the same item requirement twice to purchasable item: " + id.
    PurchaseLevelRequirement& AddItem(std::string_view inId, std::int32_t inQuantity);

    bool includesLoot() const { return loot != nullptr; }
    bool isConsideredFree() const { return !loot && amount.IsZero(); }

    Currency currency;
    BigInteger amount;
    // The items consumed besides; none when the level needs no items.
    std::shared_ptr<LootBundle> loot;
};

}  // namespace brim
