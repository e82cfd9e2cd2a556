#pragma once
// The small records of one trip: what the results screen and the quests read when it ends (the
// dungeon, the highest level, the gnomes' essence, the party, the souls captured and a kill count per
// enemy), the portals of an alternate path, and the names of the moments a credit trip reports to its
// menu.

#include <array>
#include <cstdint>

#include "adventure/paths/AutoKeyAndPathSettings.h"
#include "base/BigInteger.h"
#include "base/EnumNames.h"
#include "core/ids/DungeonId.h"

namespace brim {

class CharacterTeam;

// What a trip paid with battle credits tells its menu. STORY_EVENT_REACHED belongs to the menu.
BRIM_ENUM(BattleCreditEvent, int, BATTLE_LIMIT_REACHED = 0, PLAYER_TEAM_DEFEATED = 1, STORY_EVENT_REACHED = 2,
          INSERT_CREDITS_TO_CONTINUE = 3, CREDITS_REFUNDED = 4, ABORTED_FOR_TURN_LIMIT_EXCEEDED = 5)

// The chest of a treasure room; which one is opened does not change the loot.
BRIM_ENUM(TreasureRoomChoice, int, NORMAL_CHEST = 0)

struct AltPathPortal {
    AltPathResult destination = AltPathResult::NONE;
    bool isLocked = false;

    void UpdateInfo(AltPathResult inDestination, bool inLocked) {
        destination = inDestination;
        isLocked = inLocked;
    }
};

class AdventureStats {
public:
    static constexpr std::int32_t kMaxStorageId = 500;

    AdventureStats(DungeonId inDungeon, const CharacterTeam& inPlayerTeam)
        : dungeonId(inDungeon), playerTeam(&inPlayerTeam) {}

    // Storage ids run from 1 to 500; any other has no counter.
    void IncrementEnemyKillCount(std::int32_t inId);
    std::int32_t GetEnemyKillCount(std::int32_t inId) const;

    DungeonId dungeonId;
    BigInteger highestLevelComplete;
    BigInteger essenceFromGnomes;
    const CharacterTeam* playerTeam;
    std::int32_t soulOrbsCaptured = 0;

private:
    std::array<std::int32_t, kMaxStorageId> enemyKillCounts{};
};

}  // namespace brim
