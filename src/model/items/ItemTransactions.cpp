/*
 * Works out prices, limits and yields and applies them to a SaveFile. A Verdict that holds a value
 * is a refusal; an empty one lets the action go on, and since nothing is rolled back from there,
 * the check must have settled every condition the action relies on. Each level of an item, and
 * each plated item, has its own id, so LevelUp and Plate swap one entry for another: they free the
 * worn copy, remove it, add the successor and repoint the slot, in that order. Items passed in may
 * be the file's own entries, so ids are copied before anything is removed.
 */
#include "model/items/ItemTransactions.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "model/characters/PlayerCharacterData.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/EnhancedItem.h"
#include "model/items/Item.h"
#include "model/items/PlatingData.h"
#include "persistence/save/SaveFile.h"
#include "progression/guild/GuildReward.h"
#include "progression/purchases/Purchasable.h"
#include "progression/purchases/PurchaseTransaction.h"

namespace brim::ItemTransactions {

namespace {

bool IsAtLimit(const SaveFile& inFile, std::string_view inId, ItemType inType) {
    return !inFile.CanReceiveItemQuantity(inId, 1, inType);
}

std::int32_t RoomFor(const SaveFile& inFile, std::string_view inId, ItemType inType) {
    // Subtracts in 64 bits, since the number owned may be far larger than an int32. A file already
    // over its limit has no room rather than negative room: limit 99 with 120 owned gives -21,
    // clamped to 0.
    const std::int64_t room = std::int64_t{Item::GetMaxHeldQuantityForType(inType, &inFile)} -
                              inFile.GetNumItemOwned(inId).ToInt64Saturated();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(room, 0, std::numeric_limits<std::int32_t>::max()));
}

// A replaced item may be worn: the worn copy is freed before it goes, so that it can be taken...
void FreeWornCopy(SaveFile& inFile, std::string_view inId) {
    // Frees just one copy, as one is replaced; other wearers keep theirs. An item that is not held
    // or not worn is left as it is.
    if (std::shared_ptr<Item> owned = inFile.GetItem(inId); owned && owned->equipCount > 0) --owned->equipCount;
}

// ...and the one slot that wore it now wears its successor.
void RepointWornCopy(SaveFile& inFile, std::string_view inOldId, const std::string& inNewId) {
    for (const auto& member : inFile.GetParty()) {
        for (EquipmentSlot& slot : member->equipmentSlots()) {
            if (slot.equipmentId() != inOldId) continue;
            slot.SetEquipment(inNewId);
            // Returns after the first matching slot, because only one copy was replaced and other
            // members may still wear the old item. The equip counts are refreshed on this way out
            // and on the one below, since FreeWornCopy lowered one by hand.
            inFile.UpdateEquipCounts();
            return;
        }
    }
    inFile.UpdateEquipCounts();
}

std::string NameOf(std::string_view inItemId) { return Item::GetItem(inItemId).name(); }

// Takes the ingredients and the gold of inCount and adds what they make; checked by the caller.
void MakeCrafted(SaveFile& inFile, const CraftingRecipe& inRecipe, std::int32_t inCount) {
    // Each ingredient's quantity is for one piece, so it is multiplied by inCount, as is the gold:
    // a recipe of 50 gold made 3 times costs 150.
    for (const Loot& line : inRecipe.ingredients().loot())
        if (line.lootType() == LootType::ITEM)
            inFile.RemoveItem(line.id(), static_cast<std::int32_t>(line.quantity.ToInt64Saturated()) * inCount);
    inFile.SpendGold(inRecipe.costInGold() * BigInteger(std::int64_t{inCount}));
    inFile.AddItem(inRecipe.itemCreatedId(), inCount);
    // Counts pieces made, not calls, so CraftMany of 5 adds as much as five times Craft.
    inFile.AugmentGameStat(GameStat::ITEMS_CRAFTED, static_cast<std::uint64_t>(inCount));
}

}  // namespace

