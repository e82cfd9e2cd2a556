/*
 * Follows quests from being given to being claimed. Static tasks are filled from the state of the
 * save file and trip tasks from a tally of one dungeon trip, and reaching the targets completes
 * the quest. Fetch quests differ: they are judged by what the file holds at the moment and become
 * complete only through the claim, which also takes the goods. Claims pay the reward once and are
 * refused through the same verdicts that the check gives.
 */
#include "core/ids/QuestId.h"
#include "progression/quests/QuestClaim.h"
#include "progression/quests/TripTally.h"
#include "progression/save/FileFixture.h"

namespace brim::test {
namespace {

using QuestProgressTest = FileTest;

// Returns the file's own quest, not a copy. Tests keep such references while giving further
// quests, so a quest must stay where it is in memory when others are added, and the file must
// outlive the reference.
Quest& Give(SaveFile& inFile, QuestId inId) {
    inFile.GiveQuest(static_cast<std::int32_t>(inId));
    return inFile.GetQuest(static_cast<std::int32_t>(inId));
}

TEST_F(QuestProgressTest, StaticTasksFollowTheFile) {
    Quest& talk = Give(*file, QuestId::TALK_TO_OWNER);
    Quest& upgrades = Give(*file, QuestId::PURCHASE_FIRST_UPGRADES);
    Quest& area = Give(*file, QuestId::COMPLETE_SECOND_AREA);
    Quest& darker = Give(*file, QuestId::DEFEAT_DARKER_LORD);
    Quest& light = Give(*file, QuestId::TALK_TO_LIGHT_LORD);
    // On a new file this first pass completes nothing and so must not log any event.
    for (Quest* quest : {&talk, &upgrades, &area, &darker, &light}) quest->FillStaticCompletionTasks(*file);
    EXPECT_FALSE(talk.isComplete());
    EXPECT_FALSE(darker.isComplete());
    EXPECT_TRUE(log.events.empty());

    // Each change feeds a different quest: the dialogue, the purchase, the level and the
    // dimension. The stools fill the first of the two upgrade tasks and leave the second at 0.
    Hear({2});
    file->AddPurchase("STOOLS");
    ReachLevel(25);
    file->curDimension = 4;
    for (Quest* quest : {&talk, &upgrades, &area, &darker, &light}) quest->FillStaticCompletionTasks(*file);
    EXPECT_TRUE(talk.isComplete());
    EXPECT_EQ(upgrades.tasks()[0].taskTargetCompleted(), 1);
    EXPECT_EQ(upgrades.tasks()[1].taskTargetCompleted(), 0);
    EXPECT_EQ(area.tasks()[0].taskTargetCompleted(), 25);
    EXPECT_TRUE(darker.isComplete());
    EXPECT_FALSE(light.isComplete());

    // The light quest was still open at dimension 4; it completes once the later dimension and
    // this dialogue are both in the file.
    file->curDimension = 8;
    Hear({118});
    light.FillStaticCompletionTasks(*file);
    EXPECT_TRUE(light.isComplete());
    // Quests are filled repeatedly, but a completion must be announced a single time.
    EXPECT_EQ(std::ranges::count(log.events, std::string("QUEST_COMPLETE:1")), 1);
    EXPECT_EQ(std::ranges::count(log.events, std::string("QUEST_COMPLETE:38")), 1);
}

TEST_F(QuestProgressTest, TripsCountWhoWentAndWhatFell) {
    Quest& first = Give(*file, QuestId::SUPERVISE_FIRST_DUNGEON_TRIP);
    Quest& equipped = Give(*file, QuestId::SUPERVISE_SECOND_DUNGEON_TRIP);
    Quest& rats = Give(*file, QuestId::KILL_RATS);
    Quest& essence = Give(*file, QuestId::COLLECT_ESSENCE);
    Quest& arena = Give(*file, QuestId::USE_ARENA);
    Quest& research = Give(*file, QuestId::DUNGEON_RESEARCH);
    Quest& swift = Give(*file, QuestId::CARPENTER_POWER_UP_SKILL);
    Quest& enemies = Give(*file, QuestId::KILL_ENEMIES);
    // Replaces the task with one of known class and target, so that two matching party members
    // leave it visibly unfinished at 2 of 3.
    first.tasks()[0] = QuestTask(QuestTaskType::FINISH_TRIPS_WITH_CHARACTER, "nectar_junkie", 3);

    TripTally trip;
    // Each entry is a class and whether that member was fully equipped. The carpenter is equipped
    // but of another class, and the other two are of the right class but not equipped, so the
    // equipment quest must count none of them.
    trip.party = {{"nectar_junkie", false}, {"nectar_junkie", false}, {"carpenter", true}};
    trip.killsByEnemy = {{"rat", 7}, {"fly", 3}};
    trip.skillUseCounts = {{"SWIFT_METAL", 12}};
    trip.battlesCompleted = 40;
    // 2 to the power 40 does not fit in 32 bits, and its lower 32 bits are all zero: a count cut
    // to that width would read as no kills and leave the quest open.
    trip.enemiesKilled = std::int64_t{1} << 40;
    trip.loot.AddEssence(15);
    // Gold in the same loot must not leak into the essence task, which should read 15.
    trip.loot.AddGold(900);
    for (Quest* quest : {&first, &equipped, &rats, &essence, &arena, &research, &swift, &enemies})
        quest->FillAdventureStatsTasks(trip);

    EXPECT_EQ(first.tasks()[0].taskTargetCompleted(), 2);
    EXPECT_EQ(equipped.tasks()[0].taskTargetCompleted(), 0);  // a weapon without a shield is not enough
    EXPECT_EQ(rats.tasks()[0].taskTargetCompleted(), 7);
    EXPECT_EQ(essence.tasks()[0].taskTargetCompleted(), 15);
    EXPECT_EQ(arena.tasks()[0].taskTargetCompleted(), 0);
    EXPECT_EQ(research.tasks()[0].taskTargetCompleted(), 40);
    EXPECT_EQ(swift.tasks()[0].taskTargetCompleted(), 12);
    EXPECT_TRUE(enemies.isComplete());

    // The same tally now describes a second trip, with the right class equipped and in the arena,
    // which moves the two tasks that stood at 0.
    trip.party = {{"nectar_junkie", true}};
    trip.wasArena = true;
    equipped.FillAdventureStatsTasks(trip);
    arena.FillAdventureStatsTasks(trip);
    EXPECT_TRUE(equipped.isComplete());
    EXPECT_EQ(arena.tasks()[0].taskTargetCompleted(), 1);
}

TEST_F(QuestProgressTest, FetchQuestsAreFulfilledByWhatIsHeldAndCompletedByClaiming) {
    Quest& money = Give(*file, QuestId::WIZARD_NEEDS_MONEY);
    // One gold short of the 35,000 asked.
    file->AddGold(34'999);
    EXPECT_FALSE(money.HasFulfilledAllFetchQuestTasks(*file));
    EXPECT_EQ(CheckClaimQuest(*file, money.id()), Refusal{"NOT_ENOUGH_GOLD"});
    EXPECT_TRUE(money.tasks()[0].Print(*file, true).ends_with(":  34999/35000"));
    file->AddGold(1);
    EXPECT_TRUE(money.HasFulfilledAllFetchQuestTasks(*file));
    // Holding the gold makes the quest claimable but not complete; the gold could still be spent
    // before the claim.
    EXPECT_FALSE(money.isComplete());
    EXPECT_EQ(CheckClaimQuest(*file, money.id()), std::nullopt);

    ClaimQuest(*file, money.id());
    EXPECT_TRUE(money.isComplete());
    EXPECT_TRUE(money.rewardClaimed());
    // The claim took the full 35,000 and paid 25 essence as the reward.
    EXPECT_EQ(file->GetGold(), BigInteger(0));
    EXPECT_EQ(file->GetEssence(), BigInteger(25));
    // The claim is announced last, after the events of the payment and the reward, so listeners
    // see a file already settled.
    EXPECT_EQ(log.events.back(), "QUEST_CLAIMED:28");
    EXPECT_EQ(ClaimQuest(*file, money.id()), Refusal{"QUEST_ALREADY_CLAIMED"});

    Quest& caps = Give(*file, QuestId::BUY_CAP_COLLECTION);
    // The file holds the 25 essence from the last reward, and this quest asks for more than that.
    EXPECT_EQ(CheckClaimQuest(*file, caps.id()), Refusal{"NOT_ENOUGH_ESSENCE"});
    Quest& ruby = Give(*file, QuestId::BLACKSMITH_FETCH_1);
    EXPECT_EQ(CheckClaimQuest(*file, ruby.id()), Refusal{"NOT_ENOUGH_REQUIRED_ITEMS"});
}

// A fetch quest short of its things is refused by the claim itself: nothing is taken, nothing paid, the
// quest stays open, nobody hears of it and the stored file is as it was, to the byte.
TEST_F(QuestProgressTest, AClaimItsCheckRefusesIsRefusedAndChangesNothing) {
    struct Case {
        QuestId quest;
        std::int64_t gold;
        const char* refusal;
    };
    const Case cases[] = {
        {QuestId::WIZARD_NEEDS_MONEY, 34'999, "NOT_ENOUGH_GOLD"},
        {QuestId::BUY_CAP_COLLECTION, 0, "NOT_ENOUGH_ESSENCE"},
        {QuestId::BLACKSMITH_FETCH_1, 0, "NOT_ENOUGH_REQUIRED_ITEMS"},
    };
    for (const Case& c : cases) {
        file = std::make_shared<SaveFile>();
        file->Init();
        // The quest belongs to the file made for this row, so the reference must not be used
        // beyond it.
        Quest& quest = Give(*file, c.quest);
        file->AddGold(c.gold);
        // Adding gold and giving the quest happen before this, so the empty log and equal bytes
        // below speak for the claim alone.
        log.events.clear();
        const std::vector<std::uint8_t> stored = file->ToBytes();
        bool ranBeforeAnnouncing = false;
        Verdict answer;
        // The last argument is a function that the claim runs on its way to announcing success. It
        // must not run on a refusal, or a caller's follow-up work would happen for a quest that
        // was never paid.
        EXPECT_NO_THROW(answer = ClaimQuest(*file, quest.id(), [&](SaveFile&) { ranBeforeAnnouncing = true; }))
            << c.refusal;  // a refusal is an answer, not a fault
        EXPECT_EQ(answer, Refusal{c.refusal}) << c.refusal;
        EXPECT_FALSE(quest.rewardClaimed()) << c.refusal;
        EXPECT_FALSE(ranBeforeAnnouncing) << c.refusal;
        EXPECT_TRUE(log.events.empty()) << c.refusal;
        EXPECT_TRUE(file->ToBytes() == stored) << c.refusal;
    }
}

TEST_F(QuestProgressTest, ACountedQuestPaysOnceComplete) {
    Quest& rats = Give(*file, QuestId::KILL_RATS);
    EXPECT_EQ(CheckClaimQuest(*file, rats.id()), Refusal{"QUEST_NOT_COMPLETE"});
    TripTally trip;
    // Unlike a fetch quest, this one is completed by filling its tasks: 25 rats meet the target,
    // and the claim then only has to pay.
    trip.killsByEnemy = {{"rat", 25}};
    rats.FillAdventureStatsTasks(trip);
    ASSERT_EQ(CheckClaimQuest(*file, rats.id()), std::nullopt);
    ClaimQuest(*file, rats.id());
    EXPECT_EQ(file->GetGold(), BigInteger(1000));
    EXPECT_TRUE(file->HasCompletedQuestAndClaimedReward(rats.id()));
}

TEST_F(QuestProgressTest, CountersInThePanel) {
    QuestTask task(QuestTaskType::USE_SKILL_NUM_TIMES, "SWIFT_METAL", 50);
    // Despite its name this call sets the progress and not the target, which stays at the 50 given
    // above; hence 12/50.
    task.SetCompletionGoal(12);
    EXPECT_TRUE(task.Print(*file, true).ends_with(":  12/50"));
    EXPECT_EQ(task.Print(*file, false).find('/'), std::string::npos);
    // A building task prints no counter even when one is asked for.
    QuestTask build(QuestTaskType::BUILD_STRUCTURE, "ARENA", 1);
    EXPECT_EQ(build.Print(*file, true).find('/'), std::string::npos);
}

}  // namespace
}  // namespace brim::test
