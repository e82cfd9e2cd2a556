#pragma once
// Packs painted frames into atlas pages: each is trimmed to its visible pixels, placed with a one-pixel
// border of its own edge (so sampling between pixels never bleeds into a neighbour), and remembers its
// untrimmed size, its pivot and its nine-slice border. Packing is deterministic: the same frames give the
// same pages byte for byte.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "brimhold-bake/art/Image.h"

namespace brim::bake {

struct AtlasEntry {
    std::string name;
    Image image;                        // untrimmed
    double pivotX = 0.5, pivotY = 0.5;  // fraction of the untrimmed size, y up
    std::optional<std::array<int, 4>> border;
};

struct PlacedSprite {
    std::string name;
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // trimmed pixels in the page
    int ox = 0, oy = 0;              // trimmed rect within the untrimmed frame
    int sw = 0, sh = 0;
    double px = 0.5, py = 0.5;
    std::optional<std::array<int, 4>> border;
};

struct PackedAtlas {
    std::vector<Image> pages;
    std::vector<PlacedSprite> sprites;  // in the order of the entries
};

struct PackOptions {
    int maxPage = 4096;
    bool pagePerEntry = false;  // large single pictures: one page each
};

PackedAtlas PackAtlas(const std::vector<AtlasEntry>& inEntries, const PackOptions& inOptions = {});

}  // namespace brim::bake
