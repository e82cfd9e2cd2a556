/*
 * Checks the item catalogue against the small data set that ItemTest loads before each test. Rows
 * become base prototypes, and from some of them level variants are derived; the tests compare both
 * with numbers worked out by hand. Other tests take copies of the prototypes and change their
 * quantity or stats, which must leave the catalogue as it was. Limits that depend on the player's
 * progress are read from the fake save file.
 */
#include <gmock/gmock.h>

#include "model/items/ItemFixture.h"
#include "model/loot/LootBundle.h"

namespace brim::test {
namespace {

using ::testing::HasSubstr;

TEST_F(ItemTest, ReadsRowsAndIgnoresTheCommentAfterTheId) {
    const Item& sword = Item::GetItem("12");
    EXPECT_EQ(sword.baseId(), "12");
    EXPECT_EQ(sword.storageId(), 12);
    EXPECT_EQ(sword.itemType(), ItemType::WEAPON);
    EXPECT_EQ(sword.spawnAreas(), AdventureArea::CAVERNS | AdventureArea::JAIL);
    ASSERT_EQ(sword.numSlots(), 1);
    EXPECT_EQ(sword.slotPositions[0], (GemSlotPosition{1.5f, 2.f}));
    // atk 10 + spd 95 + 10; the crit stats are not valued.
    EXPECT_EQ(sword.value, 115);
    EXPECT_EQ(sword.quantity, 1);

    const Item& eye = Item::GetItem("10");
    EXPECT_EQ(eye.attachedSkillIds, std::vector<std::string>{"HEAL"});
    // All three flags have to be set for this to hold, so one check covers them together.
    EXPECT_TRUE(eye.FlagIsSet(ItemFlags::IS_UNIQUE | ItemFlags::PREVENTS_BURN | ItemFlags::PREVENTS_SLEEP));
    EXPECT_TRUE(eye.PreventsStatusEffect(StatusEffectType::BURN));
    EXPECT_FALSE(eye.PreventsStatusEffect(StatusEffectType::POISON));
    EXPECT_FALSE(eye.PreventsStatusEffect(StatusEffectType::CONFUSION));
    EXPECT_EQ(Item::GetTotalNumItemsInGame(), 21);
}

TEST_F(ItemTest, BadRowsNameTheirFileRowAndKey) {
    struct Case {
        std::string row;
        std::string message;
    };
    // Each row breaks one rule. ALL is refused because it is a filter over types and no type of
    // its own. In lists such as areas and skill ids one unknown part spoils the row, and an
    // unknown key is an error too.
    const std::vector<Case> cases = {
        {R"({"id": "999:nothing", "type": "WEAPON"})", "Item id '999:nothing' does not exist"},
        {R"({"id": "12", "type": "SWORD"})", "key \"type\""},
        {R"({"id": "12", "type": "ALL"})", "key \"type\""},
        {R"({"id": "12", "type": "WEAPON", "stats": ["power=3"]})", "key \"stats\""},
        {R"({"id": "12", "type": "WEAPON", "area": "CAVERNS|ATTIC"})", "key \"area\""},
        {R"({"id": "12", "type": "WEAPON", "attached_skill_ids": "HEAL,FLY"})",
         "FLY is not a valid skill id to attach to an item"},
        {R"({"id": "12", "type": "WEAPON", "slots": ["3"]})", "key \"slots\""},
        {R"({"id": "12", "type": "WEAPON", "flags": "SHINY"})", "key \"flags\""},
        {R"({"id": "12", "type": "WEAPON", "explicit_rarity": "EPIC"})", "key \"explicit_rarity\""},
        {R"({"id": "12", "type": "WEAPON", "spawn_rate": "often"})", "key \"spawn_rate\""},
        {R"({"id": "12", "type": "WEAPON", "colour": "red"})", "key \"colour\""},
    };
    for (const Case& c : cases) {
        // The good row in front makes the bad one row 1, as rows are counted from 0. This shows
        // that the message names the right row and not simply the first.
        const std::string text = R"({"items": [{"id": "3", "type": "WEAPON"}, )" + c.row + "]}";
        // The message text is checked as well as the type, which EXPECT_THROW alone cannot do.
        try {
            Item::LoadFromJsonText(text, "item_data");
            ADD_FAILURE() << "accepted " << c.row;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr("item_data, row 1")) << c.row;
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.row;
        }
    }
    // Text after the colon is dropped, so 3 and 3:again are the same id and the second row is a
    // duplicate.
    EXPECT_THROW(Item::LoadFromJsonText(
                     R"({"items": [{"id": "3", "type": "WEAPON"}, {"id": "3:again", "type": "WEAPON"}]})", "item_data"),
                 std::invalid_argument);
    EXPECT_THROW(Item::LoadFromJsonText(R"({"things": []})", "item_data"), std::invalid_argument);
}

TEST_F(ItemTest, RarityFollowsTheSpawnRate) {
    // A higher rate means a rarer item. The cases sit on both sides of each border: up to 20 is
    // common, up to 50 uncommon, up to 500 rare, up to 5000 legendary, and above that mythic. Zero
    // is a case of its own, uncommon, while -4 falls into the lowest band.
    const std::vector<std::pair<int, Rarity>> cases = {
        {0, Rarity::UNCOMMON},     {1, Rarity::COMMON},    {20, Rarity::COMMON}, {21, Rarity::UNCOMMON},
        {50, Rarity::UNCOMMON},    {51, Rarity::RARE},     {500, Rarity::RARE},  {501, Rarity::LEGENDARY},
        {5000, Rarity::LEGENDARY}, {5001, Rarity::MYTHIC}, {-4, Rarity::COMMON},
    };
    for (auto [rate, rarity] : cases) EXPECT_EQ(Item::DeriveRarity(rate), rarity) << rate;
    EXPECT_EQ(Item::GetItem("14").rarity(), Rarity::LEGENDARY);  // stated, not derived
}

TEST_F(ItemTest, LevelVariantsGrowTheirStatsAndMoveTheirSpawnWindow) {
    struct Case {
        int level;
        int minLevel;
        int maxLevel;
        int spawnRate;
        int atk;
    };
    // A common sword from battle 10: each level starts 100 battles later; from level 5 on it never stops.
    const std::vector<Case> cases = {
        {1, 10, 110, 10, 10}, {2, 110, 210, 10, 12}, {3, 210, 310, 20, 14}, {4, 310, 410, 20, 16},
        {5, 410, 0, 30, 18},  {9, 810, 0, 50, 26},   {10, 910, 0, 50, 28},
    };
    for (const Case& c : cases) {
        // Level 1 is the base row itself, whose id has no level suffix.
        const Item& item = c.level == 1 ? Item::GetItem("12") : Item::GetLeveledItem("12", c.level);
        EXPECT_EQ(item.level(), c.level);
        EXPECT_EQ(item.spawnMinLevel(), c.minLevel) << c.level;
        EXPECT_EQ(item.spawnMaxLevel(), c.maxLevel) << c.level;
        EXPECT_EQ(item.spawnRate(), c.spawnRate) << c.level;
        EXPECT_EQ(item.stats().Get("atk"), c.atk) << c.level;
        EXPECT_EQ(item.stats().Get("spd"), 95);
        // Growth applies to stats the base item has; a level does not bring in a new one.
        EXPECT_FALSE(item.stats().Has("hp"));
    }
    EXPECT_EQ(Item::GetLeveledItem("12", 3).stats().Get("crit_chance"), 7);
    // The value is worked out again from the grown stats: attack is 14 at level 3, speed stays at
    // 95.
    EXPECT_EQ(Item::GetLeveledItem("12", 3).value, 14 + 95 + 10);
    EXPECT_TRUE(Item::GetLeveledItem("12", 10).IsAtMaxLevel());
    // Rare and better things step 200 battles a level.
    EXPECT_EQ(Item::GetLeveledItem("13", 3).spawnMinLevel(), 400);
    EXPECT_EQ(Item::GetLeveledItem("13", 3).stats().Get("hp"), 26);
}

TEST_F(ItemTest, TheCatalogueListsBaseItemsThenVariants) {
    const auto& list = Item::itemCollectionList();
    // 21 base items; the sword, shields, armour and wooden sword each have nine variants, the dark
    // lord's blade none.
    EXPECT_EQ(list.size(), 21u + 5 * 9);
    EXPECT_EQ(list[0]->id(), "12");
    // Variants follow all 21 base items, grouped by base item. Those of the sword, levels 2 to 10,
    // take places 21 to 29, and the shield's begin at 30.
    EXPECT_EQ(list[21]->id(), "12_2");
    EXPECT_EQ(list[29]->id(), "12_10");
    EXPECT_EQ(list[30]->id(), "13_2");
    EXPECT_FALSE(Item::Exists("99_2"));
    EXPECT_EQ(Item::GetAllItemsOfBaseId("99").size(), 1u);
    EXPECT_EQ(Item::GetAllItemsOfBaseId("12").size(), 10u);
    EXPECT_THROW(Item::GetItem("12_11"), std::out_of_range);

    const auto weapons = Item::GetItemsOfType(ItemType::WEAPON, false);
    // These are 12, 3 and 99. With variants the count is 3 + 2 x 9 = 21, because 99 has none.
    EXPECT_EQ(weapons.size(), 3u);
    for (const Item* weapon : weapons) EXPECT_EQ(weapon->level(), 1);
    EXPECT_EQ(Item::GetItemsOfType(ItemType::WEAPON, true).size(), 21u);
    EXPECT_EQ(Item::GetItemsOfType(ItemType::WEAPON | ItemType::SHIELD, false).size(), 5u);

    // Never-dropping items are not found in any area.
    for (const Item* item : Item::GetItemsForArea(AdventureArea::JAIL)) EXPECT_GT(item->spawnRate(), 0);
    const auto caverns = Item::GetItemsForArea(AdventureArea::CAVERNS);
    EXPECT_TRUE(std::any_of(caverns.begin(), caverns.end(), [](const Item* i) { return i->id() == "12"; }));
    EXPECT_FALSE(std::any_of(caverns.begin(), caverns.end(), [](const Item* i) { return i->id() == "99"; }));
    // An item must spawn in all the areas asked for. The sword is found in the jail but not in the
    // armory, so it is left out here, while the shield has both.
    const auto jailAndArmory = Item::GetItemsForArea(AdventureArea::JAIL | AdventureArea::ARMORY);
    EXPECT_TRUE(std::any_of(jailAndArmory.begin(), jailAndArmory.end(), [](const Item* i) { return i->id() == "13"; }));
    EXPECT_FALSE(
        std::any_of(jailAndArmory.begin(), jailAndArmory.end(), [](const Item* i) { return i->id() == "12"; }));
}

TEST_F(ItemTest, ValuesAndPrices) {
    // The factor depends on rarity: the common sword above counts its sum once, rare items three
    // times and legendary ones four times.
    const Item& armour = Item::GetItem("14");
    EXPECT_EQ(armour.value, 160);  // (30 + 10) x 4
    EXPECT_EQ(armour.GetResalePrice(), 96);
    EXPECT_EQ(Item::GetItem("125").GetResalePrice(), 1);
    EXPECT_EQ(Item::GetItem("13").value, 90);  // rare: (20 + 10) x 3

    // The argument is the level to be reached, so it runs from 2 to 10. Level 1 needs no upgrade
    // and nothing lies beyond 10, hence the exceptions below.
    const LootBundle& toTwo = Item::GetItemLevelRequirement(2);
    ASSERT_EQ(toTwo.loot().size(), 2u);
    EXPECT_EQ(toTwo.loot()[0], Loot(LootType::CURRENCY, "GOLD", 50));
    EXPECT_EQ(toTwo.loot()[1], Loot(LootType::ITEM, "116", 3));
    EXPECT_EQ(Item::GetItemLevelRequirement(7).GetGold(), 500);
    EXPECT_EQ(Item::GetItemLevelRequirement(7).GetItemQuantity("117"), 20);
    EXPECT_EQ(Item::GetItemLevelRequirement(10).GetGold(), 2000);
    EXPECT_EQ(Item::GetItemLevelRequirement(10).GetItemQuantity("118"), 20);
    for (int level : {1, 11, 0, -3}) EXPECT_THROW(Item::GetItemLevelRequirement(level), std::out_of_range) << level;
}

TEST_F(ItemTest, QuantitiesStopAtTheLimitOfTheirType) {
    auto crystal = Item::GetItem("116").GetCopy();
    crystal->quantity = 990;
    // 990 + 50 would be 1040; the excess above 999 is lost without an error.
    crystal->AddQuantity(50, &file);
    EXPECT_EQ(crystal->quantity, 999);
    EXPECT_TRUE(crystal->IsAtMaxQuantity(&file));

    // The higher limit of 9999 needs both the maxed purchase and the guild reward. Without a save
    // file the lower limit applies.
    file.maxedPurchases.insert("ADVENTURE_GUILD");
    file.resourceReward = true;
    crystal->AddQuantity(50, &file);
    EXPECT_EQ(crystal->quantity, 1049);
    // 1049 plus this amount does not fit into 32 bits, so a plain int addition would overflow
    // before any limit could be applied.
    crystal->AddQuantity(2147483647, &file);
    EXPECT_EQ(crystal->quantity, 9999);
    file.resourceReward = false;  // the guild purchase alone is not enough
    EXPECT_EQ(Item::GetMaxHeldQuantityForType(ItemType::RESOURCE, &file), 999);
    EXPECT_EQ(Item::GetMaxHeldQuantityForType(ItemType::RESOURCE, nullptr), 999);

    auto sword = Item::GetItem("12").GetCopy();
    sword->AddQuantity(500, &file);
    EXPECT_EQ(sword->quantity, 99);
    EXPECT_EQ(sword->GetNumUntilMaxQuantity(&file), 0);
    // Taking more than is held stops at 0 and does not go negative.
    sword->RemoveQuantity(200);
    EXPECT_EQ(sword->quantity, 0);
    sword->equipCount = 0;
    sword->quantity = 3;
    sword->equipCount = 2;
    // Worn copies are not available: 3 held less 2 equipped leaves 1.
    EXPECT_EQ(sword->GetAvailableQuantity(), 1);
}

TEST_F(ItemTest, SoftResetKeepsAShareOfResourcesAndButter) {
    struct Case {
        std::string id;
        int held;
        float fraction;
        int kept;
    };
    // Shares are rounded up, so 10 x 0.25 = 2.5 keeps 3 and a single 116 is still kept. Equipment
    // and gems go entirely, even at a fraction of 1. Item 125 ends with at least one, also when
    // none was held.
    const std::vector<Case> cases = {
        {"116", 10, 0.25f, 3}, {"116", 1, 0.25f, 1}, {"116", 10, 0.f, 0}, {"12", 10, 0.25f, 0}, {"13", 4, 0.9f, 0},
        {"10", 1, 1.f, 0},     {"20", 5, 0.5f, 0},   {"125", 0, 0.f, 1},  {"125", 8, 0.5f, 4},
    };
    for (const Case& c : cases) {
        auto item = Item::GetItem(c.id).GetCopy();
        item->quantity = c.held;
        item->AdjustQuantityForSoftReset(c.fraction);
        EXPECT_EQ(item->quantity, c.kept) << c.id << " x" << c.held;
    }
}

TEST_F(ItemTest, CopiesAreIndependentOfTheirPrototype) {
    auto copy = Item::GetItem("12_4").GetCopy();
    copy->baseStats().Set("atk", 999);
    copy->attachedSkillIds.push_back("STRIKE");
    // Level 4 has 10 + 3 x 2 = 16 attack. A shared stats object or skill list would show the
    // copy's changes here.
    EXPECT_EQ(Item::GetItem("12_4").stats().Get("atk"), 16);
    EXPECT_TRUE(Item::GetItem("12_4").attachedSkillIds.empty());
    EXPECT_EQ(copy->id(), "12_4");
    EXPECT_EQ(copy->level(), 4);

    // A loaded item knows only its id and quantity until it is expanded.
    Item loaded;
    loaded.SetId("12_4");
    loaded.quantity = 7;
    // The id finds the prototype, which fills in the rest. The quantity must survive, as it
    // belongs to the held item and not to the prototype.
    loaded.ExpandFromPrototype();
    EXPECT_EQ(loaded.quantity, 7);
    EXPECT_EQ(loaded.stats(), Item::GetItem("12_4").stats());
    EXPECT_EQ(loaded.spawnMinLevel(), 310);
}

TEST_F(ItemTest, SortsEquipmentFirstThenRarerDearerAndHigher) {
    Item::List list;
    for (std::string_view id : {"116", "12", "13", "12_3", "20", "14", "3", "98", "10"})
        list.push_back(Item::GetItem(id).GetCopy());
    std::vector<std::string> order;
    for (const auto& item : Item::SortItemList(list)) order.push_back(item->id());
    // The gem 20 sorts among the equipment, while 116 and 98 come last as neither. Of the two iron
    // swords the higher level leads, and 12 stands before 3.
    EXPECT_EQ(order, (std::vector<std::string>{"14", "13", "10", "20", "12_3", "12", "3", "116", "98"}));
    EXPECT_EQ(list.front()->id(), "116");  // the input stays as it was
}

TEST_F(ItemTest, TypeFiltersAndGemSlots) {
    Item item;
    item.SetType(ItemType::SHIELD);
    EXPECT_TRUE(item.IsType(ItemType::SHIELD | ItemType::WEAPON));
    EXPECT_TRUE(item.IsType(ItemType::ALL));
    EXPECT_FALSE(item.IsType(ItemType::WEAPON));
    EXPECT_FALSE(item.IsType(ItemType::NONE));
    // NONE has no bits to share, so it needs its own rule: it matches an item without a type, and
    // not the shield above.
    EXPECT_TRUE(Item().IsType(ItemType::NONE));
    for (ItemType type : {ItemType::WEAPON, ItemType::SHIELD, ItemType::ARMOR})
        EXPECT_TRUE(Item::CanHaveGemSlots(type));
    for (ItemType type : {ItemType::ACCESSORY, ItemType::GEM, ItemType::RESOURCE, ItemType::ORE})
        EXPECT_FALSE(Item::CanHaveGemSlots(type));
    EXPECT_TRUE(Item::GetItem("12").HasCrit());
    EXPECT_FALSE(Item::GetItem("3").HasCrit());
    EXPECT_TRUE(Item::GetItem("3").DealsBluntDamage());
    // A fraction of a percent still counts: the stats are read as they are, not rounded down.
    auto faint = Item::GetItem("3").GetCopy();
    faint->baseStats().Set("crit_chance", 0.5);
    faint->baseStats().Set("crit_bonus", 0.5);
    EXPECT_TRUE(faint->HasCrit());
    EXPECT_FALSE(faint->DealsBluntDamage());
    EXPECT_TRUE(Item::GetItem("116").AllowsMultibuy());
    EXPECT_FALSE(Item::GetItem("117").AllowsMultibuy());
    EXPECT_TRUE(Item::IsFoodItemId("70"));
    EXPECT_FALSE(Item::IsFoodItemId("116"));
    // Whatever the dice give, the drawn id has to pass the same test as 70.
    EXPECT_TRUE(Item::IsFoodItemId(Item::GetRandomFoodItemId(services->dice)));
}

}  // namespace
}  // namespace brim::test
