/*
 * Checks the formations that place parties and enemies on the battlefield, and the filling of
 * those places with character ids. The formations live in a shared registry that has to be created
 * before any lookup, and they stay empty there: a battle's ids go into a copy. The tables list the
 * places in order, and that order matters, because ids are assigned to places by index. The last
 * test covers the fixed enemies of the first ten battles.
 */
#include <gtest/gtest.h>

#include "adventure/AdventureFixture.h"
#include "adventure/trip/SpawnPattern.h"
#include "base/Random.h"

namespace brim::test {
namespace {

// One expected spawn point. The defaults serve the party tables, which give only position and
// facing: where constraints are checked, such a row demands size NONE and rank NORM.
struct Place {
    float x, y;
    Direction facing;
    EnemySize sizes = EnemySize::NONE;
    EnemyRank rank = EnemyRank::NORM;
};

constexpr Direction L = Direction::LEFT;
constexpr Direction R = Direction::RIGHT;
constexpr EnemySize ALL = EnemySize::ALL;
constexpr EnemySize MS = EnemySize::MED_OR_SMALLER;
constexpr EnemySize S = EnemySize::SM;

class SpawnPatternTest : public AdventureTest {
protected:
    // The base fixture is set up first, then the registry that the lookups read. This runs before
    // each test, so creating the patterns again in one process must leave the same set behind.
    void SetUp() override {
        AdventureTest::SetUp();
        SpawnPattern::CreateSpawnPatterns();
    }

