#pragma once
// A font made in memory with round metrics, so that layouts can be checked by hand: native size 10, line
// 10 (ascent 8, descent 2); letters advance 6, 'i' and 'l' 2, a space 4, digits 5, Chinese and Korean
// characters 10; "ϴ" is the fallback and advances 7.

#include <memory>
#include <string>

#include "engine/text/Font.h"

namespace brim::test {

inline std::shared_ptr<Font> MakeTestFont(const std::string& inName = "test") {
    std::vector<Glyph> glyphs;
    auto add = [&](char32_t inCodePoint, int inAdvance, int inWidth) {
        glyphs.push_back(Glyph{.codePoint = inCodePoint,
                               .x = 0,
                               .y = 0,
                               .w = inWidth,
                               .h = inWidth > 0 ? 8 : 0,
                               .xOffset = 0,
                               .yOffset = 0,
                               .advance = static_cast<float>(inAdvance)});
    };
    for (char32_t c = 33; c < 127; ++c) add(c, 6, 5);
    for (char32_t c = U'0'; c <= U'9'; ++c) glyphs[c - 33].advance = 5;
    glyphs[U'i' - 33].advance = 2;
    glyphs[U'l' - 33].advance = 2;
    add(U' ', 4, 0);
    add(U'\u03F4', 7, 6);
    for (char32_t c : std::u32string(U"你好世界中文字。，！？（）「」한국어게임시작")) add(c, 10, 10);
    return std::make_shared<Font>(
        FontMetrics{.name = inName, .size = 10, .lineHeight = 10, .ascent = 8, .descent = 2}, std::move(glyphs),
        std::make_shared<const TexturePage>(
            inName + ".png", Image{.width = 64, .height = 64, .rgba = std::vector<std::uint8_t>(64 * 64 * 4, 255)}));
}

}  // namespace brim::test
