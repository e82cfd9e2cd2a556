#pragma once
// TripOrder: what the next trip is to be, written down whole by the screen that starts it (the town
// module for the dungeon and the arena, the warp menu's commit, the opening cutscene, the roads to a
// bookend cutscene) and read by the module that runs it. No view writes a trip's terms anywhere else: the
// party screen's relic switch, for one, only changes what that screen shows.

#include <memory>

#include "base/BigInteger.h"
#include "core/ids/DungeonId.h"

namespace brim {

class ArenaChallenge;

struct TripOrder {
    DungeonId dungeon = DungeonId::CASTLE;
    // The battle the trip starts at (a warp); zero starts at the first, or the boss rush at its tenth.
    BigInteger startBattle{0};
    // The scripted opening trip.
    bool interactiveIntro = false;
    // The arena challenge taken up; none outside the arena.
    std::shared_ptr<const ArenaChallenge> arenaChallenge;
    // Relic bonuses are left out of the members' and the team's stats for the whole trip (the boss rush).
    bool relicsOff = false;
    // Which bookend the cutscene module plays: 1 the intro, 2 the primal intro, 3 the primal conclusion.
    int cutscene = 1;
};

}  // namespace brim
