/*
 * Turns a list of images into atlas pages in two passes. The first trims every image and fills in
 * its result record; the second finds each a place and copies its pixels. Records and trims are
 * indexed like the entries, while a separate index list carries the packing order, so sorting
 * never disturbs the output order. Pages are filled one after another, each with a fresh skyline,
 * until no index is left.
 */
#include "brimhold-bake/art/AtlasPacker.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace brim::bake {
namespace {

struct Trim {
    int x = 0, y = 0, w = 1, h = 1;
};

// Grows a bounding box over every pixel with non-zero alpha. The box starts inside out, so x1
// still being -1 means nothing was visible. Both ends are inclusive: columns 3 to 7 give a width
// of 5.
Trim Trimmed(const Image& inImage) {
    int x0 = inImage.w, y0 = inImage.h, x1 = -1, y1 = -1;
    for (int y = 0; y < inImage.h; ++y)
        for (int x = 0; x < inImage.w; ++x)
            if (inImage.at(x, y).a)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return {0, 0, 1, 1};  // wholly transparent: one clear pixel keeps it a sprite
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Bottom-left skyline packing into a page of fixed width.
class Skyline {
public:
    Skyline(int inWidth, int inHeight) : width(inWidth), limit(inHeight), heights(inWidth, 0) {}

    // Returns the lowest spot for the rect, the leftmost on a tie, or nothing if it would pass the
    // limit. With heights 3 1 1 4, a 2 by 2 rect sees window maxima 3, 1, 4, lands at (1, 1) and
    // raises columns 1 and 2 to 3.
    std::optional<std::pair<int, int>> Place(int inW, int inH) {
        int bestX = -1, bestY = limit;
        // The highest skyline under each window of inW columns, by a sliding maximum.
        std::vector<int> window;
        size_t head = 0;
        for (int x = 0; x < width; ++x) {
            while (window.size() > head && heights[window.back()] <= heights[x]) window.pop_back();
            // From head on, the columns kept have strictly falling heights, so the one at head is
            // the highest of the window.
            window.push_back(x);
            if (window[head] <= x - inW) ++head;
            const int start = x - inW + 1;
            if (start < 0) continue;
            const int y = heights[window[head]];
            if (y + inH <= limit && y < bestY) bestX = start, bestY = y;
        }
        if (bestX < 0) return std::nullopt;
        // Any gap under the rect is given up, since a column only remembers its top.
        std::fill(heights.begin() + bestX, heights.begin() + bestX + inW, bestY + inH);
        used = std::max(used, bestY + inH);
        return std::pair{bestX, bestY};
    }
    int Used() const { return used; }

private:
    int width, limit, used = 0;
    std::vector<int> heights;
};

void Blit(Image& ioPage, const Image& inFrom, const Trim& inTrim, int inX, int inY) {
    // The rect and a one-pixel ring of its own edge pixels around it.
    for (int y = -1; y <= inTrim.h; ++y)
        for (int x = -1; x <= inTrim.w; ++x) {
            // Clamping makes -1 and the trimmed size repeat the nearest edge pixel. The caller
            // must leave one pixel free around (inX, inY).
            const int sx = inTrim.x + std::clamp(x, 0, inTrim.w - 1), sy = inTrim.y + std::clamp(y, 0, inTrim.h - 1);
            ioPage.at(inX + x, inY + y) = inFrom.contains(sx, sy) ? inFrom.at(sx, sy) : Rgba{};
        }
}

}  // namespace

PackedAtlas PackAtlas(const std::vector<AtlasEntry>& inEntries, const PackOptions& inOptions) {
    PackedAtlas out;
    std::vector<Trim> trims;
    for (const AtlasEntry& entry : inEntries) trims.push_back(Trimmed(entry.image));
    out.sprites.resize(inEntries.size());
    for (size_t i = 0; i < inEntries.size(); ++i) {
        const AtlasEntry& e = inEntries[i];
        const Trim& t = trims[i];
        // The 2 is the ring on both sides. Refusing here also ensures that an empty page takes at
        // least one sprite, without which the page loop below would never advance.
        if (t.w + 2 > inOptions.maxPage || t.h + 2 > inOptions.maxPage)
            throw std::runtime_error("sprite '" + e.name + "' is larger than an atlas page");
        out.sprites[i] = {e.name, 0, 0, 0, t.w, t.h, t.x, t.y, e.image.w, e.image.h, e.pivotX, e.pivotY, e.border};
    }
    if (inOptions.pagePerEntry) {
        for (size_t i = 0; i < inEntries.size(); ++i) {
            Image page(trims[i].w + 2, trims[i].h + 2);
            Blit(page, inEntries[i].image, trims[i], 1, 1);
            out.sprites[i].page = static_cast<int>(i);
            out.sprites[i].x = out.sprites[i].y = 1;
            out.pages.push_back(std::move(page));
        }
        return out;
    }
    // Tallest first, then widest, then by name, so that the order never depends on the sort.
    std::vector<size_t> order(inEntries.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (trims[a].h != trims[b].h) return trims[a].h > trims[b].h;
        if (trims[a].w != trims[b].w) return trims[a].w > trims[b].w;
        return inEntries[a].name < inEntries[b].name;
    });
    size_t next = 0;
    while (next < order.size()) {
        long area = 0;
        int widest = 0;
        for (size_t k = next; k < order.size(); ++k) {
            area += long(trims[order[k]].w + 2) * (trims[order[k]].h + 2);
            widest = std::max(widest, trims[order[k]].w + 2);
        }
        // Doubles until the square holds the remaining area plus a quarter: an area of 10000 asks
        // for 12500, so 64 (4096) is too small and 128 (16384) will do.
        int width = 64;
        while (width < inOptions.maxPage && (long(width) * width < area * 5 / 4 || width < widest)) width *= 2;
        width = std::min(width, inOptions.maxPage);
        Skyline sky(width, inOptions.maxPage);
        std::vector<std::pair<size_t, std::pair<int, int>>> placed;
        size_t k = next;
        for (; k < order.size(); ++k) {
            const auto at = sky.Place(trims[order[k]].w + 2, trims[order[k]].h + 2);
            // The first sprite that does not fit closes the page; it and all after it go to the
            // next.
            if (!at) break;
            placed.push_back({order[k], *at});
        }
        Image page(width, std::max(1, sky.Used()));
        const int pageIndex = static_cast<int>(out.pages.size());
        for (const auto& [i, at] : placed) {
            Blit(page, inEntries[i].image, trims[i], at.first + 1, at.second + 1);
            out.sprites[i].page = pageIndex;
            out.sprites[i].x = at.first + 1;
            out.sprites[i].y = at.second + 1;
        }
        out.pages.push_back(std::move(page));
        next = k;
    }
    return out;
}

}  // namespace brim::bake
