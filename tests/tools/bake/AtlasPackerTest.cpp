/*
 * Packs generated frames with PackAtlas and compares the pages and placements with the frames that
 * went in. Entry draws its sizes and pivots from a seeded Dice, so the same seed gives the same
 * frames on each run. The tests cover trimming, the one-pixel ring around each sprite, page
 * limits, repeatable output and the mode that gives each entry its own page.
 */
#include <gtest/gtest.h>

#include "brimhold-bake/art/AtlasPacker.h"
#include "brimhold-bake/art/Raster.h"

namespace brim::test {
namespace {

using namespace bake;

// A frame with a filled rectangle somewhere inside, its pixels all different so misplacement shows.
AtlasEntry Entry(Dice& ioDice, int inIndex) {
    const int w = 1 + static_cast<int>(ioDice.Unit() * 60), h = 1 + static_cast<int>(ioDice.Unit() * 60);
    // The spare 6 columns and 4 rows leave clear margins of 2 left, 4 right, 1 above and 3 below.
    // They all differ, so a trim that mixes up sides is noticed.
    AtlasEntry entry{"s" + std::to_string(inIndex), Image(w + 6, h + 4), ioDice.Unit(), ioDice.Unit(), std::nullopt};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            entry.image.at(x + 2, y + 1) = {std::uint8_t(inIndex), std::uint8_t(x), std::uint8_t(y), 255};
    // Four different widths, so swapped sides would show.
    if (inIndex % 5 == 0) entry.border = std::array<int, 4>{1, 2, 3, 4};
    return entry;
}

TEST(AtlasPacker, SpritesNeverOverlapAndKeepTheirFramesPivotsAndBorders) {
    Dice dice(7);
    std::vector<AtlasEntry> entries;
    for (int i = 0; i < 180; ++i) entries.push_back(Entry(dice, i));
    // A frame with no painted pixel has nothing to trim to, but must still be placed and keep its
    // full size of 5 by 5.
    entries.push_back({"clear", Image(5, 5), 0.5, 0, std::nullopt});
    const PackedAtlas packed = PackAtlas(entries, {.maxPage = 256});
    ASSERT_GT(packed.pages.size(), 1u);  // small pages force a second one
    // For each page, the index of the entry that holds a pixel, or -1 while it is free.
    std::vector<Plane<int>> taken;
    for (const Image& page : packed.pages) {
        EXPECT_LE(page.w, 256);
        EXPECT_LE(page.h, 256);
        taken.emplace_back(page.w, page.h, -1);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        // Placements are expected in the order of the entries, whatever order they were packed in.
        const PlacedSprite& s = packed.sprites[i];
        const AtlasEntry& e = entries[i];
        EXPECT_EQ(s.name, e.name);
        EXPECT_EQ(s.sw, e.image.w);
        EXPECT_EQ(s.sh, e.image.h);
        EXPECT_EQ(s.px, e.pivotX);
        EXPECT_EQ(s.py, e.pivotY);
        EXPECT_EQ(s.border, e.border);
        const Image& page = packed.pages[s.page];
        // The padded rect lies in the page and on nothing else.
        for (int y = s.y - 1; y <= s.y + s.h; ++y)
            for (int x = s.x - 1; x <= s.x + s.w; ++x) {
                // Must stop the test on failure, because the same position then indexes taken.
                ASSERT_TRUE(page.contains(x, y)) << e.name;
                EXPECT_EQ(taken[s.page].at(x, y), -1) << e.name << " overlaps " << taken[s.page].at(x, y);
                taken[s.page].at(x, y) = static_cast<int>(i);
            }
        // Trimmed pixels land where the frame had them; the ring repeats the edge.
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) EXPECT_EQ(page.at(s.x + x, s.y + y), e.image.at(s.ox + x, s.oy + y));
        EXPECT_EQ(page.at(s.x - 1, s.y - 1), page.at(s.x, s.y));
        EXPECT_EQ(page.at(s.x + s.w, s.y + s.h), page.at(s.x + s.w - 1, s.y + s.h - 1));
        if (e.name != "clear") {
            EXPECT_EQ(s.ox, 2);
            EXPECT_EQ(s.oy, 1);
            EXPECT_EQ(s.w, e.image.w - 6);
        }
    }
}

// Two dice with one seed build equal lists, so any difference in the pages comes from the packing.
TEST(AtlasPacker, PackingTheSameFramesGivesTheSamePages) {
    Dice first(3), second(3);
    std::vector<AtlasEntry> a, b;
    for (int i = 0; i < 60; ++i) a.push_back(Entry(first, i)), b.push_back(Entry(second, i));
    const PackedAtlas x = PackAtlas(a), y = PackAtlas(b);
    ASSERT_EQ(x.pages.size(), y.pages.size());
    for (size_t p = 0; p < x.pages.size(); ++p) EXPECT_EQ(x.pages[p].cells, y.pages[p].cells);
}

TEST(AtlasPacker, LargePicturesTakeAPageEach) {
    Dice dice(5);
    const std::vector<AtlasEntry> entries{Entry(dice, 1), Entry(dice, 2)};
    const PackedAtlas packed = PackAtlas(entries, {.pagePerEntry = true});
    ASSERT_EQ(packed.pages.size(), 2u);
    EXPECT_EQ(packed.sprites[1].page, 1);
    // The page is just the trimmed picture and its ring, one pixel on either side.
    EXPECT_EQ(packed.pages[1].w, packed.sprites[1].w + 2);
}

}  // namespace
}  // namespace brim::test
