#pragma once
// LootBundle: the one bag for anything gained or paid — a trip's loot, a treasure, a quest or mail
// reward, the price of a level-up, a plating, a recipe or a shop item. An ordered list of entries;
// by default an entry of a type and id already present is merged into it. A plain value, copied
// freely; the pool hands out recycled ones for the per-turn work of battles.
//
// The loot data string writes a bundle as text, entries joined by ",", each a type letter, an id and a
// quantity joined by ":" — "G:0:500,I:116:3" is 500 gold and three blue crystals. The server's mail
// carries its gifts in it, so the reader trusts none of it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/BigInteger.h"
#include "core/pools/IPoolable.h"
#include "model/loot/Loot.h"

namespace brim {

class Item;
class Random;

class LootBundle : public IPoolable {
public:
    static constexpr std::string_view kStoredName = "Brimhold.LootBundle";

    LootBundle() = default;

    static LootBundle FromLootList(std::span<const Loot> inLoot);
    // Reads the loot data string. A part that is not three fields is skipped; one with an unknown type
    // letter, an id that is no base item, a malformed number or a negative quantity is skipped with a
    // line in the trace. The bundle holds every part that read.
    static LootBundle FromDataString(std::string_view inText);

    // The merge rule: into the first entry of the same type and id when merging is on (a negative
    // quantity lowers it), else a new entry at the end; clamped when maxima are enforced.
    void AddLoot(LootType inType, std::string_view inId, const BigInteger& inQuantity);
    // The entry's type, id and quantity; its maximum is not carried over.
    void AddLoot(const Loot& inLoot);
    // Currencies: a negative amount is ignored.
    void AddGold(const BigInteger& inAmount);
    void AddEssence(const BigInteger& inAmount);
    void AddCaps(const BigInteger& inAmount);
    void AddBattleCredits(const BigInteger& inAmount);
    // Takes from the last item entry of that id, dropping it at 0 or below.
    void RemoveItem(std::string_view inItemId, const BigInteger& inQuantity);
    void Empty() { _loot.clear(); }
    // Adds every entry to the other bundle under that bundle's merge rule.
    void CopyInto(LootBundle& inOther) const;
    void EmptyInto(LootBundle& inOther);

    const std::vector<Loot>& loot() const { return _loot; }
    std::vector<Loot>& loot() { return _loot; }
    bool isEmpty() const { return _loot.empty(); }

    // New owned copies of the catalogue items of the item entries, each holding its entry's quantity
    // (which must fit in 32 bits).
    std::vector<std::shared_ptr<Item>> ToItemList() const;
    bool ContainsAnItem() const;
    // Exactly rare: legendary and mythic items do not count.
    bool ContainsARareItem() const;
    bool ContainsACraftingRecipe() const;
    bool ContainsItem(std::string_view inItemId) const;
    bool ContainsGold() const;
    // The first item entry's quantity, at most 2147483647; 0 when there is none.
    std::int32_t GetItemQuantity(std::string_view inItemId) const;
    BigInteger GetGold() const { return GetCurrency("GOLD"); }
    BigInteger GetEssence() const { return GetCurrency("ESSENCE"); }
    BigInteger GetCaps() const { return GetCurrency("CAPS"); }
    BigInteger GetBattleCredits() const { return GetCurrency("BATTLE_CREDITS"); }
    // One entry of nothing: a price of nothing.
    bool IsConsideredFree() const;
    void ShuffleContents(Random& inDice);
    // Each entry's text, joined by ", ".
    std::string ToString() const;

    // Pool protocol: a bundle handed out merges and does not clamp; one given back is emptied.
    bool IsActiveInPool() const override { return isActive; }
    void InitForPool() override {}
    void ActivateForPool() override;
    void DeactivateForPool() override;

    bool isActive = false;
    bool condenseLootTypes = true;
    bool enforceMaxQuantities = false;

    friend bool operator==(const LootBundle& a, const LootBundle& b) {
        return a._loot == b._loot && a.isActive == b.isActive && a.condenseLootTypes == b.condenseLootTypes &&
               a.enforceMaxQuantities == b.enforceMaxQuantities;
    }

    template <typename A>
    void Persist(A& a) {
        a.Field("_loot", _loot);
        a.Field("isActive", isActive);
        a.Field("condenseLootTypes", condenseLootTypes);
        a.Field("enforceMaxQuantities", enforceMaxQuantities);
    }

private:
    void AddCurrency(std::string_view inName, const BigInteger& inAmount);
    BigInteger GetCurrency(std::string_view inName) const;

    std::vector<Loot> _loot;
};

}  // namespace brim
