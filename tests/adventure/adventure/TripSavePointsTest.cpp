// When a trip on screen writes the file: runs of the trip's moments and the saves they are owed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/adventure/TripSavePoints.h"

namespace brim::test {
namespace {

constexpr int INTERVAL = TripSaveCount::BACKUP_INTERVAL;

// The saves of a run of moments on one trip from a fresh count, one letter a moment: '.' none, 'o' an
// ordinary save, 'B' the backup.
std::string SavesOf(const std::vector<TripMoment>& inMoments, bool inArena) {
    TripSaveCount count;
    std::string saves;
    for (TripMoment each : inMoments) {
        const TripSave save = SavePointAfter(each, inArena, count);
        saves += save == TripSave::NONE ? '.' : save == TripSave::ORDINARY ? 'o' : 'B';
    }
    return saves;
}

std::vector<TripMoment> Battles(int inCount) { return std::vector<TripMoment>(inCount, TripMoment::BATTLE_BEGUN); }

// A run of battles with one moment put in after the first ten.
std::vector<TripMoment> BattlesWith(int inCount, TripMoment inMoment) {
    std::vector<TripMoment> moments = Battles(inCount);
    moments.insert(moments.begin() + 10, inMoment);
    return moments;
}

TEST(TripSavePointsTest, TreasureRoomsSaveAndEveryFiftyFifthBattleOutsideTheArenaTakesTheBackup) {
    const std::string quiet(INTERVAL - 1, '.');
    struct Case {
        const char* what;
        std::vector<TripMoment> moments;
        bool arena;
        std::string saves;
    };
    const Case cases[] = {
        {"two intervals", Battles(2 * INTERVAL), false, quiet + "B" + quiet + "B"},
        {"the arena counts but keeps no backup", Battles(INTERVAL + 3), true, std::string(INTERVAL + 3, '.')},
        {"a room passed by", BattlesWith(INTERVAL, TripMoment::TREASURE_ROOM_PASSED), false,
         std::string(10, '.') + "o" + std::string(INTERVAL - 11, '.') + "B"},
        {"a room closed", BattlesWith(INTERVAL, TripMoment::TREASURE_ROOM_CLOSED), false,
         std::string(10, '.') + "o" + std::string(INTERVAL - 11, '.') + "B"},
        {"a room closed in the arena", BattlesWith(INTERVAL, TripMoment::TREASURE_ROOM_CLOSED), true,
         std::string(10, '.') + "o" + std::string(INTERVAL - 10, '.')},
    };
    for (const Case& each : cases) EXPECT_EQ(SavesOf(each.moments, each.arena), each.saves) << each.what;
}

}  // namespace
}  // namespace brim::test
