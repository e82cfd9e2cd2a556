/*
 * Checks the built-in recipe table and the rules that decide which recipes a save file can craft.
 * Two helpers reduce recipes to the ids of the items they make, one from a file's craftable list
 * and one from a span of table rows, so progress can be written as a run of rows plus extras. The
 * fixture's save file is changed step by step, and later expectations build on earlier changes.
 * The last test loads a small item catalogue of its own to check unseen recipes and held
 * quantities.
 */
#include <gmock/gmock.h>

#include "model/items/ItemFixture.h"

namespace brim::test {
namespace {

// Order and repeats are kept as returned, which the tests below rely on when a recipe is granted
// twice.
std::vector<std::string> Craftable(const FakeSaveFile& inFile) {
    std::vector<std::string> ids;
    for (const CraftingRecipe* recipe : CraftingRecipe::GetCraftableRecipesForFile(inFile))
        ids.push_back(recipe->itemCreatedId());
    return ids;
}

// Rows are counted from 1 and both ends are included: Rows(1, 13) reads indexes 0 to 12. inFirst
// must be at least 1, because 0 - 1 wraps around in an unsigned type, and inLast must not exceed
// the table size.
std::vector<std::string> Rows(std::size_t inFirst, std::size_t inLast) {
    std::vector<std::string> ids;
    for (std::size_t i = inFirst; i <= inLast; ++i) ids.push_back(CraftingRecipe::GetRecipes()[i - 1].itemCreatedId());
    return ids;
}

TEST_F(ItemTest, TheRecipeTableHoldsEveryRow) {
    const auto& recipes = CraftingRecipe::GetRecipes();
    // The assertion stops the test before front() and back() could be called on an empty table.
    ASSERT_EQ(recipes.size(), 78u);
    EXPECT_EQ(recipes.front().itemCreatedId(), "7");
    EXPECT_EQ(recipes.back().itemCreatedId(), "246");
    EXPECT_TRUE(recipes.back().earnedByFlag);
    EXPECT_EQ(recipes.back().requiredFlag, Flag::DARK_LORD_GAVE_SWORD);

    const CraftingRecipe& claw = CraftingRecipe::GetRecipe("100");
    EXPECT_EQ(claw.costInGold(), 25);
    EXPECT_EQ(claw.ingredients().loot(),
              (std::vector<Loot>{Loot(LootType::ITEM, "63", 2), Loot(LootType::ITEM, "53", 1),
                                 Loot(LootType::ITEM, "9", 1)}));
    EXPECT_EQ(claw.requiredDungeonLevel, 20);
    EXPECT_EQ(CraftingRecipe::GetRecipe("202").costInGold(), 1000000000);
    EXPECT_EQ(CraftingRecipe::GetRecipe("202").requiredClassId, "janitor");  // the janitor knows his mop
    EXPECT_EQ(CraftingRecipe::GetRecipe("192").costInGold(), 5000000);
    EXPECT_EQ(CraftingRecipe::GetRecipe("44").requiredDungeon, DungeonId::PRIMAL);
    EXPECT_EQ(CraftingRecipe::GetRecipe("235").ingredients().loot().size(), 4u);
    EXPECT_EQ(CraftingRecipe::GetRecipeEarnedForOwningPurchase("NECTAR_BLACKSMITH")->itemCreatedId(), "181");
    // A purchase without a recipe gives a null pointer, unlike GetRecipe below, which throws for
    // an unknown item.
    EXPECT_EQ(CraftingRecipe::GetRecipeEarnedForOwningPurchase("TAVERN"), nullptr);
    EXPECT_TRUE(CraftingRecipe::RecipeExistsForItem("239"));
    EXPECT_FALSE(CraftingRecipe::RecipeExistsForItem("1"));
    try {
        CraftingRecipe::GetRecipe("1");
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Could not find recipe for item: 1");
    }
    EXPECT_THROW(CraftingRecipe("999", 1), std::invalid_argument);
    EXPECT_THROW(CraftingRecipe("7", 1).AddIngredient("7_2", 1), std::invalid_argument);
}

TEST_F(ItemTest, AFileKnowsRecipesByHowFarItHasCome) {
    EXPECT_EQ(Craftable(file), Rows(1, 13));
    // Castle level 20 adds rows 14 to 16 to the thirteen that a fresh file knows.
    file.highestLevels[DungeonId::CASTLE] = 20;
    EXPECT_EQ(Craftable(file), Rows(1, 16));

    file.curDimension = 4;
    // The castle level stays at 600 on both sides of the dimension change, so the dimension alone
    // decides whether 33 is listed.
    file.highestLevels[DungeonId::CASTLE] = 600;
    auto ids = Craftable(file);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "33"), 0);  // platinum bars wait for dimension 5
    file.curDimension = 5;
    ids = Craftable(file);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "33"), 1);

    file.curDimension = 2;
    file.highestLevels[DungeonId::PRIMAL] = 25;
    ids = Craftable(file);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "239"), 1);
    // Level 25 in PRIMAL at dimension 2 is enough for 239 but not for 235.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "235"), 0);
}

