/*
 * Checks the arithmetic that turns a trip's running battle number into digits, areas, enemy
 * boosts, boss rush earnings and arena scaling. Most tests walk a table of battles placed on both
 * sides of the points where a result changes, so a wrong comparison or an off-by-one division
 * shows up in a single row. The expectations don't stop a test, and each streams its battle
 * number, so one run names the failing rows. Nothing is shared between the tests: each builds its
 * own dungeon or challenge from plain numbers.
 */
#include <gtest/gtest.h>

#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/trip/BattleNumbers.h"

namespace brim::test {
namespace {

// Five areas make one loop, so a loop is five times inBattlesPerArea battles long: 500 at 100 per
// area, 100 at 20. The hp and attack amounts are what one area adds to the enemies.
DungeonData Dungeon(DungeonId inType, std::int32_t inBattlesPerArea, std::int32_t inHp, std::int32_t inAtk) {
    DungeonData dungeon(inType);
    dungeon.SetBattleConstraints(0, 0, inBattlesPerArea, inHp, inAtk, 0);
    dungeon.SetAreas({AdventureArea::CAVERNS, AdventureArea::JAIL, AdventureArea::KITCHEN, AdventureArea::ARMORY,
                      AdventureArea::THRONE_ROOM});
    return dungeon;
}

// The last battle of an area belongs to that area: battle 100 is number 100 of area 1, not number
// 0 of area 2. The loop count is less patient and already rises on the last battle of the fifth
// area, 500 / 500 = 1, while the area number goes on past the five areas to 6.
TEST(BattleNumbers, DigitsPlaceInAreaAndLoops) {
    const DungeonData dungeon = Dungeon(DungeonId::CASTLE, 100, 0, 0);
    struct Case {
        std::int64_t battle, on10, on100, inArea, loops, areaNum;
    };
    const Case cases[] = {
        {.battle = 1, .on10 = 1, .on100 = 1, .inArea = 1, .loops = 0, .areaNum = 1},
        {.battle = 100, .on10 = 0, .on100 = 0, .inArea = 100, .loops = 0, .areaNum = 1},
        {.battle = 101, .on10 = 1, .on100 = 1, .inArea = 1, .loops = 0, .areaNum = 2},
        {.battle = 499, .on10 = 9, .on100 = 99, .inArea = 99, .loops = 0, .areaNum = 5},
        {.battle = 500, .on10 = 0, .on100 = 0, .inArea = 100, .loops = 1, .areaNum = 5},
        {.battle = 501, .on10 = 1, .on100 = 1, .inArea = 1, .loops = 1, .areaNum = 6},
    };
    for (const Case& c : cases) {
        const BattleNumbers numbers = BattleNumbers::For(c.battle, dungeon);
        EXPECT_EQ(numbers.battleNumBasedOn10, c.on10) << c.battle;
        EXPECT_EQ(numbers.battleNumBasedOn100, c.on100) << c.battle;
        EXPECT_EQ(numbers.battleNumInArea, c.inArea) << c.battle;
        EXPECT_EQ(numbers.dungeonLoops, c.loops) << c.battle;
        EXPECT_EQ(dungeon.GetAreaNumForBattleNum(c.battle), c.areaNum) << c.battle;
    }
    EXPECT_EQ(AreaProgressPercent(25, dungeon), 25);
    EXPECT_EQ(AreaProgressPercent(100, dungeon), 100);
    // One battle of three is 33.3 percent, given as the whole number 33.
    EXPECT_EQ(AreaProgressPercent(1, Dungeon(DungeonId::CASTLE, 3, 0, 0)), 33);

    // A dungeon without battles per area counts every battle as its own position and never loops.
    DungeonData empty(DungeonId::ARENA);
    const BattleNumbers numbers = BattleNumbers::For(7, empty);
    EXPECT_EQ(numbers.battleNumInArea, 7);
    EXPECT_EQ(numbers.dungeonLoops, 0);
}

TEST(BattleNumbers, LateTripFactor) {
    struct Case {
        DungeonId dungeon;
        std::int64_t battle;
        float factor;
    };
    const Case cases[] = {
        {.dungeon = DungeonId::CASTLE, .battle = 500, .factor = 1.f},
        {.dungeon = DungeonId::CASTLE, .battle = 501, .factor = 1.2f},
        {.dungeon = DungeonId::CASTLE, .battle = 5000, .factor = 1.2f},
        {.dungeon = DungeonId::CASTLE, .battle = 20000, .factor = 1.2f},
        {.dungeon = DungeonId::PRIMAL, .battle = 1000, .factor = 1.2f},
        {.dungeon = DungeonId::PRIMAL, .battle = 1001, .factor = 1.3f},
        {.dungeon = DungeonId::PRIMAL, .battle = 10000, .factor = 1.3f},
        {.dungeon = DungeonId::PRIMAL, .battle = 20000, .factor = 1.5f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LateTripBoostFactor(c.dungeon, c.battle), c.factor) << c.battle;
    // Beyond 10000 the PRIMAL factor jumps to just above 1.4 and reaches 1.5 by 20000, so the
    // first battle of that stretch is held between two bounds instead of being compared with one
    // value.
    EXPECT_GT(LateTripBoostFactor(DungeonId::PRIMAL, 10001), 1.4f);
    EXPECT_LT(LateTripBoostFactor(DungeonId::PRIMAL, 10001), 1.401f);
}

// The plain boost is the number of areas before this one times the dungeon's amount. Battle 101 is
// in area 6, so five areas give 5 * 3 = 15 attack and 5 * 10 = 50 hp. From that battle, the first
// after a full loop, a miniboss gets twice the hp boost and a boss three times, 100 and 150.
TEST(BattleNumbers, AreaBoostsGrowByAreaAndRank) {
    const DungeonData castle = Dungeon(DungeonId::CASTLE, 20, 10, 3);
    struct Case {
        std::int64_t battle, atk, hp, miniboss, boss;
    };
    const Case cases[] = {
        {.battle = 1, .atk = 0, .hp = 0, .miniboss = 0, .boss = 0},  // the first area gains nothing
        {.battle = 20, .atk = 0, .hp = 0, .miniboss = 0, .boss = 0},
        {.battle = 21, .atk = 3, .hp = 10, .miniboss = 10, .boss = 10},
        {.battle = 100, .atk = 12, .hp = 40, .miniboss = 40, .boss = 40},  // bosses keep the plain boost
        {.battle = 101, .atk = 15, .hp = 50, .miniboss = 100, .boss = 150},
        {.battle = 500, .atk = 72, .hp = 240, .miniboss = 480, .boss = 720},
        // 25 areas before it, then the late factor 1.2 truncated.
        {.battle = 501, .atk = 90, .hp = 300, .miniboss = 600, .boss = 900},
    };
    for (const Case& c : cases) {
        const AreaBoosts boosts = AreaBoosts::For(c.battle, castle);
        EXPECT_EQ(boosts.enemyAtk, c.atk) << c.battle;
        EXPECT_EQ(boosts.enemyHp, c.hp) << c.battle;
        EXPECT_EQ(boosts.minibossHp, c.miniboss) << c.battle;
        EXPECT_EQ(boosts.bossHp, c.boss) << c.battle;
    }
    const DungeonData primal = Dungeon(DungeonId::PRIMAL, 20, 7, 1);
    // Battle 20000 is in area 1000: 999 areas before, times 1.5.
    EXPECT_EQ(AreaBoosts::For(20000, primal).enemyAtk, 1498);
    // 999 * 7 * 1.5 is 10489.5, and the fraction is dropped, not rounded.
    EXPECT_EQ(AreaBoosts::For(20000, primal).enemyHp, 10489);
}

// The rows fit credits of 8 plus one for each full 1000 battles, up to 20: 3900 gives 8 + 3 = 11.
// Crystals come only at the multiples of 100 here, as 1 plus the same thousands, up to 5: 1100
// gives 2, while 11990 gives none although its credits are nearly at the top.
TEST(BattleNumbers, BossRushEarnings) {
    struct Case {
        std::int64_t battle, crystals, credits;
    };
    const Case cases[] = {
        {.battle = 10, .crystals = 0, .credits = 8},     {.battle = 90, .crystals = 0, .credits = 8},
        {.battle = 100, .crystals = 1, .credits = 8},    {.battle = 1100, .crystals = 2, .credits = 9},
        {.battle = 3900, .crystals = 4, .credits = 11},  {.battle = 4000, .crystals = 5, .credits = 12},
        {.battle = 11990, .crystals = 0, .credits = 19}, {.battle = 12000, .crystals = 5, .credits = 20},
        {.battle = 90000, .crystals = 5, .credits = 20},
    };
    for (const Case& c : cases) {
        const BossRushEarnings earned = BossRushEarnings::ForBattle(c.battle);
        EXPECT_EQ(earned.greenCrystals, c.crystals) << c.battle;
        EXPECT_EQ(earned.battleCredits, c.credits) << c.battle;
    }
}

TEST(BattleNumbers, ArenaScalingAndWithering) {
    ArenaChallenge warrior(ArenaRank::WARRIOR, 1, 15, 3, 3);
    warrior.SetEnemyScaling(2.f);
    EXPECT_FLOAT_EQ(ArenaEnemyScaling(warrior, 900), 2.f);  // only the boss rush grows with the battles

    ArenaChallenge rush(ArenaRank::BOSS_RUSH, 1, 0, 1, 6);
    rush.SetEnemyScaling(-0.5f);
    rush.SetAsBossRush();
    EXPECT_FLOAT_EQ(ArenaEnemyScaling(rush, 10), -0.5f);  // halves the enemies
    EXPECT_FLOAT_EQ(ArenaEnemyScaling(rush, 1000), 0.f);  // leaves them as they are
    // Each full 1000 battles adds 0.5 to the starting value, so 2090 counts as two steps: -0.5 + 2
    // * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(ArenaEnemyScaling(rush, 2090), 0.5f);

    EXPECT_EQ(WitheringPercent(0), 0);
    EXPECT_EQ(WitheringPercent(40), 40);
    // Withering is capped at 90 percent, so it never takes everything.
    EXPECT_EQ(WitheringPercent(120), 90);
}

}  // namespace
}  // namespace brim::test
