// The speed-unit queue, the interval ticks, the empty turn and the end of a battle.

#include "BattleFixture.h"

namespace brim::test {
namespace {

using TurnEngineTest = BattleTest;

TEST_F(TurnEngineTest, SpeedUnitsDecideWhoActsAndWhen) {
    auto p0 = Make(host.party, {.spd = 100});
    auto p1 = Make(host.party, {.spd = 100});
    auto e0 = Make(host.enemies, {.spd = 150});
    StartBattleSetup();

    // Seven walks bring the enemy to -50: it is reset to a full 1000, not 950, and acts alone.
    EXPECT_EQ(battle.GetNextCharacterInTurnQueue(), e0.get());
    EXPECT_EQ(e0->speedUnitsUntilReadyForTurn, 1000);
    EXPECT_EQ(p0->speedUnitsUntilReadyForTurn, 300);
    // Three walks later both party members reach 0 and act in member order.
    EXPECT_EQ(battle.GetNextCharacterInTurnQueue(), p0.get());
    EXPECT_EQ(battle.GetNextCharacterInTurnQueue(), p1.get());
    EXPECT_EQ(e0->speedUnitsUntilReadyForTurn, 550);
}

TEST_F(TurnEngineTest, OvershootIsDroppedAndTiesFavourTheParty) {
    auto e0 = Make(host.enemies, {.spd = 120});
    auto p0 = Make(host.party, {.spd = 120});
    StartBattleSetup();
    // 1000 - 9 x 120 = -80: both reset to 1000; same speed and order, the party's team id is lower.
    EXPECT_EQ(battle.GetNextCharacterInTurnQueue(), p0.get());
    EXPECT_EQ(e0->speedUnitsUntilReadyForTurn, 1000);
    EXPECT_EQ(battle.GetNextCharacterInTurnQueue(), e0.get());
}

TEST_F(TurnEngineTest, AnAsleepCharacterSpendsItsTurnButItsExhaustionRunsDown) {
    auto p0 = Make(host.party, {.spd = 100});
    auto e0 = Make(host.enemies, {.spd = 50});
    ApplyStatusEffect(*p0, StatusEffect::CreateNew(StatusEffectType::SLEEP, 3));
    StartBattleSetup();
    e0->exhaustionTurnCount = 1;
    // The sleeper reaches 0 every ten walks and is reset without acting. The enemy is ready at walk 20
    // while still exhausted, so it only spends its exhaustion, and acts at walk 40.
    EXPECT_EQ(battle.GetNextCharacterInTurnQueue(), e0.get());
    EXPECT_EQ(e0->exhaustionTurnCount, 0);
    EXPECT_EQ(p0->speedUnitsUntilReadyForTurn, 1000);
}

TEST_F(TurnEngineTest, AfterADeathThePartyRenumbersButEnemiesKeepTheirOrder) {
    auto p0 = Make(host.party, {});
    auto p1 = Make(host.party, {});
    auto e0 = Make(host.enemies, {});
    auto e1 = Make(host.enemies, {});
    StartBattleSetup();
    p0->SetDead(true);
    e0->SetDead(true);
    battle.GetNextCharacterInTurnQueue();
    EXPECT_EQ(p1->orderInTeam, 0);
    EXPECT_EQ(e1->orderInTeam, 1);
}

// Everyone is kept from acting: the turn passes empty, with its status tick, death check and end
// check, and counts toward the turn limit.
TEST_F(TurnEngineTest, WhenNobodyCanActAnEmptyTurnPasses) {
    auto p0 = Make(host.party, {});
    auto e0 = Make(host.enemies, {});
    ApplyStatusEffect(*p0, StatusEffect::CreateNew(StatusEffectType::STUNNED, 2));
    ApplyStatusEffect(*e0, StatusEffect::CreateNew(StatusEffectType::STUNNED, 2));
    StartBattleSetup();
    int activations = 0;
    auto activated = battle.ECharacterActivated.Connect([&](CharacterData&) { ++activations; });
    for (int step = 0; step < 15; ++step) battle.StepThroughTurn();
    EXPECT_EQ(battle.turnNum(), 1);
    EXPECT_EQ(battle.activeCharacter(), nullptr);
    EXPECT_EQ(activations, 0);
    // Two living characters: the status tick comes every second turn and wears the stuns off.
    for (int step = 0; step < 45; ++step) battle.StepThroughTurn();
    EXPECT_FALSE(p0->HasStatusEffect(StatusEffectType::STUNNED));
    EXPECT_FALSE(e0->HasStatusEffect(StatusEffectType::STUNNED));
}

TEST_F(TurnEngineTest, AnImmobileCreditBattleEndsAtTheTurnLimit) {
    auto p0 = Make(host.party, {});
    auto e0 = Make(host.enemies, {});
    p0->SetFlags(CharacterFlags::IMMOBILE);
    e0->SetFlags(CharacterFlags::IMMOBILE);
    host.trip.isUsingBattleCredits = true;
    StartBattleSetup();
    CharacterTeam* winner = nullptr;
    int limitEvents = 0;
    auto ended = battle.EBattleEnded.Connect([&](CharacterTeam* inWinner) { winner = inWinner; });
    auto limit = battle.EBattleCreditTurnLimitExceeded.Connect([&] { ++limitEvents; });
    battle.Start();
    EXPECT_EQ(battle.turnNum(), 1001);
    EXPECT_EQ(winner, &host.enemies);
    EXPECT_EQ(limitEvents, 1);
    EXPECT_EQ(p0->curHp(), 0);
    EXPECT_FALSE(p0->dead());  // killed by the limit, collected only by a later death check
}

TEST_F(TurnEngineTest, TicksComeEveryLivingCountTurnsAndSurrenderHoldsTheCount) {
    auto p0 = Make(host.party, {.atk = 0});
    auto p1 = Make(host.party, {.atk = 0});
    auto e0 = Make(host.enemies, {.atk = 0});
    p0->stats().Set("hp_regen", 5);
    p0->stats().Set("hp", 50);
    StartBattleSetup();
    int regens = 0;
    auto regen = battle.ERegenProc.Connect([&](CharacterData&, std::int64_t inHp, std::int64_t) {
        ++regens;
        EXPECT_EQ(inHp, 5);
    });
    for (int turn = 0; turn < 6; ++turn)
        for (int step = 0; step < 15; ++step) battle.StepThroughTurn();
    EXPECT_EQ(regens, 2);
    EXPECT_EQ(p0->curHp(), 60);

    // A surrender turn does not count toward the status tick.
    SkillCommand surrender;
    surrender.Reset(Skill::GetSkill("SURRENDER"), *p0);
    const std::int32_t before = battle.turnsSinceStatusProc();
    battle.ReceiveSkillCommand(surrender);
    battle.CheckForStatusProc();
    EXPECT_EQ(battle.turnsSinceStatusProc(), before);
}

TEST_F(TurnEngineTest, BothSidesDownGoesToTheEnemy) {
    auto p0 = Make(host.party, {});
    auto e0 = Make(host.enemies, {});
    StartBattleSetup();
    CharacterTeam* winner = nullptr;
    auto ended = battle.EBattleEnded.Connect([&](CharacterTeam* inWinner) { winner = inWinner; });
    p0->SetDead(true);
    e0->SetDead(true);
    battle.CheckForBattleEnd();
    EXPECT_EQ(winner, &host.enemies);
}

TEST_F(TurnEngineTest, ACommandSpendsItsCostAndTurnsTheSourceToFaceItsTarget) {
    auto p0 = Make(host.party, {});
    auto e0 = Make(host.enemies, {});
    StartBattleSetup();
    SkillCommand command;
    command.Reset(Skill::GetSkill("HEAL"), *e0);
    command.AddTarget(*e0);
    const std::int64_t mp = e0->curMp();
    battle.ReceiveSkillCommand(command);
    EXPECT_EQ(e0->curMp(), mp - 1);
    // A hostile skill turns a source that has its back to its target around.
    e0->spawnPosition = {.x = 2.f};
    p0->spawnPosition = {.x = 1.f};
    e0->direction = 1;
    command.Reset(Skill::GetSkill("STRIKE"), *e0);
    command.AddTarget(*p0);
    battle.ReceiveSkillCommand(command);
    EXPECT_EQ(e0->direction, -1);
}

}  // namespace
}  // namespace brim::test
