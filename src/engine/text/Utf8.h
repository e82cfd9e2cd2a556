#pragma once
// UTF-8 in and out. Every text of the game is UTF-8; layout works on code points. Broken input (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate) decodes to U+FFFD one byte at a time,
// so a damaged player name shows as a few replacement glyphs instead of stopping the screen.

#include <cstddef>
#include <string>
#include <string_view>

namespace brim {

inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

// Decodes the code point at inText[inOffset], advancing inOffset past it. inOffset must be in range.
char32_t DecodeUtf8At(std::string_view inText, std::size_t& inOffset);
std::u32string DecodeUtf8(std::string_view inText);

void AppendUtf8(std::string& inOut, char32_t inCodePoint);
std::string EncodeUtf8(std::u32string_view inText);

// Length in UTF-16 code units: characters outside the basic plane count twice.
std::size_t Utf16Length(std::string_view inText);
// Length in code points.
std::size_t CodePointCount(std::string_view inText);
// Byte offset of the code point with index inIndex (the text's size when past its end).
std::size_t ByteOffsetOfCodePoint(std::string_view inText, std::size_t inIndex);

}  // namespace brim
