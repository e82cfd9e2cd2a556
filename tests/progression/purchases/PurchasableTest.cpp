/*
 * Pins the shop catalogue: its rows, levels, prices and the conditions that open them, and how a
 * purchase survives being stored. Rows in the static table stay at level 0 and act as templates; a
 * purchase is a copy that levels up on its own while sharing the row's price list. Storing keeps
 * the copy's progress, and the remaining data is expected back from the row with the same id once
 * the loaded object has been told it was read. Cosmetic pieces lead back to their row by type and
 * number.
 */
#include <map>
#include <set>

#include "core/ids/PurchaseCategory.h"
#include "core/locale/Language.h"
#include "model/ModelFixture.h"
#include "model/cosmetics/CosmeticItem.h"
#include "persistence/nrbf/Archive.h"
#include "progression/ProgressionFixture.h"
#include "progression/purchases/CosmeticPurchase.h"
#include "progression/purchases/Purchasable.h"

namespace brim::test {
namespace {

using PurchasableTest = ProgressionTest;

TEST_F(PurchasableTest, CatalogueRowsByCategory) {
    const auto& rows = Purchasable::GetAllPurchasables();
    ASSERT_EQ(rows.size(), 262u);
    std::set<std::string> ids;
    std::map<std::string, std::size_t> perCategory;
    for (const auto& row : rows) {
        // Ids are the key for every lookup below, so a repeated one would hide a row.
        EXPECT_TRUE(ids.insert(row->id()).second) << row->id();
        EXPECT_GE(row->maxLevel(), 1) << row->id();
        // Table rows carry no progress of their own; levels belong to copies.
        EXPECT_EQ(row->level(), 0);
        for (const auto& price : row->levelRequirements()) EXPECT_EQ(price.currency, Currency::GOLD) << row->id();
        ++perCategory[row->category()];
    }
    // The tavern's own table lists fourteen rows.
    const std::map<std::string, std::size_t> expected = {
        {"TAVERN", 14},
        {"NECTAR", 12},
        {"STRUCTURE", 10},
        {"BLACKSMITH", 4},
        {"PET", 13},
        {"COSMETIC", 53},
        {"ODDITY", 11},
        {"TOWN_SKY", 13},
        {"TOWN_CLOUDS", 9},
        {"TOWN_MOUNTAINS_FAR", 11},
        {"TOWN_MOUNTAINS_NEAR", 10},
        {"TOWN_DUNGEON", 11},
        {"TOWN_TREES", 12},
        {"TOWN_GROUND", 12},
        {"TAVERN_STOOLS", 9},
        {"TAVERN_TABLES", 9},
        {"TAVERN_FLOOR", 14},
        {"TAVERN_COUNTER", 8},
        {"STRUCTURE_THEME", 27},
    };
    // The counts add up to the 262 rows asserted above. Comparing whole maps also catches a
    // category that is not listed.
    EXPECT_EQ(perCategory, expected);

    const auto tavern = Purchasable::GetPurchasablesFromCategory(PurchaseCategory::TAVERN);
    // Rows of a category keep their table order, so inserting one at the front or back fails here.
    EXPECT_EQ(tavern[0]->id(), "STOOLS");
    EXPECT_EQ(tavern[1]->id(), "TABLES");
    EXPECT_EQ(tavern[2]->id(), "BEDS");
    const auto nectars = Purchasable::GetPurchasablesFromCategory(PurchaseCategory::NECTAR);
    EXPECT_EQ(nectars.front()->id(), "NECTAR_CARPENTER");
    EXPECT_EQ(nectars.back()->id(), "NECTAR_TAVERN_OWNER");
    EXPECT_EQ(rows.back()->id(), "ODDITY_NO_BOSS_DEATH_ANIMS");

    // The two lookups must agree: one answers false and the other throws, with no null row in
    // between.
    for (std::string_view missing : {"POWER_WARP", "FLOOR_10", "FLOOR_11"}) {
        EXPECT_FALSE(Purchasable::PurchasableExists(missing));
        EXPECT_THROW(Purchasable::GetPurchasable(missing), std::out_of_range);
    }
}

TEST_F(PurchasableTest, LevelsPerRow) {
    // Rows not named here must have exactly one level, so a new row with several has to be added
    // to this map.
    const std::map<std::string, std::int32_t> multiLevel = {
        {"STOOLS", 10},        {"KITCHEN", 10},     {"TABLES", 8}, {"INHERITANCE", 6},
        {"ESSENCE_GNOMES", 6}, {"RESOURCE_BAG", 5}, {"CASK", 3}};
    for (const auto& row : Purchasable::GetAllPurchasables()) {
        auto found = multiLevel.find(row->id());
        EXPECT_EQ(row->maxLevel(), found == multiLevel.end() ? 1 : found->second) << row->id();
        EXPECT_EQ(row->hasMultipleLevels(), found != multiLevel.end()) << row->id();
    }
}

TEST_F(PurchasableTest, PricesOfTheNextLevel) {
    // Works on a copy, as levelling the table's row would change the template that later lookups
    // return.
    auto stools = Purchasable::GetPurchasable("STOOLS").GetCopy();
    // At level 0 the next price is the first entry, 5; after one level it is the second, 10.
    EXPECT_EQ(stools->GetNextLevelRequirement().amount, BigInteger(5));
    EXPECT_EQ(stools->GetGoldCostForNextLevel(), BigInteger(5));
    stools->LevelUp();
    EXPECT_EQ(stools->GetGoldCostForNextLevel(), BigInteger(10));
    stools->MaxOut();
    EXPECT_EQ(stools->level(), 10);
    EXPECT_TRUE(stools->IsAtMaxLevel());
    // At the top level the next cost is 0, not an error. A cost of 0 therefore does not by itself
    // mean that another level can be had, and LevelUp below leaves the level at 10.
    EXPECT_EQ(stools->GetGoldCostForNextLevel(), BigInteger(0));
    stools->LevelUp();
    EXPECT_EQ(stools->level(), 10);

    const Purchasable& tables = Purchasable::GetPurchasable("TABLES");
    // GetCostForLevel counts from 1, so 8 is the last of TABLES' eight levels and 9 throws.
    EXPECT_EQ(tables.GetCostForLevel(8), BigInteger(25'000));
    EXPECT_THROW(tables.GetCostForLevel(9), std::out_of_range);

    const Purchasable& kitchen = Purchasable::GetPurchasable("KITCHEN");
    // The price list counts from 0, so index 9 is what the tenth level costs.
    const auto& tenth = kitchen.levelRequirements()[9];
    EXPECT_EQ(tenth.amount, BigInteger(35'000));
    ASSERT_TRUE(tenth.includesLoot());
    EXPECT_EQ(tenth.loot->loot().size(), 4u);
    EXPECT_EQ(tenth.loot->GetItemQuantity("49"), 1);   // bone
    // Looks through the prices of all levels, not just the next one.
    EXPECT_TRUE(kitchen.AnyLevelRequiresItem("77"));   // radish
    EXPECT_FALSE(kitchen.AnyLevelRequiresItem("45"));  // wood
    EXPECT_EQ(kitchen.capsMaxOutCost(), 200);

    const Purchasable& deepest = Purchasable::GetPurchasable("ODDITY_NO_BOSS_DEATH_ANIMS");
    // 10^15 does not fit in 32 bits, hence the explicit 64-bit literal.
    EXPECT_EQ(deepest.GetCostForLevel(1), BigInteger(std::int64_t{1'000'000'000'000'000}));
    EXPECT_TRUE(deepest.canBeToggled());
    EXPECT_EQ(Purchasable::GetPurchasable("ODDITY_ORIGINAL_MUSIC").capsMaxOutCost(), 0);
}

TEST_F(PurchasableTest, FreeRowsAndGates) {
    // The rows whose first level counts as free. The comparison below works both ways: a listed
    // row must be free and an unlisted one must not be.
    const std::set<std::string> free = {"TAVERN",
                                        "PORTAL",
                                        "CARPENTER_SHOP",
                                        "MAILBOX",
                                        "FERRET",
                                        "WHALE",
                                        "SKY_LOW_REZ",
                                        "DUNGEON_LOW_REZ",
                                        "MOUNTAINS_FAR_LOW_REZ",
                                        "MOUNTAINS_NEAR_LOW_REZ",
                                        "TREELINE_LOW_REZ",
                                        "GROUND_EMPTY_LOW_REZ",
                                        "SKY_LOWEST_REZ",
                                        "DUNGEON_LOWEST_REZ",
                                        "MOUNTAINS_FAR_LOWEST_REZ",
                                        "MOUNTAINS_NEAR_LOWEST_REZ",
                                        "TREELINE_LOWEST_REZ",
                                        "GROUND_EMPTY_LOWEST_REZ",
                                        "STOOL_DINER",
                                        "TABLE_DINER",
                                        "COUNTER_DINER",
                                        "STOOL_SPACE",
                                        "TABLE_SPACE",
                                        "COUNTER_SPACE",
                                        "STOOL_DARK_LORD",
                                        "TABLE_DARK_LORD",
                                        "COUNTER_DARK_LORD",
                                        "FLOOR_DARK_LORD",
                                        "STOOL_PRIMAL",
                                        "TABLE_PRIMAL",
                                        "COUNTER_PRIMAL",
                                        "FLOOR_PRIMAL"};
    std::size_t guildGated = 0;
    for (const auto& row : Purchasable::GetAllPurchasables()) {
        EXPECT_EQ(row->levelRequirements()[0].isConsideredFree(), free.contains(row->id())) << row->id();
        if (row->hasGuildRewardRequirement()) {
            ++guildGated;
            // A row opened by a guild reward is earned, not bought, so it has to be free as well.
            // There are 18 of these among the 32 free rows.
            EXPECT_TRUE(row->levelRequirements()[0].isConsideredFree()) << row->id();
        }
    }
    EXPECT_EQ(guildGated, 18u);

    const Purchasable& forge = Purchasable::GetPurchasable("FORGE_2");
    // Each kind of condition has its own flag and number: FORGE_2 waits for quest 21 and for no
    // dialogue.
    EXPECT_TRUE(forge.hasQuestCompletionRequirement());
    EXPECT_EQ(forge.questCompletionRequirement(), 21);
    EXPECT_FALSE(forge.hasDialogueRequirement());
    EXPECT_EQ(Purchasable::GetPurchasable("WIZARD_SHOP").dialogueRequirement(), 23);
    EXPECT_EQ(Purchasable::GetPurchasable("ADVENTURE_GUILD").dialogueRequirement(), 176);
    EXPECT_EQ(Purchasable::GetPurchasable("ESSENCE_GNOMES").mailRequirement(), 12);
    EXPECT_FALSE(Purchasable::GetPurchasable("STOOLS").hasMailRequirement());
    const Purchasable& sky = Purchasable::GetPurchasable("SKY_LOWEST_REZ");
    // A guild condition is a pair, reward type and value, and both are needed to find the matching
    // reward.
    EXPECT_EQ(sky.guildRewardTypeRequirement(), GuildRewardType::TOWN_THEME);
    EXPECT_EQ(sky.guildRewardValueRequirement(), "LOWEST_REZ");
    EXPECT_EQ(sky.category(), "TOWN_SKY");

    EXPECT_TRUE(Purchasable::GetPurchasable("NECTAR_CHEF").IsLostDuringSoftReset());
    EXPECT_FALSE(Purchasable::GetPurchasable("TAVERN").IsLostDuringSoftReset());

    PurchaseLevelRequirement price(Currency::GOLD, 10);
    price.AddItem("47", 2);
    // Naming the same item twice in one price throws instead of adding 1 to the 2 already there.
    EXPECT_THROW(price.AddItem("47", 1), std::logic_error);
}

TEST_F(PurchasableTest, AGuildGatedRowIsNamedByItsTheme) {
    // The fixture's services have no texts, so this set is given the source directory, and the
    // language is set before any name is read.
    StandaloneRuleServices english(1, {SourceDir()});
    english.locale.SetLanguage(Language::EN);
    EXPECT_EQ(Purchasable::GetPurchasable("SKY_LOW_REZ").name(), english.locale.Get("THEME_LOW_REZ"));
    // Without this, the line above would also pass if both sides were the missing-text mark.
    EXPECT_NE(Purchasable::GetPurchasable("SKY_LOW_REZ").name(), Locale::MISSING_TEXT);
    // A row without a guild condition takes its name from its own id plus _NAME.
    EXPECT_EQ(Purchasable::GetPurchasable("SKY_1").name(), english.locale.Get("SKY_1_NAME"));
}

// A root object for the archive, so that a purchase is written and read through a shared pointer
// in a list. The one Persist template serves both writer and reader, which keeps the field name
// the same in both directions.
struct PurchaseList {
    static constexpr std::string_view kStoredName = "Brimhold.PurchaseList";
    std::vector<std::shared_ptr<Purchasable>> purchases;
    template <typename A>
    void Persist(A& a) {
        a.Field("purchases", purchases);
    }
};

TEST_F(PurchasableTest, AStoredPurchaseTakesItsRowBack) {
    PurchaseList original;
    original.purchases.push_back(Purchasable::GetPurchasable("CASK").GetCopy());
    // CASK has three levels, so three steps reach the top and the loaded copy can be checked for
    // being maxed.
    for (int i = 0; i < 3; ++i) original.purchases[0]->LevelUp();
    original.purchases[0]->SetActive(true);

    PurchaseList loaded;
    persist::ArchiveReader::Read(persist::ArchiveWriter::Write(original), loaded);
    ASSERT_EQ(loaded.purchases.size(), 1u);
    Purchasable& cask = *loaded.purchases[0];
    // Has to run before the row's data is read: level and active state come from the archive,
    // while category, top level and prices belong to the row.
    cask.OnDeserialized();
    // The name in the archive is not the class name, and stored files depend on it staying as it
    // is.
    EXPECT_EQ(cask.StoredName(), "Brimhold.Upgrade");
    EXPECT_EQ(cask.id(), "CASK");
    EXPECT_EQ(cask.level(), 3);
    EXPECT_TRUE(cask.isActive());
    EXPECT_EQ(cask.maxLevel(), 3);
    EXPECT_EQ(cask.category(), "TAVERN");
    EXPECT_EQ(cask.capsMaxOutCost(), 300);
    EXPECT_TRUE(cask.IsAtMaxLevel());
    // A copy shares its row's price list.
    EXPECT_EQ(&cask.levelRequirements(), &Purchasable::GetPurchasable("CASK").levelRequirements());
}

TEST_F(PurchasableTest, ABoughtCosmeticNamesItsShopRowAndAnyOtherPieceRefuses) {
    CosmeticItem hair;
    // A piece whose source is "purchase" leads to the row named by its type and number, here
    // HAIR_11.
    hair.SetBaseValues(11, CosmeticItemType::HAIR, Gender::UNISEX, false, true, "purchase", "", false);
    EXPECT_EQ(GetLinkedPurchaseData(hair).id(), "HAIR_11");

    CosmeticItem guildPiece;
    guildPiece.SetBaseValues(41, CosmeticItemType::ACCESSORY, Gender::UNISEX, false, true, "guild", "", false);
    // A piece from another source has no shop row, and asking for one throws instead of returning
    // some default. The cast marks the result as deliberately dropped.
    EXPECT_THROW(static_cast<void>(GetLinkedPurchaseData(guildPiece)), std::logic_error);
}

}  // namespace
}  // namespace brim::test
