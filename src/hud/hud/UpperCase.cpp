/*
 * Decodes the UTF-8 text to code points, shifts the lower-case letters of four ranges to their
 * capitals and encodes the result; letters outside those ranges pass unchanged.
 */
#include "hud/hud/UpperCase.h"

#include "engine/text/Utf8.h"

namespace brim {

namespace {

char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xF7 is the division sign. The range stops before 0xFF because the capital of ÿ is U+0178,
    // not 32 below.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;  // Latin-1 letters
    if (c >= 0x430 && c <= 0x44F) return c - 32;               // Cyrillic а..я
    // For example, ё is 0x451, and 0x451 - 80 gives 0x401, Ё.
    if (c >= 0x450 && c <= 0x45F) return c - 80;               // Cyrillic ѐ..џ
    return c;
}

}  // namespace

std::string UpperCaseLabel(std::string_view inText) {
    std::u32string points = DecodeUtf8(inText);
    for (char32_t& c : points) c = Upper(c);
    return EncodeUtf8(points);
}

}  // namespace brim