TEST_F(ItemTest, GivenRecipesAndTheOtherRulesAddUp) {
    // The repeated id is deliberate input: a recipe earned twice is listed twice, with no merging.
    file.recipesEarned = {"130", "130"};
    file.recipeGuildRewards = {"174"};
    file.maxedPurchases.insert("NECTAR_WIZARD");
    // This purchase is tied to recipe 181, which stays out of the expected list because owning it
    // is not the same as having it maxed.
    file.purchases.insert("NECTAR_BLACKSMITH");  // owned but not at its top level
    file.flags.insert(Flag::DARK_LORD_GAVE_SWORD);
    file.classes.insert("janitor");
    std::vector<std::string> expected = Rows(1, 13);
    // The extras follow the progress rows in a fixed order: 180 for the maxed purchase, 246 for
    // the flag, the earned 130 twice, 174 from the guild, and 202 for having the janitor.
    for (std::string id : {"180", "246", "130", "130", "174", "202"}) expected.push_back(id);
    EXPECT_EQ(Craftable(file), expected);
    file.recipesEarned = {"202"};
    file.recipeGuildRewards.clear();
    const auto ids = Craftable(file);
    // One 202 comes from the earned list and one from the janitor, who is still in the file.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "202"), 2);
    file.recipesEarned = {"1"};
    // An earned id with no recipe is not skipped; the lookup error reaches the caller.
    EXPECT_THROW(Craftable(file), std::out_of_range);
}

TEST_F(ItemTest, UnseenRecipesAndAvailableIngredients) {
    // A catalogue of what the first thirteen recipes make: two shields and weapons, the rest not.
    Item::LoadFromJsonText(R"({"items": [
        {"id": "7", "type": "RESOURCE"}, {"id": "46", "type": "RESOURCE"}, {"id": "9", "type": "RESOURCE"},
        {"id": "30", "type": "RESOURCE"}, {"id": "253", "type": "GEM"}, {"id": "31", "type": "RESOURCE"},
        {"id": "32", "type": "RESOURCE"}, {"id": "5", "type": "ARMOR"}, {"id": "13", "type": "SHIELD"},
        {"id": "12", "type": "WEAPON"}, {"id": "128", "type": "ACCESSORY"}, {"id": "126", "type": "ACCESSORY"},
        {"id": "11", "type": "GEM"}]})",
                           "made_items");
    // Every made item except the shield 13 is marked as seen. The set holds numeric storage ids,
    // not the string ids, which is why 13 is later inserted as a number.
    for (std::string_view id : {"7", "46", "9", "30", "253", "31", "32", "5", "12", "128", "126", "11"})
        file.seenRecipes.insert(Item::GetItem(id).storageId());
    EXPECT_TRUE(CraftingRecipe::FileHasAnUnseenRecipe(file));
    EXPECT_TRUE(CraftingRecipe::FileHasAnUnseenRecipeForItemType(file, ItemType::SHIELD));
    // The type argument works as a mask, and one unseen match is enough. The shield satisfies the
    // combined mask, while WEAPON alone fails because 12 has been seen.
    EXPECT_TRUE(CraftingRecipe::FileHasAnUnseenRecipeForItemType(file, ItemType::SHIELD | ItemType::WEAPON));
    EXPECT_FALSE(CraftingRecipe::FileHasAnUnseenRecipeForItemType(file, ItemType::WEAPON));
    file.seenRecipes.insert(13);
    EXPECT_FALSE(CraftingRecipe::FileHasAnUnseenRecipe(file));
    EXPECT_TRUE(CraftingRecipe::GetRecipe("13").CreatedItemIsType(ItemType::SHIELD));
    EXPECT_FALSE(CraftingRecipe::GetRecipe("12").CreatedItemIsType(ItemType::SHIELD));

    file.Give("9", 5);
    auto sword = file.Give("12", 3);
    // Equipped pieces do not count as available ingredients: 3 held less 2 equipped leaves 1. An
    // item absent from the list counts as 0.
    sword->equipCount = 2;
    EXPECT_EQ(CraftingRecipe::GetQuantityOfItemInList("9", file.items), 5);
    EXPECT_EQ(CraftingRecipe::GetQuantityOfItemInList("12", file.items), 1);
    EXPECT_EQ(CraftingRecipe::GetQuantityOfItemInList("45", file.items), 0);
}

}  // namespace
}  // namespace brim::test
