#pragma once
// DungeonData: the shape of one dungeon, read from "data/dungeon_data" once at start-up. It knows how
// many battles an area has, where in an area the bosses and minibosses stand, how much stronger the
// enemies grow from one area to the next, the order in which the areas follow each other (for ever,
// once the last is passed) and whether the trip has a battle limit. The trip asks it about a battle
// number; the catalogue itself never changes once loaded.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/DungeonId.h"
#include "model/items/AdventureArea.h"

namespace brim {

class DataFiles;

class DungeonData {
public:
    explicit DungeonData(DungeonId inType) : _type(inType) {}

    // The whole table from the data file; a bad row throws std::invalid_argument naming file, row and key.
    static void LoadDataFiles(const DataFiles& inFiles, std::string_view inPath = "data/dungeon_data");
    static void LoadFromJsonValue(const nlohmann::json& inFile, std::string_view inFileName);
    // Throws std::out_of_range for a dungeon the table does not hold.
    static const DungeonData& GetDungeon(DungeonId inId);
    static bool IsLoaded(DungeonId inId);
    // The music each area plays; "" for an area that is not a single one.
    static std::string_view GetMusicIdForArea(AdventureArea inArea);

    // Boss levels fall evenly through the area, the last on its final battle; the minibosses of a boss
    // stand evenly between it and the boss before. Throws std::invalid_argument when they do not fit.
    void SetBattleConstraints(std::int32_t inBossesPerArea, std::int32_t inMinibossesPerBoss,
                              std::int32_t inBattlesPerArea, std::int32_t inHpIncreasePerArea,
                              std::int32_t inAtkIncreasePerArea, std::int32_t inBattleLimit);
    void SetAreas(std::vector<AdventureArea> inAreas);

    std::string name() const;
    std::int64_t GetAreaNumForBattleNum(std::int64_t inBattleNum) const;
    AdventureArea GetAreaForBattleNum(std::int64_t inBattleNum) const;
    // inLevelNum is the position of a battle inside its area, 1 to battlesPerArea.
    bool IsBossLevel(std::int64_t inLevelNum) const;
    bool IsMinibossLevel(std::int64_t inLevelNum) const;
    // Every boss battle opens a treasure room.
    bool IsTreasureLevel(std::int64_t inLevelNum) const { return IsBossLevel(inLevelNum); }
    bool HasBattleLimit() const { return _battleLimit > 0; }
    bool IsAnArena() const { return _type == DungeonId::ARENA; }
    void ResetArea() { _areaIndex = 0; }

    DungeonId type() const { return _type; }
    std::int32_t bossesPerArea() const { return _bossesPerArea; }
    std::int32_t minibossesPerBoss() const { return _minibossesPerBoss; }
    std::int32_t battlesPerArea() const { return _battlesPerArea; }
    std::int32_t hpIncreasePerArea() const { return _hpIncreasePerArea; }
    std::int32_t atkIncreasePerArea() const { return _atkIncreasePerArea; }
    std::int32_t battleLimit() const { return _battleLimit; }
    std::int32_t numBattlesUntilFullLoop() const { return _numBattlesUntilFullLoop; }
    std::span<const AdventureArea> areas() const { return _areas; }
    std::int32_t areaIndex() const { return _areaIndex; }
    std::span<const std::int64_t> bossLevels() const { return _bossLevels; }
    std::span<const std::int64_t> minibossLevels() const { return _minibossLevels; }

private:
    DungeonId _type;
    std::int32_t _bossesPerArea = 0;
    std::int32_t _minibossesPerBoss = 0;
    std::int32_t _battlesPerArea = 0;
    std::int32_t _hpIncreasePerArea = 0;
    std::int32_t _atkIncreasePerArea = 0;
    std::int32_t _battleLimit = 0;
    std::int32_t _numBattlesUntilFullLoop = 0;
    std::vector<AdventureArea> _areas;
    std::int32_t _areaIndex = 0;
    std::vector<std::int64_t> _bossLevels;
    std::vector<std::int64_t> _minibossLevels;
};

}  // namespace brim
