/*
 * Checks the ore spawn tables as data and the rules by which they are built. Each test starts from
 * freshly created tables. The tests read them whole by dungeon, look one up by dungeon and battle
 * level, and roll ore names from it with a seeded generator. The last test builds small tables of
 * its own to show that level ranges and roll ranges must follow on from each other, and that a
 * breach throws with an exact message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "adventure/trip/SpawnTable.h"
#include "base/Random.h"

namespace brim::test {
namespace {

using Rows = std::vector<std::pair<Range, std::string>>;

// Pairs each spawn with the range at the same index, so a whole table can be compared in one step.
// The table keeps the two as parallel lists, and this loop counts by the spawns alone, so there
// must be a range for each of them.
Rows RowsOf(const SpawnTable& inTable) {
    Rows rows;
    for (std::size_t i = 0; i < inTable.spawns().size(); ++i)
        rows.emplace_back(inTable.spawnRanges()[i], inTable.spawns()[i]);
    return rows;
}

class SpawnTableTest : public ::testing::Test {
protected:
    // The tables are reached through static calls rather than through the fixture, so they are
    // built before each test. A test run alone through a filter then finds them as well.
    void SetUp() override { SpawnTable::CreateOreTables(); }
};

TEST_F(SpawnTableTest, EveryTableOfBothDungeons) {
    // One entry per level band, commonest ore first. Ranges include both ends and each starts one
    // past the last, so the final end is the table's top roll: 100, 100, 300, 500 and 500. In the
    // third table platinum holds 299 to 300, which is 2 rolls of 300.
    const std::vector<Rows> castle = {
        {{{1, 80}, "iron_ore"}, {{81, 95}, "copper_ore"}, {{96, 99}, "silver_ore"}, {{100, 100}, "gold_ore"}},
        {{{1, 70}, "iron_ore"}, {{71, 91}, "copper_ore"}, {{92, 98}, "silver_ore"}, {{99, 100}, "gold_ore"}},
        {{{1, 100}, "iron_ore"},
         {{101, 200}, "copper_ore"},
         {{201, 290}, "silver_ore"},
         {{291, 298}, "gold_ore"},
         {{299, 300}, "platinum_ore"}},
        {{{1, 200}, "copper_ore"},
         {{201, 400}, "silver_ore"},
         {{401, 489}, "gold_ore"},
         {{490, 498}, "platinum_ore"},
         {{499, 500}, "uranium_ore"}},
        {{{1, 100}, "copper_ore"},
         {{101, 349}, "silver_ore"},
         {{350, 481}, "gold_ore"},
         {{482, 497}, "platinum_ore"},
         {{498, 500}, "uranium_ore"}},
    };
    const std::vector<Rows> primal = {
        {{{1, 60}, "aquamarine_ore"},
         {{61, 80}, "ruby_ore"},
         {{81, 90}, "jade_ore"},
         {{91, 99}, "malachite_ore"},
         {{100, 100}, "opal_ore"}},
        {{{1, 45}, "aquamarine_ore"},
         {{46, 70}, "ruby_ore"},
         {{71, 85}, "jade_ore"},
         {{86, 98}, "malachite_ore"},
         {{99, 100}, "opal_ore"}},
        {{{1, 100}, "aquamarine_ore"},
         {{101, 200}, "ruby_ore"},
         {{201, 250}, "jade_ore"},
         {{251, 290}, "malachite_ore"},
         {{291, 298}, "opal_ore"},
         {{299, 300}, "emerald_ore"}},
        {{{1, 200}, "ruby_ore"},
         {{201, 400}, "jade_ore"},
         {{401, 469}, "malachite_ore"},
         {{470, 489}, "opal_ore"},
         {{490, 498}, "emerald_ore"},
         {{499, 500}, "labradorite_ore"}},
        {{{1, 200}, "ruby_ore"},
         {{201, 350}, "jade_ore"},
         {{351, 439}, "malachite_ore"},
         {{440, 475}, "opal_ore"},
         {{476, 497}, "emerald_ore"},
         {{498, 500}, "labradorite_ore"}},
    };
    // Both dungeons share these five level bands. Both ends are included, so level 100 belongs to
    // the first and 101 to the second.
    const std::vector<Range> levels = {{1, 100}, {101, 499}, {500, 1000}, {1001, 5000}, {5001, 6000}};
    for (auto [dungeon, expected] : {std::pair{DungeonId::CASTLE, &castle}, std::pair{DungeonId::PRIMAL, &primal}}) {
        const auto& tables = SpawnTable::GetOreTables(dungeon);
        // An assertion that stops the test, because the loop uses the table index on the expected
        // rows too and a longer list would read past their end.
        ASSERT_EQ(tables.size(), expected->size());
        for (std::size_t i = 0; i < tables.size(); ++i) {
            EXPECT_EQ(tables[i].dungeonLevelRange(), levels[i]);
            EXPECT_EQ(RowsOf(tables[i]), (*expected)[i]) << EnumName(dungeon) << " " << i;
        }
    }
}

TEST_F(SpawnTableTest, TableForABattle) {
    const auto& castle = SpawnTable::GetOreTables(DungeonId::CASTLE);
    // Addresses are compared, not contents: the lookup must hand out a pointer into the dungeon's
    // own list. 100 is the last level of the first band.
    EXPECT_EQ(SpawnTable::GetOreTable(DungeonId::CASTLE, 100), &castle[0]);
    EXPECT_EQ(SpawnTable::GetOreTable(DungeonId::CASTLE, 101), &castle[1]);
    // Levels outside the bands, 7000 above the top of 6000 and 0 below the bottom of 1, both fall
    // to the last table instead of giving null.
    EXPECT_EQ(SpawnTable::GetOreTable(DungeonId::CASTLE, 7000), &castle[4]);
    EXPECT_EQ(SpawnTable::GetOreTable(DungeonId::CASTLE, 0), &castle[4]);
    EXPECT_EQ(SpawnTable::GetOreTable(DungeonId::PRIMAL, 1001)->spawns()[0], "ruby_ore");
    // A dungeon without ore tables gives null, so callers must check before they use the result.
    EXPECT_EQ(SpawnTable::GetOreTable(DungeonId::ARENA, 50), nullptr);
}

TEST_F(SpawnTableTest, RollsAndBumps) {
    const SpawnTable& first = *SpawnTable::GetOreTable(DungeonId::CASTLE, 1);
    // The fixed seed makes the counts repeatable. The three rolls in the loop share one generator,
    // so adding or reordering a roll changes the numbers that all three see.
    Random dice(11);
    std::map<std::string, int> plain, lowBump, sureBump;
    for (int i = 0; i < 4000; ++i) {
        ++plain[first.RollSpawn(0, dice)];
        ++lowBump[first.RollSpawn(1, dice)];  // a percentage chance of 1 never succeeds
        ++sureBump[first.RollSpawn(100, dice)];
    }
    EXPECT_GT(plain["iron_ore"], plain["copper_ore"]);
    EXPECT_GT(plain["gold_ore"], 0);
    EXPECT_GT(lowBump["iron_ore"], lowBump["copper_ore"]);
    // Every roll is lifted one step rarer, except from gold, which has nowhere rarer to go.
    EXPECT_EQ(sureBump.count("iron_ore"), 0u);
    // With a sure bump, iron's 80 rolls in 100 land on copper, copper's 15 on silver, and silver's
    // 4 join gold's 1. Over 4000 rolls that is about 3200, 600 and 200.
    EXPECT_GT(sureBump["copper_ore"], sureBump["silver_ore"]);
    EXPECT_GT(sureBump["gold_ore"], 0);
    // Reading a map with [] adds a missing key, which would raise these sizes. That is why iron's
    // absence from the bumped rolls is tested with count() above.
    EXPECT_EQ(plain.size() + sureBump.size(), 4u + 3u);
}

TEST_F(SpawnTableTest, ListsAndRangesMustFollowOn) {
    struct Case {
        std::function<void()> build;
        std::string message;
    };
    const Case cases[] = {
        {[] {
             std::vector<SpawnTable> list;
             SpawnTable::AddSpawnTableTo(list, 1, 100);
             SpawnTable::AddSpawnTableTo(list, 102, 200);
         },
         "tried to add an item table that didn't have the required min level of 101"},
        {[] {
             std::vector<SpawnTable> list;
             SpawnTable::AddSpawnTableTo(list, 2, 100);
         },
         "tried to add an item table that didn't have the required min level of 1"},
        {[] {
             std::vector<SpawnTable> list;
             // A level band needs a max strictly above its min, whereas a roll range may hold a
             // single number.
             SpawnTable::AddSpawnTableTo(list, 1, 1);
         },
         "tried to add an item table where the max level wasn't greater than the min"},
        {[] {
             SpawnTable table(1, 10);
             table.AddSpawnRange("iron_ore", 1, 5);
             table.AddSpawnRange("gold_ore", 7, 9);
         },
         "tried to add a spawn range that didn't have the required min level of 6"},
        {[] { SpawnTable(1, 10).AddSpawnRange("iron_ore", 3, 2); },
         "tried to add a spawn range where the max roll wasn't greater than or equal to the min"},
    };
    for (const Case& c : cases) {
        try {
            // The line after this one is reached only if the build did not throw. An exception of
            // another type passes the catch below and fails the test too.
            c.build();
            ADD_FAILURE() << "no refusal for: " << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    // A single-roll range is allowed.
    SpawnTable table(1, 10);
    EXPECT_NO_THROW(table.AddSpawnRange("gold_ore", 1, 1));
    Random dice(1);
    // The only row has no rarer neighbour, so even a sure bump must stay on it instead of stepping
    // past the end of the list.
    EXPECT_EQ(table.RollSpawn(100, dice), "gold_ore");
}

}  // namespace
}  // namespace brim::test
