/*
 * Builds the catalogue of dungeons from JSON and answers, for a battle number, which area it falls
 * in and whether a boss or miniboss stands there. Loading turns a row into a DungeonData, sets its
 * battle constraints before its areas, and swaps the finished table into one shared map.
 * GetDungeon hands out references into that map, so loading has to come first. The area questions
 * take a battle number of the trip, while the boss questions take a position inside one area.
 */
#include "adventure/dungeon/DungeonData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Saturating.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/DataFiles.h"
#include "model/characters/DataRow.h"

namespace brim {
namespace {

// The map is a local static, so it is built on first use and does not depend on the start-up order
// of other statics.
std::map<DungeonId, DungeonData>& Dictionary() {
    static std::map<DungeonId, DungeonData> dictionary;
    return dictionary;
}

struct AreaMusic {
    AdventureArea area;
    std::string_view musicId;
};

// This table also decides which areas a dungeon may use: ParseSingleArea refuses an area with no
// row here. A new area therefore needs a row before a data file can name it. Areas may share a
// track.
constexpr AreaMusic kAreaMusic[] = {
    {.area = AdventureArea::CAVERNS, .musicId = "stage_1"},
    {.area = AdventureArea::JAIL, .musicId = "jail"},
    {.area = AdventureArea::KITCHEN, .musicId = "kitchen"},
    {.area = AdventureArea::ARMORY, .musicId = "stage_2"},
    {.area = AdventureArea::THRONE_ROOM, .musicId = "throne_room"},
    {.area = AdventureArea::ARENA, .musicId = "stage_2"},
    {.area = AdventureArea::TAR_SWAMP, .musicId = "jail"},
    {.area = AdventureArea::VELDT, .musicId = "kitchen"},
    {.area = AdventureArea::RIVER, .musicId = "stage_1"},
    {.area = AdventureArea::JUNGLE, .musicId = "stage_2"},
    {.area = AdventureArea::MOUNTAIN, .musicId = "throne_room"},
};

// A trip walks through one area at a time: a set of areas, or none, is no place to be.
AdventureArea ParseSingleArea(std::string_view inName) {
    AdventureArea area = EnumFromNameOrThrow<AdventureArea>(UpperText(inName), "area");
    if (DungeonData::GetMusicIdForArea(area).empty())
        throw std::invalid_argument("'" + std::string(inName) + "' is not a single area");
    return area;
}

}  // namespace

void DungeonData::LoadDataFiles(const DataFiles& inFiles, std::string_view inPath) {
    LoadFromJsonValue(inFiles.ReadJson(inPath), inPath);
}

// Rows collect in a local map and replace the shared one at the end, so a bad row throws with the
// old table still in place.
void DungeonData::LoadFromJsonValue(const nlohmann::json& inFile, std::string_view inFileName) {
    const nlohmann::json& rows = DataFileRows(inFile, inFileName, "dungeons");
    std::map<DungeonId, DungeonData> loaded;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        DataRow row(rows[i], inFileName, i);
        // The id is read first so that the row carries its name before the remaining keys are
        // read.
        std::string idName = row.String("id");
        row.SetRowName(idName);
        // Dungeon ids are written as the code names them; only area names forgive their letter case.
        DungeonId id = row.Read("id", [&] { return EnumFromNameOrThrow<DungeonId>(idName, "dungeon"); });
        DungeonData dungeon(id);
        row.Read("battlesPerArea", [&] {
            dungeon.SetBattleConstraints(row.Int32("bossesPerArea"), row.Int32("minibossesPerBoss"),
                                         row.Int32("battlesPerArea"), row.Int32("hpIncreasePerArea"),
                                         row.Int32("atkIncreasePerArea"), row.Int32("battleLimit"));
        });
        std::vector<AdventureArea> areas;
        for (const std::string& name : row.StringArray("areas"))
            areas.push_back(row.Read("areas", [&] { return ParseSingleArea(name); }));
        // The areas repeat for ever: a dungeon without any would leave the trip nowhere.
        if (areas.empty()) row.Fail("areas", "a dungeon needs at least one area");
        // SetAreas multiplies by the battles per area, so it must follow SetBattleConstraints.
        dungeon.SetAreas(std::move(areas));
        // Checked by hand because emplace would silently keep the first of two rows with the same
        // id.
        if (loaded.contains(id)) row.Fail("id", "the dungeon '" + idName + "' is given twice");
        loaded.emplace(id, std::move(dungeon));
    }
    // Replacing the map ends the life of its old entries, so references from an earlier GetDungeon
    // must not be kept across a reload.
    Dictionary() = std::move(loaded);
}

const DungeonData& DungeonData::GetDungeon(DungeonId inId) {
    auto found = Dictionary().find(inId);
    if (found == Dictionary().end())
        throw std::out_of_range("No dungeon data for '" + std::string(EnumName(inId)) + "'");
    return found->second;
}

