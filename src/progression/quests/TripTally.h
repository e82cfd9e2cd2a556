#pragma once
// TripTally: what a finished trip tells the quest log — who went, what fell, which skills were used
// and what was gathered. The adventure fills one at its end; the quests count from it alone, so that a
// test or the simulated player can hand them a trip without running one.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/loot/LootBundle.h"

namespace brim {

struct TripTally {
    struct Member {
        std::string classId;
        // Both "WEAPON_1" and "SHIELD_1" hold an item.
        bool weaponAndShieldEquipped = false;
    };

    std::vector<Member> party;
    // Kills of this trip by enemy id.
    std::map<std::string, std::int64_t, std::less<>> killsByEnemy;
    // Uses of this trip by skill id.
    std::map<std::string, std::int64_t, std::less<>> skillUseCounts;
    std::int64_t battlesCompleted = 0;
    std::int64_t enemiesKilled = 0;
    bool wasArena = false;
    LootBundle loot;
};

}  // namespace brim
