/*
 * Checks the rules for starting a trip above level 1: the levels and strides a save unlocks, how
 * stepping wraps, what a start costs and when it is refused. The tests work on the save behind
 * `file`, whose `highestLevelsCompleted` entry 0 is read for CASTLE and entry 2 for PRIMAL. The
 * best level gives the top level, the top level gives the strides, and the chosen level gives the
 * price and the verdict. A commit must reach the same verdict as the check, and writes to the save
 * and the order only when nothing is refused.
 */
#include "adventure/adventure/TripFixture.h"
#include "adventure/dungeon/WarpRules.h"
#include "core/context/GameContext.h"
#include "core/ids/PurchaseId.h"

namespace brim::test {
namespace {

using WarpRulesTest = TripTest;

TEST_F(WarpRulesTest, TopLevelAndStridesFollowTheBestLevel) {
    struct Row {
        std::int64_t best, top;
        std::vector<std::int32_t> strides;
    };
    // The top level is the best one rounded down to a ten, plus one: 537 gives 530 + 1 = 531, and
    // 499 gives only 491. The strides follow from that top, so 100 is missing at 491 and appears
    // at 501.
    const Row rows[] = {
        {.best = 0, .top = 1, .strides = {10}},
        {.best = 499, .top = 491, .strides = {10}},
        {.best = 500, .top = 501, .strides = {10, 100}},
        {.best = 530, .top = 531, .strides = {10, 100}},
        {.best = 537, .top = 531, .strides = {10, 100}},
        {.best = 2000, .top = 2001, .strides = {10, 100, 1000}},
        {.best = 20000, .top = 20001, .strides = {10, 100, 1000, 10000}},
    };
    for (const Row& row : rows) {
        file->highestLevelsCompleted.at(0) = row.best;
        const std::int64_t top = WarpRules::HighestWarpLevel(*file, DungeonId::CASTLE);
        EXPECT_EQ(top, row.top) << row.best;
        EXPECT_EQ(WarpRules::AllowedIncrements(top), row.strides) << row.best;
    }
    // Each dungeon keeps its own record and its own stride.
    file->highestLevelsCompleted.at(2) = 90;
    EXPECT_EQ(WarpRules::HighestWarpLevel(*file, DungeonId::PRIMAL), 91);
    EXPECT_EQ(WarpRules::StepOptionFor(DungeonId::CASTLE), Option::WARP_LEVEL_CHANGE_AMOUNT);
    EXPECT_EQ(WarpRules::StepOptionFor(DungeonId::PRIMAL), Option::D2_WARP_LEVEL_CHANGE_AMOUNT);
}

TEST_F(WarpRulesTest, SteppingWrapsAtBothEnds) {
    struct Row {
        std::int64_t from;
        std::int32_t stride;
        std::int64_t top;
        bool higher;
        std::int64_t to;
    };
    // A step past either end lands on the other end and carries no remainder: 501 + 100 = 601 is
    // over 531 and gives 1, while 31 - 100 is below 1 and gives 531. A step that stays in range is
    // plain arithmetic, as 1501 - 1000 = 501.
    const Row rows[] = {
        {.from = 1, .stride = 10, .top = 1, .higher = true, .to = 1},
        {.from = 1, .stride = 10, .top = 1, .higher = false, .to = 1},
        {.from = 501, .stride = 100, .top = 531, .higher = true, .to = 1},
        {.from = 1, .stride = 100, .top = 531, .higher = false, .to = 531},
        {.from = 31, .stride = 100, .top = 531, .higher = false, .to = 531},
        {.from = 2501, .stride = 1000, .top = 2501, .higher = true, .to = 1},
        {.from = 1501, .stride = 1000, .top = 2501, .higher = false, .to = 501},
        {.from = 501, .stride = 1000, .top = 2501, .higher = false, .to = 2501},
        {.from = 11, .stride = 3, .top = 101, .higher = true, .to = 21},  // never less than ten
    };
    for (const Row& row : rows)
        EXPECT_EQ(WarpRules::Step(row.from, row.stride, row.top, row.higher), row.to)
            << row.from << (row.higher ? " up " : " down ") << row.stride;
}

TEST_F(WarpRulesTest, StridesCycleAndStoredOnesAreClamped) {
    const std::vector<std::int32_t> strides{10, 100, 1000};
    EXPECT_EQ(WarpRules::NextIncrement(10, strides), 100);
    EXPECT_EQ(WarpRules::NextIncrement(100, strides), 1000);
    EXPECT_EQ(WarpRules::NextIncrement(1000, strides), 10);
    // A stride that is not in the list has no successor, so the caller gets no value and must
    // clamp first, as the next lines do.
    EXPECT_EQ(WarpRules::NextIncrement(55, strides), std::nullopt);
    EXPECT_EQ(WarpRules::ClampIncrement(5, strides), 10);
    EXPECT_EQ(WarpRules::ClampIncrement(10000, strides), 1000);
    EXPECT_EQ(WarpRules::ClampIncrement(100, strides), 100);
}

TEST_F(WarpRulesTest, PriceIsALevelAGoldUnlessWarpsAreFree) {
    EXPECT_EQ(WarpRules::Cost(*file, 1), 0);
    EXPECT_EQ(WarpRules::Cost(*file, 521), 520);
    file->AddPurchase(PurchaseId::ODDITY_FREE_WARPS);
    EXPECT_EQ(WarpRules::Cost(*file, 521), 0);
    EXPECT_EQ(WarpRules::CheckStart(*file, DungeonId::CASTLE, 521, false), std::nullopt);
    // Owning the purchase is not enough: once it is switched off, the price is 521 - 1 = 520
    // again.
    file->SetPurchaseActiveState(PurchaseId::ODDITY_FREE_WARPS, false);
    EXPECT_EQ(WarpRules::Cost(*file, 521), 520);
}

// The commit checks its own verdict: a start its menu would have refused is refused by the commit too,
// and hands nothing over (the next trip still begins at level 1) and takes no gold.
TEST_F(WarpRulesTest, ACommitRefusesWhatTheCheckRefusesAndChangesNothing) {
    struct Case {
        std::int64_t gold;
        std::int64_t level;
        bool quickBattle;
        const char* refusal;
    };
    // Each case leaves one reason to refuse. Level 531 costs 530, which 1000 gold covers, but with
    // a best of 530 it is not completed, so quick battle is refused. Level 521 is completed, so
    // there only the 520 gold is lacking.
    const Case cases[] = {
        {1000, 531, true, "LEVEL_MUST_BE_COMPLETED_WITHOUT_CREDITS"},
        {100, 521, false, "NOT_ENOUGH_GOLD"},
        {100, 521, true, "NOT_ENOUGH_GOLD"},
    };
    file->highestLevelsCompleted.at(0) = 530;
    for (const Case& c : cases) {
        file->gold = c.gold;
        TripOrder order;
        // A dungeon other than the one requested, so that a refused commit that still wrote to the
        // order would show.
        order.dungeon = DungeonId::PRIMAL;
        EXPECT_EQ(WarpRules::CheckStart(*file, DungeonId::CASTLE, c.level, c.quickBattle), Refusal{c.refusal});
        EXPECT_EQ(WarpRules::CommitStart(*file, DungeonId::CASTLE, c.level, c.quickBattle, order), Refusal{c.refusal})
            << c.level;
        EXPECT_TRUE(order.startBattle.IsZero()) << c.level;
        EXPECT_EQ(order.dungeon, DungeonId::PRIMAL) << c.level;
        EXPECT_EQ(file->gold, BigInteger(c.gold)) << c.level;
    }

    file->gold = 1000;
    TripOrder order;
    EXPECT_EQ(WarpRules::CommitStart(*file, DungeonId::CASTLE, 521, true, order), std::nullopt);
    EXPECT_EQ(file->gold, BigInteger(480));
    EXPECT_EQ(order.startBattle, BigInteger(521));
    EXPECT_EQ(order.dungeon, DungeonId::CASTLE);
    // The commit fills the order it is given and leaves the global next trip alone.
    EXPECT_TRUE(GameContext::nextTrip.startBattle.IsZero());
}

}  // namespace
}  // namespace brim::test