std::int64_t BlacksmithPriceMultiplier(const Item& inItem) {
    // Types that level up cost more even when common or uncommon; for the three higher rarities
    // the type makes no difference.
    switch (inItem.rarity()) {
        case Rarity::MYTHIC:
            return 250;
        case Rarity::LEGENDARY:
            return 100;
        case Rarity::RARE:
            return 50;
        case Rarity::UNCOMMON:
            return inItem.IsTypeThatLevelsUp() ? 25 : 1;
        case Rarity::COMMON:
            return inItem.IsTypeThatLevelsUp() ? 10 : 1;
    }
    // Reached only by a value outside the enumerators above, which is then priced at the item's
    // plain value.
    return 1;
}

LootBundle BlacksmithPrice(const Item& inItem, std::int32_t inCount) {
    LootBundle price;
    // The factors become BigInteger before they are multiplied, so a large value or count cannot
    // overflow. A common item that levels up, worth 20, costs 10 * 20 * 3 = 600 for three.
    price.AddGold(BigInteger(BlacksmithPriceMultiplier(inItem)) * BigInteger(inItem.value) *
                  BigInteger(std::int64_t{inCount}));
    return price;
}

LootBundle CraftingPrice(const CraftingRecipe& inRecipe) {
    LootBundle price;
    // The gold goes in before the ingredients, which keeps the currency at the front of the price.
    price.AddGold(inRecipe.costInGold());
    inRecipe.ingredients().CopyInto(price);
    return price;
}

std::int64_t CountSmithingCrystals(const LootBundle& inPrice) {
    std::int64_t count = 0;
    // Only item lines are compared, so a currency line never counts, whatever its id.
    for (const Loot& line : inPrice.loot())
        if (line.lootType() == LootType::ITEM && (line.id() == BLUE_CRYSTAL || line.id() == PURPLE_CRYSTAL ||
                                                  line.id() == RED_CRYSTAL || line.id() == GREEN_CRYSTAL))
            count += line.quantity.ToInt64Saturated();
    return count;
}

std::int32_t GreenCrystalRefund(const SaveFile& inFile, const EnhancedItem& inItem) {
    const std::int32_t paid =
        PlatingData::GetPlatingRequirement(inItem.platingType(), inItem.rarity()).GetItemQuantity(GREEN_CRYSTAL);
    // A plating that took no green crystals gives none back, and the rewards need not be looked
    // at.
    if (paid <= 0) return 0;
    std::int32_t best = 0;
    for (const GuildReward* reward :
         GuildReward::GetEarnedRewardsOfTypeForFile(GuildRewardType::DISMANTLE_CRYSTAL_REFUND, inFile))
        best = std::max(best, reward->rewardValueAsInt());
    // Rewards do not add up; the highest percentage counts. With 10 and 25 earned and 10 crystals
    // paid, 25 / 100 * 10 = 2.5 is cut to 2, so a small refund can end at 0.
    if (best == 0) return 0;
    return static_cast<std::int32_t>(static_cast<float>(best) / 100.f * static_cast<float>(paid));
}

// ---- Buying

std::int32_t BuyableQuantity(const SaveFile& inFile, const Item& inStock, std::int32_t inRequested) {
    // The smallest of stock, room and request wins: 8 in stock, room for 5 and a request of ALL
    // give 5. Negative stock or requests count as 0, and the room is asked for only when the file
    // already has an entry for the item.
    std::int32_t cap = std::max(inStock.quantity, 0);
    if (inFile.GetItem(inStock.id())) cap = std::min(cap, RoomFor(inFile, inStock.id(), inStock.itemType()));
    return std::min(cap, std::max(inRequested, 0));
}

