#pragma once
// Loot: one entry of a loot bundle — an item, a currency or a crafting recipe, by id, and how many.
// An item entry names a full item id, a currency entry one of "GOLD", "ESSENCE", "CAPS" and
// "BATTLE_CREDITS", and a recipe entry the item the recipe creates.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/BigInteger.h"
#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(LootType, int, ITEM = 0, CURRENCY = 1, CRAFTING_RECIPE = 2)

class Loot {
public:
    static constexpr std::string_view kStoredName = "Brimhold.Loot";
    static constexpr std::int32_t NO_MAX_QUANTITY = -1;

    Loot() = default;
    Loot(LootType inType, std::string inId, BigInteger inQuantity, std::int32_t inMaxQuantity = NO_MAX_QUANTITY)
        : quantity(std::move(inQuantity)), _lootType(inType), _id(std::move(inId)), _maxQuantity(inMaxQuantity) {}

    LootType lootType() const { return _lootType; }
    const std::string& id() const { return _id; }
    std::int32_t maxQuantity() const { return _maxQuantity; }

    // With a maximum above 0, a quantity beyond it comes down to it.
    void EnforceMaxQuantity();
    // The localised text whose id is the loot id.
    std::string name() const;
    // An item's name, or a currency's short amount and name; a recipe has no text of its own and
    // raises std::logic_error.
    std::string ToString() const;
    // An amount of a currency as the player reads it, "5 Gold", with inWritten standing for the number
    // (as it should be shown) and inQuantity choosing the form of the currency's word.
    static std::string AmountText(std::string_view inCurrencyId, const BigInteger& inQuantity,
                                  std::string_view inWritten);

    BigInteger quantity;

    // Same type, id and quantity.
    friend bool operator==(const Loot& a, const Loot& b) {
        return a._lootType == b._lootType && a._id == b._id && a.quantity == b.quantity;
    }

    template <typename A>
    void Persist(A& a) {
        a.Field("_lootType", _lootType);
        a.Field("_id", _id);
        a.Field("quantity", quantity);
    }

private:
    LootType _lootType = LootType::ITEM;
    std::string _id;
    std::int32_t _maxQuantity = NO_MAX_QUANTITY;
};

}  // namespace brim
