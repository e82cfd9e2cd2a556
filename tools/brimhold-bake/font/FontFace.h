#pragma once
// A font as the game reads it: its metrics at its native size and its glyphs. A face is described by a
// small ".font" file beside its sources (metrics, the folder of drawn glyphs, the code points taken from
// the hex font); LoadFace gathers it, and Outlined derives the face with a one-pixel dark outline.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "brimhold-bake/font/GlyphSource.h"

namespace brim::bake {

struct FontFace {
    std::string name;
    int size = 16;
    int lineHeight = 11;
    int ascent = 9;
    int descent = 2;
    std::vector<InkGlyph> glyphs;  // by code point; ink 1 is the letter, 2 its outline

    const InkGlyph* Find(char32_t inCp) const;
};

// What a ".font" file says.
struct FontSpec {
    std::string name;
    int size = 0, lineHeight = 0, ascent = 0, descent = 0, spacing = 1;
    std::vector<std::filesystem::path> glyphFolders;       // drawn glyphs, *.glyphs in each
    std::vector<std::pair<char32_t, char32_t>> hexRanges;  // inclusive ranges from the hex font
    std::vector<std::filesystem::path> hexLists;           // text files (or text tables): every character in them
    // Glyphs taken from another face, drawn at that face's proportions of the size: the CJK faces take
    // their digits and Latin letters from our own Latin face, so that numbers read as well as in English.
    struct Borrowed {
        std::filesystem::path spec;
        std::vector<std::pair<char32_t, char32_t>> ranges;
    };
    std::vector<Borrowed> borrowed;
};

FontSpec ParseFontSpec(const std::filesystem::path& inFile);  // throws SourceError

// Reads every source the font file names. Throws SourceError, also for a code point the hex font lacks.
FontFace LoadFace(const FontSpec& inSpec, const std::filesystem::path& inHexFont);

FontFace Outlined(const FontFace& inFace);

// The characters of a list file (lines starting with ';' are comments; blanks are ignored).
std::vector<char32_t> ListedCharacters(const std::filesystem::path& inFile);

// The source files a spec reads, for the baker's change check.
std::vector<std::filesystem::path> SourcesOf(const FontSpec& inSpec, const std::filesystem::path& inHexFont);

}  // namespace brim::bake
