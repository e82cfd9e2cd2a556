/*
 * Reads typed cells from one JSON row and turns a missing or ill-typed one into an exception that
 * names the place. The typed readers fetch through Value, check type and range, then convert;
 * complaints about a row end in Fail, which throws, so the code after a failed check does not run.
 * DataFileRows finds the list of rows in a file, and the helpers at the end split, trim and change
 * the case of texts.
 */
#include "model/characters/DataRow.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace brim {

DataRow::DataRow(const nlohmann::json& inRow, std::string_view inFile, std::size_t inIndex)
    : row(inRow), file(inFile), index(inIndex) {
    if (!row.is_object()) Fail("", "a row must be an object");
}

// A key holding null counts as present; the typed readers then refuse it for its type.
bool DataRow::Has(std::string_view inKey) const { return row.contains(inKey); }

const nlohmann::json& DataRow::Value(std::string_view inKey) const {
    auto found = row.find(inKey);
    if (found == row.end()) Fail(inKey, "missing");
    return *found;
}

std::string DataRow::String(std::string_view inKey) const {
    const nlohmann::json& value = Value(inKey);
    if (!value.is_string()) Fail(inKey, "must be a text");
    return value.get<std::string>();
}

std::int64_t DataRow::Integer(std::string_view inKey) const {
    const nlohmann::json& value = Value(inKey);
    // Unsigned values are handled first because is_number_integer is true for them too, and
    // reading one past the signed limit as int64 would change its value silently.
    // 9223372036854775808 is one too many and is refused.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Fail(inKey, "too large");
        return static_cast<std::int64_t>(number);
    }
    if (!value.is_number_integer()) Fail(inKey, "must be a whole number");
    return value.get<std::int64_t>();
}

std::int32_t DataRow::Int32(std::string_view inKey) const {
    std::int64_t value = Integer(inKey);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        Fail(inKey, "out of range");
    return static_cast<std::int32_t>(value);
}

std::uint64_t DataRow::Unsigned(std::string_view inKey) const {
    const nlohmann::json& value = Value(inKey);
    // The JSON parser stores non-negative whole numbers as unsigned; the second test also admits a
    // signed value set from code, such as 5, and refuses -5.
    if (!value.is_number_unsigned() && !(value.is_number_integer() && value.get<std::int64_t>() >= 0))
        Fail(inKey, "must be a whole number, 0 or more");
    return value.get<std::uint64_t>();
}

std::vector<std::string> DataRow::StringArray(std::string_view inKey) const {
    const nlohmann::json& value = Value(inKey);
    if (!value.is_array()) Fail(inKey, "must be a list of texts");
    std::vector<std::string> texts;
    texts.reserve(value.size());
    for (const nlohmann::json& cell : value) {
        if (!cell.is_string()) Fail(inKey, "must be a list of texts");
        texts.push_back(cell.get<std::string>());
    }
    return texts;
}

void DataRow::Fail(std::string_view inKey, std::string_view inMessage) const {
    // Row name and key are left out when empty. With both, a message reads: items.json, row 3 (x),
    // key "hp": missing.
    std::string where = fmt::format("{}, row {}", file, index);
    if (!rowName.empty()) where += fmt::format(" ({})", rowName);
    if (!inKey.empty()) where += fmt::format(", key \"{}\"", inKey);
    throw std::invalid_argument(fmt::format("{}: {}", where, inMessage));
}

// The result refers into inFile, which must outlive it.
const nlohmann::json& DataFileRows(const nlohmann::json& inFile, std::string_view inFileName,
                                   std::string_view inListKey) {
    auto found = inFile.is_object() ? inFile.find(inListKey) : inFile.end();
    if (!inFile.is_object() || found == inFile.end() || !found->is_array())
        throw std::invalid_argument(fmt::format("{}: must be an object with a list \"{}\"", inFileName, inListKey));
    return *found;
}

std::vector<std::string> SplitText(std::string_view inText, char inDelimiter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = inText.find(inDelimiter, start);
        // With no delimiter left, end is npos and the huge count is cut by substr to the rest of
        // the text. "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
        pieces.emplace_back(inText.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

// Returns a view into the caller's text, which must outlive it. The casts matter because
// std::isspace is undefined for negative char values other than EOF.
std::string_view TrimText(std::string_view inText) {
    while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.front()))) inText.remove_prefix(1);
    while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.back()))) inText.remove_suffix(1);
    return inText;
}

std::string UpperText(std::string_view inText) {
    std::string upper(inText);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string LowerText(std::string_view inText) {
    std::string lower(inText);
    // Converts byte by byte, so the length stays the same; as in UpperText, the inner cast keeps
    // negative char values from the library call.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace brim
