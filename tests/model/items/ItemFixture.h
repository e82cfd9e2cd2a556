/*
 * Gives the item tests a known starting point. FakeSaveFile answers the questions of SaveFileView
 * straight from public fields, so a test sets a field and the item code sees it at the next call.
 * ItemTest creates the services first, because the language and the item text are reached through
 * them, and then fills the static tables anew. The save file is a member of the fixture, so each
 * test begins with an empty one.
 */
#pragma once
// What the item tests run on: the small item catalogue and texts beside these tests, the tables built
// in code, and a save file reduced to the answers the item rules ask of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/locale/Language.h"
#include "core/services/StandaloneRuleServices.h"
#include "model/ModelFixture.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/Item.h"
#include "model/items/PlatingData.h"
#include "model/items/SaveFileView.h"
#include "model/stats/Stats.h"

namespace brim::test {

inline std::filesystem::path ItemFixtureDir() { return SourceDir() / "tests" / "model" / "items" / "fixtures"; }

// The fields are independent and nothing keeps them consistent: a purchase can be maxed without
// being listed as bought. A test sets just what the rule under test asks for.
class FakeSaveFile : public SaveFileView {
public:
    std::int32_t curDimension = 1;
    std::map<DungeonId, std::int64_t> highestLevels;
    std::set<Flag> flags;
    std::set<std::string> classes;
    std::int32_t perfectRelics = 0;
    std::string darkLordSkin;
    std::set<std::string> purchases;
    std::set<std::string> maxedPurchases;
    std::map<std::string, BigInteger> nextLevelCosts;
    bool resourceReward = false;
    std::vector<std::string> recipeGuildRewards;
    std::set<std::pair<CosmeticItemType, std::int32_t>> cosmeticGuildRewards;
    std::vector<std::string> recipesEarned;
    std::set<std::int32_t> seenRecipes;
    Item::List items;
    Item::List blacksmith;
    // Lets a test see how often the save was asked to refresh its counts.
    int equipCountUpdates = 0;

    std::int32_t CurDimension() const override { return curDimension; }
    // A dungeon without an entry counts as 0. The lookup uses find because operator[] would insert
    // and cannot be used in a const method.
    BigInteger GetHighestLevelCompleted(DungeonId inDungeon) const override {
        auto found = highestLevels.find(inDungeon);
        return found == highestLevels.end() ? 0 : found->second;
    }
    bool FlagIsSet(Flag inFlag) const override { return flags.contains(inFlag); }
    bool HasClassData(std::string_view inClassId) const override { return classes.contains(std::string(inClassId)); }
    std::int32_t GetNumPerfectRelics() const override { return perfectRelics; }
    std::string_view DarkLordSkin() const override { return darkLordSkin; }
    bool HasPurchase(std::string_view inId) const override { return purchases.contains(std::string(inId)); }
    bool PurchaseIsMaxed(std::string_view inId) const override { return maxedPurchases.contains(std::string(inId)); }
    BigInteger GetGoldCostForNextPurchaseLevel(std::string_view inId) const override {
        auto found = nextLevelCosts.find(std::string(inId));
        return found == nextLevelCosts.end() ? 0 : found->second;
    }
    bool QualifiesForResourceLimitIncreaseReward() const override { return resourceReward; }
    std::vector<std::string> GetEarnedRecipeGuildRewards() const override { return recipeGuildRewards; }
    bool HasEarnedCosmeticGuildReward(CosmeticItemType inType, std::int32_t inId) const override {
        return cosmeticGuildRewards.contains({inType, inId});
    }
    const std::vector<std::string>& CraftingRecipesEarned() const override { return recipesEarned; }
    bool HasSeenCraftingRecipeForItem(std::int32_t inStorageId) const override {
        return seenRecipes.contains(inStorageId);
    }
    // Returns the held object itself, so changing its quantity or equipCount changes the save. If
    // an id is held twice, the first entry is found.
    std::shared_ptr<Item> FindItem(std::string_view inFullId) const override {
        for (const auto& item : items)
            if (item->id() == inFullId) return item;
        return nullptr;
    }
    // Counts the first entry with this id and does not add up several.
    BigInteger GetNumItemOwned(std::string_view inFullId) const override {
        auto item = FindItem(inFullId);
        return item ? item->quantity : 0;
    }
    std::int32_t GetNumItemStockedByBlacksmith(std::string_view inFullId) const override {
        for (const auto& item : blacksmith)
            if (item->id() == inFullId) return item->quantity;
        return 0;
    }
    // A reference, so that restocking replaces the list the test looks at afterwards.
    Item::List& BlacksmithInventory() override { return blacksmith; }
    // Leaves equipCount on the items untouched. A test that equips twice has to reset the counts
    // itself.
    void UpdateEquipCounts() override { ++equipCountUpdates; }

    // Adds a separate entry at each call, even for an id already held, and takes the quantity as
    // given without a limit. An unknown id throws std::out_of_range from GetItem.
    std::shared_ptr<Item> Give(std::string_view inId, std::int32_t inQuantity = 1) {
        std::shared_ptr<Item> item = Item::GetItem(inId).GetCopy();
        item->quantity = inQuantity;
        items.push_back(item);
        return item;
    }
};

class ItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        services = std::make_unique<StandaloneRuleServices>(7, std::vector<std::filesystem::path>{ItemFixtureDir()});
        services->locale.SetLanguage(Language::EN);
        Stats::BuildDefaultStats();
        // The catalogue is static and outlives a test, so it is loaded again each time; otherwise
        // one test's data would reach the next. The last argument is the name that error messages
        // give for the source.
        Item::LoadFromJsonText(services->dataFiles.Read("items"), "items.json");
        PlatingData::CreatePlatingData();
        CraftingRecipe::CreateRecipes();
    }

    // Empty until SetUp has run, so a derived fixture with its own SetUp must call this one first.
    std::unique_ptr<StandaloneRuleServices> services;
    FakeSaveFile file;
};

}  // namespace brim::test
