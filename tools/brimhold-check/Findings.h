#pragma once
// Findings: what the data checks found wrong, one line each naming the data file, the row and the key,
// so that whoever fixes the data goes straight to the cell.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace brim::check {

// One data file as read from disk: its name for messages and its rows under their list key.
struct DataTable {
    std::string file;
    nlohmann::json rows = nlohmann::json::array();

    // The row's index in the file and its "id" cell, or -1 when no row has that id.
    std::ptrdiff_t Find(std::string_view inId) const;
    std::string RowName(std::size_t inIndex) const;
};

class Findings {
public:
    void Add(const DataTable& inTable, std::size_t inRow, std::string_view inKey, std::string inMessage);
    // A breach that belongs to the file as a whole (a row that is missing, a rule no row keeps).
    void AddForFile(std::string_view inFile, std::string inMessage);

    const std::vector<std::string>& lines() const { return _lines; }
    bool empty() const { return _lines.empty(); }

private:
    std::vector<std::string> _lines;
};

}  // namespace brim::check
