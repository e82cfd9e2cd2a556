// What the end of a trip reports outside the game: the analytics events with their numbers, sent in full
// only on the first and every fifth trip, and the backup of the file, each only where it belongs.

#include <string>
#include <vector>

#include "adventure/adventure/TripEndReports.h"
#include "adventure/adventure/TripFixture.h"

namespace brim::test {
namespace {

// The first test sets the file's counters by hand and checks the list that CustomEventsAtTripEnd
// builds from them, without running a trip. The second installs both hooks and plays an ordinary
// trip, a credit trip and an interactive cutscene one after another, watching what reaches the
// hooks. The hooks outlive a single test, so they have to be cleared when it ends.
class TripEndReportsTest : public TripTest {
protected:
    // The hooks hold lambdas that capture a test's locals by reference. Left in place, they would
    // point at dead variables when a later test ends a trip.
    void TearDown() override {
        TripEndHooks::reportCustomEvent = nullptr;
        TripEndHooks::backUpCurrentFile = nullptr;
        TripTest::TearDown();
    }

    // Order is kept, so comparing two name lists also checks the sequence in which events are
    // reported.
    std::vector<std::string> Names(const std::vector<TripEndCustomEvent>& inEvents) {
        std::vector<std::string> names;
        for (const TripEndCustomEvent& event : inEvents) names.push_back(event.name);
        return names;
    }

    // Members that no enemy of the first floors can fell.
    void MakePartySturdy() {
        for (const auto& member : adventure->playerTeam.members) {
            member->stats().Set("max_hp", 1e12);
            member->stats().Set("hp", 1e12);
            member->stats().Set("atk", 1e6);
        }
    }
};

TEST_F(TripEndReportsTest, TheFullReportGoesOutOnTheFirstAndEveryFifthTrip) {
    Hire({"nectar_junkie", "carpenter"});
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, 57);
    file->SetGameStat(GameStat::TOTAL_GOLD_EARNED, 1234);
    file->SetGameStat(GameStat::BATTLES_WON, 50);
    file->SetGameStat(GameStat::BATTLES_LOST, 7);
    file->SetGameStat(GameStat::TOTAL_ESSENCE_EARNED, 9);
    file->SetGameStat(GameStat::TOTAL_PATRONS_TAKEN_INTO_BATTLE, 12);
    // Gives one class a use count of its own, so the per-class events at the end of the list do
    // not all show an untouched count.
    file->GetClassData("carpenter")->IncrementUseCount();

    const std::vector<std::string> brief = {"dimension", "first_dimension_level", "total_gold_earned",
                                            "total_dungeon_trips"};
    // The full report starts with the brief one in the same order, then adds four totals and one
    // event for each class in the file.
    std::vector<std::string> full = brief;
    full.insert(full.end(), {"total_battles", "total_essence_earned", "highest_castle_level", "character_all_used"});
    for (const auto& data : file->GetAllClassData()) full.push_back("character_" + data->characterId() + "_used");

    struct Case {
        std::uint64_t trips;
        bool isFull;
    };
    for (const Case c :
         {Case{1, true}, Case{2, false}, Case{4, false}, Case{5, true}, Case{10, true}, Case{11, false}}) {
        file->SetGameStat(GameStat::DUNGEON_TRIPS, c.trips);
        EXPECT_EQ(Names(CustomEventsAtTripEnd(*file)), c.isFull ? full : brief) << "trip " << c.trips;
    }

