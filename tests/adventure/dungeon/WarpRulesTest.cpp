#include "adventure/adventure/TripFixture.h"
#include "adventure/dungeon/WarpRules.h"
#include "core/ids/PurchaseId.h"

namespace brim::test {
namespace {

using WarpRulesTest = TripTest;

TEST_F(WarpRulesTest, TopLevelAndStridesFollowTheBestLevel) {
    struct Row {
        std::int64_t best, top;
        std::vector<std::int32_t> strides;
    };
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
    file->SetPurchaseActiveState(PurchaseId::ODDITY_FREE_WARPS, false);
    EXPECT_EQ(WarpRules::Cost(*file, 521), 520);
}

// A refused start hands nothing over: the next trip (or another file's) still begins at level 1.
TEST_F(WarpRulesTest, ARefusedStartLeavesTheHandOffFieldsAlone) {
    file->highestLevelsCompleted.at(0) = 530;
    file->gold = 1000;
    GameContext::dungeonWarpLevel = 0;
    GameContext::dungeonId = DungeonId::PRIMAL;

    EXPECT_EQ(WarpRules::CheckStart(*file, DungeonId::CASTLE, 531, true),
              Refusal{"LEVEL_MUST_BE_COMPLETED_WITHOUT_CREDITS"});
    file->gold = 100;
    EXPECT_EQ(WarpRules::CheckStart(*file, DungeonId::CASTLE, 521, false), Refusal{"NOT_ENOUGH_GOLD"});
    EXPECT_TRUE(GameContext::dungeonWarpLevel.IsZero());
    EXPECT_EQ(GameContext::dungeonId, DungeonId::PRIMAL);
    EXPECT_EQ(file->gold, BigInteger(100));

    file->gold = 1000;
    ASSERT_EQ(WarpRules::CheckStart(*file, DungeonId::CASTLE, 521, true), std::nullopt);
    WarpRules::CommitStart(*file, DungeonId::CASTLE, 521);
    EXPECT_EQ(file->gold, BigInteger(480));
    EXPECT_EQ(GameContext::dungeonWarpLevel, BigInteger(521));
    EXPECT_EQ(GameContext::dungeonId, DungeonId::CASTLE);
}

}  // namespace
}  // namespace brim::test
