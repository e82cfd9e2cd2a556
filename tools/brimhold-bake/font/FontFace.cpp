/*
 * Builds bitmap font faces from a small text description. ParseFontSpec turns it into a FontSpec
 * whose paths start from the description's own folder, and LoadFace merges drawn glyphs, hex font
 * glyphs and glyphs of other faces into one map by code point. That map leaves the face sorted,
 * which Find depends on. SourcesOf walks the same description to list the files behind a face,
 * following borrowed fonts as LoadFace does, and Outlined derives a second face from a finished
 * one.
 */
#include "brimhold-bake/font/FontFace.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "brimhold-bake/font/HexFont.h"

namespace brim::bake {

// A binary search, so glyphs must be in ascending order of code point, as LoadFace leaves them.
// Returns null for a missing character; the pointer lasts only until the vector changes.
const InkGlyph* FontFace::Find(char32_t inCp) const {
    auto it =
        std::lower_bound(glyphs.begin(), glyphs.end(), inCp, [](const InkGlyph& g, char32_t cp) { return g.cp < cp; });
    return it != glyphs.end() && it->cp == inCp ? &*it : nullptr;
}

namespace {

std::string ReadAll(const std::filesystem::path& inFile) {
    // Binary mode leaves line ends as they are. A carriage return does no harm further on:
    // ListedCharacters drops it as a control character and ParseFontSpec's word reading skips it
    // as a space.
    std::ifstream in(inFile, std::ios::binary);
    if (!in) throw SourceError(inFile, 0, "cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

char32_t ParseHex(const std::string& inText, const std::filesystem::path& inFile, int inLine) {
    std::size_t used = 0;
    unsigned long v = 0;
    try {
        v = std::stoul(inText, &used, 16);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole text must be used up, so 41x is refused, and so is the empty half of AC00-. A
    // failed conversion arrives here with used at 0 and gets the same message.
    if (used == 0 || used != inText.size() || v >= 0x110000)
        throw SourceError(inFile, inLine, "expected a hexadecimal code point, got " + inText);
    return static_cast<char32_t>(v);
}

}  // namespace

// Every character above the space counts, whatever the file's format: for a JSON table that
// includes keys and punctuation. A semicolon opens a comment only at the start of a line here,
// elsewhere it is a listed character. Repeats are kept; LoadFace's set removes them.
std::vector<char32_t> ListedCharacters(const std::filesystem::path& inFile) {
    std::vector<char32_t> out;
    std::istringstream in(ReadAll(inFile));
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (line.empty() || line[0] == ';') continue;
        try {
            for (char32_t cp : DecodeUtf8(line))
                if (cp > 0x20) out.push_back(cp);
        } catch (const std::invalid_argument&) {
            throw SourceError(inFile, lineNo, "expected UTF-8 text");
        }
    }
    return out;
}

// Reads one key per line. A repeated number replaces the earlier one, while folders, ranges, lists
// and borrowed fonts add up in the order given.
FontSpec ParseFontSpec(const std::filesystem::path& inFile) {
    FontSpec spec;
    spec.name = inFile.stem().string();
    std::istringstream in(ReadAll(inFile));
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // Here a semicolon cuts the line wherever it stands.
        if (auto c = line.find(';'); c != std::string::npos) line.resize(c);
        std::istringstream words(line);
        std::string key;
        if (!(words >> key)) continue;
        auto number = [&](int& outValue) {
            if (!(words >> outValue) || outValue < 0)
                throw SourceError(inFile, lineNo, "expected a number of pixels after " + key);
        };
        if (key == "size") {
            number(spec.size);
        } else if (key == "line") {
            number(spec.lineHeight);
        } else if (key == "ascent") {
            number(spec.ascent);
        } else if (key == "descent") {
            number(spec.descent);
        } else if (key == "spacing") {
            number(spec.spacing);
        } else if (key == "glyphs") {
            std::string folder;
            if (!(words >> folder)) throw SourceError(inFile, lineNo, "expected a folder after glyphs");
            spec.glyphFolders.push_back(inFile.parent_path() / folder);
        } else if (key == "hex") {
            std::string range;
            bool any = false;
            while (words >> range) {
                any = true;
                // Without a dash, substr takes the whole word and the range is one character: 0041
                // means 0041 to 0041.
                const auto dash = range.find('-');
                const char32_t lo = ParseHex(range.substr(0, dash), inFile, lineNo);
                const char32_t hi = dash == std::string::npos ? lo : ParseHex(range.substr(dash + 1), inFile, lineNo);
                if (hi < lo) throw SourceError(inFile, lineNo, "expected a range from low to high, got " + range);
                spec.hexRanges.emplace_back(lo, hi);
            }
            if (!any) throw SourceError(inFile, lineNo, "expected code point ranges such as AC00-D7A3 after hex");
        } else if (key == "from") {
            FontSpec::Borrowed from;
            std::string other;
            if (!(words >> other)) throw SourceError(inFile, lineNo, "expected a font file after from");
            from.spec = inFile.parent_path() / other;
            // SourcesOf and LoadFace both recurse into borrowed fonts, so a font naming itself
            // would never finish.
            if (from.spec == inFile) throw SourceError(inFile, lineNo, "expected another font than this one");
            for (std::string range; words >> range;) {
                const auto dash = range.find('-');
                const char32_t lo = ParseHex(range.substr(0, dash), inFile, lineNo);
                const char32_t hi = dash == std::string::npos ? lo : ParseHex(range.substr(dash + 1), inFile, lineNo);
                if (hi < lo) throw SourceError(inFile, lineNo, "expected a range from low to high, got " + range);
                from.ranges.emplace_back(lo, hi);
            }
            if (from.ranges.empty())
                throw SourceError(inFile, lineNo, "expected code point ranges such as 0021-007E after the font");
            spec.borrowed.push_back(std::move(from));
        } else if (key == "hex-list") {
            std::string file;
            if (!(words >> file)) throw SourceError(inFile, lineNo, "expected a file after hex-list");
            spec.hexLists.push_back(inFile.parent_path() / file);
        } else if (key == "hex-texts") {
            std::string folder;
            if (!(words >> folder)) throw SourceError(inFile, lineNo, "expected a folder after hex-texts");
            const auto dir = inFile.parent_path() / folder;
            // Checked first so that the error names the line of the description; the iterator
            // would throw its own exception.
            if (!std::filesystem::is_directory(dir))
                throw SourceError(inFile, lineNo, "expected a folder, got " + folder);
            std::vector<std::filesystem::path> tables;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
                if (entry.path().extension() == ".json") tables.push_back(entry.path());
            // Directory order is unspecified, so sorting keeps the list the same from run to run.
            std::sort(tables.begin(), tables.end());
            spec.hexLists.insert(spec.hexLists.end(), tables.begin(), tables.end());
        } else {
            throw SourceError(
                inFile, lineNo,
                "expected size, line, ascent, descent, spacing, glyphs, hex, from, hex-list or hex-texts, got " + key);
        }
    }
    // Zero counts as not given. LoadFace relies on this when it divides by a borrowed font's size.
    if (spec.size == 0 || spec.lineHeight == 0 || spec.ascent == 0)
        throw SourceError(inFile, lineNo, "expected size, line and ascent to be given");
    return spec;
}

// Lists drawn glyph files sorted by path, then character lists, the hex font and each borrowed
// description with its own files. A file reached by two ways appears twice, and borrowed
// descriptions are parsed here, so an error in one throws.
std::vector<std::filesystem::path> SourcesOf(const FontSpec& inSpec, const std::filesystem::path& inHexFont) {
    std::vector<std::filesystem::path> files;
    for (const auto& folder : inSpec.glyphFolders) {
        // A missing glyph folder adds no files, where the iterator would throw.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".glyphs") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    files.insert(files.end(), inSpec.hexLists.begin(), inSpec.hexLists.end());
    // The hex font counts only when a range or list can draw on it.
    if (!inSpec.hexRanges.empty() || !inSpec.hexLists.empty()) files.push_back(inHexFont);
    for (const FontSpec::Borrowed& from : inSpec.borrowed) {
        files.push_back(from.spec);
        for (auto& file : SourcesOf(ParseFontSpec(from.spec), inHexFont)) files.push_back(std::move(file));
    }
    return files;
}

// Later steps overwrite earlier ones in the map: own drawings come first, the hex font fills gaps,
// and borrowed glyphs replace either. When two borrowed fonts offer the same character, the later
// line wins.
FontFace LoadFace(const FontSpec& inSpec, const std::filesystem::path& inHexFont) {
    FontFace face;
    face.name = inSpec.name;
    face.size = inSpec.size;
    face.lineHeight = inSpec.lineHeight;
    face.ascent = inSpec.ascent;
    face.descent = inSpec.descent;

    std::map<char32_t, InkGlyph> all;
    if (!inSpec.glyphFolders.empty()) {
        GlyphSource source(inSpec.spacing);
        // A description with nothing but the folders makes SourcesOf return just the sorted glyph
        // files, so the empty hex font path is not used.
        for (const auto& file : SourcesOf(FontSpec{.glyphFolders = inSpec.glyphFolders}, {})) source.ParseFile(file);
        source.Compose();
        all = source.Glyphs();
    }

    std::set<char32_t> wanted;
    // Both ends are included. ParseHex keeps hi below 0x110000, so cp cannot wrap round and loop
    // for ever.
    for (auto [lo, hi] : inSpec.hexRanges)
        for (char32_t cp = lo; cp <= hi; ++cp) wanted.insert(cp);
    // Kept apart from wanted because only these characters must be found.
    std::set<char32_t> listed;
    for (const auto& list : inSpec.hexLists)
        for (char32_t cp : ListedCharacters(list)) listed.insert(cp);
    wanted.insert(listed.begin(), listed.end());
    for (const auto& [cp, glyph] : all) wanted.erase(cp);  // our own drawing wins
    if (!wanted.empty()) {
        for (InkGlyph& glyph : ReadHexGlyphs(inHexFont, wanted)) {
            // What remains in wanted after the loop is what the hex font lacks.
            wanted.erase(glyph.cp);
            all[glyph.cp] = std::move(glyph);
        }
        // Ranges may span unassigned code points; characters named in a list must all exist.
        for (char32_t cp : listed)
            if (wanted.count(cp))
                throw SourceError(inHexFont, 0,
                                  fmt::format("expected U+{:04X}, which a list asks for", static_cast<int>(cp)));
    }
    // Borrowed glyphs win over the hex font's: they are why the face borrows.
    for (const FontSpec::Borrowed& from : inSpec.borrowed) {
        // The other face is built in full, its own borrowing included. A character it lacks raises
        // no error and leaves the map as it was.
        const FontFace other = LoadFace(ParseFontSpec(from.spec), inHexFont);
        const double scale = static_cast<double>(inSpec.size) / other.size;
        for (const InkGlyph& glyph : other.glyphs)
            for (auto [lo, hi] : from.ranges)
                if (glyph.cp >= lo && glyph.cp <= hi) {
                    InkGlyph taken = glyph;
                    // Scales multiply along a chain: size 32 borrowing from 16, which borrows from
                    // 8, gives 2 × 2 = 4 for a glyph that began at 1.
                    taken.scale = glyph.scale * scale;
                    all[glyph.cp] = std::move(taken);
                }
    }
    // The map hands out its glyphs in ascending order without repeats, as Find needs.
    for (auto& [cp, glyph] : all) face.glyphs.push_back(std::move(glyph));
    return face;
}

// Adds a ring one pixel wide, diagonals included, marked 2 around ink marked 1. The advance stays,
// so text is spaced as in the plain face. Any ink counts as 1, so outlining an outlined face would
// merge the first ring into the body.
FontFace Outlined(const FontFace& inFace) {
    FontFace out = inFace;
    out.name = inFace.name + "_outline";
    for (InkGlyph& glyph : out.glyphs) {
        // Glyphs without width have no ink to surround and keep their advance.
        if (glyph.width == 0) continue;
        // Starts from an empty glyph, so a field added to InkGlyph has to be copied here as well.
        InkGlyph grown;
        grown.cp = glyph.cp;
        grown.advance = glyph.advance;
        grown.scale = glyph.scale;
        grown.width = glyph.width + 2;
        grown.height = glyph.height + 2;
        // The box grows by one on each side, 5 by 7 becoming 7 by 9, so its origin moves back by
        // one to keep the ink in place.
        grown.xoff = glyph.xoff - 1;
        grown.rise = glyph.rise + 1;
        grown.ink.assign(grown.width * grown.height, 0);
        for (int y = 0; y < grown.height; ++y)
            for (int x = 0; x < grown.width; ++x) {
                // Coordinates here and below run up to two pixels beyond the old box, so At has to
                // answer zero out there.
                if (glyph.At(x - 1, y - 1)) {
                    grown.ink[y * grown.width + x] = 1;
                    continue;
                }
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) near = glyph.At(x - 1 + dx, y - 1 + dy);
                if (near) grown.ink[y * grown.width + x] = 2;
            }
        glyph = std::move(grown);
    }
    return out;
}

}  // namespace brim::bake
