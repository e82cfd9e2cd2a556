/*
 * Pins the guild's reward table and the rule by which a save file earns from it. Rewards are rows
 * with a target level, a type and a text value, which some callers read as a number. A small
 * substitute for a save file supplies the two answers the rule needs, and the helpers gather what
 * that file has earned by type. The cases sit right at the targets, so a shift by one level shows.
 */
#include "progression/ProgressionFixture.h"
#include "progression/guild/GuildReward.h"

namespace brim::test {
namespace {

using GuildRewardTest = ProgressionTest;

TEST_F(GuildRewardTest, TableInOrderOfLevel) {
    const auto& rewards = GuildReward::rewards();
    ASSERT_EQ(rewards.size(), 33u);
    // Strictly rising targets mean that no two rewards share a level.
    for (std::size_t i = 1; i < rewards.size(); ++i)
        EXPECT_LT(rewards[i - 1].challengeTarget(), rewards[i].challengeTarget());
    EXPECT_EQ(rewards.front().challengeTarget(), 500);
    EXPECT_EQ(rewards.front().rewardValue(), "MAILBOX|REGAL");
    EXPECT_EQ(rewards.back().challengeTarget(), 2'000'000);
    EXPECT_EQ(rewards.back().rewardType(), GuildRewardType::ARENA_TIMER_REMOVAL);

    const GuildReward& limit = GuildReward::resourceLimitIncreaseReward();
    EXPECT_EQ(limit.challengeTarget(), 3'000);
    EXPECT_EQ(limit.rewardValueAsInt(), 9999);

    std::vector<std::string> recipes;
    for (const GuildReward* reward : GuildReward::GetRewardsOfType(GuildRewardType::RECIPE))
        recipes.push_back(reward->rewardValue());
    // The recipes come in table order, that is by rising level, not by item number.
    EXPECT_EQ(recipes, (std::vector<std::string>{"169", "161", "185", "184", "189", "186", "182", "188", "191", "183",
                                                 "190", "187", "192"}));
    EXPECT_EQ(GuildReward::GetRewardsOfType(GuildRewardType::STRUCTURE_THEME).size(), 9u);
    // 33 is the whole table, so each reward hangs on the highest dungeon level.
    EXPECT_EQ(GuildReward::GetRewardsOfChallengeType(GuildChallengeType::MAIN_DUNGEON_LEVEL).size(), 33u);
    EXPECT_EQ(GuildReward::GetRewardsOfType(GuildRewardType::CHARACTER_COSMETIC)[0]->rewardValue(), "ACCESSORY_41");
    // The first value is "MAILBOX|REGAL", which is no number, and asking for one throws instead of
    // giving 0.
    EXPECT_THROW(rewards.front().rewardValueAsInt(), std::invalid_argument);
}

// The two things the guild asks of a save file.
struct GuildFile {
    // The guild stands by default, so most cases set only the level.
    bool guild = true;
    std::uint64_t highest = 0;
    bool PurchaseIsMaxed(std::string_view inId) const { return guild && inId == "ADVENTURE_GUILD"; }
    // Any other stat reads as 0, so a rule that asked for the wrong one would earn nothing and
    // fail the counts.
    std::uint64_t GetGameStat(GameStat inStat) const { return inStat == GameStat::HIGHEST_DUNGEON_LEVEL ? highest : 0; }
};

std::vector<std::string> EarnedValues(GuildRewardType inType, const GuildFile& inFile) {
    std::vector<std::string> values;
    for (const GuildReward* reward : GuildReward::GetEarnedRewardsOfTypeForFile(inType, inFile))
        values.push_back(reward->rewardValue());
    return values;
}

// A reward has one type, so summing over all types counts it once and reaches 33 when everything
// is earned.
std::size_t EarnedCount(const GuildFile& inFile) {
    std::size_t count = 0;
    for (GuildRewardType type : EnumValues<GuildRewardType>())
        count += GuildReward::GetEarnedRewardsOfTypeForFile(type, inFile).size();
    return count;
}

TEST_F(GuildRewardTest, EarnedByTheHighestLevelOnceTheGuildStands) {
    // 5,000,000 lies well past the last target of 2,000,000, so only the absent guild can bring
    // the count to 0.
    EXPECT_EQ(EarnedCount({.guild = false, .highest = 5'000'000}), 0u);
    EXPECT_FALSE(GuildReward::FileHasEarnedCosmeticGuildReward(GuildFile{.guild = false, .highest = 5'000'000},
                                                               CosmeticItemType::ACCESSORY, 41));
    // A target counts as soon as it is reached: 499 earns nothing and 500 the first reward, while
    // 1,999,999 is still one short of the full 33.
    const std::pair<std::uint64_t, std::size_t> counts[] = {{0, 0},      {499, 0},        {500, 1},
                                                            {9'000, 11}, {1'999'999, 32}, {2'000'000, 33}};
    for (auto [highest, count] : counts) EXPECT_EQ(EarnedCount({.highest = highest}), count) << highest;

    const GuildFile at9000{.highest = 9'000};
    EXPECT_EQ(EarnedValues(GuildRewardType::RECIPE, at9000),
              (std::vector<std::string>{"169", "161", "185", "184", "189", "186"}));
    EXPECT_EQ(EarnedValues(GuildRewardType::TOWN_THEME, at9000), std::vector<std::string>{"LOW_REZ"});
    std::int32_t plating = 0;
    for (const GuildReward* reward :
         GuildReward::GetEarnedRewardsOfTypeForFile(GuildRewardType::PLATING_LIMIT_INCREASE, at9000))
        plating += reward->rewardValueAsInt();
    // Plating rewards add up, so a reader has to sum all the earned ones instead of taking the
    // last.
    EXPECT_EQ(plating, 30);

    // The larger refund does not displace the smaller: both are returned, in table order.
    EXPECT_EQ(EarnedValues(GuildRewardType::DISMANTLE_CRYSTAL_REFUND, {.highest = 700'000}),
              (std::vector<std::string>{"25", "50"}));
    // Accessory 41 is due at exactly 500,000. The last two checks stay at that level and change
    // only the type or only the number, so both must match.
    EXPECT_FALSE(
        GuildReward::FileHasEarnedCosmeticGuildReward(GuildFile{.highest = 499'999}, CosmeticItemType::ACCESSORY, 41));
    EXPECT_TRUE(
        GuildReward::FileHasEarnedCosmeticGuildReward(GuildFile{.highest = 500'000}, CosmeticItemType::ACCESSORY, 41));
    EXPECT_FALSE(
        GuildReward::FileHasEarnedCosmeticGuildReward(GuildFile{.highest = 500'000}, CosmeticItemType::HAIR, 41));
    EXPECT_FALSE(
        GuildReward::FileHasEarnedCosmeticGuildReward(GuildFile{.highest = 500'000}, CosmeticItemType::ACCESSORY, 40));
}

TEST_F(GuildRewardTest, ValuesJoinTheirParts) {
    EXPECT_EQ(GuildReward::CreateThemeValue("TAVERN", "REGAL"), "TAVERN|REGAL");
    EXPECT_EQ(GuildReward::CreateCosmeticValue(CosmeticItemType::HAIR, "7"), "HAIR_7");
}

}  // namespace
}  // namespace brim::test
