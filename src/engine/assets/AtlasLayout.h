#pragma once
// The layout of an atlas file as baked: its page files and where each sprite lies on them. Reading it
// touches no pixels, so it also describes a bundle of loose pictures that are decoded one by one.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"

namespace brim {

struct AtlasLayout {
    struct Entry {
        Sprite sprite;  // everything but its page
        std::size_t page = 0;
    };

    std::string name;
    std::vector<std::string> pages;  // file names beside the atlas file
    std::vector<Entry> entries;

    // Throws AssetError naming inSource and the first thing that is not as the format says.
    static AtlasLayout Parse(std::string_view inJson, std::string_view inSource);
    static AtlasLayout Read(const std::string& inPath);

    const Entry* Find(std::string_view inName) const;

private:
    std::unordered_map<std::string, std::size_t> byName;
};

}  // namespace brim
