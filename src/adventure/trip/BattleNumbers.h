#pragma once
// The numbers a trip derives from its battle number, and the strength its enemies gain from it.
// A battle number counts from 1 for ever; from it follow the digits that choose formations and special
// battles, the position inside the area (the area's last battle is its full length, never 0), the
// number of full passes through the dungeon, and, when an area is entered, how much atk and hp its
// enemies gain. Late in a trip the growth speeds up, and further still in the primal dungeon.

#include <cstdint>

#include "core/ids/DungeonId.h"

namespace brim {

class ArenaChallenge;
class DungeonData;

struct BattleNumbers {
    std::int64_t battleNumBasedOn10 = 0;
    std::int64_t battleNumBasedOn100 = 0;
    std::int64_t battleNumInArea = 0;
    std::int64_t dungeonLoops = 0;

    static BattleNumbers For(std::int64_t inBattleNum, const DungeonData& inDungeon);
};

// How far into its area a battle is, as a whole percentage.
std::int32_t AreaProgressPercent(std::int64_t inBattleNumInArea, const DungeonData& inDungeon);

// What every enemy of an area gains, fixed by the battle at which the trip entered it.
struct AreaBoosts {
    std::int64_t enemyAtk = 0;
    std::int64_t enemyHp = 0;
    std::int64_t minibossHp = 0;
    std::int64_t bossHp = 0;

    static AreaBoosts For(std::int64_t inBattleNum, const DungeonData& inDungeon);
};

// The factor on the area boosts beyond battle 500; 1 up to it.
float LateTripBoostFactor(DungeonId inDungeon, std::int64_t inBattleNum);

// What one boss rush battle earns as the trip moves on from it.
struct BossRushEarnings {
    std::int64_t greenCrystals = 0;
    std::int64_t battleCredits = 0;

    static BossRushEarnings ForBattle(std::int64_t inBattleNum);
};
// How many battle numbers one step of the trip moves on: the boss rush strides a tenth of a hundred.
inline constexpr std::int64_t kBossRushBattleStride = 10;

// The fraction of themselves by which arena fighters grow at a battle; the boss rush grows by 0.05
// for every hundred battles behind it.
float ArenaEnemyScaling(const ArenaChallenge& inChallenge, std::int64_t inBattleNum);

// The percentage by which a party's withering weakens its enemies: never more than 90.
std::int64_t WitheringPercent(std::int64_t inWitheringBonus);

}  // namespace brim
