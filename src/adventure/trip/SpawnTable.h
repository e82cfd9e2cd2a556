#pragma once
// SpawnTable: which ore stands in a battle. Each dungeon has a list of tables by range of battle
// number, and each table maps ranges of a roll to ore ids, the rarer ores on the smaller ranges. The
// trip takes the table of its battle number whenever it enters an area and rolls from it for a single
// ore, a mineshaft full of them, or an enemy turned to stone; the party's ore finding may lift a roll
// one step rarer. The tables are built in code at start-up and never change.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/DungeonId.h"
#include "model/characters/CharacterData.h"

namespace brim {

class Random;

class SpawnTable {
public:
    SpawnTable(std::int32_t inMinLevel, std::int32_t inMaxLevel) : _dungeonLevelRange(inMinLevel, inMaxLevel) {}

    static void CreateOreTables();
    // The table for that battle number: beyond the last table's levels (or before the first) the last
    // one serves. Null for a dungeon without ore.
    static const SpawnTable* GetOreTable(DungeonId inDungeon, std::int32_t inLevel);
    static const std::vector<SpawnTable>& GetOreTables(DungeonId inDungeon);
    // Appends an empty table whose levels follow on from the list's last; throws std::invalid_argument
    // when they do not.
    static SpawnTable& AddSpawnTableTo(std::vector<SpawnTable>& ioList, std::int32_t inMinLevel,
                                       std::int32_t inMaxLevel);

    // Appends a roll range following on from the last; throws std::invalid_argument when it does not.
    void AddSpawnRange(std::string_view inOreId, std::int32_t inMinRoll, std::int32_t inMaxRoll);
    bool ContainsDungeonLevel(std::int32_t inLevel) const { return _dungeonLevelRange.Contains(inLevel); }
    // A percentage chance of inChanceToBumpQuality turns the ore rolled into the next rarer one.
    std::string RollSpawn(std::int32_t inChanceToBumpQuality, Random& inDice) const;

    Range dungeonLevelRange() const { return _dungeonLevelRange; }
    const std::vector<Range>& spawnRanges() const { return _spawnRanges; }
    const std::vector<std::string>& spawns() const { return _spawns; }

private:
    Range _dungeonLevelRange;
    std::vector<Range> _spawnRanges;
    std::vector<std::string> _spawns;
};

}  // namespace brim
