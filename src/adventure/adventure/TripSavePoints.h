#pragma once
// TripSavePoints: when a trip on screen writes the file. The observer reports the moments; the module that
// runs the trip asks here and saves. After each treasure room, passed by or closed, the file is written as
// usual; every BACKUP_INTERVAL battles begun outside the arena it goes to the backup instead.

#include <cstdint>

namespace brim {

enum class TripMoment : std::uint8_t { BATTLE_BEGUN, TREASURE_ROOM_PASSED, TREASURE_ROOM_CLOSED };

enum class TripSave : std::uint8_t { NONE, ORDINARY, BACKUP };

// What the save points remember between moments of one trip.
struct TripSaveCount {
    static constexpr int BACKUP_INTERVAL = 55;
    // Battles begun since the last backup, the arena's among them.
    int battlesSinceBackup = 0;
};

// The save owed at this moment of the trip, counting the battle begun.
TripSave SavePointAfter(TripMoment inMoment, bool inArena, TripSaveCount& ioCount);

}  // namespace brim