bool DungeonData::IsLoaded(DungeonId inId) { return Dictionary().contains(inId); }

std::string_view DungeonData::GetMusicIdForArea(AdventureArea inArea) {
    for (const AreaMusic& row : kAreaMusic)
        if (row.area == inArea) return row.musicId;
    return {};
}

// With 100 battles, 2 bosses and 4 minibosses per boss, the spacing is 50 and the bosses stand at
// 50 and 100. The miniboss step is 50 / 5 = 10, which gives 10 to 40 and 60 to 90.
void DungeonData::SetBattleConstraints(std::int32_t inBossesPerArea, std::int32_t inMinibossesPerBoss,
                                       std::int32_t inBattlesPerArea, std::int32_t inHpIncreasePerArea,
                                       std::int32_t inAtkIncreasePerArea, std::int32_t inBattleLimit) {
    _bossesPerArea = inBossesPerArea;
    _minibossesPerBoss = inMinibossesPerBoss;
    _battlesPerArea = inBattlesPerArea;
    _hpIncreasePerArea = inHpIncreasePerArea;
    _atkIncreasePerArea = inAtkIncreasePerArea;
    _battleLimit = inBattleLimit;
    _bossLevels.clear();
    _minibossLevels.clear();
    // Without bosses there is nothing to place minibosses between, so both lists stay empty.
    if (inBossesPerArea <= 0) return;
    if (inBossesPerArea > inBattlesPerArea)
        throw std::invalid_argument("Number of bosses in an area cannot exceed the number of battles in an area");

    const std::int64_t spacing = inBattlesPerArea / inBossesPerArea;
    // The last boss is left out of the loop and put on the final battle, since the division may
    // leave a remainder: 3 bosses in 10 battles stand at 3, 6 and 10.
    for (std::int64_t boss = 1; boss < inBossesPerArea; ++boss) _bossLevels.push_back(boss * spacing);
    _bossLevels.push_back(inBattlesPerArea);

    if (inMinibossesPerBoss <= 0) return;
    // The limit keeps the step at 2 or more, so minibosses land on distinct battles. A spacing of
    // 10 allows at most 4, at 2, 4, 6 and 8.
    if (inMinibossesPerBoss >= spacing / 2) throw std::invalid_argument("Too many minibosses requested");
    const std::int64_t step = spacing / (inMinibossesPerBoss + 1);
    std::int64_t start = 0;
    for (std::int64_t bossLevel : _bossLevels) {
        for (std::int64_t k = 1; k <= inMinibossesPerBoss; ++k)
            if (!IsBossLevel(start + k * step)) _minibossLevels.push_back(start + k * step);
        start = bossLevel;
    }
}

void DungeonData::SetAreas(std::vector<AdventureArea> inAreas) {
    _areas = std::move(inAreas);
    // The product is taken in 64 bits and then held to the 32-bit range: 3 areas of 100 battles
    // give 300.
    _numBattlesUntilFullLoop = SaturatingCast<std::int32_t>(static_cast<std::int64_t>(_areas.size()) * _battlesPerArea);
}

std::string DungeonData::name() const {
    return RuleServices::Current().Texts().Get("DUNGEON_" + std::string(EnumName(_type)) + "_NAME");
}

// Areas count from 1 and rounding up keeps the last battle in its own area: with 100 battles per
// area, battle 100 is in area 1 and battle 101 in area 2.
std::int64_t DungeonData::GetAreaNumForBattleNum(std::int64_t inBattleNum) const {
    return SaturatingCast<std::int64_t>(
        std::ceil(static_cast<double>(inBattleNum) / static_cast<double>(_battlesPerArea)));
}

AdventureArea DungeonData::GetAreaForBattleNum(std::int64_t inBattleNum) const {
    if (_areas.empty()) return AdventureArea::NONE;
    const auto count = static_cast<std::int64_t>(_areas.size());
    // Kept non-negative so that a battle number before the first can never index outside the list.
    std::int64_t place = ((GetAreaNumForBattleNum(inBattleNum) % count) + count) % count;
    // A remainder of 0 means the last area of a loop. With 3 areas, area number 3 gives place 3
    // and index 2, and area number 4 starts again at index 0.
    if (place == 0) place = count;
    return _areas[static_cast<std::size_t>(place - 1)];
}

// A trip's battle number must be reduced to its place in the area first: with bosses at 50 and
// 100, asking for 150 finds nothing.
bool DungeonData::IsBossLevel(std::int64_t inLevelNum) const {
    return std::find(_bossLevels.begin(), _bossLevels.end(), inLevelNum) != _bossLevels.end();
}

bool DungeonData::IsMinibossLevel(std::int64_t inLevelNum) const {
    return std::find(_minibossLevels.begin(), _minibossLevels.end(), inLevelNum) != _minibossLevels.end();
}

}  // namespace brim
