// The speed-unit queue, the interval ticks, the empty turn and the end of a battle.

#include "BattleFixture.h"
#include "adventure/skills/CurrentMeal.h"
#include "core/context/GameContext.h"
#include "core/ids/ItemId.h"
#include "model/meals/MealData.h"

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

// The party's whole-party bonus follows who is living at each loot step: a member who falls stops
// adding its find though no enemy fell, and a new battle counts the members as they now are.
TEST_F(TurnEngineTest, ThePartyBonusFollowsWhoIsLivingAtEachLootStep) {
    auto p0 = Make(host.party, {});
    auto p1 = Make(host.party, {});
    Make(host.enemies, {});
    p0->stats().Set("item_find", 10);
    p1->stats().Set("item_find", 5);
    StartBattleSetup();
    battle.CheckForDeaths();
    battle.EarnLootForDeadEnemies();
    EXPECT_EQ(host.party.teamItemFindBonus(), 15);

    p1->stats().Set("hp", 0);
    battle.CheckForDeaths();
    battle.EarnLootForDeadEnemies();
    EXPECT_EQ(host.party.teamItemFindBonus(), 10);
    battle.CheckForDeaths();
    battle.EarnLootForDeadEnemies();
    EXPECT_EQ(host.party.teamItemFindBonus(), 10);

    // Between battles the fallen member is raised and the other's find changes.
    PrepareForAdventure(*p1, host.party, nullptr);
    p1->stats().Set("item_find", 5);
    p0->stats().Set("item_find", 20);
    StartBattleSetup();
    battle.CheckForDeaths();
    battle.EarnLootForDeadEnemies();
    EXPECT_EQ(host.party.teamItemFindBonus(), 25);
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
    // Its class still gains the battle's mastery, and then it is collected with the lost battle.
    EXPECT_EQ(host.masteryXp["fighter"], 1.0);
    EXPECT_TRUE(p0->dead());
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

// The chef cooks what the menu offers and the larder affords; otherwise it strikes the enemy with the
// lowest hp percentage. Alone in the party it takes its turn like anyone else.
TEST_F(TurnEngineTest, TheChefCooksWhatItCanAffordAndElseStrikesTheWeakest) {
    MealData::CreateMeals();
    auto chef = Make(host.party, {});
    chef->SetId("chef");
    auto mate = Make(host.party, {});
    auto e0 = Make(host.enemies, {.hp = 100});
    auto e1 = Make(host.enemies, {.hp = 40});
    StartBattleSetup();
    e0->stats().Set("hp", 50);  // 50 %, though e1 has fewer points left
    e1->stats().Set("hp", 30);  // 75 %
    battle.ActivateCharacter(chef.get());

    struct Case {
        const char* meal;
        bool affordable;
        const char* skill;
        std::vector<CharacterData*> targets;
        std::int32_t ingredients;
        bool mealSet;
    };
    const Case cases[] = {
        {"", true, "STRIKE", {e0.get()}, 0, false},
        {"MEAL_0", true, "STRIKE", {e0.get()}, 0, false},
        {"MEAL_4", false, "STRIKE", {e0.get()}, 0, false},
        {"MEAL_4", true, "COOK", {e0.get(), e1.get()}, 4, true},
        {"MEAL_7", true, "COOK", {chef.get(), mate.get()}, 5, true},
        {"MEAL_1", true, "COOK", {mate.get()}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.meal) + (c.affordable ? " affordable" : " too dear"));
        host.nextChefMeal = c.meal;
        host.canAffordMeal = c.affordable;
        host.ingredientsUsed = 0;
        battle.RequestActiveCharacterInput();
        ASSERT_NE(battle.activeSkillCommand(), nullptr);
        EXPECT_EQ(battle.activeSkillCommand()->skill->id, c.skill);
        EXPECT_EQ(battle.activeSkillCommand()->targets, c.targets);
        EXPECT_EQ(host.ingredientsUsed, c.ingredients);
        EXPECT_EQ(GetCurrentMeal() != nullptr, c.mealSet);
    }

    mate->SetDead(true);
    host.trip.inputMode = InputMode::MANUAL;
    EXPECT_FALSE(battle.ActiveCharacterIsChefWithAtLeastOneTeammate());
    battle.RequestActiveCharacterInput();
    EXPECT_EQ(host.manualWaits, 1);
    SetCurrentMeal(nullptr);
}

// The mana item brings every cost above 1 down to 1, for the turn's payment and for what may be used.
TEST_F(TurnEngineTest, TheManaItemMakesACostlySkillCostOne) {
    auto wearer = MakeAdventurer(host.party, {.skills = {"HEAL", "RECHARGE"}}, {std::string(ItemId::MYTHIC_ACC_8)});
    auto plain = MakeAdventurer(host.party, {.skills = {"RECHARGE"}});
    auto e0 = Make(host.enemies, {});
    StartBattleSetup();
    for (CharacterData* c : {static_cast<CharacterData*>(wearer.get()), static_cast<CharacterData*>(plain.get())})
        c->stats().Set("mp", 1);
    EXPECT_TRUE(CanUseSkill(*wearer, "RECHARGE"));
    EXPECT_FALSE(CanUseSkill(*plain, "RECHARGE"));

    wearer->stats().Set("mp", 40);
    SkillCommand command;
    for (const char* id : {"HEAL", "RECHARGE"}) {
        SCOPED_TRACE(id);
        command.Reset(Skill::GetSkill(id), *wearer);
        command.AddTarget(*wearer);
        const std::int64_t before = wearer->curMp();
        battle.ReceiveSkillCommand(command);
        EXPECT_EQ(wearer->curMp(), before - 1);
    }
    plain->stats().Set("mp", 40);
    command.Reset(Skill::GetSkill("RECHARGE"), *plain);
    command.AddTarget(*plain);
    battle.ReceiveSkillCommand(command);
    EXPECT_EQ(plain->curMp(), 10);
}

// A fallen party is offered a revive only past battle 10, and only once a trip.
TEST_F(TurnEngineTest, AReviveIsOfferedPastBattleTenOnceATrip) {
    GameContext::SetPlatform(Platform::GOOGLE_PLAY);  // the revive is an ad's reward
    host.reviveAvailable = true;
    auto p0 = Make(host.party, {.atk = 50});
    auto e0 = Make(host.enemies, {.hp = 30, .atk = 0});
    StartBattleSetup();
    int offers = 0;
    auto offered = battle.EOfferPlayerTeamRevive.Connect([&] { ++offers; });
    p0->SetDead(true);

    host.trip.battleNum = 10;
    battle.CheckForPlayerTeamRevive();
    EXPECT_EQ(offers, 0);
    EXPECT_FALSE(battle.processing());

    host.trip.battleNum = 11;
    battle.CheckForPlayerTeamRevive();
    EXPECT_EQ(offers, 1);
    // Accepted: the party stands again and the battle goes on from the end check, which it now wins.
    CharacterTeam* winner = nullptr;
    auto ended = battle.EBattleEnded.Connect([&](CharacterTeam* inWinner) { winner = inWinner; });
    battle.ReceivePlayerTeamReviveResponse(true);
    EXPECT_FALSE(p0->dead());
    EXPECT_EQ(winner, &host.party);

    StartBattleSetup();
    p0->SetDead(true);
    battle.CheckForPlayerTeamRevive();
    EXPECT_EQ(offers, 1);
    GameContext::Reset();
}

}  // namespace
}  // namespace brim::test
