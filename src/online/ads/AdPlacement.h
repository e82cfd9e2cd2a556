#pragma once
// Where the game asks for an advert: one interstitial after a trip, and five rewarded placements that
// pay for watching to the end.

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(AdPlacement, int, INTERSTITIAL_AFTER_ADVENTURE = 0, REWARDED_NECTAR_PACK = 1, REWARDED_TEAM_REVIVE = 2,
          REWARDED_BATTLE_CREDITS = 3, REWARDED_ARENA_UNLOCK = 4, REWARDED_RECRUITER_HIRE = 5)

}  // namespace brim
