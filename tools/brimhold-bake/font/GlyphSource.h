#pragma once
// The text form of our pixel font. A source file holds glyphs drawn as grids ('#' ink, '.' blank), marks
// (accents and the like) drawn the same way, and composed glyphs that put marks on a base glyph, so that
// an accent is drawn once and sits the same on every letter. The format is described in docs/formats.md.
// Parsing collects every glyph of all files of a font; a fault names its file and line.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "brimhold-bake/BakeStep.h"

namespace brim::bake {

// One glyph as ink on a grid, placed against the pen: xoff to the right of the pen, and the top row
// `rise` rows above the baseline (a glyph sitting on the baseline with 7 rows has rise 7).
struct InkGlyph {
    char32_t cp = 0;
    int width = 0;
    int height = 0;
    int xoff = 0;
    int rise = 0;
    int advance = 0;
    std::vector<std::uint8_t> ink;  // width * height, row by row from the top, 1 = ink
    // The face's pixels one ink pixel stands for: 1, except for a glyph taken from a face drawn at another
    // size, which keeps its own pixels and is drawn as large as in its own face.
    double scale = 1;

    bool At(int inX, int inY) const {
        return inX >= 0 && inY >= 0 && inX < width && inY < height && ink[inY * width + inX] != 0;
    }
};

// All glyphs of one font, by code point, after composition.
class GlyphSource {
public:
    explicit GlyphSource(int inSpacing = 1) : spacing(inSpacing) {}

    // Adds every glyph, mark and composition of one file; throws SourceError.
    void ParseFile(const std::filesystem::path& inFile);
    void ParseText(const std::filesystem::path& inName, const std::string& inText);

    // Builds the composed glyphs; call once after the last file. Throws SourceError.
    void Compose();

    const std::map<char32_t, InkGlyph>& Glyphs() const { return glyphs; }

private:
    struct Mark {
        int width = 0, height = 0;
        std::vector<std::uint8_t> ink;
        bool below = false;
        int gap = 1;
        int dx = 0;
    };
    struct Composition {
        char32_t cp = 0;
        char32_t base = 0;
        std::vector<std::pair<std::string, int>> marks;  // name, extra dx
        std::filesystem::path file;
        int line = 0;
        int advance = -1;
    };
    struct Origin {
        std::filesystem::path file;
        int line = 0;
    };

    void Define(char32_t inCp, InkGlyph inGlyph, const std::filesystem::path& inFile, int inLine);

    int spacing;
    std::map<char32_t, InkGlyph> glyphs;
    std::map<char32_t, Origin> origins;
    std::map<std::string, Mark> marks;
    std::vector<Composition> compositions;
};

// Decodes UTF-8; throws std::invalid_argument on a malformed sequence.
std::u32string DecodeUtf8(const std::string& inText);
std::string EncodeUtf8(char32_t inCp);

}  // namespace brim::bake
