#pragma once
// The blacksmith's trade: buying from his stock, selling, levelling, crafting, plating and dismantling.
// Each has a check that refuses with the text to show and an action that commits whole: the action asks
// the check again itself and, refused, answers with the refusal and changes nothing, so that the caller
// shows the refusal it reads from the action's answer. The item browser calls these and plays the
// sounds; the simulated player calls the very same. Each action counts its statistic; the caller announces the item
// event
// ("ITEM_SOLD" ...) once it has shown the outcome, so that whoever follows the event sees the screen as
// it will stay.
//
// Prices are bundles, and every price begins with a currency, as the buy button shows it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/Refusal.h"
#include "model/loot/LootBundle.h"

namespace brim {

class CraftingRecipe;
class EnhancedItem;
class Item;
class SaveFile;

namespace ItemTransactions {

// The smithing crystals paid for item levels 2 to 4, 5 to 7 and 8 to 10, and the green crystal of plating.
inline constexpr std::string_view BLUE_CRYSTAL = "116";
inline constexpr std::string_view PURPLE_CRYSTAL = "117";
inline constexpr std::string_view RED_CRYSTAL = "118";
inline constexpr std::string_view GREEN_CRYSTAL = "119";
// Levels 5 and up need the second forge.
inline constexpr std::string_view SECOND_FORGE = "FORGE_2";
inline constexpr std::int32_t FIRST_LEVEL_NEEDING_SECOND_FORGE = 5;
// The number that stands for "as many as there are".
inline constexpr std::int32_t ALL = 2147483647;

// ---- Prices
// The blacksmith asks a multiple of an item's value: equipment by rarity, and the rare and better of
// anything dearly; common trinkets and materials at their value.
std::int64_t BlacksmithPriceMultiplier(const Item& inItem);
LootBundle BlacksmithPrice(const Item& inItem, std::int32_t inCount);
LootBundle CraftingPrice(const CraftingRecipe& inRecipe);
// The summed quantities of the four crystals in a price.
std::int64_t CountSmithingCrystals(const LootBundle& inPrice);
// The file's share of a plated item's green crystals that dismantling gives back: the best of its
// earned refund rewards, a percentage, truncated.
std::int32_t GreenCrystalRefund(const SaveFile& inFile, const EnhancedItem& inItem);

// ---- Buying from the blacksmith's stock (an entry of the file's blacksmith inventory)
// How many of inRequested the stock and the room left allow.
std::int32_t BuyableQuantity(const SaveFile& inFile, const Item& inStock, std::int32_t inRequested);
Verdict CheckBuy(const SaveFile& inFile, const Item& inStock, std::int32_t inRequested);
// Refuses as CheckBuy does and changes nothing; else buys BuyableQuantity, pays for that many and takes
// them off the stock.
struct BuyResult {
    Verdict refusal;
    std::int32_t bought = 0;
};
BuyResult Buy(SaveFile& inFile, Item& ioStock, std::int32_t inRequested);

// ---- Selling one copy
Verdict CheckSell(const SaveFile& inFile, const Item& inItem);
// Refuses as CheckSell does and changes nothing; else sells one copy for its resale price.
Verdict Sell(SaveFile& inFile, const Item& inItem);

// ---- Levelling one copy to the next level; a worn copy is the one that rises
Verdict CheckLevelUp(const SaveFile& inFile, const Item& inItem);
// Refuses as CheckLevelUp does and changes nothing; else pays and answers with the new level's item as
// the file now holds it.
struct LevelUpResult {
    Verdict refusal;
    std::shared_ptr<Item> raised;  // none when refused
};
LevelUpResult LevelUp(SaveFile& inFile, const Item& inItem);

// ---- Crafting
Verdict CheckCraft(const SaveFile& inFile, const CraftingRecipe& inRecipe);
// Refuses as CheckCraft does and changes nothing; else makes one.
Verdict Craft(SaveFile& inFile, const CraftingRecipe& inRecipe);
// How many crafting everything at once makes: limited by each ingredient, the gold, the room left
// and uniqueness. Refuses "CANT_CARRY_ANY_MORE" at the limit and "CANT_CRAFT_ALL" at none.
struct CraftAllCount {
    std::int32_t count = 0;
    Verdict refusal;
};
CraftAllCount CountCraftAll(const SaveFile& inFile, const CraftingRecipe& inRecipe);
// Making inCount at once: refused as CountCraftAll refuses, and "CANT_CRAFT_ALL" for more than it counts
// (or for none).
Verdict CheckCraftMany(const SaveFile& inFile, const CraftingRecipe& inRecipe, std::int32_t inCount);
// Refuses as CheckCraftMany does and changes nothing; else makes inCount.
Verdict CraftMany(SaveFile& inFile, const CraftingRecipe& inRecipe, std::int32_t inCount);

// ---- Plating one level-10 copy
Verdict CheckPlate(const SaveFile& inFile, const Item& inItem, std::string_view inPlatingType);
// Refuses as CheckPlate does and changes nothing; else pays and answers with the plated item, which
// takes the place of the copy (the worn one first).
struct PlateResult {
    Verdict refusal;
    std::shared_ptr<EnhancedItem> plated;  // none when refused
};
PlateResult Plate(SaveFile& inFile, const Item& inItem, std::string_view inPlatingType);

// ---- Dismantling a plated item back into its level-10 item, half its bars and a crystal refund
struct DismantleYield {
    std::string returnedItemId;
    std::string platingType;
    std::int32_t bars = 0;
    std::int32_t greenCrystals = 0;
};
DismantleYield YieldOfDismantling(const SaveFile& inFile, const EnhancedItem& inItem);
// Refuses a worn item, and whatever the file has no room for under the limit in force.
Verdict CheckDismantle(const SaveFile& inFile, const EnhancedItem& inItem);
// Refuses as CheckDismantle does and changes nothing; else answers with what it gave back.
struct DismantleResult {
    Verdict refusal;
    DismantleYield yield;  // all empty when refused
};
DismantleResult Dismantle(SaveFile& inFile, const EnhancedItem& inItem);

}  // namespace ItemTransactions

}  // namespace brim