Verdict CheckBuy(const SaveFile& inFile, const Item& inStock, std::int32_t inRequested) {
    // Asked before the quantity, because a full inventory also brings that to 0 and would be
    // reported as an empty stock.
    if (inFile.GetItem(inStock.id()) && IsAtLimit(inFile, inStock.id(), inStock.itemType()))
        return Refusal{"CANT_CARRY_ANY_MORE"};
    const std::int32_t count = BuyableQuantity(inFile, inStock, inRequested);
    if (count <= 0) return Refusal{"NO_ITEMS_IN_BLACKSMITH_INVENTORY"};
    // The price is for the quantity that can be bought, not for the one requested, so asking for
    // ALL does not demand gold for more than is there.
    return CheckPayment(inFile, BlacksmithPrice(inStock, count));
}

BuyResult Buy(SaveFile& inFile, Item& ioStock, std::int32_t inRequested) {
    if (Verdict refused = CheckBuy(inFile, ioStock, inRequested)) return {std::move(refused), 0};
    // Settled once, before anything changes: the payment, the items added and the stock taken must
    // agree, and BuyableQuantity would answer differently after AddItem or RemoveQuantity.
    const std::int32_t count = BuyableQuantity(inFile, ioStock, inRequested);
    inFile.DeductLootBundleFromInventory(BlacksmithPrice(ioStock, count));
    inFile.AddItem(ioStock.id(), count);
    ioStock.RemoveQuantity(count);
    inFile.AugmentGameStat(GameStat::ITEMS_BOUGHT, static_cast<std::uint64_t>(count));
    return {std::nullopt, count};
}

// ---- Selling

Verdict CheckSell(const SaveFile& inFile, const Item& inItem) {
    // The flag comes first, so an item that can't be sold at all says so even when it is worn.
    if (inItem.FlagIsSet(ItemFlags::CANT_BE_SOLD)) return Refusal{"CANT_SELL_ITEM"};
    // Looks at the available copies, not the owned ones: a worn copy does not stop the sale of a
    // spare.
    if (inFile.GetNumItemAvailable(inItem.id()) <= 0) return Refusal{"CANT_SELL_EQUIPPED_ITEM"};
    return std::nullopt;
}

Verdict Sell(SaveFile& inFile, const Item& inItem) {
    if (Verdict refused = CheckSell(inFile, inItem)) return refused;
    const std::string id = inItem.id();  // the entry may go with its last copy
    // The resale price is read while inItem is still sure to exist, ahead of RemoveItem.
    inFile.AddGold(BigInteger(inItem.GetResalePrice()));
    inFile.RemoveItem(id, 1);
    inFile.AugmentGameStat(GameStat::ITEMS_SOLD, 1);
    return std::nullopt;
}

// ---- Levelling

Verdict CheckLevelUp(const SaveFile& inFile, const Item& inItem) {
    // Items that can't rise at all get the same refusal as those at the top level; plated ones are
    // among them, since this way up ends where plating begins.
    if (!inItem.IsTypeThatLevelsUp() || inItem.IsPlated() || inItem.FlagIsSet(ItemFlags::EXISTS_TEMPORARILY))
        return Refusal{"ITEM_IS_MAX_LEVEL"};
    if (inItem.level() >= Item::MAX_LEVEL_WITHOUT_PLATING) return Refusal{"ITEM_IS_MAX_LEVEL"};
    const std::int32_t next = inItem.level() + 1;
    // Judged by the level to be reached: going from 4 to 5 needs the second forge, going from 3 to
    // 4 does not.
    if (next >= FIRST_LEVEL_NEEDING_SECOND_FORGE && !inFile.HasPurchase(SECOND_FORGE))
        return Refusal{"REQUIRES_X", {Purchasable::GetPurchasable(SECOND_FORGE).name()}};
    const Item& nextItem = Item::GetLeveledItem(inItem, next);
    // The room is that of the next level's entry, as the copy moves there; how many of the present
    // level are held does not matter.
    if (inFile.GetItem(nextItem.id()) && IsAtLimit(inFile, nextItem.id(), nextItem.itemType()))
        return Refusal{"CANT_CARRY_ANY_MORE"};
    if (!inFile.GetItem(inItem.id())) return Refusal{"NOT_ENOUGH_REQUIRED_ITEMS"};
    return CheckPayment(inFile, Item::GetItemLevelRequirement(next));
}

