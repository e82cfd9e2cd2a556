#include "engine/text/CharacterClass.h"

#include <algorithm>
#include <array>

namespace brim {

namespace {

constexpr std::array<char32_t, 33> CLOSING = {
    U'.',      U',',      U'!',      U'?',      U':',      U';',      U')',      U']',      U'}',
    U'%',      U'\u2019', U'\u201D', U'\u2026', U'\u3001', U'\u3002', U'\u3009', U'\u300B', U'\u300D',
    U'\u300F', U'\u3011', U'\u3015', U'\u3017', U'\uFF01', U'\uFF09', U'\uFF0C', U'\uFF0E', U'\uFF1A',
    U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\u30FC', U'\u00BB'};
constexpr std::array<char32_t, 17> OPENING = {U'(',      U'[',      U'{',      U'\u2018', U'\u201C', U'\u3008',
                                              U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014', U'\u3016',
                                              U'\uFF08', U'\uFF3B', U'\uFF5B', U'\u00AB', U'\uFF04'};

template <std::size_t N>
bool Contains(const std::array<char32_t, N>& inSet, char32_t inCodePoint) {
    return std::find(inSet.begin(), inSet.end(), inCodePoint) != inSet.end();
}

}  // namespace

bool IsWhitespace(char32_t inCodePoint) {
    return inCodePoint == U' ' || inCodePoint == U'\t' || inCodePoint == U'\u3000' || inCodePoint == U'\u00A0';
}

bool IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)        // Hangul jamo
           || (c >= 0x2E80 && c <= 0x2FDF)     // radicals
           || (c >= 0x3000 && c <= 0x303F)     // CJK punctuation
           || (c >= 0x3040 && c <= 0x30FF)     // kana
           || (c >= 0x3130 && c <= 0x318F)     // Hangul compatibility jamo
           || (c >= 0x3400 && c <= 0x4DBF)     // extension A
           || (c >= 0x4E00 && c <= 0x9FFF)     // unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)     // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)     // full-width forms
           || (c >= 0x20000 && c <= 0x2FFFF);  // supplementary ideographs
}

bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)      // jamo
           || (c >= 0x3130 && c <= 0x318F)   // compatibility jamo
           || (c >= 0xA960 && c <= 0xA97F)   // jamo extended A
           || (c >= 0xAC00 && c <= 0xD7FF);  // syllables and jamo extended B
}

bool IsClosingPunctuation(char32_t inCodePoint) { return Contains(CLOSING, inCodePoint); }
bool IsOpeningPunctuation(char32_t inCodePoint) { return Contains(OPENING, inCodePoint); }

bool MayBreakBetween(char32_t inBefore, char32_t inAfter) {
    if (IsClosingPunctuation(inAfter) || IsOpeningPunctuation(inBefore)) return false;
    // A figure keeps the counter or unit that follows it ("2件", "5级"): the line may break before it.
    if (inBefore >= U'0' && inBefore <= U'9') return false;
    // Only characters set without spaces between words offer a break; Hangul waits for its space.
    const auto breaksAnywhere = [](char32_t c) { return IsCjk(c) && !IsHangul(c); };
    return breaksAnywhere(inBefore) || breaksAnywhere(inAfter);
}

}  // namespace brim
