#pragma once
// The build's text assets ("data/VERSION", "data/item_data", "data/locale/en_strings" ...), found by
// their resource path under one or more roots, the first root that holds a file winning. A resource path
// names no extension: "data/item_data" is read from data/item_data, data/item_data.json or
// data/item_data.txt, in that order.

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brim {

class DataFiles {
public:
    explicit DataFiles(std::vector<std::filesystem::path> inRoots);

    std::optional<std::filesystem::path> Find(std::string_view inResourcePath) const;
    // Throws std::runtime_error naming the resource when it is missing or unreadable.
    std::string Read(std::string_view inResourcePath) const;
    // Read, then parsed as JSON; throws std::runtime_error naming the file on bad JSON.
    nlohmann::json ReadJson(std::string_view inResourcePath) const;
    // The resource paths of the JSON files directly in the folder inResourceDir ("data/locale/en"),
    // sorted by name; where two roots hold the same name, the first root wins.
    std::vector<std::string> List(std::string_view inResourceDir) const;

private:
    std::vector<std::filesystem::path> roots;
};

}  // namespace brim
