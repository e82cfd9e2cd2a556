/*
 * Decides from the moment reported and a counter held by the caller whether a save is due, leaving
 * the writing to the caller.
 */
#include "adventure/adventure/TripSavePoints.h"

namespace brim {

TripSave SavePointAfter(TripMoment inMoment, bool inArena, TripSaveCount& ioCount) {
    switch (inMoment) {
        case TripMoment::BATTLE_BEGUN:
            // An arena's trip counts its battles but keeps no backup.
            ++ioCount.battlesSinceBackup;
            // The 55th battle outside the arena returns BACKUP; in the arena the count runs on
            // without being reset.
            if (ioCount.battlesSinceBackup < TripSaveCount::BACKUP_INTERVAL || inArena) return TripSave::NONE;
            ioCount.battlesSinceBackup = 0;
            return TripSave::BACKUP;
        case TripMoment::TREASURE_ROOM_PASSED:
        case TripMoment::TREASURE_ROOM_CLOSED:
            return TripSave::ORDINARY;
    }
    return TripSave::NONE;
}

}  // namespace brim
