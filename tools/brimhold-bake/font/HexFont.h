#pragma once
// Reads glyphs from a font in the hex form (one line a glyph: "XXXX:" and 32 or 64 hex digits giving a
// 16-row bitmap 8 or 16 pixels wide). We take our Chinese and Korean from such a font; each glyph keeps
// its full cell width as its advance and is trimmed to its ink.

#include <filesystem>
#include <set>
#include <vector>

#include "brimhold-bake/font/GlyphSource.h"

namespace brim::bake {

struct HexCell {
    static constexpr int kRows = 16;
    static constexpr int kBaselineRow = 14;  // rows 0..13 stand above the baseline, 14 and 15 below
};

// The glyphs of inWanted found in the file (missing code points are left out; the caller checks).
// Throws SourceError on a malformed line.
std::vector<InkGlyph> ReadHexGlyphs(const std::filesystem::path& inFile, const std::set<char32_t>& inWanted);

}  // namespace brim::bake
