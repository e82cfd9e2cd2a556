#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace brim::test {
namespace {

TEST(Utf8, DecodesAndEncodesEveryLength) {
    const std::string text = "A\u00e9\u4f60\U0001F600";
    EXPECT_EQ(DecodeUtf8(text), std::u32string(U"A\u00e9\u4f60\U0001F600"));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(Utf16Length(text), 5u);
    EXPECT_EQ(CodePointCount(text), 4u);
    EXPECT_EQ(ByteOffsetOfCodePoint(text, 2), 3u);
    EXPECT_EQ(ByteOffsetOfCodePoint(text, 9), text.size());
}

TEST(Utf8, BrokenInputBecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    const std::vector<Case> cases = {
        {"a\x80z", U"a\uFFFDz"},                            // stray continuation byte
        {"a\xE4\xBD", U"a\uFFFD\uFFFD"},                    // cut sequence
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond the last code point
        {"\xE4z", U"\uFFFDz"},                              // the byte after a bad lead is read again
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded);
}

}  // namespace
}  // namespace brim::test
