#pragma once
// DataRow: one row of a data file, read key by key. Every failure — a missing key, a value of the wrong
// kind, a cell the loader refuses — comes out as one std::invalid_argument naming the file, the row
// (its position from 0 and, once known, its id) and the key, so that whoever writes the data finds the
// cell at once.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace brim {

class DataRow {
public:
    DataRow(const nlohmann::json& inRow, std::string_view inFile, std::size_t inIndex);

    // Names the row in messages from now on ("12:slime").
    void SetRowName(std::string inName) { rowName = std::move(inName); }

    bool Has(std::string_view inKey) const;
    const nlohmann::json& Value(std::string_view inKey) const;
    std::string String(std::string_view inKey) const;
    std::int64_t Integer(std::string_view inKey) const;
    std::int32_t Int32(std::string_view inKey) const;
    std::uint64_t Unsigned(std::string_view inKey) const;
    std::vector<std::string> StringArray(std::string_view inKey) const;

    // Runs inRead for one key; whatever it throws comes back out naming the file, row and key.
    template <typename F>
    auto Read(std::string_view inKey, F&& inRead) const -> decltype(inRead()) {
        try {
            return inRead();
        } catch (const std::exception& error) {
            Fail(inKey, error.what());
        }
    }

    [[noreturn]] void Fail(std::string_view inKey, std::string_view inMessage) const;

private:
    const nlohmann::json& row;
    std::string file;
    std::size_t index;
    std::string rowName;
};

// The rows of a data file: the array under inListKey of the file's one object. Anything else raises
// std::invalid_argument naming the file.
const nlohmann::json& DataFileRows(const nlohmann::json& inFile, std::string_view inFileName,
                                   std::string_view inListKey);

// Splits at every inDelimiter; "" gives one empty piece.
std::vector<std::string> SplitText(std::string_view inText, char inDelimiter);
std::string_view TrimText(std::string_view inText);
std::string UpperText(std::string_view inText);
std::string LowerText(std::string_view inText);

}  // namespace brim
