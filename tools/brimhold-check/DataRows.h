#pragma once
// The cells of the data tables as the checks read them: a missing or odd cell reads as empty, zero or no
// area, since the loaders report those themselves; and the enemy rows, which both the enemy and the item
// checks walk.

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "brimhold-check/Findings.h"
#include "model/items/AdventureArea.h"

namespace brim::check {

inline constexpr std::array<AdventureArea, 10> kAdventureAreas = {
    AdventureArea::CAVERNS,     AdventureArea::JAIL,      AdventureArea::KITCHEN, AdventureArea::ARMORY,
    AdventureArea::THRONE_ROOM, AdventureArea::TAR_SWAMP, AdventureArea::RIVER,   AdventureArea::VELDT,
    AdventureArea::JUNGLE,      AdventureArea::MOUNTAIN};

std::string Text(const nlohmann::json& inRow, std::string_view inKey);
std::int64_t Number(const nlohmann::json& inRow, std::string_view inKey);
// The non-empty, trimmed pieces of a list cell.
std::vector<std::string> Pieces(std::string_view inText, char inDelimiter);
bool Contains(const std::vector<std::string>& inList, std::string_view inValue);
AdventureArea Areas(const nlohmann::json& inRow);
// A stat cell's value in a "key=value" list, 0 when absent.
double StatValue(const nlohmann::json& inRow, std::string_view inListKey, std::string_view inStat);

struct EnemyRow {
    std::size_t index = 0;
    std::string id;
    AdventureArea areas = AdventureArea::NONE;
    std::string rank, size;
    std::int64_t spawnRate = 0;
    std::int64_t rangeLow = 0, rangeHigh = 0;
    std::vector<std::string> flags, skills, drops;
};

std::vector<EnemyRow> ReadEnemies(const DataTable& inTable);

}  // namespace brim::check
