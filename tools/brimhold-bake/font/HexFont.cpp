/*
 * Decodes the wanted glyphs of a hex font into ink bitmaps. Each line is taken on its own: its
 * code point is parsed first, and the bitmap is unpacked only if that code point was asked for.
 * The unpacked cell is then trimmed to its ink, with offset and rise adjusted so that the glyph
 * stays where it stood in the cell.
 */
#include "brimhold-bake/font/HexFont.h"

#include <fstream>

namespace brim::bake {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::vector<InkGlyph> ReadHexGlyphs(const std::filesystem::path& inFile, const std::set<char32_t>& inWanted) {
    std::ifstream in(inFile);
    if (!in) throw SourceError(inFile, 0, "cannot read the file");
    std::vector<InkGlyph> out;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines count too, so that a fault names the line an editor shows.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto colon = line.find(':');
        // Six digits are enough for the highest code point, 10FFFF.
        if (colon == std::string::npos || colon == 0 || colon > 6)
            throw SourceError(inFile, lineNo, "expected CODEPOINT:BITMAP");
        char32_t cp = 0;
        for (std::size_t i = 0; i < colon; ++i) {
            const int d = HexDigit(line[i]);
            if (d < 0) throw SourceError(inFile, lineNo, "expected a hexadecimal code point");
            cp = cp * 16 + static_cast<char32_t>(d);
        }
        // Lines not asked for stop here, so their bitmaps are never checked.
        if (!inWanted.count(cp)) continue;
        const std::string bits = line.substr(colon + 1);
        if (bits.size() != 32 && bits.size() != 64)
            throw SourceError(inFile, lineNo, "expected 32 or 64 hexadecimal digits after the colon");
        // 16 rows share the digits: 32 give 2 a row, 8 pixels, and 64 give 4 a row, 16 pixels.
        const int width = bits.size() == 32 ? 8 : 16;
        const int digitsPerRow = width / 4;
        InkGlyph cell;
        cell.cp = cp;
        cell.width = width;
        cell.height = HexCell::kRows;
        cell.rise = HexCell::kBaselineRow;
        cell.advance = width;
        cell.ink.assign(width * HexCell::kRows, 0);
        for (int y = 0; y < HexCell::kRows; ++y)
            for (int d = 0; d < digitsPerRow; ++d) {
                const int v = HexDigit(bits[y * digitsPerRow + d]);
                if (v < 0) throw SourceError(inFile, lineNo, "expected hexadecimal digits in the bitmap");
                // The highest bit is the leftmost pixel: digit A (1010) gives ink, blank, ink,
                // blank.
                for (int b = 0; b < 4; ++b) cell.ink[y * width + d * 4 + b] = (v >> (3 - b)) & 1;
            }
        // Trim to the ink so that the page holds no empty margins.
        int left = width, right = -1, top = HexCell::kRows, bottom = -1;
        for (int y = 0; y < HexCell::kRows; ++y)
            for (int x = 0; x < width; ++x)
                if (cell.At(x, y)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        InkGlyph glyph;
        glyph.cp = cp;
        glyph.advance = width;
        // A cell without ink leaves right at -1, so the glyph keeps zero size and only its
        // advance, as a space needs.
        if (right >= left) {
            glyph.width = right - left + 1;
            glyph.height = bottom - top + 1;
            glyph.xoff = left;
            // With the topmost ink in row 2, the glyph rises 14 - 2 = 12 rows above the baseline.
            glyph.rise = HexCell::kBaselineRow - top;
            glyph.ink.resize(glyph.width * glyph.height);
            for (int y = 0; y < glyph.height; ++y)
                for (int x = 0; x < glyph.width; ++x)
                    glyph.ink[y * glyph.width + x] = cell.ink[(y + top) * width + (x + left)];
        }
        out.push_back(std::move(glyph));
    }
    return out;
}

}  // namespace brim::bake
