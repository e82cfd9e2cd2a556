/*
 * Keeps a list of ore tables by depth for each dungeon and rolls ores from them. CreateOreTables
 * turns the constant rows into tables through AddSpawnTableTo and AddSpawnRange, which refuse gaps
 * and overlaps, and stores them in the map that the getters read. It has to run before the
 * getters, which find no tables until then. A caller picks a table by dungeon and level and then
 * calls RollSpawn on it.
 */
#include "adventure/trip/SpawnTable.h"

#include <stdexcept>

#include "base/Random.h"
#include "core/util/Chance.h"

namespace brim {
namespace {

std::map<DungeonId, std::vector<SpawnTable>>& OreTables() {
    static std::map<DungeonId, std::vector<SpawnTable>> tables;
    return tables;
}

// Both ends are included, and the width of a range is the weight of its ore: 81 to 95 covers 15
// rolls.
struct OreRange {
    std::int32_t min;
    std::int32_t max;
    std::string_view ore;
};

// The rolls of a row run from 1 to the max of its last range, which need not be 100. A row that
// ends at 300 gives an ore with the range 299 to 300 two rolls in 300.
struct OreTableRow {
    std::int32_t minLevel;
    std::int32_t maxLevel;
    std::vector<OreRange> ranges;
};

// Deeper trips dig up rarer ores; the commonest of one depth thins out and then vanishes at the next.
// clang-format off
const std::vector<OreTableRow> kCastleOres = {
    {.minLevel = 1, .maxLevel = 100, .ranges = {{1, 80, "iron_ore"}, {81, 95, "copper_ore"}, {96, 99, "silver_ore"}, {100, 100, "gold_ore"}}},
    {.minLevel = 101, .maxLevel = 499, .ranges = {{1, 70, "iron_ore"}, {71, 91, "copper_ore"}, {92, 98, "silver_ore"}, {99, 100, "gold_ore"}}},
    {.minLevel = 500, .maxLevel = 1000, .ranges = {{1, 100, "iron_ore"}, {101, 200, "copper_ore"}, {201, 290, "silver_ore"}, {291, 298, "gold_ore"}, {299, 300, "platinum_ore"}}},
    {.minLevel = 1001, .maxLevel = 5000, .ranges = {{1, 200, "copper_ore"}, {201, 400, "silver_ore"}, {401, 489, "gold_ore"}, {490, 498, "platinum_ore"}, {499, 500, "uranium_ore"}}},
    {.minLevel = 5001, .maxLevel = 6000, .ranges = {{1, 100, "copper_ore"}, {101, 349, "silver_ore"}, {350, 481, "gold_ore"}, {482, 497, "platinum_ore"}, {498, 500, "uranium_ore"}}},
};
// clang-format on

// clang-format off
const std::vector<OreTableRow> kPrimalOres = {
    {.minLevel = 1, .maxLevel = 100, .ranges = {{1, 60, "aquamarine_ore"}, {61, 80, "ruby_ore"}, {81, 90, "jade_ore"}, {91, 99, "malachite_ore"}, {100, 100, "opal_ore"}}},
    {.minLevel = 101, .maxLevel = 499, .ranges = {{1, 45, "aquamarine_ore"}, {46, 70, "ruby_ore"}, {71, 85, "jade_ore"}, {86, 98, "malachite_ore"}, {99, 100, "opal_ore"}}},
    {.minLevel = 500, .maxLevel = 1000, .ranges = {{1, 100, "aquamarine_ore"}, {101, 200, "ruby_ore"}, {201, 250, "jade_ore"}, {251, 290, "malachite_ore"}, {291, 298, "opal_ore"}, {299, 300, "emerald_ore"}}},
    {.minLevel = 1001, .maxLevel = 5000, .ranges = {{1, 200, "ruby_ore"}, {201, 400, "jade_ore"}, {401, 469, "malachite_ore"}, {470, 489, "opal_ore"}, {490, 498, "emerald_ore"}, {499, 500, "labradorite_ore"}}},
    {.minLevel = 5001, .maxLevel = 6000, .ranges = {{1, 200, "ruby_ore"}, {201, 350, "jade_ore"}, {351, 439, "malachite_ore"}, {440, 475, "opal_ore"}, {476, 497, "emerald_ore"}, {498, 500, "labradorite_ore"}}},
};
// clang-format on

std::vector<SpawnTable> BuildList(const std::vector<OreTableRow>& inRows) {
    std::vector<SpawnTable> list;
    for (const OreTableRow& row : inRows) {
        // The reference points into the list and may dangle once the next table is added, so each
        // table gets all its ranges before the loop moves on.
        SpawnTable& table = SpawnTable::AddSpawnTableTo(list, row.minLevel, row.maxLevel);
        for (const OreRange& range : row.ranges) table.AddSpawnRange(range.ore, range.min, range.max);
    }
    return list;
}

}  // namespace

// Builds everything before it replaces the map, so a row that is refused throws and leaves the
// former tables in place. A later call invalidates the pointers and references the getters gave
// out.
void SpawnTable::CreateOreTables() {
    std::map<DungeonId, std::vector<SpawnTable>> tables;
    tables[DungeonId::CASTLE] = BuildList(kCastleOres);
    tables[DungeonId::PRIMAL] = BuildList(kPrimalOres);
    OreTables() = std::move(tables);
}

const SpawnTable* SpawnTable::GetOreTable(DungeonId inDungeon, std::int32_t inLevel) {
    auto found = OreTables().find(inDungeon);
    if (found == OreTables().end() || found->second.empty()) return nullptr;
    for (const SpawnTable& table : found->second)
        if (table.ContainsDungeonLevel(inLevel)) return &table;
    // A level that no table covers gets the last one, so in the castle level 6001 still digs by
    // the row for 5001 to 6000.
    return &found->second.back();
}

const std::vector<SpawnTable>& SpawnTable::GetOreTables(DungeonId inDungeon) {
    static const std::vector<SpawnTable> none;
    auto found = OreTables().find(inDungeon);
    // The static empty list gives the returned reference something lasting to point to when the
    // dungeon has no tables.
    return found == OreTables().end() ? none : found->second;
}

SpawnTable& SpawnTable::AddSpawnTableTo(std::vector<SpawnTable>& ioList, std::int32_t inMinLevel,
                                        std::int32_t inMaxLevel) {
    if (inMaxLevel <= inMinLevel)
        throw std::invalid_argument("tried to add an item table where the max level wasn't greater than the min");
    // Tables must join without a gap, starting at level 1: after one for 1 to 100 the next has to
    // start at 101.
    const std::int32_t required = ioList.empty() ? 1 : ioList.back()._dungeonLevelRange.max + 1;
    if (inMinLevel != required)
        throw std::invalid_argument("tried to add an item table that didn't have the required min level of " +
                                    std::to_string(required));
    return ioList.emplace_back(inMinLevel, inMaxLevel);
}

void SpawnTable::AddSpawnRange(std::string_view inOreId, std::int32_t inMinRoll, std::int32_t inMaxRoll) {
    if (inMaxRoll < inMinRoll)
        throw std::invalid_argument(
            "tried to add a spawn range where the max roll wasn't greater than or equal to the min");
    // The same rule for rolls, so that each roll from 1 to the last max falls into exactly one
    // range. A range of a single roll, such as 100 to 100, is allowed.
    const std::int32_t required = _spawnRanges.empty() ? 1 : _spawnRanges.back().max + 1;
    if (inMinRoll != required)
        throw std::invalid_argument("tried to add a spawn range that didn't have the required min level of " +
                                    std::to_string(required));
    // The two vectors run in parallel: RollSpawn uses the index of a range to find its ore, so
    // they must grow together.
    _spawnRanges.emplace_back(inMinRoll, inMaxRoll);
    _spawns.emplace_back(inOreId);
}

std::string SpawnTable::RollSpawn(std::int32_t inChanceToBumpQuality, Random& inDice) const {
    const std::int32_t last = _spawnRanges.empty() ? 0 : _spawnRanges.back().max;
    const std::int32_t roll = inDice.Range(1, last + 1);
    for (std::size_t i = 0; i < _spawnRanges.size(); ++i) {
        if (!_spawnRanges[i].Contains(roll)) continue;
        // A bump moves to the next ore in the row, so the order of the ranges is also the order of
        // quality. In the first castle table a roll of 97 gives silver_ore, or gold_ore when
        // bumped. The last ore has nothing above it and stays as it is.
        if (inChanceToBumpQuality != 0 && PercentageChance(inChanceToBumpQuality, inDice) && i + 1 < _spawns.size())
            return _spawns[i + 1];
        return _spawns[i];
    }
    // Reached when the table has no ranges, as no roll can then match.
    throw std::logic_error("Unable to roll a spawn for roll " + std::to_string(roll) + " with range 1-" +
                           std::to_string(last));
}

}  // namespace brim
