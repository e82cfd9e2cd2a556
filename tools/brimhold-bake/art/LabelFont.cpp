/*
 * Writes short texts into a picture from a built-in table of tiny glyphs, each a string of set and
 * clear pixels. DrawLabel looks up one character at a time and paints every set pixel as a square
 * of the asked scale. LabelWidth counts the same advance, so the two must change together.
 */
#include "brimhold-bake/art/LabelFont.h"

#include <cctype>
#include <map>

namespace brim::bake {
namespace {

// Five rows of three pixels each, '#' set.
const std::map<char, std::string_view>& Glyphs() {
    static const std::map<char, std::string_view> glyphs = {
        {'a', ".#.#.#####.##.#"}, {'b', "##.#.###.#.###."}, {'c', ".###..#..#...##"}, {'d', "##.#.##.##.###."},
        {'e', "####..##.#..###"}, {'f', "####..##.#..#.."}, {'g', ".###..#.##.#.##"}, {'h', "#.##.#####.##.#"},
        {'i', "###.#..#..#.###"}, {'j', "..#..#..##.#.#."}, {'k', "#.##.###.#.##.#"}, {'l', "#..#..#..#..###"},
        {'m', "#.########.##.#"}, {'n', "##.#.##.##.##.#"}, {'o', ".#.#.##.##.#.#."}, {'p', "##.#.###.#..#.."},
        {'q', ".#.#.##.##.#.##"}, {'r', "##.#.###.#.##.#"}, {'s', ".###...#...###."}, {'t', "###.#..#..#..#."},
        {'u', "#.##.##.##.#.##"}, {'v', "#.##.##.##.#.#."}, {'w', "#.##.########.#"}, {'x', "#.##.#.#.#.##.#"},
        {'y', "#.##.#.#..#..#."}, {'z', "###..#.#.#..###"}, {'0', "####.##.##.####"}, {'1', ".#.##..#..#.###"},
        {'2', "##...#.#.#..###"}, {'3', "##...#.#...###."}, {'4', "#.##.####..#..#"}, {'5', "####..##...###."},
        {'6', ".###..##.#.#.#."}, {'7', "###..#.#..#..#."}, {'8', ".#.#.#.#.#.#.#."}, {'9', ".#.#.#.##..###."},
        {'_', "............###"}, {'-', "......###......"}, {'.', ".............#."}, {':', "....#.....#...."},
        {'(', ".#.#..#..#...#."}, {')', ".#...#..#..#.#."}, {'/', "..#..#.#.#..#.."}, {' ', "..............."},
    };
    return glyphs;
}

}  // namespace

// The blank column after the last glyph is counted too: three characters at scale 2 give 24, of
// which 22 can be painted.
int LabelWidth(std::string_view inText, int inScale) { return static_cast<int>(inText.size()) * 4 * inScale; }

void DrawLabel(Image& ioImage, std::string_view inText, int inX, int inY, int inScale, Rgba inColour) {
    for (size_t i = 0; i < inText.size(); ++i) {
        // The table holds letters in lower case only. The cast to unsigned char is needed because
        // tolower is undefined for negative values other than EOF.
        const auto found = Glyphs().find(static_cast<char>(std::tolower(static_cast<unsigned char>(inText[i]))));
        // An unknown character still takes up its advance, because positions come from i.
        if (found == Glyphs().end()) continue;
        const std::string_view rows = found->second;
        for (size_t p = 0; p < rows.size() && p < 15; ++p) {
            if (rows[p] != '#') continue;
            // At scale 2, p = 5 of the second character is column 2 of row 1, so its square starts
            // at inX + 12, inY + 2.
            const int gx = inX + (static_cast<int>(i) * 4 + static_cast<int>(p % 3)) * inScale;
            const int gy = inY + static_cast<int>(p / 3) * inScale;
            for (int y = 0; y < inScale; ++y)
                for (int x = 0; x < inScale; ++x)
                    if (ioImage.contains(gx + x, gy + y)) ioImage.at(gx + x, gy + y) = inColour;
        }
    }
}

}  // namespace brim::bake
