#pragma once
// What the line breaker needs to know of a character. Chinese (and Japanese kana) is set without spaces
// between words, so a line may end between any two of its characters, but never just before a closing mark
// (a full stop, a comma, a closing bracket) nor just after an opening one: those stay with the character
// they belong to. Korean puts spaces between its words, so Hangul breaks at spaces like Latin does and a
// line never ends inside a Korean word unless that word alone is wider than the line.

namespace brim {

bool IsWhitespace(char32_t inCodePoint);
// Ideographs, kana, Hangul syllables and jamo, full-width forms and CJK punctuation.
bool IsCjk(char32_t inCodePoint);
// Hangul syllables and jamo: drawn by the Korean face, but broken at spaces.
bool IsHangul(char32_t inCodePoint);
// Marks that may not begin a line: 。，、！？：；）」』】〉》 and their ASCII kin . , ! ? : ; ) ] }.
bool IsClosingPunctuation(char32_t inCodePoint);
// Marks that may not end a line: （「『【〈《 and ( [ {.
bool IsOpeningPunctuation(char32_t inCodePoint);

// True when a line may break between inBefore and inAfter without a space between them.
bool MayBreakBetween(char32_t inBefore, char32_t inAfter);

}  // namespace brim
