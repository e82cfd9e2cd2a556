// The battles the trip builds: the formation of an ordinary level, the great enemies of a boss level,
// who carries essence, and the special dress of the dark lord in the boss rush.

#include "adventure/adventure/TripFixture.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/relics/Relic.h"

namespace brim::test {
namespace {

class BattleSetupTest : public TripTest {
protected:
    // Builds the first battle of a trip from inStart and stops there; the enemies stay on the stage.
    Adventure& FirstBattle(DungeonId inDungeon, std::int32_t inStart, std::uint64_t inSeed = 1) {
        adventure.reset();
        file->DeleteParty();
        services->dice.Seed(inSeed);
        Hire({"nectar_junkie", "carpenter"});
        Adventure& trip = Make(inDungeon, inStart);
        started = trip.EBattleStarted.Connect([](Adventure& a) { a.Pause(true); });
        trip.Start();
        EXPECT_TRUE(trip.isInsideBattle());
        return trip;
    }

    ScopedConnection started;
};

TEST_F(BattleSetupTest, AUnitsDigitOfOneIsASingleEnemyAndNeverAnAmbush) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Adventure& trip = FirstBattle(DungeonId::CASTLE, 101, seed);
        EXPECT_EQ(trip.enemyTeam.members.size(), 1u) << seed;
        EXPECT_FALSE(trip.curBattleIsAmbush);
    }
}

TEST_F(BattleSetupTest, ABossLevelHoldsNoOreAndIsNoAmbush) {
    ASSERT_TRUE(DungeonData::GetDungeon(DungeonId::CASTLE).IsBossLevel(20));  // battle 100 closes its area
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Adventure& trip = FirstBattle(DungeonId::CASTLE, 100, seed);
        EXPECT_FALSE(trip.curBattleIsAmbush) << seed;
        bool great = false;
        for (const auto& member : trip.enemyTeam.members) {
            EXPECT_FALSE(member->isOre()) << member->id() << " seed " << seed;
            if (const auto* enemy = dynamic_cast<const EnemyCharacterData*>(member.get()))
                great = great || enemy->rank >= EnemyRank::MBOS;
        }
        EXPECT_TRUE(great) << seed;
    }
}

TEST_F(BattleSetupTest, EssenceIsCarriedInTheDarkLordsBattleOnlyUntilTheFileHasSeenIt) {
    file->curDimension = 2;
    file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
    ASSERT_TRUE(file->DarkLordFightsAtBattle(200, DungeonId::CASTLE));
    for (const bool seen : {false, true}) {
        file->SetFlag(Flag::SEEN_ESSENCE, seen);
        Adventure& trip = FirstBattle(DungeonId::CASTLE, 200);
        EXPECT_EQ(trip.enemyTeam.members.front()->id(), Adventure::GetDungeonBossIdForLevel(200, DungeonId::CASTLE));
        EXPECT_EQ(trip.numEnemiesHoldingEssence, seen ? 0 : 1) << "seen " << seen;
        // The dark lord's battle is a warp gate, and the trip's limit in his dimension.
        EXPECT_EQ(trip.battleLimit, BigInteger(std::int64_t{200}));
    }
}

TEST_F(BattleSetupTest, TheBossRushOpensWithTheDarkLordInHisOwnDress) {
    const ArenaChallenge& rush = ArenaChallenge::GetChallengesForRank(ArenaRank::BOSS_RUSH).front();
    order.arenaChallenge = std::make_shared<const ArenaChallenge>(rush);
    Adventure& trip = FirstBattle(DungeonId::ARENA, 10);
    ASSERT_EQ(trip.enemyTeam.members.size(), 1u);
    const CharacterData& lord = *trip.enemyTeam.members.front();
    EXPECT_EQ(lord.id(), "dark_lord");
    EXPECT_EQ(lord.stats().Get("spd"), 110);
    EXPECT_EQ(lord.baseStats().Get("hp"), 300);
    // The rush's scaling of -0.5 halves him at battle 10.
    EXPECT_EQ(lord.stats().Get("hp"), lord.stats().Get("max_hp"));
    EXPECT_LT(lord.stats().Get("hp"), 300);
    EXPECT_EQ(trip.battleLimit, BigInteger(std::int64_t{0}));
}

TEST_F(BattleSetupTest, ABossRushThatFallsAtBattle200ScoresNineteenAndIsPaidForEveryBossBeaten) {
    const ArenaChallenge& rush = ArenaChallenge::GetChallengesForRank(ArenaRank::BOSS_RUSH).front();
    order.arenaChallenge = std::make_shared<const ArenaChallenge>(rush);
    Hire({"nectar_junkie", "carpenter"});
    Adventure& trip = Make(DungeonId::ARENA, 10);
    trip.SetInputMode(InputMode::AUTO);
    for (const auto& member : trip.playerTeam.members) {
        member->stats().Set("max_hp", 1e12);
        member->stats().Set("hp", 1e12);
        member->stats().Set("atk", 1e9);
    }
    std::vector<std::int64_t> fought;
    auto started = trip.EBattleStarted.Connect([&](Adventure& a) {
        fought.push_back(a.battleNum);
        if (a.battleNum == 200) a.playerTeam.KillAllMembers();
    });
    trip.Start();
    ASSERT_TRUE(trip.complete());
    ASSERT_EQ(fought.size(), 20u);
    EXPECT_EQ(fought[1], 20);
    EXPECT_EQ(file->GetGameStat(GameStat::BOSS_RUSH_HIGH_SCORE), 19u);
    EXPECT_EQ(file->GetGameStat(GameStat::ARENA_LOSSES), 1u);
    EXPECT_EQ(file->GetBattleCredits(), 19 * 8);
    EXPECT_EQ(file->GetNumItemOwned("119"), BigInteger(std::int64_t{1}));
    // The arena counts no records of the dungeons.
    EXPECT_EQ(file->GetGameStat(GameStat::BATTLES_WON), 0u);
}

// Whether relics count is the trip's own term, taken from its order: a trip ordered with relics off
// (the boss rush) gives the members and the team none of the file's relics, one ordered with them on
// gives them all, whatever any screen has switched.
TEST_F(BattleSetupTest, RelicsCountOrNotAsTheTripsOrderSays) {
    const Relic* lending = nullptr;
    for (const Relic& relic : Relic::relics())
        if (relic.type() == RelicType::CLASS && relic.targetClass() == "nectar_junkie") lending = &relic;
    ASSERT_NE(lending, nullptr);
    Hire({"nectar_junkie"});
    const std::int64_t bare = Make().playerTeam.members.front()->stats().Get("max_hp");
    adventure.reset();
    file->AddRelic(std::make_shared<Relic>(lending->GetCopy()));

    struct Case {
        bool relicsOff;
        bool lent;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        order.relicsOff = c.relicsOff;
        Adventure& trip = Make();
        const std::int64_t hp = trip.playerTeam.members.front()->stats().Get("max_hp");
        EXPECT_EQ(hp > bare, c.lent) << "relics off " << c.relicsOff << ": " << hp << " against " << bare;
        EXPECT_EQ(trip.FileView()->GetRelics().empty(), c.relicsOff);
        adventure.reset();
    }
}

}  // namespace
}  // namespace brim::test
