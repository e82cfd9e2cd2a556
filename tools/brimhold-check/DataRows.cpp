/*
 * Turns raw JSON cells into plain values for the checks. ReadEnemies builds its structs out of the
 * small readers, and each struct keeps the index of its row so that a finding can still point at
 * the source cell.
 */
#include "brimhold-check/DataRows.h"

#include <algorithm>

#include "core/util/FlagParsing.h"
#include "model/characters/DataRow.h"

namespace brim::check {

std::string Text(const nlohmann::json& inRow, std::string_view inKey) {
    const auto found = inRow.find(inKey);
    if (found == inRow.end() || found->is_null()) return {};
    // A value that is not a string comes back as its JSON text, so an id written as the number 12
    // reads "12".
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::int64_t Number(const nlohmann::json& inRow, std::string_view inKey) {
    const auto found = inRow.find(inKey);
    // 2.5, 1.0 and a quoted "5" are not integers to the JSON library, so they all give 0.
    return found != inRow.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

std::vector<std::string> Pieces(std::string_view inText, char inDelimiter) {
    std::vector<std::string> pieces;
    for (const std::string& piece : SplitText(inText, inDelimiter)) {
        std::string_view trimmed = TrimText(piece);
        // Blank pieces are dropped, so "a, ,b," gives two pieces and an empty cell gives an empty
        // list.
        if (!trimmed.empty()) pieces.emplace_back(trimmed);
    }
    return pieces;
}

bool Contains(const std::vector<std::string>& inList, std::string_view inValue) {
    return std::find(inList.begin(), inList.end(), inValue) != inList.end();
}

AdventureArea Areas(const nlohmann::json& inRow) {
    try {
        return ParseStringToFlagEnum<AdventureArea>(Text(inRow, "area"), '|');
    } catch (const std::exception&) {
        return AdventureArea::NONE;  // the loader reports a bad area cell
    }
}

double StatValue(const nlohmann::json& inRow, std::string_view inListKey, std::string_view inStat) {
    const auto found = inRow.find(inListKey);
    if (found == inRow.end() || !found->is_array()) return 0;
    for (const nlohmann::json& cell : *found) {
        if (!cell.is_string()) continue;
        const std::string text = cell.get<std::string>();
        const auto equals = text.find('=');
        // The name is trimmed, so "hp = 12" matches hp. The first match decides, even when its
        // value cannot be read.
        if (equals == std::string::npos || TrimText(text.substr(0, equals)) != inStat) continue;
        const std::string value(TrimText(text.substr(equals + 1)));
        // Tested before stod, which would throw on the word and turn it into 0.
        if (value == "default") return 95;
        try {
            return std::stod(value);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::vector<EnemyRow> ReadEnemies(const DataTable& inTable) {
    std::vector<EnemyRow> rows;
    for (std::size_t i = 0; i < inTable.rows.size(); ++i) {
        const nlohmann::json& cell = inTable.rows[i];
        EnemyRow row;
        row.index = i;
        const std::string id = Text(cell, "id");
        // "12:rat" gives "rat". Without a colon, npos + 1 wraps to 0 and the whole id is kept.
        row.id = id.substr(id.find(':') + 1);
        row.areas = Areas(cell);
        row.rank = Text(cell, "rank");
        row.size = Text(cell, "size");
        row.spawnRate = Number(cell, "spawn_rate");
        const std::vector<std::string> range = Pieces(Text(cell, "area_spawn_range"), '-');
        // "25-75" gives 25 and 75. Any other shape leaves both ends at 0, so the row covers 0
        // percent alone.
        if (range.size() == 2) {
            row.rangeLow = std::atoll(range[0].c_str());
            row.rangeHigh = std::atoll(range[1].c_str());
        }
        for (std::string& flag : Pieces(Text(cell, "flags"), ',')) row.flags.push_back(UpperText(flag));
        row.skills = Pieces(Text(cell, "skills"), ',');
        row.drops = Pieces(Text(cell, "drops"), '|');
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace brim::check
