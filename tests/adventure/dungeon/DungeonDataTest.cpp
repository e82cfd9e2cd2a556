/*
 * Checks how a dungeon places its bosses and minibosses, how its areas repeat over an endless run
 * of battles, and which rows of the data table are accepted. The placement and area tests set up a
 * DungeonData of their own and call its setters directly. The loading tests go through the static
 * table instead, first with the shipped file and then with small JSON documents that OneRow
 * builds. A last test looks up the music of single areas.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "adventure/AdventureFixture.h"
#include "adventure/dungeon/DungeonData.h"

namespace brim::test {
namespace {

using Levels = std::vector<std::int64_t>;

// Spans have no equality operator of their own, so the levels are copied into a vector that can be
// compared and printed on failure.
Levels ToVector(std::span<const std::int64_t> inLevels) { return {inLevels.begin(), inLevels.end()}; }

// Builds a table with one valid castle row and lays the changes over it. A changed key replaces
// the whole value, so a new list of areas does not add to the default one.
nlohmann::json OneRow(nlohmann::json inChanges) {
    nlohmann::json row = {{"id", "CASTLE"},       {"bossesPerArea", 2},          {"minibossesPerBoss", 1},
                          {"battlesPerArea", 20}, {"hpIncreasePerArea", 5},      {"atkIncreasePerArea", 1},
                          {"battleLimit", 0},     {"areas", {"caverns", "JAIL"}}};
    // OneRow({}) passes a null value and not an empty object, and update would throw on that.
    if (inChanges.is_object()) row.update(inChanges);
    return {{"dungeons", {row}}};
}

// For tests that load the static table or need the services; the others manage with a plain TEST.
class DungeonDataTest : public AdventureTest {};

TEST(DungeonConstraints, BossesAndMinibossesStandEvenly) {
    struct Case {
        int bosses, minibosses, battles;
        Levels bossLevels, minibossLevels;
    };
    // In the first row 100 battles over 2 bosses give stretches of 50. Two minibosses cut a
    // stretch in three, 50 / 3 = 16 rounded down, so they stand at 16 and 32, then at 50 + 16 and
    // 50 + 32. Without bosses there is no stretch to divide and hence no miniboss.
    const Case cases[] = {
        {.bosses = 2, .minibosses = 2, .battles = 100, .bossLevels = {50, 100}, .minibossLevels = {16, 32, 66, 82}},
        {.bosses = 1, .minibosses = 1, .battles = 100, .bossLevels = {100}, .minibossLevels = {50}},
        {.bosses = 2, .minibosses = 1, .battles = 20, .bossLevels = {10, 20}, .minibossLevels = {5, 15}},
        // An uneven split leaves the remainder to the last boss.
        {.bosses = 3, .minibosses = 0, .battles = 10, .bossLevels = {3, 6, 10}, .minibossLevels = {}},
        {.bosses = 0, .minibosses = 3, .battles = 10, .bossLevels = {}, .minibossLevels = {}},
    };
    for (const Case& c : cases) {
        DungeonData dungeon(DungeonId::CASTLE);
        dungeon.SetBattleConstraints(c.bosses, c.minibosses, c.battles, 0, 0, 0);
        EXPECT_EQ(ToVector(dungeon.bossLevels()), c.bossLevels) << c.bosses << "/" << c.battles;
        EXPECT_EQ(ToVector(dungeon.minibossLevels()), c.minibossLevels) << c.bosses << "/" << c.battles;
        // Boss levels must count as treasure levels too.
        for (std::int64_t level : c.bossLevels) EXPECT_TRUE(dungeon.IsTreasureLevel(level));
    }
}

TEST(DungeonConstraints, RefusesWhatDoesNotFit) {
    DungeonData dungeon(DungeonId::CASTLE);
    // The inner block reads the message and throws the exception on; if it were swallowed there,
    // EXPECT_THROW would report that nothing was thrown.
    EXPECT_THROW(
        {
            try {
                dungeon.SetBattleConstraints(11, 0, 10, 0, 0, 0);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(),
                             "Number of bosses in an area cannot exceed the number of battles in an area");
                throw;
            }
        },
        std::invalid_argument);
    // With 50 battles before each boss, 25 minibosses are already too many; 24 fit.
    EXPECT_THROW(dungeon.SetBattleConstraints(2, 25, 100, 0, 0, 0), std::invalid_argument);
    // By the spacing above, 24 minibosses stand 50 / 25 = 2 battles apart, while 25 would come to
    // 50 / 26, rounded down to 1.
    EXPECT_NO_THROW(dungeon.SetBattleConstraints(2, 24, 100, 0, 0, 0));
}

TEST(DungeonConstraints, AreasRepeatForEver) {
    DungeonData dungeon(DungeonId::CASTLE);
    dungeon.SetBattleConstraints(2, 2, 100, 0, 0, 0);
    dungeon.SetAreas({AdventureArea::CAVERNS, AdventureArea::JAIL, AdventureArea::KITCHEN, AdventureArea::ARMORY,
                      AdventureArea::THRONE_ROOM});
    // Five areas of 100 battles each.
    EXPECT_EQ(dungeon.numBattlesUntilFullLoop(), 500);
    struct Case {
        std::int64_t battle, areaNum;
        AdventureArea area;
    };
    // Area numbers start at one and keep growing while the list wraps. Battle 501 is in area (501
    // - 1) / 100 + 1 = 6, and (6 - 1) % 5 = 0 leads back to the caverns. Battles 100 and 101 show
    // that an area's last battle still belongs to it.
    const Case cases[] = {
        {.battle = 1, .areaNum = 1, .area = AdventureArea::CAVERNS},
        {.battle = 100, .areaNum = 1, .area = AdventureArea::CAVERNS},
        {.battle = 101, .areaNum = 2, .area = AdventureArea::JAIL},
        {.battle = 500, .areaNum = 5, .area = AdventureArea::THRONE_ROOM},
        {.battle = 501, .areaNum = 6, .area = AdventureArea::CAVERNS},
        {.battle = 1000001, .areaNum = 10001, .area = AdventureArea::CAVERNS},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dungeon.GetAreaNumForBattleNum(c.battle), c.areaNum) << c.battle;
        EXPECT_EQ(dungeon.GetAreaForBattleNum(c.battle), c.area) << c.battle;
    }
    // Before the first battle there is no area to leave the list by.
    EXPECT_EQ(dungeon.GetAreaForBattleNum(-250), AdventureArea::KITCHEN);
}

// The expected castle levels follow from the spacing rule: 20 battles and 2 bosses give stretches
// of 10, with one miniboss in the middle of each. Changing the shipped castle row means changing
// these numbers too.
TEST_F(DungeonDataTest, ShippedTableHoldsEveryDungeon) {
    DungeonData::LoadDataFiles(services->dataFiles);
    const DungeonData& castle = DungeonData::GetDungeon(DungeonId::CASTLE);
    EXPECT_EQ(castle.battlesPerArea(), 20);
    EXPECT_EQ(ToVector(castle.bossLevels()), (Levels{10, 20}));
    EXPECT_EQ(ToVector(castle.minibossLevels()), (Levels{5, 15}));
    // Each dimension ends with the throne room's last boss, at battle 100, 200 ...
    EXPECT_EQ(castle.numBattlesUntilFullLoop(), 100);
    EXPECT_EQ(castle.GetAreaForBattleNum(100), AdventureArea::THRONE_ROOM);
    EXPECT_FALSE(castle.HasBattleLimit());
    EXPECT_EQ(castle.name(), "The Castle");

    const DungeonData& primal = DungeonData::GetDungeon(DungeonId::PRIMAL);
    EXPECT_EQ(primal.GetAreaForBattleNum(100), AdventureArea::MOUNTAIN);
    EXPECT_EQ(primal.areas().size(), 5u);
    // The group values are combinations of areas, so sharing any part with the group is enough to
    // belong to it.
    for (AdventureArea area : primal.areas()) EXPECT_TRUE(SharesArea(area, AdventureArea::ALL_PRIMAL));
    for (AdventureArea area : castle.areas()) EXPECT_TRUE(SharesArea(area, AdventureArea::ALL_CASTLE));

    const DungeonData& arena = DungeonData::GetDungeon(DungeonId::ARENA);
    EXPECT_TRUE(arena.IsAnArena());
    EXPECT_GT(arena.battlesPerArea(), 0);
    EXPECT_TRUE(arena.bossLevels().empty());
    // With no bosses, even the arena's last battle of an area is not a treasure level.
    EXPECT_FALSE(arena.IsTreasureLevel(arena.battlesPerArea()));
}

TEST_F(DungeonDataTest, RowsAreCheckedAsTheyLoad) {
    // Area names are matched without regard to case, unlike the dungeon ids among the bad rows
    // below.
    EXPECT_NO_THROW(DungeonData::LoadFromJsonValue(OneRow({{"areas", {"Caverns", "tHrOnE_rOoM"}}}), "t"));
    EXPECT_EQ(DungeonData::GetDungeon(DungeonId::CASTLE).areas()[1], AdventureArea::THRONE_ROOM);
    EXPECT_FALSE(DungeonData::IsLoaded(DungeonId::PRIMAL));
    // A table with only the castle loads, but asking for a dungeon it did not bring throws instead
    // of returning an empty one.
    EXPECT_THROW(DungeonData::GetDungeon(DungeonId::PRIMAL), std::out_of_range);

    // Each entry spoils one field of an otherwise valid row, so a refusal can only come from that
    // field. A group such as all_castle is no area for a row, 21 bosses do not fit in 20 battles,
    // and 5 minibosses do not fit in the 10 battles before a boss.
    const nlohmann::json bad[] = {
        OneRow({{"id", "castle"}}),  // dungeon ids keep their case
        OneRow({{"id", "SEWER"}}),           OneRow({{"areas", {"caverns", "attic"}}}),
        OneRow({{"areas", {"all_castle"}}}), OneRow({{"areas", nlohmann::json::array()}}),
        OneRow({{"bossesPerArea", 21}}),     OneRow({{"minibossesPerBoss", 5}}),
        OneRow({{"battleLimit", "none"}}),
    };
    for (const nlohmann::json& file : bad)
        EXPECT_THROW(DungeonData::LoadFromJsonValue(file, "t"), std::invalid_argument) << file.dump();

    nlohmann::json twice = OneRow({});
    // Both rows are valid alone; it is the repeated id that has to be refused.
    twice["dungeons"].push_back(twice["dungeons"][0]);
    EXPECT_THROW(DungeonData::LoadFromJsonValue(twice, "t"), std::invalid_argument);
}

// Looking up a group instead of a single area gives an empty id and does not throw.
TEST(DungeonMusic, EveryAreaHasItsTrack) {
    EXPECT_EQ(DungeonData::GetMusicIdForArea(AdventureArea::CAVERNS), "stage_1");
    EXPECT_EQ(DungeonData::GetMusicIdForArea(AdventureArea::ARENA), "stage_2");
    EXPECT_EQ(DungeonData::GetMusicIdForArea(AdventureArea::MOUNTAIN), "throne_room");
    EXPECT_EQ(DungeonData::GetMusicIdForArea(AdventureArea::ALL_CASTLE), "");
}

}  // namespace
}  // namespace brim::test
