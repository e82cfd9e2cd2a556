/*
 * Follows a level ten item into its plated form, either made fresh by GetEnhancedCopy or rebuilt
 * from stored fields by ExpandFromPrototype, and checks the tables of plating prices, boosts and
 * colours. The copy and the plating are two steps: the copy gets its id, level 11 and flag at
 * once, while SetPlating names the material and brings the stats. The id joins base item, material
 * and number, so 12_e_9_3 is item 12 plated with 9 under number 3.
 */
#include <gmock/gmock.h>

#include "model/items/EnhancedItem.h"
#include "model/items/ItemFixture.h"

namespace brim::test {
namespace {

using ::testing::EndsWith;

TEST_F(ItemTest, PlatingALevelTenItemKeepsItsStatsAndAddsTheBoost) {
    const Item& tenth = Item::GetLeveledItem("12", 10);
    ASSERT_EQ(tenth.stats().Get("atk"), 28);
    auto plated = tenth.GetEnhancedCopy("9", 3);
    EXPECT_EQ(plated->id(), "12_e_9_3");
    EXPECT_EQ(plated->level(), 11);
    EXPECT_TRUE(plated->FlagIsSet(ItemFlags::CANT_BE_SOLD));
    EXPECT_TRUE(plated->stats().IsEmpty());  // until the plating is set
    plated->SetPlating("9", 1);
    // The attack of level ten comes over unchanged, and the boost stands beside it under its own
    // key instead of being added in. It is part of the computed stats only, so the base stats stay
    // those of the item.
    EXPECT_EQ(plated->stats().Get("atk"), 28);
    EXPECT_EQ(plated->stats().Get("atk_boost"), 5);
    EXPECT_FALSE(plated->baseStats().Has("atk_boost"));
    EXPECT_TRUE(plated->IsPlated());
    EXPECT_EQ(plated->name(), "Iron Sword <sprite name=\"i9\">");
    EXPECT_THAT(plated->name(), EndsWith("\"i9\">"));
}

// A plated item is the item it was made from but for what plating changes: every other field comes along,
// the ones a catalogue row never sets too.
TEST_F(ItemTest, APlatedCopyKeepsEveryFieldPlatingDoesNotChange) {
    auto held = Item::GetLeveledItem("12", 10).GetCopy();
    // Quantity 7 and equip count 2 differ from the 1 and 0 that a plated copy starts with, so a
    // value carried over by mistake would show.
    held->quantity = 7;
    held->equipCount = 2;
    held->attachedSkillIds = {"STRIKE"};
    held->slotPositions = {{.x = 3.f, .y = -4.f}};
    held->value = 1'234;
    held->SetFlags(ItemFlags::HAS_CAPE);
    held->SetSpawnInfo(3, 40, 90, AdventureArea::RIVER);
    // Changes the held copy's base stats, so the comparison below fails if plating reads them from
    // the catalogue instead of from this item.
    held->baseStats().Set("evade", 4);

    auto plated = held->GetEnhancedCopy("9", 3);
    EXPECT_EQ(plated->id(), "12_e_9_3");
    EXPECT_EQ(plated->quantity, 1);
    EXPECT_EQ(plated->equipCount, 0);
    EXPECT_EQ(plated->level(), 11);
    // The new flag is joined to those the item had; it does not replace them.
    EXPECT_EQ(plated->flags, ItemFlags::HAS_CAPE | ItemFlags::CANT_BE_SOLD);

    EXPECT_EQ(plated->baseId(), held->baseId());
    EXPECT_EQ(plated->storageId(), held->storageId());
    EXPECT_EQ(plated->itemType(), held->itemType());
    EXPECT_EQ(plated->rarity(), held->rarity());
    EXPECT_EQ(plated->baseStats(), held->baseStats());
    EXPECT_EQ(plated->attachedSkillIds, held->attachedSkillIds);
    EXPECT_EQ(plated->slotPositions, held->slotPositions);
    EXPECT_EQ(plated->value, held->value);
    EXPECT_EQ(plated->spawnRate(), 3);
    EXPECT_EQ(plated->spawnMinLevel(), 40);
    EXPECT_EQ(plated->spawnMaxLevel(), 90);
    EXPECT_EQ(plated->spawnAreas(), AdventureArea::RIVER);
    EXPECT_TRUE(plated->platingType().empty());  // until the plating is set
}

TEST_F(ItemTest, AStoredPlatedItemComesBackFromItsLevelTenPrototype) {
    // Sets only the id, the plating and the quantity, then lets the expansion fill in the rest.
    // Base item 12 is found from the id, and its level ten form supplies the stats.
    EnhancedItem loaded;
    loaded.SetId("12_e_31_7");
    loaded.SetPlating("31", 1);
    loaded.quantity = 1;
    loaded.ExpandFromPrototype();
    EXPECT_EQ(loaded.level(), 11);
    EXPECT_EQ(loaded.baseId(), "12");
    EXPECT_TRUE(loaded.FlagIsSet(ItemFlags::CANT_BE_SOLD));
    Stats expected = Item::GetLeveledItem("12", 10).stats();
    expected.Add([] {
        Stats boost;
        boost.Set("crit_bonus", 50);
        return boost;
    }());
    EXPECT_EQ(loaded.stats(), expected);
    // Level ten has 59 of this stat already, so here the boost adds to an existing value: 59 + 50
    // = 109.
    EXPECT_EQ(loaded.stats().Get("crit_bonus"), 59 + 50);
}

TEST_F(ItemTest, PlatingPricesByRarity) {
    struct Case {
        std::string plating;
        Rarity rarity;
        int essence;
        int greenCrystals;
        int material;
    };
    const std::vector<Case> cases = {
        {"44", Rarity::MYTHIC, 25000, 250, 100},  {"45", Rarity::COMMON, 1000, 5, 5},
        {"9", Rarity::UNCOMMON, 4000, 10, 10},    {"37", Rarity::RARE, 9000, 30, 25},
        {"34", Rarity::LEGENDARY, 16000, 75, 50},
    };
    for (const Case& c : cases) {
        // The price lists essence first, then item 119, then the plating's own material. Plating 9
        // at UNCOMMON costs 4000 essence, 10 of item 119 and 10 of item 9.
        const LootBundle& price = PlatingData::GetPlatingRequirement(c.plating, c.rarity);
        ASSERT_EQ(price.loot().size(), 3u);
        EXPECT_EQ(price.loot()[0], Loot(LootType::CURRENCY, "ESSENCE", c.essence));
        EXPECT_EQ(price.loot()[1], Loot(LootType::ITEM, "119", c.greenCrystals));
        EXPECT_EQ(price.loot()[2], Loot(LootType::ITEM, c.plating, c.material));
    }
    // Item 12 is no plating material, and an unknown one throws instead of giving an empty price.
    EXPECT_THROW(PlatingData::GetPlatingData("12"), std::out_of_range);
    EXPECT_THROW(PlatingData::GetPlatingRequirement("12", Rarity::COMMON), std::out_of_range);
}

TEST_F(ItemTest, TheFourteenPlatingsAndTheirColourMap) {
    const auto& platings = PlatingData::platingData();
    ASSERT_EQ(platings.size(), 14u);
    std::vector<std::string> order;
    for (const PlatingData& plating : platings) order.push_back(plating.platingType());
    // The order matters beyond the listing, because a plating's position decides which pixels of
    // the colour map are its own.
    EXPECT_EQ(order, (std::vector<std::string>{"9", "30", "31", "32", "33", "34", "45", "44", "40", "35", "38", "39",
                                               "42", "37"}));
    EXPECT_DOUBLE_EQ(PlatingData::GetPlatingData("32").statsBoost().GetAsDouble("gold_multiplier"), 0.05);
    EXPECT_DOUBLE_EQ(PlatingData::GetPlatingData("38").statsBoost().GetAsDouble("essence_multiplier"), 0.1);
    EXPECT_EQ(PlatingData::GetPlatingData("37").statsBoost().Get("battle_credits_per_boss"), 1);
    EXPECT_EQ(PlatingData::GetPlatingData("9").primaryColor(), (Rgba{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(PlatingData::GetPlatingData("44").primaryColor(), HexToColor("f10000"));

    // Plating i owns pixels 2i and 2i + 1 in a row of 256; red holds the first and green the
    // second, each as pixel / 256 plus a tenth of a pixel. For i = 0 green is 1 / 256 +
    // 0.000390625 = 0.004296875, and for i = 13 the pixels are 26 and 27.
    EXPECT_FLOAT_EQ(platings[0].mappingColor().r, 0.000390625f);
    EXPECT_FLOAT_EQ(platings[0].mappingColor().g, 0.0042968750f);
    EXPECT_FLOAT_EQ(platings[13].mappingColor().r, 26.f / 256.f + 0.000390625f);
    EXPECT_FLOAT_EQ(platings[13].mappingColor().g, 27.f / 256.f + 0.000390625f);
    EXPECT_EQ(platings[13].mappingColor().b, 0.f);

    const auto& map = PlatingData::colorMapPixels();
    for (int row = 0; row < 2; ++row) {
        // Plating 7 has its primary colour at 2 * 7 = 14 and its secondary at 15, the same in both
        // rows.
        EXPECT_EQ(map[row * 256 + 14], platings[7].primaryColor());
        EXPECT_EQ(map[row * 256 + 15], platings[7].secondaryColor());
    }
    // Fourteen platings fill pixels 0 to 27, so 28 is the first one left blank.
    EXPECT_EQ(map[28], (Rgba{0.f, 0.f, 0.f, 0.f}));
}

}  // namespace
}  // namespace brim::test
