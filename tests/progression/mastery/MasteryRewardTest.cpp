/*
 * Pins the experience needed for each mastery level and the rewards each class earns on the way.
 * The static reward lists are built before each test, while levels are found from an experience
 * amount by a separate lookup. A class list has one slot per level and a slot may be empty; the
 * earned queries leave the empty ones out and filter by type.
 */
#include <gtest/gtest.h>

#include "progression/mastery/MasteryReward.h"

namespace brim::test {
namespace {

class MasteryRewardTest : public ::testing::Test {
protected:
    void SetUp() override { MasteryReward::CreateClassRewards(); }

    // Reduces the earned rewards to their ids, in the order returned, so a case can compare them
    // with a plain list.
    static std::vector<std::string> EarnedIds(std::string_view inClass, std::int32_t inLevel,
                                              MasteryRewardType inType) {
        std::vector<std::string> ids;
        for (const MasteryReward& reward : MasteryReward::GetEarnedRewardsForClass(inClass, inLevel, inType))
            ids.push_back(reward.id());
        return ids;
    }
};

TEST_F(MasteryRewardTest, ExperienceTableInSinglePrecision) {
    // Entry 0 belongs to level 1. The values are compared as exact whole numbers, so a change in
    // the arithmetic that moves even one of them by 1 fails.
    const std::int32_t expected[] = {0,     25,    50,    95,    171,   290,   463,   694,   971,   1262,
                                     1514,  1665,  1831,  2014,  2215,  2436,  2679,  2946,  3240,  3563,
                                     3919,  4310,  4740,  5213,  5734,  6307,  6937,  7630,  8392,  9231,
                                     10154, 11169, 12285, 13513, 14864, 16350, 17984, 19782, 21760, 23935,
                                     26328, 28960, 31855, 35040, 38543, 42397, 46636, 51299, 56428, 62070};
    for (std::int32_t level = 1; level <= 50; ++level)
        EXPECT_EQ(MasteryReward::GetXPRequiredForLevel(level), expected[level - 1]) << level;
    EXPECT_EQ(MasteryReward::GetMaxLevel(), 50);
    EXPECT_THROW(MasteryReward::GetXPRequiredForLevel(51), std::out_of_range);

    struct Case {
        double xp;
        std::int32_t level;
    };
    // A threshold counts once it is reached: 24.9 is still level 1 and 25 is level 2. Beyond 62070
    // the level stays at 50, however large the amount.
    const Case cases[] = {{0, 1}, {24.9, 1}, {25, 2}, {62069, 49}, {62070, 50}, {1e12, 50}};
    for (const Case& c : cases) EXPECT_EQ(MasteryReward::GetLevelNumForXpAmount(c.xp), c.level) << c.xp;
}

TEST_F(MasteryRewardTest, ClassListsFromTheTemplate) {
    const auto& dual = MasteryReward::GetRewardsForClass("dual_wield");
    ASSERT_EQ(dual.size(), 50u);
    EXPECT_FALSE(dual[0].has_value());
    // Index 3 is level 4, as slots count from 0 and levels from 1.
    EXPECT_EQ(*dual[3], MasteryReward(MasteryRewardType::STAT_BOOST, "atk", 2));
    // An empty slot has to be tested before its id is read, so the order of the two conditions
    // matters.
    for (const auto& reward : dual) EXPECT_FALSE(reward && reward->id() == "mp");

    EXPECT_EQ(EarnedIds("chef", 10, MasteryRewardType::CHEF_MEAL), (std::vector<std::string>{"MEAL_3", "MEAL_4"}));
    EXPECT_EQ(EarnedIds("chef", 50, MasteryRewardType::CHEF_MEAL).size(), 9u);
    EXPECT_TRUE(EarnedIds("miner", 49, MasteryRewardType::RELIC).empty());
    EXPECT_EQ(EarnedIds("miner", 50, MasteryRewardType::RELIC), (std::vector<std::string>{"102"}));
    // A level above 50 earns the same as 50 and a negative one earns nothing; neither throws. An
    // unknown class does, as the last check shows.
    EXPECT_EQ(EarnedIds("miner", 500, MasteryRewardType::RELIC), (std::vector<std::string>{"102"}));
    EXPECT_TRUE(EarnedIds("miner", -3, MasteryRewardType::STAT_BOOST).empty());
    EXPECT_EQ(EarnedIds("nurse", 25, MasteryRewardType::SKILL), (std::vector<std::string>{"GROUP_HEAL"}));
    EXPECT_EQ(MasteryReward::GetRewardForClassAndLevel("janitor", 25)->id(), "atk");
    EXPECT_EQ(MasteryReward::GetRewardForClassAndLevel("dark_lord", 10)->rewardType(),
              MasteryRewardType::CHANGE_DARK_LORD_SKIN);
    // A level without a reward comes back as an empty optional, so callers must look before they
    // dereference.
    EXPECT_FALSE(MasteryReward::GetRewardForClassAndLevel("dark_lord", 1).has_value());
    EXPECT_EQ(*MasteryReward::GetRewardForClassAndLevel("wizard", 45),
              MasteryReward(MasteryRewardType::STAT_BOOST, "chance_for_dungeon_keys", 5));
    EXPECT_THROW(MasteryReward::GetRewardsForClass("recruiter"), std::out_of_range);
}

}  // namespace
}  // namespace brim::test
