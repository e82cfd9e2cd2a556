#pragma once
// CraftingRecipe: how the blacksmith makes one item from gold and ingredients, and how a save file
// comes to know the recipe — by how far it has come in a dungeon, by owning a purchase at its top
// level, by a story flag, by holding a class (the janitor knows his mop), or only when it is given (as
// loot, a quest or guild reward). The 78 recipes are a table in code, built once at start-up.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/BigInteger.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "model/items/Item.h"
#include "model/loot/LootBundle.h"

namespace brim {

class SaveFileView;

class CraftingRecipe {
public:
    static void CreateRecipes();
    static const std::vector<CraftingRecipe>& GetRecipes();
    // Appends a recipe with no ingredients; an id that is no base item raises std::invalid_argument
    // "Tried to create recipe with invalid created id: " + id.
    static CraftingRecipe& CreateRecipeFor(std::string_view inItemId, const BigInteger& inGoldCost);
    // The first recipe creating the item; otherwise std::out_of_range "Could not find recipe for item: " + id.
    static const CraftingRecipe& GetRecipe(std::string_view inItemId);
    static bool RecipeExistsForItem(std::string_view inItemId);
    static const CraftingRecipe* GetRecipeEarnedForOwningPurchase(std::string_view inPurchaseId);
    // Every recipe the file knows, in the order it came to know them: by its own rule in table order,
    // then given ones, guild rewards and the janitor's mop. A recipe known twice is listed twice.
    static std::vector<const CraftingRecipe*> GetCraftableRecipesForFile(const SaveFileView& inFile);
    static bool FileHasAnUnseenRecipeForItemType(const SaveFileView& inFile, ItemType inMask);
    static bool FileHasAnUnseenRecipe(const SaveFileView& inFile) {
        return FileHasAnUnseenRecipeForItemType(inFile, ItemType::ALL);
    }
    // The quantity not equipped of the first item in the list with that id, or 0.
    static std::int32_t GetQuantityOfItemInList(std::string_view inItemId, const Item::List& inItems);

    CraftingRecipe(std::string_view inItemCreatedId, BigInteger inCostInGold);

    // Merges with an ingredient already listed; an id that is no base item raises std::invalid_argument
    // "Tried to create recipe with invalid ingredient id: " + id.
    CraftingRecipe& AddIngredient(std::string_view inItemId, std::int32_t inQuantity);
    CraftingRecipe& SetDungeonRequirement(DungeonId inDungeon, std::int32_t inLevel, std::int32_t inDimension);
    CraftingRecipe& SetPurchaseRequirement(std::string_view inPurchaseId);
    CraftingRecipe& SetFlagRequirement(Flag inFlag);
    CraftingRecipe& SetClassRequirement(std::string_view inClassId);
    bool CreatedItemIsType(ItemType inMask) const;

    const std::string& itemCreatedId() const { return _itemCreatedId; }
    const LootBundle& ingredients() const { return _ingredients; }
    const BigInteger& costInGold() const { return _costInGold; }
    void SetItemCreatedId(std::string inId) { _itemCreatedId = std::move(inId); }
    void SetIngredients(LootBundle inIngredients) { _ingredients = std::move(inIngredients); }
    void SetCostInGold(BigInteger inCost) { _costInGold = std::move(inCost); }

    bool earnedByDungeonProgression = false;
    bool earnedByOwningAPurchase = false;
    bool earnedByFlag = false;
    bool earnedByOwningAClass = false;
    DungeonId requiredDungeon = DungeonId::CASTLE;
    std::int32_t requiredDungeonLevel = 0;
    std::int32_t requiredDimension = 0;
    std::string requiredPurchaseId;
    Flag requiredFlag = Flag::SEEN_ORE;
    std::string requiredClassId;

private:
    std::string _itemCreatedId;
    LootBundle _ingredients;
    BigInteger _costInGold;
};

}  // namespace brim
