/*
 * Checks the quest catalogue and the life of a quest taken from it. The catalogue's entries serve
 * as prototypes: a test reads them directly, but makes progress on a copy from GetCopy, which is
 * then counted up, claimed, completed or stored and loaded. Progress passes from a quest's Fill
 * routines to its tasks, and reaching a target raises an event for the task and then one for the
 * quest. The fixture's log gathers these events over a whole test, so each expectation on it
 * covers everything done before.
 */
#include "core/ids/QuestId.h"
#include "persistence/nrbf/Archive.h"
#include "progression/ProgressionFixture.h"
#include "progression/quests/Quest.h"

namespace brim::test {
namespace {

using QuestTest = ProgressionTest;

TEST_F(QuestTest, CatalogueInItsBuildingOrder) {
    // The order is not that of the ids: 12 stands between 6 and 7, and 47 follows 17. The 48
    // entries are the ids from 1 to 49 without 11.
    const std::int32_t order[] = {1,  2,  3,  4,  5,  6,  12, 7,  8,  9,  10, 13, 14, 15, 16, 17,
                                  47, 21, 19, 20, 22, 25, 24, 18, 23, 26, 27, 28, 29, 30, 31, 33,
                                  32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49};
    const auto& quests = Quest::quests();
    // Fatal, because the loop indexes the array by the catalogue's size.
    ASSERT_EQ(quests.size(), std::size(order));
    for (std::size_t i = 0; i < quests.size(); ++i) {
        EXPECT_EQ(quests[i]->id(), order[i]);
        EXPECT_FALSE(quests[i]->tasks().empty()) << order[i];
        // A fetch quest holds nothing else.
        if (quests[i]->IsFetchQuest()) {
            for (const QuestTask& task : quests[i]->tasks()) EXPECT_TRUE(task.IsFetchTask()) << order[i];
        }
    }
    // 11 is the gap in the ids, so it must be reported as unknown and not give a neighbour.
    EXPECT_FALSE(Quest::QuestExists(11));
    // Caught by hand to compare the message as well as the type. Reaching ADD_FAILURE means that
    // nothing was thrown.
    try {
        Quest::GetQuest(11);
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Tried to retrieve non-existant quest: '11'");
    }
}

TEST_F(QuestTest, RewardsAndTasksOfChosenRows) {
    const Quest& area = Quest::GetQuest(static_cast<std::int32_t>(QuestId::COMPLETE_FIRST_AREA));
    ASSERT_EQ(area.tasks().size(), 1u);
    EXPECT_EQ(area.tasks()[0].taskType(), QuestTaskType::COMPLETE_DUNGEON_LEVEL);
    EXPECT_EQ(area.tasks()[0].taskValue(), "CASTLE");
    EXPECT_EQ(area.tasks()[0].taskTarget(), 20);
    EXPECT_EQ(area.rewardBundle().GetGold(), BigInteger(50));
    EXPECT_EQ(area.rewardBundle().GetItemQuantity("7"), 2);
    EXPECT_EQ(area.rewardBundle().GetItemQuantity("9"), 2);

    const Quest& forge = Quest::GetQuest(static_cast<std::int32_t>(QuestId::BLACKSMITH_FETCH_1));
    EXPECT_TRUE(forge.IsFetchQuest());
    EXPECT_TRUE(forge.HasUniqueReward("ALLOW_POWER_FORGE_PURCHASE"));
    // Unique rewards are kept apart from the bundle, so a quest can have one while its bundle is
    // empty.
    EXPECT_TRUE(forge.rewardBundle().isEmpty());
    EXPECT_TRUE(Quest::GetQuest(32).HasACraftingRecipeReward());
    EXPECT_FALSE(Quest::GetQuest(1).HasUniqueRewards());
    EXPECT_EQ(Quest::GetQuest(45).rewardBundle().GetCaps(), BigInteger(100));
    EXPECT_EQ(Quest::GetQuest(48).rewardBundle().GetBattleCredits(), BigInteger(500));
    EXPECT_EQ(Quest::GetQuest(27).tasks().size(), 3u);
}

TEST_F(QuestTest, ReachingATargetStopsThereAndSaysSoOnce) {
    QuestTask task(QuestTaskType::LEVEL_ITEM_NUM_TIMES, "", 5);
    // 9 is beyond the target of 5, so the task stores 5 and is complete. The 12 that follows
    // changes nothing and must not raise a second event.
    task.SetCompletionGoal(9);
    EXPECT_EQ(task.taskTargetCompleted(), 5);
    EXPECT_TRUE(task.isComplete());
    task.SetCompletionGoal(12);
    EXPECT_EQ(log.events, std::vector<std::string>{"QUEST_TASK_COMPLETE"});

    QuestTask percent(QuestTaskType::FILL_COMPENDIUM_PERCENT, "", 25);
    percent.SetCompletionGoal(20);
    // Below the target the value is replaced and may fall: 20 and then 18 leaves 18, not the
    // highest seen.
    percent.SetCompletionGoal(18);
    EXPECT_EQ(percent.taskTargetCompleted(), 18);

    QuestTask credits(QuestTaskType::SPEND_BATTLE_CREDITS, "", std::numeric_limits<std::int32_t>::max());
    credits.AddToCompletionGoal(std::numeric_limits<std::int32_t>::max() - 1);
    // One below the largest int32 plus 5 would overflow in plain addition; the count has to stop
    // at the target instead.
    credits.AddToCompletionGoal(5);
    EXPECT_EQ(credits.taskTargetCompleted(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(QuestTest, LevellingAndCreditRoutinesCountTheirOwnTasks) {
    auto levels = Quest::GetQuest(static_cast<std::int32_t>(QuestId::LEVEL_ITEMS)).GetCopy();
    for (int i = 0; i < 4; ++i) levels->FillLeveledAnItemTasks();
    // Spent credits must not count towards levelling, so the task still stands at 4 after this
    // call.
    levels->FillBattleCreditsTasks(100);
    EXPECT_EQ(levels->tasks()[0].taskTargetCompleted(), 4);
    EXPECT_TRUE(log.events.empty());
    // The fifth levelling reaches the target. The task reports first, then the quest with its id,
    // 18.
    levels->FillLeveledAnItemTasks();
    EXPECT_TRUE(levels->isComplete());
    EXPECT_EQ(log.events, (std::vector<std::string>{"QUEST_TASK_COMPLETE", "QUEST_COMPLETE:18"}));
    // A complete quest has nothing left to count and says nothing more.
    levels->FillLeveledAnItemTasks();
    EXPECT_EQ(log.events.size(), 2u);

    auto credits = Quest::GetQuest(static_cast<std::int32_t>(QuestId::SPEND_BATTLE_CREDITS)).GetCopy();
    // 499 leaves the quest one credit short, and the next call brings it to 500.
    credits->FillBattleCreditsTasks(499);
    EXPECT_FALSE(credits->isComplete());
    credits->FillBattleCreditsTasks(1);
    EXPECT_TRUE(credits->isComplete());
}

TEST_F(QuestTest, ClaimingCompletesOnlyFetchTasks) {
    auto fetch = Quest::GetQuest(static_cast<std::int32_t>(QuestId::CARPENTER_FETCH_2)).GetCopy();
    EXPECT_FALSE(fetch->isComplete());
    // No task has been worked on, so it is the claim itself that completes the fetch quest.
    fetch->MarkAsClaimed();
    EXPECT_TRUE(fetch->isComplete());
    EXPECT_TRUE(fetch->rewardClaimed());

    auto jokes = Quest::GetQuest(static_cast<std::int32_t>(QuestId::DONT_BE_STUPID)).GetCopy();
    // The same call on a quest with other tasks sets the claim but leaves them open;
    // ForceCompletion closes them.
    jokes->MarkAsClaimed();
    EXPECT_FALSE(jokes->isComplete());
    jokes->ForceCompletion();
    EXPECT_TRUE(jokes->isComplete());
    // Neither claiming nor forcing raises an event, for either of the two quests.
    EXPECT_TRUE(log.events.empty());

    jokes->Accept();
    EXPECT_EQ(log.events, std::vector<std::string>{"QUEST_ACCEPTED:17"});
}

TEST_F(QuestTest, ACopyStartsAfreshWithTheReward) {
    auto claimed = Quest::GetQuest(static_cast<std::int32_t>(QuestId::COMPLETE_FOURTH_AREA)).GetCopy();
    // Progress and a claim are put on the source first, so that the copy has something to leave
    // behind.
    claimed->tasks()[0].SetCompletionGoal(80);
    claimed->MarkAsClaimed();
    auto copy = claimed->GetCopy();
    EXPECT_FALSE(copy->rewardClaimed());
    EXPECT_EQ(copy->tasks()[0].taskTargetCompleted(), 0);
    EXPECT_EQ(copy->rewardBundle(), Quest::GetQuest(10).rewardBundle());
}

// A small root object for the archive. The one Persist template serves both writing and reading,
// so the field's name and order cannot differ between them.
struct QuestLog {
    static constexpr std::string_view kStoredName = "Brimhold.QuestLog";
    std::vector<std::shared_ptr<Quest>> quests;
    template <typename A>
    void Persist(A& a) {
        a.Field("quests", quests);
    }
};

TEST_F(QuestTest, StoredProgressComesBackAndTheRewardFromThePrototype) {
    QuestLog original;
    original.quests.push_back(Quest::GetQuest(27).GetCopy());
    original.quests.push_back(Quest::GetQuest(38).GetCopy());
    // Quest 27 has three tasks. Progress on the middle one shows that each task keeps its own
    // count.
    original.quests[0]->tasks()[1].SetCompletionGoal(1);
    original.quests[1]->MarkAsClaimed();

    QuestLog loaded;
    persist::ArchiveReader::Read(persist::ArchiveWriter::Write(original), loaded);
    ASSERT_EQ(loaded.quests.size(), 2u);
    // Must follow the read: it completes the loaded quests from their prototypes before the
    // rewards are compared.
    for (auto& quest : loaded.quests) quest->OnDeserialized();
    EXPECT_EQ(loaded.quests[0]->tasks(), original.quests[0]->tasks());
    EXPECT_EQ(loaded.quests[0]->rewardBundle(), Quest::GetQuest(27).rewardBundle());
    EXPECT_TRUE(loaded.quests[1]->rewardClaimed());
    EXPECT_TRUE(loaded.quests[1]->HasUniqueReward("NOTHING"));
    // Expanding again must not pay the reward twice.
    loaded.quests[0]->ExpandFromPrototype();
    EXPECT_EQ(loaded.quests[0]->rewardBundle(), Quest::GetQuest(27).rewardBundle());
}

}  // namespace
}  // namespace brim::test
