/*
 * Steps through UTF-8 and writes it. Each reader here advances with DecodeUtf8At, so decoding,
 * counting and offsets agree on where characters start, malformed text included. A bad sequence
 * costs one byte and yields one replacement character, and AppendUtf8 writes that same character
 * for values that UTF-8 cannot carry.
 */
#include "engine/text/Utf8.h"

namespace brim {

namespace {

bool IsContinuation(unsigned char inByte) { return (inByte & 0xC0) == 0x80; }

}  // namespace

// inOffset must be below the size. It moves on by at least one byte on every path, which is what
// ends the callers' loops.
char32_t DecodeUtf8At(std::string_view inText, std::size_t& inOffset) {
    const auto lead = static_cast<unsigned char>(inText[inOffset]);
    if (lead < 0x80) {
        ++inOffset;
        return lead;
    }
    int length = 0;
    char32_t codePoint = 0;
    // The least code point that needs this length; anything lower is an overlong form, such as C0
    // 80 for 0, and is refused.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        ++inOffset;
        return REPLACEMENT_CHARACTER;
    }
    if (inOffset + length > inText.size()) {
        ++inOffset;
        return REPLACEMENT_CHARACTER;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(inText[inOffset + i]);
        if (!IsContinuation(byte)) {
            // Skips only the lead byte, so the byte that broke the sequence is read again as a
            // start: E4 41 42 gives a replacement, then A and B.
            ++inOffset;
            return REPLACEMENT_CHARACTER;
        }
        // In hex, E4 BD A0 goes from 4 to 13D to 4F60.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++inOffset;
        return REPLACEMENT_CHARACTER;
    }
    inOffset += length;
    return codePoint;
}

std::u32string DecodeUtf8(std::string_view inText) {
    std::u32string result;
    // An upper bound, since each byte gives at most one character.
    result.reserve(inText.size());
    for (std::size_t offset = 0; offset < inText.size();) result.push_back(DecodeUtf8At(inText, offset));
    return result;
}

void AppendUtf8(std::string& inOut, char32_t inCodePoint) {
    if (inCodePoint > 0x10FFFF || (inCodePoint >= 0xD800 && inCodePoint <= 0xDFFF)) inCodePoint = REPLACEMENT_CHARACTER;
    if (inCodePoint < 0x80) {
        inOut.push_back(static_cast<char>(inCodePoint));
    } else if (inCodePoint < 0x800) {
        // U+00E9 becomes C3 A9.
        inOut.push_back(static_cast<char>(0xC0 | (inCodePoint >> 6)));
        inOut.push_back(static_cast<char>(0x80 | (inCodePoint & 0x3F)));
    } else if (inCodePoint < 0x10000) {
        inOut.push_back(static_cast<char>(0xE0 | (inCodePoint >> 12)));
        inOut.push_back(static_cast<char>(0x80 | ((inCodePoint >> 6) & 0x3F)));
        inOut.push_back(static_cast<char>(0x80 | (inCodePoint & 0x3F)));
    } else {
        inOut.push_back(static_cast<char>(0xF0 | (inCodePoint >> 18)));
        inOut.push_back(static_cast<char>(0x80 | ((inCodePoint >> 12) & 0x3F)));
        inOut.push_back(static_cast<char>(0x80 | ((inCodePoint >> 6) & 0x3F)));
        inOut.push_back(static_cast<char>(0x80 | (inCodePoint & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view inText) {
    std::string result;
    result.reserve(inText.size());
    for (char32_t codePoint : inText) AppendUtf8(result, codePoint);
    return result;
}

std::size_t Utf16Length(std::string_view inText) {
    std::size_t units = 0;
    // Code points from 0x10000 up take a surrogate pair in UTF-16.
    for (std::size_t offset = 0; offset < inText.size();) units += DecodeUtf8At(inText, offset) >= 0x10000 ? 2 : 1;
    return units;
}

std::size_t CodePointCount(std::string_view inText) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < inText.size(); ++count) DecodeUtf8At(inText, offset);
    return count;
}

// An index past the last character gives the text's size, so the result can be used as an end
// offset.
std::size_t ByteOffsetOfCodePoint(std::string_view inText, std::size_t inIndex) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < inIndex && offset < inText.size(); ++i) DecodeUtf8At(inText, offset);
    return offset;
}

}  // namespace brim