    // Compares one registered formation with its table, place by place and in order. Pass false
    // for inCheckConstraints to compare only position and facing. The helper returns void because
    // ASSERT_EQ needs that, and a failed assert leaves only this helper, so the caller goes on to
    // the next formation.
    static void ExpectPlaces(SpawnPatternId inId, std::initializer_list<Place> inPlaces, bool inCheckConstraints) {
        SCOPED_TRACE(std::string(EnumName(inId)));
        const SpawnPattern& pattern = SpawnPattern::GetSpawnPattern(inId);
        // Without equal counts the loop below could index past the pattern's last point.
        ASSERT_EQ(pattern.availableSpawnPoints(), inPlaces.size());
        std::size_t i = 0;
        for (const Place& place : inPlaces) {
            // The index moves on here, so the messages below count places from one.
            const SpawnPoint& point = pattern.spawnPoints()[i++];
            EXPECT_NEAR(point.position.x, place.x, 1e-5) << i;
            EXPECT_NEAR(point.position.y, place.y, 1e-5) << i;
            EXPECT_EQ(point.direction, place.facing) << i;
            if (inCheckConstraints) {
                EXPECT_EQ(point.allowedSizes, place.sizes) << i;
                EXPECT_EQ(point.allowedRank, place.rank) << i;
            }
            // A registered formation holds no character ids; it is only a template.
            EXPECT_TRUE(point.isEmpty());
        }
    }
};

// A party of up to three stands on the left and faces right. From the fourth member on, the rest
// stand on the right and face left, so the party closes in from both sides. With six the sides
// mirror each other: the same heights, with x of opposite sign.
TEST_F(SpawnPatternTest, PartyFormations) {
    ExpectPlaces(SpawnPatternId::ONE_PLAYER, {{-2, -0.75f, R}}, true);
    ExpectPlaces(SpawnPatternId::TWO_PLAYER, {{-2, -0.25f, R}, {-2, -1, R}}, true);
    ExpectPlaces(SpawnPatternId::THREE_PLAYER, {{-1.8f, 0, R}, {-2.5f, -0.75f, R}, {-1.8f, -1.5f, R}}, true);
    ExpectPlaces(SpawnPatternId::FOUR_PLAYER, {{-1.8f, 0, R}, {-2.5f, -0.75f, R}, {-1.8f, -1.5f, R}, {2, -0.75f, L}},
                 true);
    ExpectPlaces(SpawnPatternId::FIVE_PLAYER,
                 {{-1.8f, 0, R}, {-2.5f, -0.75f, R}, {-1.8f, -1.5f, R}, {2, -0.25f, L}, {2, -1, L}}, true);
    ExpectPlaces(
        SpawnPatternId::SIX_PLAYER,
        {{-1.8f, 0, R}, {-2.5f, -0.75f, R}, {-1.8f, -1.5f, R}, {1.8f, 0, L}, {2.5f, -0.75f, L}, {1.8f, -1.5f, L}},
        true);
    // An ambushed party stands in the middle instead, no further than 0.5 from the centre line,
    // and from two members up it faces both ways. The constraints of these places are not
    // compared.
    ExpectPlaces(SpawnPatternId::ONE_PLAYER_AMBUSHED, {{0, -0.75f, L}}, false);
    ExpectPlaces(SpawnPatternId::TWO_PLAYER_AMBUSHED, {{-0.5f, -0.62f, R}, {0.5f, -0.88f, L}}, false);
    ExpectPlaces(SpawnPatternId::THREE_PLAYER_AMBUSHED, {{0.5f, -0.25f, L}, {-0.5f, -0.75f, R}, {0.5f, -1.25f, L}},
                 false);
    ExpectPlaces(SpawnPatternId::FOUR_PLAYER_AMBUSHED,
                 {{0.5f, 0, R}, {-0.5f, -0.5f, R}, {0.5f, -1, L}, {-0.5f, -1.5f, L}}, false);
    ExpectPlaces(SpawnPatternId::FIVE_PLAYER_AMBUSHED,
                 {{-0.5f, 0.05f, R}, {0.5f, -0.25f, R}, {-0.5f, -0.75f, L}, {0.5f, -1.25f, L}, {-0.5f, -1.55f, L}},
                 false);
    // The first five places are those of the ambushed party of five; the sixth is added at the
    // end, so the others keep their index.
    ExpectPlaces(SpawnPatternId::SIX_PLAYER_AMBUSHED,
                 {{-0.5f, 0.05f, R},
                  {0.5f, -0.25f, R},
                  {-0.5f, -0.75f, L},
                  {0.5f, -1.25f, L},
                  {-0.5f, -1.55f, L},
                  {0.5f, -0.75f, L}},
                 false);
    for (std::size_t size = 1; size <= 6; ++size) {
        EXPECT_EQ(SpawnPattern::GetStandardPlayerSpawnPatternForTeamSize(size).availableSpawnPoints(), size);
        EXPECT_EQ(SpawnPattern::GetAmbushedPlayerSpawnPatternForTeamSize(size).availableSpawnPoints(), size);
    }
    // The counts above would also match another formation of four, so the id is checked once as
    // well.
    EXPECT_EQ(SpawnPattern::GetAmbushedPlayerSpawnPatternForTeamSize(4).id(), SpawnPatternId::FOUR_PLAYER_AMBUSHED);
    // Sizes 0 and 7 lie just outside the supported range of 1 to 6 and must throw instead of
    // returning some nearby formation.
    EXPECT_THROW(SpawnPattern::GetStandardPlayerSpawnPatternForTeamSize(0), std::out_of_range);
    EXPECT_THROW(SpawnPattern::GetAmbushedPlayerSpawnPatternForTeamSize(7), std::out_of_range);
}

// Enemies in the ordinary formations face left, towards the party. In formations of three and
// more, the later places, lower on the field, take only medium or smaller enemies, so a list of
// ids with a large enemy must have it early.
TEST_F(SpawnPatternTest, EnemyFormations) {
    ExpectPlaces(SpawnPatternId::ONE_ENEMY, {{0, -0.75f, L, ALL}}, true);
    ExpectPlaces(SpawnPatternId::TWO_ENEMY, {{-0.5f, -0.62f, L, ALL}, {0.5f, -0.88f, L, ALL}}, true);
    ExpectPlaces(SpawnPatternId::THREE_ENEMY, {{0.5f, -0.25f, L, ALL}, {-0.5f, -0.75f, L, ALL}, {0.5f, -1.25f, L, MS}},
                 true);
    ExpectPlaces(SpawnPatternId::FOUR_ENEMY,
                 {{0.5f, 0, L, ALL}, {-0.5f, -0.5f, L, ALL}, {0.5f, -1, L, MS}, {-0.5f, -1.5f, L, MS}}, true);
    ExpectPlaces(SpawnPatternId::FIVE_ENEMY,
                 {{-0.5f, 0.25f, L, ALL},
                  {0.5f, -0.25f, L, ALL},
                  {-0.5f, -0.75f, L, MS},
                  {0.5f, -1.25f, L, MS},
                  {-0.5f, -1.75f, L, MS}},
                 true);
    // This is the formation of five with one more place on each flank, at x of -1.5 and 1.5.
    ExpectPlaces(SpawnPatternId::SEVEN_ENEMY,
                 {{-0.5f, 0.25f, L, ALL},
                  {0.5f, -0.25f, L, ALL},
                  {-0.5f, -0.75f, L, MS},
                  {0.5f, -1.25f, L, MS},
                  {-0.5f, -1.75f, L, MS},
                  {-1.5f, -0.75f, L, MS},
                  {1.5f, -0.75f, L, MS}},
                 true);
    // The single place of a miniboss or boss accepts just that rank, which sets it apart from
    // ONE_ENEMY, whose place takes the normal rank.
    ExpectPlaces(SpawnPatternId::MINIBOSS, {{0, -1.05f, L, ALL, EnemyRank::MBOS}}, true);
    ExpectPlaces(SpawnPatternId::BOSS, {{0, -1.15f, L, ALL, EnemyRank::BOSS}}, true);
    // The boss keeps the place it has when alone. Its four companions leave the rank at the
    // default of Place, so they must be normal enemies, and small ones.
    ExpectPlaces(SpawnPatternId::TEMPERED_BOSS,
                 {{0, -1.15f, L, ALL, EnemyRank::BOSS},
                  {-0.4f, -1.25f, L, S},
                  {0.4f, -1.25f, L, S},
                  {1.2f, -1.25f, L, S},
                  {-1.2f, -1.25f, L, S}},
                 true);
    ExpectPlaces(SpawnPatternId::TWO_ENEMY_LIQUID, {{0.3f, -0.65f, L, ALL}, {-0.3f, -1.25f, L, ALL}}, true);
    // The last two places are those of the pair above, but the lower one no longer takes large
    // enemies once a third joins.
    ExpectPlaces(SpawnPatternId::THREE_ENEMY_LIQUID,
                 {{0, 0.25f, L, ALL}, {0.3f, -0.65f, L, ALL}, {-0.3f, -1.25f, L, MS}}, true);
    ExpectPlaces(SpawnPatternId::FOUR_ENEMY_LIQUID,
                 {{0, 0.25f, L, ALL}, {-0.5f, -0.75f, L, ALL}, {0.5f, -0.75f, L, MS}, {0, -1.75f, L, MS}}, true);
    // Ambushers stand at both sides, at x of -2 and 2, and face inwards to the party in the
    // middle.
    ExpectPlaces(SpawnPatternId::TWO_ENEMY_AMBUSH, {{-2, -0.7f, R, ALL}, {2, -0.7f, L, ALL}}, true);
    ExpectPlaces(SpawnPatternId::FOUR_ENEMY_AMBUSH,
                 {{-2, -0.2f, R, MS}, {2, -0.2f, L, MS}, {-2, -1.2f, R, S}, {2, -1.2f, L, S}}, true);
    // Ambushers stand exactly where a party of six would.
    const SpawnPattern& ambush = SpawnPattern::GetSpawnPattern(SpawnPatternId::SIX_ENEMY_AMBUSH);
    const SpawnPattern& six = SpawnPattern::GetSpawnPattern(SpawnPatternId::SIX_PLAYER);
    ASSERT_EQ(ambush.availableSpawnPoints(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // Positions are compared exactly here, without the tolerance of ExpectPlaces. Only the
        // size limit differs from the party's formation.
        EXPECT_EQ(ambush.spawnPoints()[i].position, six.spawnPoints()[i].position);
        EXPECT_EQ(ambush.spawnPoints()[i].direction, six.spawnPoints()[i].direction);
        EXPECT_EQ(ambush.spawnPoints()[i].allowedSizes, MS);
    }
    // A pattern added to or removed from the registry changes this count, so it must be updated
    // together with the tables.
    EXPECT_EQ(SpawnPattern::spawnPatterns().size(), 27u);
    EXPECT_THROW(
        {
            try {
                // DUNGEON_BOSS is a valid id with no registered pattern. The inner catch checks
                // the message and then rethrows, since EXPECT_THROW would otherwise see no
                // exception and fail.
                SpawnPattern::GetSpawnPattern(SpawnPatternId::DUNGEON_BOSS);
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "No Spawn pattern with id 'DUNGEON_BOSS' exists");
                throw;
            }
        },
        std::out_of_range);
}

TEST_F(SpawnPatternTest, FillingACopy) {
    // This has to be a copy, not a reference: filling through the registry would leave ids behind
    // for later users of the formation.
    SpawnPattern three = SpawnPattern::GetSpawnPattern(SpawnPatternId::THREE_ENEMY);
    // Two ids for three places fill the first two and leave the third empty, so the pattern is not
    // full yet.
    three.FillManually({"rat", "fly"});
    EXPECT_EQ(three.spawnPoints()[1].characterId, "fly");
    EXPECT_FALSE(three.IsFull());
    three.FillManuallyWithAll("slime");
    // A short list overwrites from the first place on and clears nothing, giving rat, slime,
    // slime.
    three.FillManually({"rat"});
    EXPECT_TRUE(three.IsFull());  // the places beyond the list kept their ids
    EXPECT_EQ(three.spawnPoints()[2].characterId, "slime");
    // Too few ids are allowed, but more ids than places are an error.
    EXPECT_THROW(three.FillManually({"a", "b", "c", "d"}), std::invalid_argument);
    Random dice(3);
    // Which place changes depends on the dice, so the test counts instead of looking at one index.
    // No place held "iron_ore" before, so a count of 1 means that exactly one was replaced.
    three.ChangeRandomSpawnTo("iron_ore", dice);
    int ores = 0;
    for (const SpawnPoint& point : three.spawnPoints()) ores += point.characterId == "iron_ore";
    EXPECT_EQ(ores, 1);
    three.ClearSpawns();
    for (const SpawnPoint& point : three.spawnPoints()) EXPECT_TRUE(point.isEmpty());
    // The shared formation never saw any of it.
    EXPECT_TRUE(SpawnPattern::GetSpawnPattern(SpawnPatternId::THREE_ENEMY).spawnPoints()[0].isEmpty());
}

// An enemy must satisfy both the size limit and the rank of a place. The third place of
// THREE_ENEMY takes normal enemies up to medium size, so a large one fails on size alone.
TEST_F(SpawnPatternTest, WhoFitsAPlace) {
    const SpawnPoint& small = SpawnPattern::GetSpawnPattern(SpawnPatternId::THREE_ENEMY).spawnPoints()[2];
    EnemyCharacterData enemy;
    enemy.SetRankAndSize(EnemyRank::NORM, EnemySize::MD);
    EXPECT_TRUE(small.EnemyFitsSpawnPointRequirements(enemy));
    enemy.SetRankAndSize(EnemyRank::NORM, EnemySize::LG);
    EXPECT_FALSE(small.EnemyFitsSpawnPointRequirements(enemy));
    // Small enough for the place, but refused for its rank. The same enemy is then accepted by the
    // miniboss place, which shows that the refusal was not about size.
    enemy.SetRankAndSize(EnemyRank::MBOS, EnemySize::SM);
    EXPECT_FALSE(small.EnemyFitsSpawnPointRequirements(enemy));
    EXPECT_TRUE(SpawnPattern::GetSpawnPattern(SpawnPatternId::MINIBOSS)
                    .spawnPoints()[0]
                    .EnemyFitsSpawnPointRequirements(enemy));
}

// The first ten battles have fixed formations and enemies, with a miniboss at 5 and a boss at 10.
// Outside that range the lookup returns an empty optional, so callers must test it before use.
TEST_F(SpawnPatternTest, PremadeFirstTrip) {
    struct Case {
        std::int64_t battle;
        SpawnPatternId formation;
        std::vector<std::string> enemies;
    };
    const Case cases[] = {
        {1, SpawnPatternId::ONE_ENEMY, {"rat"}},
        {2, SpawnPatternId::ONE_ENEMY, {"mushroom"}},
        {3, SpawnPatternId::ONE_ENEMY, {"skeleton"}},
        {4, SpawnPatternId::TWO_ENEMY, {"mushroom", "rat"}},
        {5, SpawnPatternId::MINIBOSS, {"tunneler"}},
        {6, SpawnPatternId::TWO_ENEMY, {"squib", "snatcher"}},
        {7, SpawnPatternId::THREE_ENEMY, {"spider", "iron_ore", "spider"}},
        {8, SpawnPatternId::THREE_ENEMY, {"rat", "skeleton", "mushroom"}},
        {9, SpawnPatternId::THREE_ENEMY, {"skeleton", "squib", "spider"}},
        {10, SpawnPatternId::BOSS, {"dragon"}},
    };
    for (const Case& c : cases) {
        std::optional<SpawnPattern> pattern = SpawnPattern::GetPremadeSpawnPattern(c.battle, true);
        // An assert, because the lines below dereference the optional.
        ASSERT_TRUE(pattern) << c.battle;
        EXPECT_EQ(pattern->id(), c.formation);
        // Collecting the ids of all the places also proves that none is left empty and that their
        // number matches the formation.
        std::vector<std::string> ids;
        for (const SpawnPoint& point : pattern->spawnPoints()) ids.push_back(point.characterId);
        EXPECT_EQ(ids, c.enemies) << c.battle;
    }
    // The flag decides whether battle 7 has its ore: with false the middle place holds a third
    // spider instead.
    EXPECT_EQ(SpawnPattern::GetPremadeSpawnPattern(7, false)->spawnPoints()[1].characterId, "spider");
    // Battles 0 and 11 are the nearest numbers on either side of the premade range.
    EXPECT_FALSE(SpawnPattern::GetPremadeSpawnPattern(0, true));
    EXPECT_FALSE(SpawnPattern::GetPremadeSpawnPattern(11, true));
}

}  // namespace
}  // namespace brim::test
