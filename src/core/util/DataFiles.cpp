/*
 * Turns resource paths into file contents by probing the roots on disk at each call; no result is
 * kept between calls. ReadJson goes through Read, and Read through Find, while List walks the
 * folders itself. The order of the roots is the only state, and it decides which file wins.
 */
#include "core/util/DataFiles.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace brim {

DataFiles::DataFiles(std::vector<std::filesystem::path> inRoots) : roots(std::move(inRoots)) {}

std::optional<std::filesystem::path> DataFiles::Find(std::string_view inResourcePath) const {
    static constexpr std::string_view extensions[] = {"", ".json", ".txt"};
    // Roots form the outer loop, so a .txt file in the first root beats an exact match in the
    // second.
    for (const auto& root : roots) {
        for (auto extension : extensions) {
            auto candidate = root / (std::string(inResourcePath) + std::string(extension));
            std::error_code error;
            // The error_code overload turns an unreachable candidate into a plain no, and the
            // search goes on.
            if (std::filesystem::is_regular_file(candidate, error)) return candidate;
        }
    }
    return std::nullopt;
}

std::string DataFiles::Read(std::string_view inResourcePath) const {
    const auto path = Find(inResourcePath);
    if (!path) throw std::runtime_error("Missing data file: " + std::string(inResourcePath));
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open leaves the fail bit without end-of-file and throws here. An empty file sets
    // the fail bit on text alone, so it comes back as an empty string.
    if (!in && !in.eof()) throw std::runtime_error("Could not read data file: " + path->string());
    return std::move(text).str();
}

std::vector<std::string> DataFiles::List(std::string_view inResourceDir) const {
    std::vector<std::string> names;
    for (const auto& root : roots) {
        std::error_code error;
        // A root without this folder yields an empty range through the error code instead of
        // throwing.
        for (const auto& entry : std::filesystem::directory_iterator(root / std::string(inResourceDir), error)) {
            if (!entry.is_regular_file(error) || entry.path().extension() != ".json") continue;
            std::string name = entry.path().stem().string();
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    for (auto& name : names) name = std::string(inResourceDir) + "/" + name;
    return names;
}

nlohmann::json DataFiles::ReadJson(std::string_view inResourcePath) const {
    // The false turns parse exceptions off: bad input gives a discarded value, so the error below
    // can name the resource.
    auto document = nlohmann::json::parse(Read(inResourcePath), nullptr, false);
    if (document.is_discarded()) throw std::runtime_error("Not valid JSON: " + std::string(inResourcePath));
    return document;
}

}  // namespace brim