LevelUpResult LevelUp(SaveFile& inFile, const Item& inItem) {
    if (Verdict refused = CheckLevelUp(inFile, inItem)) return {std::move(refused), nullptr};
    // Everything needed from inItem, its id, its level's price and its successor's id, is taken
    // before RemoveItem, which may drop the entry inItem refers to.
    const std::string oldId = inItem.id();
    const LootBundle& price = Item::GetItemLevelRequirement(inItem.level() + 1);
    const std::string newId = Item::GetLeveledItem(inItem, inItem.level() + 1).id();
    inFile.DeductLootBundleFromInventory(price);
    // The order matters: the worn copy is freed so that it can be removed, and the new level is in
    // the file before a slot names it. RepointWornCopy then finds the slot by the old id, which
    // the slot still carries.
    FreeWornCopy(inFile, oldId);
    inFile.RemoveItem(oldId, 1);
    inFile.AddItem(newId, 1);
    RepointWornCopy(inFile, oldId, newId);
    inFile.AugmentGameStat(GameStat::ITEM_LEVELS_BOUGHT, 1);
    inFile.AugmentGameStat(GameStat::SMITHING_CRYSTALS_USED, static_cast<std::uint64_t>(CountSmithingCrystals(price)));
    // Looked up again after AddItem, so the caller gets the file's own entry with its present
    // quantity.
    return {std::nullopt, inFile.GetItem(newId)};
}

// ---- Crafting

Verdict CheckCraft(const SaveFile& inFile, const CraftingRecipe& inRecipe) {
    const Item& created = Item::GetItem(inRecipe.itemCreatedId());
    // Uniqueness counts all levels under the base id, so owning a higher level also rules out
    // crafting a second one.
    if (created.FlagIsSet(ItemFlags::IS_UNIQUE) && inFile.GetNumItemOwnedOfAllLevels(created.baseId()) > 0)
        return Refusal{"CAN_ONLY_OWN_ONE"};
    if (inFile.GetItem(created.id()) && IsAtLimit(inFile, created.id(), created.itemType()))
        return Refusal{"CANT_CARRY_ANY_MORE"};
    return CheckPayment(inFile, CraftingPrice(inRecipe));
}

Verdict Craft(SaveFile& inFile, const CraftingRecipe& inRecipe) {
    if (Verdict refused = CheckCraft(inFile, inRecipe)) return refused;
    MakeCrafted(inFile, inRecipe, 1);
    return std::nullopt;
}

