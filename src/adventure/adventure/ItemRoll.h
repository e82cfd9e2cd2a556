#pragma once
// The roll of one item from the pool of a battle, shared by treasure, the blacksmith's finds and enemy
// drops. Up to 501 attempts draw a random item; its spawn rate (lowered by the party's item find for
// the rarest items) is the odds against it. A unique item the file already owns is drawn again without
// counting, but only so often: a pool of nothing but owned uniques ends in the fallback, the item with
// the smallest spawn rate, instead of drawing for ever.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brim {

class Item;
class Random;

struct ItemRollOdds {
    std::int32_t itemFindBonus = 0;
    bool isAmbush = false;
};

inline constexpr std::int32_t kItemRollAttempts = 501;
inline constexpr std::int32_t kMaxUniqueRedraws = 10 * kItemRollAttempts;

// Empty for an empty pool. inOwnsUnique answers whether the file owns any level of a unique item.
std::string RollItemFromPool(const std::vector<const Item*>& inPool, ItemRollOdds inOdds,
                             const std::function<bool(const Item&)>& inOwnsUnique, Random& inDice);

}  // namespace brim
