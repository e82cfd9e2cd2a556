/*
 * Draws random pool entries until one passes its spawn-rate roll or the attempts run out, then
 * settles for the pool's rarest.
 */
#include "adventure/adventure/ItemRoll.h"

#include "core/util/Chance.h"
#include "model/items/Item.h"

namespace brim {

std::string RollItemFromPool(const std::vector<const Item*>& inPool, ItemRollOdds inOdds,
                             const std::function<bool(const Item&)>& inOwnsUnique, Random& inDice) {
    if (inPool.empty()) return {};
    const std::int32_t f = inOdds.itemFindBonus;
    const std::int32_t c = f + (inOdds.isAmbush ? 10 : 0);
    // The ambush bonus lowers the rate through c but never moves this threshold: f = 100 makes it
    // LEGENDARY, so RARE items lose the discount.
    const Rarity threshold = f >= 200 ? Rarity::MYTHIC : f >= 100 ? Rarity::LEGENDARY : Rarity::RARE;
    std::int32_t redraws = 0;
    for (std::int32_t attempt = 0; attempt < kItemRollAttempts;) {
        const Item& item = *GetRandomElement(inPool, inDice);
        if (item.FlagIsSet(ItemFlags::IS_UNIQUE) && inOwnsUnique(item)) {
            if (++redraws > kMaxUniqueRedraws) break;
            continue;
        }
        ++attempt;
        std::int32_t rate = item.spawnRate();
        if (static_cast<int>(item.rarity()) >= static_cast<int>(threshold)) rate -= c;
        // A rate pushed below 2 wins outright, so Range is never asked for an upper bound under 2.
        if (rate < 2 || inDice.Range(1, rate) == 1) return item.id();
    }
    const Item* rarest = inPool.front();
    // The strict comparison keeps the earlier item on a tie.
    for (const Item* item : inPool)
        if (item->spawnRate() < rarest->spawnRate()) rarest = item;
    return rarest->id();
}

}  // namespace brim
