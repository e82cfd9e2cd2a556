/*
 * Checks the relic catalogue, the price of levels and the bonuses they give. Costs come either as
 * an exact sum over the levels or as an estimate for large jumps, and each has its own way to
 * level up. Some setters record what the levels cost and others leave the invested amount alone,
 * which the tests use to start from a chosen level. Changes are made to copies, so the static
 * catalogue stays as SetUp filled it.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/ModelFixture.h"
#include "model/relics/Relic.h"

namespace brim::test {
namespace {

class RelicTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Relic::CreateRelics();
    }
};

TEST_F(RelicTest, CatalogueRows) {
    const auto& relics = Relic::relics();
    ASSERT_EQ(relics.size(), 30u);
    EXPECT_EQ(relics.front().id(), "1");
    EXPECT_EQ(relics[15].id(), "100");
    EXPECT_EQ(relics[20].id(), "106");  // the huntress comes before the thief
    // This is the float 0.1 widened to double; a plain 0.1 would not compare equal.
    EXPECT_EQ(Relic::GetRelic("8").boostPerLevel(), 0.10000000149011612);
    EXPECT_EQ(Relic::GetRelic("9").maxLevel(), 52);
    EXPECT_FALSE(Relic::GetRelic("1").hasMaxLevel());
    EXPECT_EQ(Relic::GetRelic("114").targetClass(), "janitor");
    EXPECT_EQ(Relic::GetRelic("114").type(), RelicType::CLASS);
    EXPECT_EQ(Relic::GetRelicsFromCollection(1).size(), 10u);
    EXPECT_EQ(Relic::GetRelicsFromCollection(2).size(), 5u);
    // The three collections add up to the whole catalogue: 10 + 5 + 15 = 30.
    EXPECT_EQ(Relic::GetRelicsFromCollection(3).size(), 15u);

    // A set, so the check does not depend on the catalogue's order.
    std::set<std::string> party;
    for (const Relic& relic : relics)
        if (relic.onlyAppliesToParty()) party.insert(relic.id());
    EXPECT_EQ(party, (std::set<std::string>{"7", "12", "4", "5", "6"}));

    // Both sides become vectors of views so that they can be compared with one equality.
    EXPECT_EQ(std::vector<std::string_view>(Relic::group1RelicIds().begin(), Relic::group1RelicIds().end()),
              (std::vector<std::string_view>{"1", "2", "3", "7", "8"}));
    EXPECT_EQ(Relic::group2RelicIds().front(), "11");
    try {
        Relic::GetRelic("16");
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Tried to retrieve non-existant relic '16'");
    }
}

TEST_F(RelicTest, ExactCosts) {
    struct Case {
        std::int32_t level;
        std::int32_t levels;
        std::int64_t cost;
    };
    // The cost sums one price per level, starting at the current level: three levels from 1 cost 1
    // + 2 + 4 = 7, two from 50 cost 161 + 165. Zero or negative counts cost nothing.
    const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {10, 1, 19}, {1, 3, 7}, {5, 0, 0}, {5, -2, 0}, {50, 2, 161 + 165}};
    for (const Case& c : cases) {
        Relic relic = Relic::GetRelic("1").GetCopy();
        relic.SetLevelWithoutTrackingAmountInvested(c.level);
        EXPECT_EQ(relic.GetEssenceLevelUpCost(c.levels), BigInteger(c.cost)) << c.level << " +" << c.levels;
    }
}

TEST_F(RelicTest, LevellingTracksWhatWasInvested) {
    Relic hp = Relic::GetRelic("1").GetCopy();
    EXPECT_EQ(hp.level(), 1);
    EXPECT_EQ(hp.stats().GetAsDouble("hp"), 5);
    hp.LevelUp(3);
    EXPECT_EQ(hp.level(), 4);
    // Level 4 at 5 hp per level.
    EXPECT_EQ(hp.stats().GetAsDouble("hp"), 20);
    EXPECT_EQ(hp.amountInvested(), BigInteger(1 + 2 + 4));

    Relic resist = Relic::GetRelic("9").GetCopy();
    resist.SetLevelManually(50);
    // Setting the level by hand has already booked a cost, so only the growth from here on is
    // compared.
    BigInteger before = resist.amountInvested();
    // Five levels are asked for, but the maximum of 52 allows two, and only those two are charged.
    resist.LevelUp(5);
    EXPECT_EQ(resist.level(), 52);
    EXPECT_TRUE(resist.IsAtMaxLevel());
    EXPECT_EQ(resist.amountInvested(), before + 161 + 165);

    Relic manual = Relic::GetRelic("2").GetCopy();
    manual.SetLevelManually(1);
    EXPECT_EQ(manual.level(), 1);
    EXPECT_EQ(manual.amountInvested(), BigInteger(0));
    // Going by hand from 1 to 4 books the same 7 as LevelUp(3) does above.
    manual.SetLevelManually(4);
    EXPECT_EQ(manual.amountInvested(), BigInteger(7));

    Relic capped = Relic::GetRelic("13").GetCopy();
    // The level is cut from 500 to the maximum of 100, and nothing is booked as invested.
    capped.SetLevelWithoutTrackingAmountInvested(500);
    EXPECT_EQ(capped.level(), 100);
    EXPECT_EQ(capped.amountInvested(), BigInteger(0));
}

TEST_F(RelicTest, EstimatesForLargeJumps) {
    Relic relic = Relic::GetRelic("1").GetCopy();
    EXPECT_EQ(relic.CalculateEstimatedCost(10), BigInteger(97));  // the exact sum is 93
    // The answer is 1 even with nothing to spend, so a caller cannot take it as proof that the
    // level is affordable.
    EXPECT_EQ(relic.CalculateEstimatedMaximumIncrement(BigInteger(0)), 1);
    relic.SetLevelWithoutTrackingAmountInvested(10);
    EXPECT_EQ(relic.CalculateEstimatedMaximumIncrement(BigInteger(1000)), 20);

    relic.SetLevelWithoutTrackingAmountInvested(100);
    // Level 100 was set without booking, so the whole invested amount below is the estimate for
    // these 50 levels.
    relic.LevelUpUsingEstimation(50);
    EXPECT_EQ(relic.level(), 150);
    EXPECT_EQ(relic.amountInvested(), BigInteger(26536));

    Relic keys = Relic::GetRelic("4").GetCopy();  // max level 300
    keys.SetLevelWithoutTrackingAmountInvested(290);
    // The budget would pay for far more; the maximum level limits the answer to 300 - 290 = 10.
    EXPECT_EQ(keys.CalculateEstimatedMaximumIncrement(BigInteger::FromString("1000000000000")), 10);
    // Unlike LevelUp, which stops at the maximum, this call does nothing at all when the jump is
    // too long.
    keys.LevelUpUsingEstimation(11);  // beyond the max: refused
    EXPECT_EQ(keys.level(), 290);
    keys.LevelUpUsingEstimation(10);
    EXPECT_EQ(keys.level(), 300);
}

TEST_F(RelicTest, ClassRelicsLendTheirAmountNotStats) {
    Relic relic = Relic::GetRelic("101").GetCopy();
    relic.SetLevelWithoutTrackingAmountInvested(7);
    // A class relic keeps its bonus out of the stats. It has to be asked for with GetBoostAmount:
    // 2 per level, 14 at level 7.
    EXPECT_TRUE(relic.stats().IsEmpty());
    EXPECT_EQ(relic.GetBoostAmount(), 14);
    EXPECT_FALSE(relic.onlyAppliesToParty());
}

TEST_F(RelicTest, LoadingExpandsFromTheCatalogue) {
    // Only id and level are set, as after loading; stat, bonus and collection are filled in from
    // the catalogue row.
    Relic loaded;
    loaded.SetId("14");
    loaded.SetLevelWithoutTrackingAmountInvested(8);
    loaded.OnDeserialized();
    EXPECT_EQ(loaded.targetStat(), "phys_boost");
    EXPECT_EQ(loaded.stats().GetAsDouble("phys_boost"), 2);
    EXPECT_EQ(loaded.collectionNum(), 1);
}

TEST_F(RelicTest, Texts) {
    Relic hp = Relic::GetRelic("1").GetCopy();
    EXPECT_EQ(hp.name(), "Relic of Vigour");
    EXPECT_EQ(hp.GetDescription(), "+<color=#5cb874>5</color> HP per level");
    EXPECT_EQ(hp.GetBonusDescription(), "+<color=#5cb874>5</color> HP.");
    Relic gold = Relic::GetRelic("7").GetCopy();
    EXPECT_EQ(gold.GetDescription(), "+<color=#5cb874>1</color>% Gold Find per level for the party");
    Relic chef = Relic::GetRelic("110").GetCopy();
    chef.SetLevelWithoutTrackingAmountInvested(1000);
    // 1000 levels at 2 each, printed with a thousands separator.
    EXPECT_EQ(chef.GetBonusDescription(), "+2,000 HP and Attack");
    EXPECT_EQ(chef.GetDescription(), "+2 HP, MP and Attack per level");
}

}  // namespace
}  // namespace brim::test
