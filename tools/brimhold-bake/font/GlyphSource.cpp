#include "brimhold-bake/font/GlyphSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace brim::bake {

std::u32string DecodeUtf8(const std::string& inText) {
    std::u32string out;
    for (std::size_t i = 0; i < inText.size();) {
        auto c = static_cast<unsigned char>(inText[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) throw std::invalid_argument("malformed UTF-8");
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= inText.size()) throw std::invalid_argument("malformed UTF-8");
            auto cc = static_cast<unsigned char>(inText[i + k]);
            if ((cc >> 6) != 2) throw std::invalid_argument("malformed UTF-8");
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string EncodeUtf8(char32_t inCp) {
    std::string out;
    if (inCp < 0x80) {
        out += static_cast<char>(inCp);
    } else if (inCp < 0x800) {
        out += static_cast<char>(0xC0 | (inCp >> 6));
        out += static_cast<char>(0x80 | (inCp & 0x3F));
    } else if (inCp < 0x10000) {
        out += static_cast<char>(0xE0 | (inCp >> 12));
        out += static_cast<char>(0x80 | ((inCp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (inCp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (inCp >> 18));
        out += static_cast<char>(0x80 | ((inCp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((inCp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (inCp & 0x3F));
    }
    return out;
}

namespace {

std::vector<std::string> Words(const std::string& inLine) {
    std::istringstream in(inLine);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool IsGridRow(const std::string& inLine) {
    return !inLine.empty() && inLine.find_first_not_of("#.") == std::string::npos;
}

// A code point written as one character or as U+XXXX; 0 when the word is neither.
char32_t ParseCodePoint(const std::string& inWord) {
    if (inWord.size() > 2 && (inWord[0] == 'U' || inWord[0] == 'u') && inWord[1] == '+') {
        std::size_t used = 0;
        unsigned long value = 0;
        try {
            value = std::stoul(inWord.substr(2), &used, 16);
        } catch (const std::exception&) {
            return 0;
        }
        return used == inWord.size() - 2 && value > 0 && value < 0x110000 ? static_cast<char32_t>(value) : 0;
    }
    std::u32string cps;
    try {
        cps = DecodeUtf8(inWord);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    return cps.size() == 1 ? cps[0] : 0;
}

int ParseInt(const std::vector<std::string>& inWords, std::size_t& ioAt, const std::filesystem::path& inFile,
             int inLine) {
    if (ioAt + 1 >= inWords.size()) throw SourceError(inFile, inLine, "expected a number after " + inWords[ioAt]);
    const std::string& w = inWords[++ioAt];
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(w, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != w.size())
        throw SourceError(inFile, inLine, "expected a number after " + inWords[ioAt - 1] + ", got " + w);
    return value;
}

std::string Describe(char32_t inCp) {
    return fmt::format("U+{:04X} '{}'", static_cast<std::uint32_t>(inCp), EncodeUtf8(inCp));
}

}  // namespace

void GlyphSource::ParseFile(const std::filesystem::path& inFile) {
    std::ifstream in(inFile, std::ios::binary);
    if (!in) throw SourceError(inFile, 0, "cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    ParseText(inFile, text.str());
}

void GlyphSource::Define(char32_t inCp, InkGlyph inGlyph, const std::filesystem::path& inFile, int inLine) {
    if (auto it = origins.find(inCp); it != origins.end()) {
        throw SourceError(
            inFile, inLine,
            fmt::format("{} is already defined at {}:{}", Describe(inCp), it->second.file.string(), it->second.line));
    }
    inGlyph.cp = inCp;
    glyphs[inCp] = std::move(inGlyph);
    origins[inCp] = {inFile, inLine};
}

void GlyphSource::ParseText(const std::filesystem::path& inName, const std::string& inText) {
    std::vector<std::string> lines;
    {
        std::istringstream in(inText);
        for (std::string line; std::getline(in, line);) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
            lines.push_back(line);
        }
    }

    // Reads the grid that follows a header at lines[ioAt + 1 ...]; returns its rows.
    auto readGrid = [&](std::size_t& ioAt) {
        std::vector<std::string> rows;
        for (std::size_t next = ioAt + 1; next < lines.size() && !lines[next].empty(); ++next) {
            const char c = lines[next][0];
            if (!IsGridRow(lines[next]) && (c == '#' || c == '.'))
                throw SourceError(inName, static_cast<int>(next + 1), "expected only '#' and '.' in a grid row");
            if (!IsGridRow(lines[next])) break;
        }
        while (ioAt + 1 < lines.size() && IsGridRow(lines[ioAt + 1])) {
            ++ioAt;
            if (!rows.empty() && lines[ioAt].size() != rows.front().size()) {
                throw SourceError(inName, static_cast<int>(ioAt + 1),
                                  fmt::format("expected a row of {} cells like the ones above, got {}",
                                              rows.front().size(), lines[ioAt].size()));
            }
            rows.push_back(lines[ioAt]);
        }
        return rows;
    };
    auto inkOf = [](const std::vector<std::string>& inRows) {
        std::vector<std::uint8_t> ink;
        for (const auto& row : inRows)
            for (char c : row) ink.push_back(c == '#' ? 1 : 0);
        return ink;
    };

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int lineNo = static_cast<int>(i + 1);
        if (line.empty() || line[0] == ';') continue;
        std::vector<std::string> words = Words(line);
        if (IsGridRow(line)) throw SourceError(inName, lineNo, "expected a '=' or 'mark' header before this grid row");
        if (words[0] == "mark") {
            if (words.size() < 2) throw SourceError(inName, lineNo, "expected a name after 'mark'");
            Mark mark;
            for (std::size_t w = 2; w < words.size(); ++w) {
                if (words[w] == "below") {
                    mark.below = true;
                    mark.gap = 0;
                } else if (words[w] == "gap") {
                    mark.gap = ParseInt(words, w, inName, lineNo);
                } else if (words[w] == "dx") {
                    mark.dx = ParseInt(words, w, inName, lineNo);
                } else {
                    throw SourceError(inName, lineNo, "expected 'below', 'gap N' or 'dx N', got " + words[w]);
                }
            }
            if (marks.count(words[1]))
                throw SourceError(inName, lineNo, "the mark " + words[1] + " is already defined");
            std::vector<std::string> rows = readGrid(i);
            if (rows.empty()) throw SourceError(inName, lineNo + 1, "expected the grid of the mark " + words[1]);
            mark.width = static_cast<int>(rows.front().size());
            mark.height = static_cast<int>(rows.size());
            mark.ink = inkOf(rows);
            marks[words[1]] = std::move(mark);
            continue;
        }
        if (words[0] != "=") throw SourceError(inName, lineNo, "expected '= CHAR ...', 'mark NAME' or a ';' comment");
        if (words.size() < 2) throw SourceError(inName, lineNo, "expected a character or U+XXXX after '='");
        const char32_t cp = ParseCodePoint(words[1]);
        if (cp == 0) throw SourceError(inName, lineNo, "expected one character or U+XXXX, got " + words[1]);

        int drop = 0;
        int advance = -1;
        Composition comp;
        for (std::size_t w = 2; w < words.size(); ++w) {
            if (words[w] == "drop") {
                drop = ParseInt(words, w, inName, lineNo);
            } else if (words[w] == "adv") {
                advance = ParseInt(words, w, inName, lineNo);
                if (advance < 0) throw SourceError(inName, lineNo, "expected an advance of 0 or more");
            } else if (w == 2 && ParseCodePoint(words[w]) != 0) {
                comp.base = ParseCodePoint(words[w]);
            } else if (comp.base != 0) {
                std::string name = words[w];
                int dx = 0;
                if (auto at = name.find('@'); at != std::string::npos) {
                    try {
                        dx = std::stoi(name.substr(at + 1));
                    } catch (const std::exception&) {
                        throw SourceError(inName, lineNo, "expected MARK@DX with a number, got " + name);
                    }
                    name = name.substr(0, at);
                }
                comp.marks.emplace_back(name, dx);
            } else {
                throw SourceError(inName, lineNo, "expected 'drop N', 'adv N' or a base character, got " + words[w]);
            }
        }
        if (comp.base != 0) {
            if (IsGridRow(i + 1 < lines.size() ? lines[i + 1] : ""))
                throw SourceError(inName, lineNo + 1, "a composed glyph takes no grid");
            comp.cp = cp;
            comp.file = inName;
            comp.line = lineNo;
            comp.advance = advance;
            if (origins.count(cp)) Define(cp, {}, inName, lineNo);  // reports the duplicate
            origins[cp] = {inName, lineNo};
            compositions.push_back(std::move(comp));
            continue;
        }
        std::vector<std::string> rows = readGrid(i);
        InkGlyph glyph;
        if (rows.empty()) {
            if (advance < 0) throw SourceError(inName, lineNo + 1, "expected a grid, or 'adv N' for a blank glyph");
        } else {
            glyph.width = static_cast<int>(rows.front().size());
            glyph.height = static_cast<int>(rows.size());
            glyph.ink = inkOf(rows);
        }
        glyph.rise = glyph.height - drop;
        glyph.advance = advance >= 0 ? advance : glyph.width + spacing;
        Define(cp, std::move(glyph), inName, lineNo);
    }
}

namespace {

struct InkBox {
    int left = 0, right = -1, top = 0, bottom = -1;  // in the glyph's grid, inclusive
    bool Empty() const { return right < left; }
};

InkBox BoxOf(const InkGlyph& inGlyph) {
    InkBox box{inGlyph.width, -1, inGlyph.height, -1};
    for (int y = 0; y < inGlyph.height; ++y)
        for (int x = 0; x < inGlyph.width; ++x)
            if (inGlyph.At(x, y)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Paints ink at pen-relative x and baseline-relative rows (row 0 is the first row above the baseline),
// growing the glyph's grid as needed.
void Stamp(InkGlyph& ioGlyph, int inX, int inRow, bool inInk) {
    if (!inInk) return;
    const int gx = inX - ioGlyph.xoff;
    const int gy = ioGlyph.rise - 1 - inRow;
    const int left = std::min(0, gx), top = std::min(0, gy);
    const int right = std::max(ioGlyph.width, gx + 1), bottom = std::max(ioGlyph.height, gy + 1);
    if (left < 0 || top < 0 || right > ioGlyph.width || bottom > ioGlyph.height) {
        InkGlyph grown = ioGlyph;
        grown.width = right - left;
        grown.height = bottom - top;
        grown.xoff = ioGlyph.xoff + left;
        grown.rise = ioGlyph.rise - top;
        grown.ink.assign(grown.width * grown.height, 0);
        for (int y = 0; y < ioGlyph.height; ++y)
            for (int x = 0; x < ioGlyph.width; ++x)
                grown.ink[(y - top) * grown.width + (x - left)] = ioGlyph.ink[y * ioGlyph.width + x];
        ioGlyph = std::move(grown);
    }
    ioGlyph.ink[(ioGlyph.rise - 1 - inRow) * ioGlyph.width + (inX - ioGlyph.xoff)] = 1;
}

}  // namespace

void GlyphSource::Compose() {
    // Compositions may build on each other (a stacked accent on an accented letter): resolve in passes.
    std::vector<Composition> pending = std::move(compositions);
    compositions.clear();
    while (!pending.empty()) {
        std::vector<Composition> waiting;
        for (Composition& comp : pending) {
            if (!glyphs.count(comp.base)) {
                waiting.push_back(std::move(comp));
                continue;
            }
            InkGlyph glyph = glyphs.at(comp.base);
            if (comp.advance >= 0) glyph.advance = comp.advance;
            int stackTop = 0, stackBottom = 0;  // rows used so far above and below, relative to the base
            const InkBox base = BoxOf(glyph);
            const int baseLeft = base.Empty() ? 0 : base.left + glyph.xoff;
            const int baseWidth = base.Empty() ? glyph.width : base.right - base.left + 1;
            const int baseTopRow = base.Empty() ? 0 : glyph.rise - 1 - base.top;
            const int baseBottomRow = base.Empty() ? 0 : glyph.rise - 1 - base.bottom;
            for (const auto& [name, dx] : comp.marks) {
                auto it = marks.find(name);
                if (it == marks.end()) throw SourceError(comp.file, comp.line, "expected a defined mark, got " + name);
                const Mark& mark = it->second;
                const int x0 = baseLeft + (baseWidth - mark.width + 1) / 2 + mark.dx + dx;
                int bottomRow = 0;
                if (mark.below) {
                    const int topRow = std::min(baseBottomRow, 0) - 1 - mark.gap - stackBottom;
                    bottomRow = topRow - mark.height + 1;
                    stackBottom += mark.height + mark.gap;
                } else {
                    bottomRow = baseTopRow + 1 + mark.gap + stackTop;
                    stackTop += mark.height + mark.gap;
                }
                for (int y = 0; y < mark.height; ++y)
                    for (int x = 0; x < mark.width; ++x)
                        Stamp(glyph, x0 + x, bottomRow + (mark.height - 1 - y), mark.ink[y * mark.width + x] != 0);
            }
            glyph.cp = comp.cp;
            glyphs[comp.cp] = std::move(glyph);
        }
        if (waiting.size() == pending.size()) {
            const Composition& comp = waiting.front();
            throw SourceError(comp.file, comp.line, "expected a defined base glyph, got " + Describe(comp.base));
        }
        pending = std::move(waiting);
    }
}

}  // namespace brim::bake