CraftAllCount CountCraftAll(const SaveFile& inFile, const CraftingRecipe& inRecipe) {
    // Starts at the largest int32, which keeps the final cast in range, and each ingredient lowers
    // it. With 17 held at 5 each, 17 / 5 = 3; a second one with 4 held at 2 each brings it to 2.
    std::int64_t n = std::numeric_limits<std::int32_t>::max();
    bool anyItem = false;
    for (const Loot& line : inRecipe.ingredients().loot()) {
        if (line.lootType() != LootType::ITEM) continue;
        const std::int64_t each = line.quantity.ToInt64Saturated();
        // Skips lines that ask for nothing, which would otherwise divide by zero; they do not
        // count as an ingredient either.
        if (each <= 0) continue;
        anyItem = true;
        n = std::min<std::int64_t>(n, inFile.GetNumItemAvailable(line.id()) / each);
    }
    // With no ingredient to bound it, n would still be the largest int32 and the countdown by gold
    // below could run through billions of steps.
    if (!anyItem) throw std::logic_error("The recipe for " + inRecipe.itemCreatedId() + " needs no item");
    // Lowered one by one, as the smith counts coins.
    while (n > 0 && BigInteger(n) * inRecipe.costInGold() > inFile.GetGold()) --n;

    const Item& created = Item::GetItem(inRecipe.itemCreatedId());
    const std::int64_t cap = Item::GetMaxHeldQuantityForType(created.itemType(), &inFile);
    const std::int64_t owned = inFile.GetNumItemOwned(created.id()).ToInt64Saturated();
    // At the limit this refusal wins even if ingredients or gold are lacking too. Past it cap -
    // owned is at least 1, so with a limit of 99 and 97 owned, 5 becomes 2.
    if (owned >= cap) return {.count = 0, .refusal = Refusal{"CANT_CARRY_ANY_MORE"}};
    n = std::min(n, cap - owned);
    // A unique item allows one if no level of it is owned, else none; the 0 then ends in
    // CANT_CRAFT_ALL below, not in the CAN_ONLY_OWN_ONE of CheckCraft.
    if (created.FlagIsSet(ItemFlags::IS_UNIQUE))
        n = inFile.GetNumItemOwnedOfAllLevels(created.baseId()) <= 0 ? std::min<std::int64_t>(n, 1) : 0;
    if (n <= 0) return {.count = 0, .refusal = Refusal{"CANT_CRAFT_ALL"}};
    return {.count = static_cast<std::int32_t>(n), .refusal = std::nullopt};
}

Verdict CheckCraftMany(const SaveFile& inFile, const CraftingRecipe& inRecipe, std::int32_t inCount) {
    CraftAllCount counted = CountCraftAll(inFile, inRecipe);
    if (counted.refusal) return std::move(counted.refusal);
    // A count that is too high is refused, not lowered as in buying, so a caller who wants as many
    // as possible asks CountCraftAll first.
    if (inCount <= 0 || inCount > counted.count) return Refusal{"CANT_CRAFT_ALL"};
    return std::nullopt;
}

Verdict CraftMany(SaveFile& inFile, const CraftingRecipe& inRecipe, std::int32_t inCount) {
    if (Verdict refused = CheckCraftMany(inFile, inRecipe, inCount)) return refused;
    // The count is used as given, since the check has shown that ingredients, gold, room and
    // uniqueness all allow it.
    MakeCrafted(inFile, inRecipe, inCount);
    return std::nullopt;
}

// ---- Plating

Verdict CheckPlate(const SaveFile& inFile, const Item& inItem, std::string_view inPlatingType) {
    const std::int32_t count = inFile.GetNumPlatedItems();
    // The slots are asked about first, so a full set of plated items is reported whatever the
    // item. The number plated goes along both as text and as a number.
    if (count >= inFile.GetMaxPlatedItemSlots()) return Refusal{"CANT_PLATE_ANY_MORE", {std::to_string(count)}, count};
    // One refusal covers four cases: already plated, a type that never levels, not yet at the top
    // level, or not held by the file.
    if (inItem.IsPlated() || !inItem.IsTypeThatLevelsUp() || !inItem.IsAtMaxLevel() || !inFile.GetItem(inItem.id()))
        return Refusal{"NOT_ENOUGH_REQUIRED_ITEMS"};
    return CheckPayment(inFile, PlatingData::GetPlatingRequirement(inPlatingType, inItem.rarity()));
}

PlateResult Plate(SaveFile& inFile, const Item& inItem, std::string_view inPlatingType) {
    if (Verdict refused = CheckPlate(inFile, inItem, inPlatingType)) return {std::move(refused), nullptr};
    const std::string oldId = inItem.id();
    const LootBundle& price = PlatingData::GetPlatingRequirement(inPlatingType, inItem.rarity());
    inFile.DeductLootBundleFromInventory(price);
    FreeWornCopy(inFile, oldId);
    inFile.RemoveItem(oldId, 1);
    // The copy is made from Item::GetItem(oldId), not from inItem, which may have gone with its
    // last copy. It gets an id of its own, so each plated item is a separate entry.
    std::shared_ptr<EnhancedItem> plated =
        Item::GetItem(oldId).GetEnhancedCopy(inPlatingType, inFile.GetNextEnchantedItemId());
    plated->SetPlating(std::string(inPlatingType), 1);
    inFile.AddEnhancedItem(plated);
    // Comes after AddEnhancedItem, so the slot is pointed at an item the file already holds.
    RepointWornCopy(inFile, oldId, plated->id());
    inFile.AugmentGameStat(GameStat::SMITHING_CRYSTALS_USED, static_cast<std::uint64_t>(CountSmithingCrystals(price)));
    inFile.AugmentGameStat(GameStat::ITEMS_PLATED, 1);
    return {std::nullopt, std::move(plated)};
}

