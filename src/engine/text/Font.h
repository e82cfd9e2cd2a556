#pragma once
// A baked bitmap font: one page of white glyphs and the metrics to place them, in pixels at the font's
// native size. Labels draw it at any size by scaling those metrics by size / nativeSize. The outlined face is
// a second font of its own that the plain one can point at; it has the same advances, so a label laid out
// with the plain face can be drawn with the outlined one without moving a glyph.
//
// A code point the font lacks is drawn as the font's fallback glyph (the replacement character, else
// "ϴ", else "?"): every text shows something in the place of every character.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/TexturePage.h"

namespace brim {

struct Glyph {
    char32_t codePoint = 0;
    int x = 0, y = 0, w = 0, h = 0;  // source rectangle in the page, y down
    float xOffset = 0;               // left edge right of the pen
    float yOffset = 0;               // top edge below the ascent line
    float advance = 0;
    // The font's pixels one page pixel stands for: 1, except for a glyph taken from a face drawn at another
    // size (the Latin letters and digits of the Chinese and Korean faces), which is drawn as large as in its
    // own face. Offsets and advance are in the font's pixels either way.
    float scale = 1;
};

struct FontMetrics {
    std::string name;
    int size = 16;  // the nominal size the metrics are given at
    int lineHeight = 16;
    int ascent = 12;
    int descent = 4;
};

class Font {
public:
    Font(FontMetrics inMetrics, std::vector<Glyph> inGlyphs, std::shared_ptr<const TexturePage> inPage);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads fonts/<name>.json and the page it names beside it. Throws AssetError naming the file.
    static std::shared_ptr<Font> Load(const std::filesystem::path& inJsonPath);
    // Loads <name> from inDirectory and, when inDirectory holds <name>_outline too, links it as the
    // outlined face.
    static std::shared_ptr<Font> LoadWithOutline(const std::filesystem::path& inDirectory, const std::string& inName);

    const std::string& Name() const { return metrics.name; }
    int NativeSize() const { return metrics.size; }
    int LineHeight() const { return metrics.lineHeight; }
    int Ascent() const { return metrics.ascent; }
    int Descent() const { return metrics.descent; }
    const TexturePage& Page() const { return *page; }
    const std::shared_ptr<const TexturePage>& SharedPage() const { return page; }

    bool Has(char32_t inCodePoint) const { return glyphs.contains(inCodePoint); }
    // The glyph of inCodePoint, or the fallback glyph when the font has none.
    const Glyph& Find(char32_t inCodePoint) const;
    const Glyph& Fallback() const { return *fallback; }
    std::size_t GlyphCount() const { return glyphs.size(); }

    // The outlined face, or this font when it has none.
    const Font& Outlined() const { return outlined ? *outlined : *this; }
    bool HasOutlinedFace() const { return outlined != nullptr; }
    void SetOutlinedFace(std::shared_ptr<const Font> inOutlined) { outlined = std::move(inOutlined); }

private:
    FontMetrics metrics;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::shared_ptr<const TexturePage> page;
    const Glyph* fallback = nullptr;
    Glyph emptyFallback;
    std::shared_ptr<const Font> outlined;
};

}  // namespace brim
