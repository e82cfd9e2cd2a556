// The quest keeper: a trip's end reaching the quest log, quests given once, and the achievements
// unlocked by their rules in their fixed order.

#include <gtest/gtest.h>

#include "core/ids/GameStat.h"
#include "progression/purchases/Purchasable.h"
#include "story/StoryFixture.h"

namespace brim::test {
namespace {

// Puts the save file into the state a rule looks at, raises an event or emits a trip's end by
// hand, then compares the log with an exact list. Unlocked collects the unlock notices still in
// the log, and Achievements builds the same text from ids, so one comparison checks ids, order and
// number together. The log keeps growing within a test, so a second raise is preceded by clearing
// it or checked against a list that still holds the earlier notices.
class QuestAndAchievementManagerTest : public StoryFixture {
protected:
    std::vector<std::string> Unlocked() const { return log.Named(GlobalEvent::ACHIEVEMENT_UNLOCKED); }
    static std::vector<std::string> Achievements(std::initializer_list<int> inIds) {
        std::vector<std::string> out;
        for (int id : inIds) out.push_back("ACHIEVEMENT_UNLOCKED " + std::to_string(id));
        return out;
    }
};

TEST_F(QuestAndAchievementManagerTest, EnteringTownUnlocksWhatTheDimensionHasEarnedInOrderAndOnce) {
    Raise(GlobalEvent::ENTERED_TOWN);
    EXPECT_EQ(Unlocked(), Achievements({1}));

    log.events.clear();
    // Jumping straight to dimension 4 makes one town entry unlock two achievements, which fixes
    // their order as 8 before 22.
    file->curDimension = 4;
    Raise(GlobalEvent::ENTERED_TOWN);
    // Past the tide the warning was ignored, quest or no quest.
    EXPECT_EQ(Unlocked(), Achievements({8, 22}));
    log.events.clear();
    Raise(GlobalEvent::ENTERED_TOWN);
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(QuestAndAchievementManagerTest, TheFifthTavernDecorationUnlocksFancyDigs) {
    auto decorations = [this] {
        int count = 0;
        for (const std::string& category : QuestAndAchievementManager::tavernDecorationCategories)
            for (const auto& each : Purchasable::GetPurchasablesFromCategory(category))
                if (file->HasPurchase(each->id())) ++count;
        return count;
    };
    const std::vector<std::string> toBuy = {"COUNTER_2", "STOOL_2", "COUNTER_3", "STOOL_3", "COUNTER_4", "STOOL_4"};
    // Buying starts from whatever tavern decorations a fresh file already owns. If that were two,
    // the loop would add COUNTER_2 and STOOL_2 and leave next at 2, so COUNTER_3 becomes the
    // fifth. Running out of ids throws from at().
    std::size_t next = 0;
    while (decorations() < 4) file->AddPurchase(toBuy.at(next++));
    Raise(GlobalEvent::PURCHASE_MADE, {"COUNTER_1"});
    EXPECT_TRUE(Unlocked().empty()) << "four is a tavern, not yet a fancy one";
    file->AddPurchase(toBuy.at(next));
    Raise(GlobalEvent::PURCHASE_MADE, {toBuy[next]});
    EXPECT_EQ(Unlocked(), Achievements({24}));
}

TEST_F(QuestAndAchievementManagerTest, TheBigLiquidationCountsFromAQuarterMillion) {
    // The event carries no amount, so the stat must be on the file before the raise. 249,999 and
    // 250,000 pin the threshold as inclusive.
    file->SetGameStat(GameStat::HIGHEST_LIQUIDATE, 249'999);
    Raise(GlobalEvent::LIQUIDATED);
    EXPECT_TRUE(Unlocked().empty());
    file->SetGameStat(GameStat::HIGHEST_LIQUIDATE, 250'000);
    Raise(GlobalEvent::LIQUIDATED);
    EXPECT_EQ(Unlocked(), Achievements({27}));
}

TEST_F(QuestAndAchievementManagerTest, ATripsEndHandsItsTallyToTheQuestsButTheScriptedTripCountsForNothing) {
    file->GiveQuest(2);  // a trip with the junkie along
    Adventure& scripted = Trip();
    scripted.SetAsInteractiveCutscene();
    quests->ConnectToAdventure(scripted);
    // The trip is never started; its end is emitted directly with its own stats and loot.
    scripted.EAdventureEnded.Emit(scripted, scripted.stats(), scripted.loot());
    EXPECT_FALSE(file->GetQuest(2).isComplete());
    EXPECT_TRUE(Unlocked().empty());

    // Built here because Trip() would add the junkie to the party again. The assignment destroys
    // the first trip, so scripted must not be used from here on.
    Adventure& trip = *(adventure = std::make_unique<Adventure>(DungeonId::CASTLE, file->GetParty(), 1));
    file->SetGameStat(GameStat::TIMES_AMBUSHED, 1);
    quests->ConnectToAdventure(trip);
    trip.EAdventureEnded.Emit(trip, trip.stats(), trip.loot());
    EXPECT_TRUE(file->GetQuest(2).isComplete());
    EXPECT_EQ(log.Named(GlobalEvent::QUEST_COMPLETE), std::vector<std::string>{"QUEST_COMPLETE 2"});
    EXPECT_EQ(Unlocked(), Achievements({2}));

    // The trip let go of the keeper: a second end is not counted again.
    trip.EAdventureEnded.Emit(trip, trip.stats(), trip.loot());
    EXPECT_EQ(Unlocked(), Achievements({2}));
}

TEST_F(QuestAndAchievementManagerTest, AQuestIsGivenOnceAndAcceptingOneWhoseTaskIsMetCompletesIt) {
    file->AddPurchase("CARPENTER_SHOP");
    quests->GiveQuest(5);
    quests->GiveQuest(5);
    EXPECT_EQ(opened, std::vector<std::string>{"give 5"});
    EXPECT_FALSE(file->GetQuest(5).isComplete());
    // The recorder behind the give menu only writes a line, so the test accepts the quest itself.
    // The check before this shows that giving alone does not complete it.
    file->GetQuest(5).Accept();
    EXPECT_TRUE(file->GetQuest(5).isComplete()) << "the workshop already stands";
}

TEST_F(QuestAndAchievementManagerTest, BattleCreditsSpentAreCountedAndAHugeNumberIsCapped) {
    for (const auto& each : Quest::quests()) {
        bool spends = false;
        for (const QuestTask& task : each->tasks()) spends |= task.taskType() == QuestTaskType::SPEND_BATTLE_CREDITS;
        if (!spends) continue;
        file->GiveQuest(each->id());
        // 99999999999 is above 2,147,483,647, the largest signed 32-bit value, yet the task must
        // still count as met.
        Raise(GlobalEvent::FINISHED_BATTLE_CREDITS_ADVENTURE, {"99999999999"});
        EXPECT_TRUE(file->GetQuest(each->id()).isComplete());
        return;
    }
    // Reached only when the loop finds no such quest, so the test cannot pass without having
    // checked one.
    FAIL() << "no quest spends battle credits";
}

}  // namespace
}  // namespace brim::test