// ---- Dismantling

DismantleYield YieldOfDismantling(const SaveFile& inFile, const EnhancedItem& inItem) {
    const LootBundle& paid = PlatingData::GetPlatingRequirement(inItem.platingType(), inItem.rarity());
    // The plating type is also the id of its bar, so it finds the bars in the plating's price.
    const std::int32_t material = paid.GetItemQuantity(inItem.platingType());
    // The returned id is the base id with the top unplated level, so base 12 comes back as 12_10.
    // Half the bars return, rounded down but never below 1: 5 give 2, and 1 gives 1.
    return {.returnedItemId = inItem.baseId() + "_" + std::to_string(Item::MAX_LEVEL_WITHOUT_PLATING),
            .platingType = inItem.platingType(),
            .bars = material < 2 ? 1 : material / 2,
            .greenCrystals = GreenCrystalRefund(inFile, inItem)};
}

// Whatever the limit in force (the guild's reward raises it), what does not fit is refused here
// rather than lost on the way in.
Verdict CheckDismantle(const SaveFile& inFile, const EnhancedItem& inItem) {
    if (inFile.GetNumItemAvailable(inItem.id()) <= 0) return Refusal{"CANT_DISMANTLE_EQUIPPED_ITEM"};
    const DismantleYield yield = YieldOfDismantling(inFile, inItem);
    const Item& returned = Item::GetItem(yield.returnedItemId);
    // The returned item, the bars and the crystals are each checked against their own limit, as
    // one may fit where another doesn't. The refusals for bars and crystals name what has no room
    // and how many.
    if (!inFile.CanReceiveItemQuantity(returned.id(), 1, returned.itemType())) return Refusal{"CANT_CARRY_ANY_MORE"};
    if (!inFile.CanReceiveItemQuantity(yield.platingType, yield.bars, ItemType::RESOURCE))
        return Refusal{"CANT_CARRY_ANY_MORE_X", {NameOf(yield.platingType), std::to_string(yield.bars)}};
    // A refund of 0 is skipped, so a full store of green crystals does not block dismantling that
    // returns none.
    if (yield.greenCrystals > 0 &&
        !inFile.CanReceiveItemQuantity(GREEN_CRYSTAL, yield.greenCrystals, ItemType::RESOURCE))
        return Refusal{"CANT_CARRY_ANY_MORE_X", {NameOf(GREEN_CRYSTAL), std::to_string(yield.greenCrystals)}};
    return std::nullopt;
}

DismantleResult Dismantle(SaveFile& inFile, const EnhancedItem& inItem) {
    if (Verdict refused = CheckDismantle(inFile, inItem)) return {std::move(refused), {}};
    // Yield and id are copies, so both still hold after the plated item is removed and can be
    // handed to the caller.
    const DismantleYield yield = YieldOfDismantling(inFile, inItem);
    const std::string platedId = inItem.id();
    inFile.AddItem(yield.returnedItemId, 1);
    inFile.AddItem(yield.platingType, yield.bars);
    if (yield.greenCrystals != 0) inFile.AddItem(GREEN_CRYSTAL, yield.greenCrystals);
    inFile.RemoveItem(platedId, 1);
    return {std::nullopt, yield};
}

}  // namespace brim::ItemTransactions
