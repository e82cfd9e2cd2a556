/*
 * Builds the crafting recipes from a fixed table and works out which of them a save file knows.
 * CreateRecipes must run before the lookups, as it empties and refills the one shared list; each
 * row becomes a recipe, gains its ingredients and gets at most one earning rule.
 * GetCraftableRecipesForFile then holds those rules against the file and adds the recipes the file
 * itself names. Recipes are handed out as pointers and references into the shared list, so filling
 * it again leaves earlier ones dangling.
 */
#include "model/crafting/CraftingRecipe.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/ids/CharId.h"
#include "core/ids/ItemId.h"
#include "model/items/SaveFileView.h"

namespace brim {

namespace {

// How a file comes to know a recipe. GIVEN sets no requirement, so such a recipe turns up only if
// the file names it among its earned recipes or guild rewards; the other four are tested by
// GetCraftableRecipesForFile.
enum class Rule { GIVEN, PROGRESS, PURCHASE, FLAG, CLASS };

// One slot of a row. An empty id marks a slot not in use, which CreateRecipes passes over.
struct Ingredient {
    std::string_view id;
    std::int32_t quantity = 0;
};

// One line of the table. Rows use designated initialisers, which C++ takes only in the order the
// fields are declared, so moving a field here means reordering the rows. Fields that belong to
// another rule keep their defaults and are not read.
struct RecipeRow {
    std::string_view creates;
    // Turned into a BigInteger when the recipe is made; the row itself is bound to 64 bits.
    std::int64_t gold;
    // Four slots at most; a fifth ingredient would not compile. Item 235 fills them all: 25 of 35,
    // 25 of 46, 25 of 196 and 10 of 49. Item 7 uses one, a single 6, and leaves three empty.
    std::array<Ingredient, 4> ingredients;
    // Picks which of the fields below CreateRecipes reads: dungeon, level and dimension for
    // PROGRESS, one field each for PURCHASE, FLAG and CLASS, none for GIVEN.
    Rule rule;
    DungeonId dungeon = DungeonId::CASTLE;
    // The highest level completed in the dungeon must reach this, and the file's dimension must
    // reach the next field: both, not either.
    std::int32_t level = 0;
    std::int32_t dimension = 0;
    std::string_view purchase = {};
    // The default only fills the field: it counts for nothing unless the rule is FLAG, and a FLAG
    // row has to name its own.
    Flag flag = Flag::SEEN_ORE;
    std::string_view classId = {};
};

// From the first bars and blades of dimension 1 to the gems of the primal lands.
// clang-format off
constexpr std::array<RecipeRow, 78> kRecipes = {{
    {.creates = "7", .gold = 5, .ingredients = {{{"6", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "46", .gold = 5, .ingredients = {{{"98", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "9", .gold = 10, .ingredients = {{{"8", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "30", .gold = 25, .ingredients = {{{"15", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "253", .gold = 1000, .ingredients = {{{"30", 10}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "31", .gold = 50, .ingredients = {{{"16", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "32", .gold = 100, .ingredients = {{{"17", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "5", .gold = 10, .ingredients = {{{"9", 1}, {"7", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "13", .gold = 30, .ingredients = {{{"9", 2}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "12", .gold = 60, .ingredients = {{{"9", 2}, {"45", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "128", .gold = 30, .ingredients = {{{"9", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "126", .gold = 85, .ingredients = {{{"30", 2}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "11", .gold = 100, .ingredients = {{{"30", 2}, {"48", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 1},
    {.creates = "100", .gold = 25, .ingredients = {{{"63", 2}, {"53", 1}, {"9", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 20, .dimension = 1},
    {.creates = "101", .gold = 25, .ingredients = {{{"49", 2}, {"46", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 20, .dimension = 1},
    {.creates = "129", .gold = 150, .ingredients = {{{"31", 1}, {"63", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 20, .dimension = 1},
    {.creates = "87", .gold = 50, .ingredients = {{{"70", 2}, {"7", 2}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 40, .dimension = 1},
    {.creates = "102", .gold = 50, .ingredients = {{{"9", 2}, {"81", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 40, .dimension = 1},
    {.creates = "91", .gold = 60, .ingredients = {{{"9", 1}, {"47", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 40, .dimension = 1},
    {.creates = "108", .gold = 60, .ingredients = {{{"47", 2}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 60, .dimension = 1},
    {.creates = "90", .gold = 60, .ingredients = {{{"9", 1}, {"47", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 60, .dimension = 1},
    {.creates = "14", .gold = 60, .ingredients = {{{"9", 3}, {"81", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 60, .dimension = 1},
    {.creates = "103", .gold = 75, .ingredients = {{{"82", 2}, {"79", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 60, .dimension = 1},
    {.creates = "104", .gold = 75, .ingredients = {{{"47", 1}, {"78", 1}, {"84", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 60, .dimension = 1},
    {.creates = "105", .gold = 75, .ingredients = {{{"46", 2}, {"47", 2}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 60, .dimension = 1},
    {.creates = "109", .gold = 85, .ingredients = {{{"32", 3}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 80, .dimension = 1},
    {.creates = "111", .gold = 85, .ingredients = {{{"55", 2}, {"47", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 80, .dimension = 1},
    {.creates = "107", .gold = 100, .ingredients = {{{"92", 2}, {"47", 1}, {"49", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 80, .dimension = 1},
    {.creates = "106", .gold = 100, .ingredients = {{{"94", 1}, {"47", 1}, {"95", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 80, .dimension = 1},
    {.creates = "127", .gold = 250, .ingredients = {{{"17", 1}, {"78", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 0, .dimension = 5},
    {.creates = "130", .gold = 500, .ingredients = {{{"54", 7}, {"55", 3}}}, .rule = Rule::GIVEN},
    {.creates = "174", .gold = 2500, .ingredients = {{{"79", 10}, {"80", 1}, {"75", 1}}}, .rule = Rule::GIVEN},
    {.creates = "33", .gold = 1000, .ingredients = {{{"18", 3}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 500, .dimension = 5},
    {.creates = "257", .gold = 25000, .ingredients = {{{"33", 10}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 500, .dimension = 5},
    {.creates = "34", .gold = 2500, .ingredients = {{{"19", 3}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 1000, .dimension = 8},
    {.creates = "254", .gold = 50000, .ingredients = {{{"34", 10}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 1000, .dimension = 8},
    {.creates = "163", .gold = 300, .ingredients = {{{"32", 15}, {"47", 10}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 150, .dimension = 2},
    {.creates = "165", .gold = 500, .ingredients = {{{"58", 30}, {"53", 30}, {"30", 5}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 250, .dimension = 2},
    {.creates = "164", .gold = 700, .ingredients = {{{"81", 15}, {"93", 15}, {"31", 10}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 350, .dimension = 3},
    {.creates = "167", .gold = 1000, .ingredients = {{{"159", 10}, {"47", 10}, {"59", 5}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 450, .dimension = 5},
    {.creates = "166", .gold = 750, .ingredients = {{{"74", 10}, {"76", 10}, {"50", 25}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 500, .dimension = 5},
    {.creates = "168", .gold = 3000, .ingredients = {{{"76", 99}, {"159", 25}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 600, .dimension = 6},
    {.creates = "162", .gold = 4000, .ingredients = {{{"33", 25}, {"159", 10}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 750, .dimension = 8},
    {.creates = "170", .gold = 4500, .ingredients = {{{"158", 15}, {"47", 25}, {"81", 25}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 900, .dimension = 9},
    {.creates = "160", .gold = 5000, .ingredients = {{{"62", 50}, {"34", 3}, {"158", 5}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 1000, .dimension = 10},
    {.creates = "179", .gold = 10000, .ingredients = {{{"52", 99}, {"119", 99}, {"8", 25}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::CASTLE, .level = 1500, .dimension = 11},
    {.creates = "180", .gold = 100000, .ingredients = {{{"45", 99}, {"116", 50}, {"81", 50}}}, .rule = Rule::PURCHASE, .purchase = "NECTAR_WIZARD"},
    {.creates = "181", .gold = 100000, .ingredients = {{{"45", 50}, {"47", 50}, {"118", 50}}}, .rule = Rule::PURCHASE, .purchase = "NECTAR_BLACKSMITH"},
    {.creates = "195", .gold = 100000, .ingredients = {{{"47", 50}, {"32", 30}, {"119", 50}}}, .rule = Rule::PURCHASE, .purchase = "NECTAR_TAVERN_OWNER"},
    {.creates = "202", .gold = 1000000000, .ingredients = {{{"45", 999}, {"158", 25}, {"93", 99}}}, .rule = Rule::CLASS, .classId = CharId::JANITOR},
    {.creates = "169", .gold = 3000, .ingredients = {{{"159", 25}, {"32", 150}}}, .rule = Rule::GIVEN},
    {.creates = "161", .gold = 5000, .ingredients = {{{"34", 15}, {"159", 5}, {"158", 5}}}, .rule = Rule::GIVEN},
    {.creates = "185", .gold = 50000, .ingredients = {{{"47", 99}, {"158", 99}}}, .rule = Rule::GIVEN},
    {.creates = "184", .gold = 10000, .ingredients = {{{"50", 99}, {"81", 99}}}, .rule = Rule::GIVEN},
    {.creates = "189", .gold = 30000, .ingredients = {{{"47", 99}, {"7", 99}}}, .rule = Rule::GIVEN},
    {.creates = "186", .gold = 50000, .ingredients = {{{"76", 99}, {"158", 99}}}, .rule = Rule::GIVEN},
    {.creates = "182", .gold = 10000, .ingredients = {{{"34", 25}, {"159", 5}, {"158", 5}}}, .rule = Rule::GIVEN},
    {.creates = "188", .gold = 100000, .ingredients = {{{"63", 99}, {"84", 99}, {"158", 99}}}, .rule = Rule::GIVEN},
    {.creates = "191", .gold = 25000, .ingredients = {{{"76", 299}, {"84", 99}}}, .rule = Rule::GIVEN},
    {.creates = "183", .gold = 25000, .ingredients = {{{"34", 30}, {"32", 15}, {"158", 5}}}, .rule = Rule::GIVEN},
    {.creates = "190", .gold = 50000, .ingredients = {{{"79", 99}, {"58", 99}, {"159", 199}}}, .rule = Rule::GIVEN},
    {.creates = "187", .gold = 100000, .ingredients = {{{"55", 99}, {"158", 99}}}, .rule = Rule::GIVEN},
    {.creates = "192", .gold = 5000000, .ingredients = {{{"175", 1}, {"158", 499}, {"34", 10}}}, .rule = Rule::GIVEN},
    {.creates = "44", .gold = 100, .ingredients = {{{"29", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 25, .dimension = 2},
    {.creates = "40", .gold = 250, .ingredients = {{{"25", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 25, .dimension = 2},
    {.creates = "35", .gold = 500, .ingredients = {{{"20", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 25, .dimension = 2},
    {.creates = "38", .gold = 750, .ingredients = {{{"23", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 25, .dimension = 2},
    {.creates = "39", .gold = 1000, .ingredients = {{{"24", 1}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 25, .dimension = 2},
    {.creates = "42", .gold = 1500, .ingredients = {{{"27", 2}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 25, .dimension = 2},
    {.creates = "37", .gold = 2500, .ingredients = {{{"22", 2}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 25, .dimension = 2},
    {.creates = "239", .gold = 250, .ingredients = {{{"45", 10}, {"9", 5}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 25, .dimension = 2},
    {.creates = "235", .gold = 1000, .ingredients = {{{"35", 25}, {"46", 25}, {"196", 25}, {"49", 10}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 50, .dimension = 2},
    {.creates = "236", .gold = 2000, .ingredients = {{{"38", 25}, {"46", 25}, {"208", 25}, {"92", 10}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 50, .dimension = 2},
    {.creates = "237", .gold = 3000, .ingredients = {{{"39", 25}, {"46", 25}, {"211", 25}, {"81", 10}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 50, .dimension = 2},
    {.creates = "238", .gold = 5000, .ingredients = {{{"37", 25}, {"46", 25}, {"212", 25}, {"94", 10}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 50, .dimension = 2},
    {.creates = "241", .gold = 1000, .ingredients = {{{"9", 10}, {"45", 10}, {"212", 10}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 50, .dimension = 2},
    {.creates = "242", .gold = 2000, .ingredients = {{{"44", 10}, {"196", 10}, {"47", 5}}}, .rule = Rule::PROGRESS, .dungeon = DungeonId::PRIMAL, .level = 50, .dimension = 2},
    {.creates = "246", .gold = 2000, .ingredients = {{{"92", 10}, {"93", 10}, {"94", 10}}}, .rule = Rule::FLAG, .flag = Flag::DARK_LORD_GAVE_SWORD},
}};
// clang-format on

std::vector<CraftingRecipe>& Recipes() {
    static std::vector<CraftingRecipe> recipes;
    return recipes;
}

}  // namespace

CraftingRecipe::CraftingRecipe(std::string_view inItemCreatedId, BigInteger inCostInGold)
    : _itemCreatedId(inItemCreatedId), _costInGold(std::move(inCostInGold)) {
    // A throw here leaves the recipe unmade, so CreateRecipeFor adds nothing to the list for a bad
    // id.
    if (!ItemId::IsValid(inItemCreatedId))
        throw std::invalid_argument("Tried to create recipe with invalid created id: " + std::string(inItemCreatedId));
}

void CraftingRecipe::CreateRecipes() {
    // Clearing first lets the list be built again without doubling it.
    Recipes().clear();
    for (const RecipeRow& row : kRecipes) {
        // This reference holds only until the next recipe is added, since growing the vector can
        // move its elements; each row is therefore finished before the next one starts.
        CraftingRecipe& recipe = CreateRecipeFor(row.creates, row.gold);
        // Only direct ingredients are stored. Item 5 takes one 9 and one 7, which have recipes of
        // their own, but what those are made from is not folded in.
        for (const Ingredient& ingredient : row.ingredients)
            if (!ingredient.id.empty()) recipe.AddIngredient(ingredient.id, ingredient.quantity);
        // Each case sets one requirement, so no recipe of the table has two rules to be weighed
        // against each other.
        switch (row.rule) {
            case Rule::PROGRESS:
                recipe.SetDungeonRequirement(row.dungeon, row.level, row.dimension);
                break;
            case Rule::PURCHASE:
                recipe.SetPurchaseRequirement(row.purchase);
                break;
            case Rule::FLAG:
                recipe.SetFlagRequirement(row.flag);
                break;
            case Rule::CLASS:
                recipe.SetClassRequirement(row.classId);
                break;
            // Listed although it does nothing, so that the switch covers the whole enum and a
            // compiler can warn when a rule is added.
            case Rule::GIVEN:
                break;
        }
    }
}

const std::vector<CraftingRecipe>& CraftingRecipe::GetRecipes() { return Recipes(); }

// Returns the new recipe open to change, so the caller can add its ingredients and rule. An item
// that already has a recipe is not refused, and GetRecipe would go on finding the earlier one.
CraftingRecipe& CraftingRecipe::CreateRecipeFor(std::string_view inItemId, const BigInteger& inGoldCost) {
    return Recipes().emplace_back(inItemId, inGoldCost);
}

// A linear search by created item. A missing recipe throws, so ask RecipeExistsForItem first where
// the id may have none.
const CraftingRecipe& CraftingRecipe::GetRecipe(std::string_view inItemId) {
    for (const CraftingRecipe& recipe : Recipes())
        if (recipe._itemCreatedId == inItemId) return recipe;
    throw std::out_of_range("Could not find recipe for item: " + std::string(inItemId));
}

bool CraftingRecipe::RecipeExistsForItem(std::string_view inItemId) {
    return std::any_of(Recipes().begin(), Recipes().end(),
                       [&](const CraftingRecipe& recipe) { return recipe._itemCreatedId == inItemId; });
}

// Goes from a purchase to its recipe, "NECTAR_WIZARD" to the one for item 180, and gives null for
// a purchase that teaches none. The mark is tested as well as the id, so that recipes of other
// rules cannot match. Whether a file holds the purchase is not asked here.
const CraftingRecipe* CraftingRecipe::GetRecipeEarnedForOwningPurchase(std::string_view inPurchaseId) {
    for (const CraftingRecipe& recipe : Recipes())
        if (recipe.earnedByOwningAPurchase && recipe.requiredPurchaseId == inPurchaseId) return &recipe;
    return nullptr;
}

// The result comes in four stretches: recipes whose progress, purchase or flag rule is met, in
// table order, then those the file has earned by name, then guild rewards, then those of classes
// held. They are joined with no check for repeats, so a recipe named by two sources is listed
// twice.
std::vector<const CraftingRecipe*> CraftingRecipe::GetCraftableRecipesForFile(const SaveFileView& inFile) {
    std::vector<const CraftingRecipe*> craftable;
    for (const CraftingRecipe& recipe : Recipes()) {
        // Stays false for GIVEN and class recipes, which the loops further down take up.
        bool earned = false;
        // Item 33 needs dimension 5 and castle level 500: a file in dimension 6 whose best castle
        // level is 499 does not have it.
        if (recipe.earnedByDungeonProgression)
            earned = inFile.CurDimension() >= recipe.requiredDimension &&
                     inFile.GetHighestLevelCompleted(recipe.requiredDungeon) >= BigInteger(recipe.requiredDungeonLevel);
        else if (recipe.earnedByOwningAPurchase)
            earned = inFile.PurchaseIsMaxed(recipe.requiredPurchaseId);
        else if (recipe.earnedByFlag)
            earned = inFile.FlagIsSet(recipe.requiredFlag);
        if (earned) craftable.push_back(&recipe);
    }
    // GetRecipe throws on an id without a recipe and nothing catches it here, so an id that a file
    // records must keep its recipe in the table. The guild rewards below depend on the same rule.
    for (const std::string& itemId : inFile.CraftingRecipesEarned()) craftable.push_back(&GetRecipe(itemId));
    for (const std::string& itemId : inFile.GetEarnedRecipeGuildRewards()) craftable.push_back(&GetRecipe(itemId));
    // Known to a file that holds the class, after every other rule's.
    for (const CraftingRecipe& recipe : Recipes())
        if (recipe.earnedByOwningAClass && inFile.HasClassData(recipe.requiredClassId)) craftable.push_back(&recipe);
    return craftable;
}

// True as soon as one known recipe makes an item of the mask that the file has not marked as seen.
// The craftable list is worked out anew on each call, and the items must be loaded, since each
// recipe's item is fetched for its type.
bool CraftingRecipe::FileHasAnUnseenRecipeForItemType(const SaveFileView& inFile, ItemType inMask) {
    for (const CraftingRecipe* recipe : GetCraftableRecipesForFile(inFile)) {
        const Item& created = Item::GetItem(recipe->_itemCreatedId);
        // Seen marks are asked for by the created item's storage id, not by the id the recipe
        // keeps, so whatever records them has to use the storage id too.
        if (created.IsType(inMask) && !inFile.HasSeenCraftingRecipeForItem(created.storageId())) return true;
    }
    return false;
}

// Null entries are skipped, and an item not in the list counts 0. The first entry with the id
// answers alone, with its available quantity; later entries of the same id are not added.
std::int32_t CraftingRecipe::GetQuantityOfItemInList(std::string_view inItemId, const Item::List& inItems) {
    for (const auto& item : inItems)
        if (item && item->id() == inItemId) return item->GetAvailableQuantity();
    return 0;
}

// Checks the id before touching the ingredients, so a throw for a bad id leaves them as they were.
// The quantity is not checked here. Returning the recipe allows calls to be chained.
CraftingRecipe& CraftingRecipe::AddIngredient(std::string_view inItemId, std::int32_t inQuantity) {
    if (!ItemId::IsValid(inItemId))
        throw std::invalid_argument("Tried to create recipe with invalid ingredient id: " + std::string(inItemId));
    _ingredients.AddLoot(LootType::ITEM, inItemId, inQuantity);
    return *this;
}

// The mark and the three values go together: GetCraftableRecipesForFile reads the values only when
// the mark is on, and tests this rule before the purchase and flag ones.
CraftingRecipe& CraftingRecipe::SetDungeonRequirement(DungeonId inDungeon, std::int32_t inLevel,
                                                      std::int32_t inDimension) {
    earnedByDungeonProgression = true;
    requiredDungeon = inDungeon;
    requiredDungeonLevel = inLevel;
    requiredDimension = inDimension;
    return *this;
}

// Holding the purchase is not the test: GetCraftableRecipesForFile asks for it to be maxed.
CraftingRecipe& CraftingRecipe::SetPurchaseRequirement(std::string_view inPurchaseId) {
    earnedByOwningAPurchase = true;
    requiredPurchaseId = inPurchaseId;
    return *this;
}

// Tested last of the three chained rules, so it counts only on a recipe without a progress or
// purchase rule.
CraftingRecipe& CraftingRecipe::SetFlagRequirement(Flag inFlag) {
    earnedByFlag = true;
    requiredFlag = inFlag;
    return *this;
}

// Stands apart from that chain: the class rule has a loop of its own at the end. Item 202, for
// one, is known to a file that holds CharId::JANITOR.
CraftingRecipe& CraftingRecipe::SetClassRequirement(std::string_view inClassId) {
    earnedByOwningAClass = true;
    requiredClassId = inClassId;
    return *this;
}

// The item is fetched on each call, as the recipe keeps only its id.
bool CraftingRecipe::CreatedItemIsType(ItemType inMask) const { return Item::GetItem(_itemCreatedId).IsType(inMask); }

}  // namespace brim
