/*
 * Finds rows by id and turns each breach into one line of text. Lines are kept in the order they
 * are added.
 */
#include "brimhold-check/Findings.h"

#include <fmt/format.h>

namespace brim::check {

std::ptrdiff_t DataTable::Find(std::string_view inId) const {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& id = rows[i].contains("id") ? rows[i]["id"] : nlohmann::json();
        // A numeric id such as 12 is compared as the text "12".
        std::string text = id.is_string() ? id.get<std::string>() : id.dump();
        // Item and enemy ids may carry a note or a storage number beside the id proper.
        if (text == inId) return static_cast<std::ptrdiff_t>(i);
        const auto colon = text.find(':');
        // Either side of the first colon will do: "12:rat" is found by "12", by "rat" and by the
        // full text. The first matching row wins.
        if (colon != std::string::npos && (text.substr(0, colon) == inId || text.substr(colon + 1) == inId))
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

std::string DataTable::RowName(std::size_t inIndex) const {
    const nlohmann::json& row = rows[inIndex];
    // Reading a missing key of a const JSON object is undefined, so the key is tested first. The
    // index counts from 0.
    if (!row.contains("id")) return std::to_string(inIndex);
    const nlohmann::json& id = row["id"];
    return fmt::format("{} ({})", inIndex, id.is_string() ? id.get<std::string>() : id.dump());
}

void Findings::Add(const DataTable& inTable, std::size_t inRow, std::string_view inKey, std::string inMessage) {
    _lines.push_back(fmt::format("{}: row {}: key '{}': {}", inTable.file, inTable.RowName(inRow), inKey, inMessage));
}

void Findings::AddForFile(std::string_view inFile, std::string inMessage) {
    _lines.push_back(fmt::format("{}: {}", inFile, inMessage));
}

}  // namespace brim::check