    // The loop left the count at 11, which yields only the brief report; 5 brings back the full
    // one that the indexes below need.
    file->SetGameStat(GameStat::DUNGEON_TRIPS, 5);
    const std::vector<TripEndCustomEvent> events = CustomEventsAtTripEnd(*file);
    // Whole events are compared here, so a flag that is not named must still have its default
    // value.
    EXPECT_EQ(events[0], (TripEndCustomEvent{.name = "dimension", .progress = "1", .includeGold = true}));
    EXPECT_EQ(events[1], (TripEndCustomEvent{.name = "first_dimension_level", .progress = "57"}));
    EXPECT_EQ(events[2],
              (TripEndCustomEvent{.name = "total_gold_earned", .progress = "1234", .includeDimension = true}));
    EXPECT_EQ(events[3],
              (TripEndCustomEvent{.name = "total_dungeon_trips", .progress = "5", .includeDimension = true}));
    // Battles won and lost are added: 50 + 7 = 57. The highest castle level is 57 too, so it is
    // the name check above that tells the two events apart.
    EXPECT_EQ(events[4], (TripEndCustomEvent{.name = "total_battles", .progress = "57", .includeDimension = true}));
    EXPECT_EQ(events[5].progress, "9");
    EXPECT_EQ(events[6].progress, "57");
    EXPECT_EQ(events[7].progress, "12");
    // Eight events come before the classes, four brief and four more, so event 8 belongs to the
    // first class in the file.
    for (std::size_t i = 8; i < events.size(); ++i) {
        const auto& data = file->GetAllClassData()[i - 8];
        EXPECT_EQ(events[i].progress, std::to_string(data->useCount())) << events[i].name;
        EXPECT_TRUE(events[i].includeDimension);
    }

    // Past the first dimension its level is no longer reported.
    file->IncrementDimension();
    // The level event drops out of the list rather than being sent empty, so the gold total moves
    // up from index 2 to index 1.
    const std::vector<TripEndCustomEvent> later = CustomEventsAtTripEnd(*file);
    EXPECT_EQ(later[0].progress, "2");
    EXPECT_EQ(later[1].name, "total_gold_earned");
}

TEST_F(TripEndReportsTest, AnOrdinaryTripReportsAndBacksUpACreditTripOnlyBacksUpAndTheOpeningDoesNeither) {
    std::vector<std::string> sent;
    int backups = 0;
    std::string carpenterUses;
    TripEndHooks::reportCustomEvent = [&](const TripEndCustomEvent& inEvent) {
        sent.push_back(inEvent.name);
        if (inEvent.name == "character_carpenter_used") carpenterUses = inEvent.progress;
    };
    TripEndHooks::backUpCurrentFile = [&] { ++backups; };

    Hire({"nectar_junkie", "carpenter"});
    // The trip must end on a count that gives the full report, because the brief one has no event
    // for the carpenter and carpenterUses would stay empty.
    file->SetGameStat(GameStat::DUNGEON_TRIPS, 1);
    Make().SetInputMode(InputMode::AUTO);
    adventure->Start();
    ASSERT_TRUE(adventure->complete());
    EXPECT_EQ(sent, Names(CustomEventsAtTripEnd(*file)));
    EXPECT_EQ(carpenterUses, "1");  // the trip's own use of the class is counted
    EXPECT_EQ(backups, 1);

    // Only the names are cleared; the backup count runs on through all three trips, from 1 to 2
    // and then staying at 2.
    sent.clear();
    Hire({"nectar_junkie"});
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, 1000);
    Make();
    MakePartySturdy();
    // The sturdy party would not be stopped by defeat, so the trip is ended when it asks for more
    // credits.
    auto credits = adventure->EBattleCreditEventOccured.Connect(
        [](Adventure& inTrip, BattleCreditEvent inEvent, const std::string&) {
            if (inEvent == BattleCreditEvent::INSERT_CREDITS_TO_CONTINUE) inTrip.TerminateEarly();
        });
    adventure->InsertBattleCredits(2);
    adventure->Start();
    ASSERT_TRUE(adventure->complete());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(backups, 2);

    Hire({"nectar_junkie"});
    Make().SetAsInteractiveCutscene();
    adventure->SetInputMode(InputMode::AUTO);
    // With the party dead before the start, the cutscene trip ends without having to be won.
    adventure->playerTeam.KillAllMembers();
    adventure->Start();
    ASSERT_TRUE(adventure->complete());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(backups, 2);
}

}  // namespace
}  // namespace brim::test
