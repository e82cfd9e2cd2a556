/*
 * Turns a battle number, together with a dungeon's or challenge's settings, into positions,
 * percentages, enemy boosts and rewards. The functions keep no state between calls;
 * AreaBoosts::For draws on LateTripBoostFactor, and the others stand alone. Saturating helpers
 * hold large products and casts at the limit of their type.
 */
#include "adventure/trip/BattleNumbers.h"

#include <algorithm>

#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "base/Saturating.h"
#include "core/context/GameContext.h"

namespace brim {

BattleNumbers BattleNumbers::For(std::int64_t inBattleNum, const DungeonData& inDungeon) {
    const std::int64_t perArea = inDungeon.battlesPerArea();
    const std::int64_t fullLoop = inDungeon.numBattlesUntilFullLoop();
    BattleNumbers numbers;
    numbers.battleNumBasedOn10 = inBattleNum % 10;
    numbers.battleNumBasedOn100 = inBattleNum % 100;
    // Positions in an area run from 1 to perArea: with 10 to an area, battle 20 leaves 0 and is
    // counted as 10, and battle 21 as 1. A perArea of 0 would divide by zero, so the battle number
    // is then used as it is.
    const std::int64_t rest = perArea == 0 ? inBattleNum : inBattleNum % perArea;
    numbers.battleNumInArea = rest == 0 ? perArea : rest;
    // The count rises on a loop's last battle: with a loop of 50, battle 49 gives 0 and battle 50
    // gives 1.
    numbers.dungeonLoops = fullLoop == 0 ? 0 : inBattleNum / fullLoop;
    return numbers;
}

std::int32_t AreaProgressPercent(std::int64_t inBattleNumInArea, const DungeonData& inDungeon) {
    const float fraction = static_cast<float>(inBattleNumInArea) / static_cast<float>(inDungeon.battlesPerArea());
    // The cast drops the decimals, so battle 1 of 3 shows 33.
    return SaturatingCast<std::int32_t>(fraction * 100.f);
}

float LateTripBoostFactor(DungeonId inDungeon, std::int64_t inBattleNum) {
    if (inBattleNum <= 500) return 1.f;
    // Tested before the 1000 step, which would otherwise catch these battles too. The factor is
    // about 1.4 just past 10000 and 1.5 at 20000, and it goes on growing without a cap.
    if (inDungeon == DungeonId::PRIMAL && inBattleNum > 10000)
        return static_cast<float>(inBattleNum) * 0.1f / 10000.f + 1.3f;
    if (inDungeon == DungeonId::PRIMAL && inBattleNum > 1000) return 1.3f;
    return 1.2f;
}

AreaBoosts AreaBoosts::For(std::int64_t inBattleNum, const DungeonData& inDungeon) {
    // Area 1 has none before it and gets no boost; area 4 gets three times the increase per area.
    const std::int64_t areasBefore = inDungeon.GetAreaNumForBattleNum(inBattleNum) - 1;
    AreaBoosts boosts;
    boosts.enemyAtk = SaturatingMul<std::int64_t>(inDungeon.atkIncreasePerArea(), areasBefore);
    boosts.enemyHp = SaturatingMul<std::int64_t>(inDungeon.hpIncreasePerArea(), areasBefore);
    if (inBattleNum > 500) {
        // The factor scales the boost, not the enemy's own stats: a boost of 100 becomes 120 at
        // battle 600.
        const float factor = LateTripBoostFactor(inDungeon.type(), inBattleNum);
        boosts.enemyAtk = SaturatingCast<std::int64_t>(static_cast<float>(boosts.enemyAtk) * factor);
        boosts.enemyHp = SaturatingCast<std::int64_t>(static_cast<float>(boosts.enemyHp) * factor);
    }
    // After the first dimension the great enemies pull further ahead of the common ones.
    const bool pastFirstDimension = inBattleNum > 100;
    // Built on the enemyHp already scaled above, so this has to come after it: 120 gives a
    // miniboss 240 and a boss 360.
    boosts.minibossHp = pastFirstDimension ? SaturatingMul<std::int64_t>(boosts.enemyHp, 2) : boosts.enemyHp;
    boosts.bossHp = pastFirstDimension ? SaturatingMul<std::int64_t>(boosts.enemyHp, 3) : boosts.enemyHp;
    return boosts;
}

BossRushEarnings BossRushEarnings::ForBattle(std::int64_t inBattleNum) {
    const auto thousands = SaturatingCast<std::int32_t>(inBattleNum / 1000);
    BossRushEarnings earned;
    // Battle 2500 earns 3 and battle 4000 or later 5; a battle that is not a multiple of 100
    // leaves the field as it was initialised.
    if (inBattleNum % 100 == 0) earned.greenCrystals = thousands <= 3 ? thousands + 1 : 5;
    // Widened before the 8 is added, so that a count held at the 32-bit limit cannot overflow.
    // Battle 2500 gives 10, and the cap of 20 is reached at battle 12000.
    earned.battleCredits = std::min<std::int64_t>(static_cast<std::int64_t>(thousands) + 8, 20);
    return earned;
}

float ArenaEnemyScaling(const ArenaChallenge& inChallenge, std::int64_t inBattleNum) {
    float scaling = inChallenge.enemyScaling();
    // Whole hundreds only, so the scaling climbs in steps: battles 200 to 299 all add 0.10.
    if (inChallenge.isBossRush()) scaling += static_cast<float>(inBattleNum / 100) * 0.05f;
    return scaling;
}

std::int64_t WitheringPercent(std::int64_t inWitheringBonus) {
    // Only the top is capped; a bonus below the limit, even a negative one, passes through
    // unchanged.
    return std::min<std::int64_t>(inWitheringBonus, GameContext::MAX_WITHER_PERCENT);
}

}  // namespace brim
