/*
 * Checks the text format in which glyphs are drawn by hand, from parsed grids to composed letters
 * and error messages. The tests feed text to a GlyphSource with ParseText, then call Compose, and
 * read the finished glyphs by code point. Expected shapes are compared as pictures of '#' and '.',
 * so a failure shows the drawing itself. A last test covers the UTF-8 conversion that goes with
 * the format.
 */
#include <gtest/gtest.h>

#include <string>

#include "brimhold-bake/font/GlyphSource.h"

namespace brim::test {
namespace {

using namespace bake;

// The grid of a glyph as rows of '#' and '.', with its rise, for readable expectations.
std::string Picture(const InkGlyph& inGlyph) {
    std::string out = "rise " + std::to_string(inGlyph.rise) + " xoff " + std::to_string(inGlyph.xoff) + "\n";
    for (int y = 0; y < inGlyph.height; ++y) {
        for (int x = 0; x < inGlyph.width; ++x) out += inGlyph.At(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}

// Blank lines part the entries. The letter g reaches one row below the baseline through drop 1,
// and the space has an advance but no grid, so it must get a width of zero.
const char* kBase = R"(; two letters and three marks
= o
.##.
#..#
#..#
.##.

= g drop 1
.###
#..#
.###
...#

= U+0020 adv 3

mark acute
.#
#.

mark diaeresis
#.#

mark cedilla below dx 1
#.
)";

TEST(GlyphSource, GridsGiveSizeRiseAndAdvance) {
    GlyphSource source(1);
    source.ParseText("base.glyphs", kBase);
    source.Compose();
    const auto& glyphs = source.Glyphs();
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs.at(U'o').rise, 4);
    // Four columns and no adv in the header: the advance comes out one wider than the grid.
    EXPECT_EQ(glyphs.at(U'o').advance, 5);
    EXPECT_EQ(glyphs.at(U'g').rise, 3);  // one row below the baseline
    EXPECT_EQ(glyphs.at(U' ').advance, 3);
    EXPECT_EQ(glyphs.at(U' ').width, 0);
}

TEST(GlyphSource, MarksSitAboveWithAGapAndStackOrHangBelow) {
    GlyphSource source(1);
    source.ParseText("base.glyphs", kBase);
    // The bases and marks come from the earlier text, so definitions carry over between ParseText
    // calls. The last entry builds on a glyph that is itself composed, which has to be finished
    // first.
    source.ParseText("more.glyphs", "= ó o acute\n= ö o diaeresis\n= ǫ o cedilla\n= ṍ ó diaeresis@-1\n");
    source.Compose();
    const auto& glyphs = source.Glyphs();
    // The acute is two columns wide over a letter of four, so it starts at column 1. The rise adds
    // up as 4 rows of letter, 1 of gap and 2 of mark: 7.
    EXPECT_EQ(Picture(glyphs.at(U'ó')),
              "rise 7 xoff 0\n"
              "..#.\n"
              ".#..\n"
              "....\n"
              ".##.\n"
              "#..#\n"
              "#..#\n"
              ".##.\n");
    // Three columns over four can't be centred evenly; the spare column goes to the left, so the
    // dots fall on columns 1 and 3.
    EXPECT_EQ(Picture(glyphs.at(U'ö')),
              "rise 6 xoff 0\n"
              ".#.#\n"
              "....\n"
              ".##.\n"
              "#..#\n"
              "#..#\n"
              ".##.\n");
    // A mark hung below joins the letter without a gap and leaves the rise at 4. Centring gives
    // column 1, and dx 1 moves it to column 2.
    EXPECT_EQ(Picture(glyphs.at(U'ǫ')),
              "rise 4 xoff 0\n"
              ".##.\n"
              "#..#\n"
              "#..#\n"
              ".##.\n"
              "..#.\n");
    // A mark on a composed glyph stacks above the marks it already has; @-1 moves it one left.
    EXPECT_EQ(Picture(glyphs.at(U'ṍ')),
              "rise 9 xoff 0\n"
              "#.#.\n"
              "....\n"
              "..#.\n"
              ".#..\n"
              "....\n"
              ".##.\n"
              "#..#\n"
              "#..#\n"
              ".##.\n");
    // Marks add height but no advance, so accented letters space like their base.
    EXPECT_EQ(glyphs.at(U'ṍ').advance, glyphs.at(U'o').advance);
}

TEST(GlyphSource, FaultsNameFileLineAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* where;
        const char* what;
    };
    // Line numbers count from 1 and include comments and blank lines. A missing grid is reported
    // on the line after its header, where the grid was due, and a duplicate names both places. In
    // the last case the mark is defined after its use, yet the fault is the malformed offset.
    const Case cases[] = {
        {"= A\n#.#\n##\n", "bad.glyphs:3:", "row of 3 cells"},
        {"#.#\n", "bad.glyphs:1:", "header before this grid row"},
        {"= A\n#x#\n", "bad.glyphs:2:", "only '#' and '.'"},
        {"= AB\n#\n", "bad.glyphs:1:", "one character or U+XXXX"},
        {"= A drop\n#\n", "bad.glyphs:1:", "number after drop"},
        {"= A adv x\n#\n", "bad.glyphs:1:", "number after adv"},
        {"= A\n", "bad.glyphs:2:", "expected a grid"},
        {"; fine\n= A\n#\n\n= A\n#\n", "bad.glyphs:5:", "already defined at bad.glyphs:2"},
        {"mark\n", "bad.glyphs:1:", "name after 'mark'"},
        {"mark acute sideways\n#\n", "bad.glyphs:1:", "'below', 'gap N' or 'dx N'"},
        {"= A\n#\n= Á A acute\n", "bad.glyphs:3:", "defined mark, got acute"},
        {"= Á A acute\n", "bad.glyphs:1:", "defined base glyph"},
        {"= A\n#\n= Á A\n#\n", "bad.glyphs:4:", "takes no grid"},
        {"= A\n#\n= Á A acute@x\nmark acute\n#\n", "bad.glyphs:3:", "MARK@DX"},
    };
    for (const Case& c : cases) {
        GlyphSource source;
        // Some faults may surface while reading a text and others while composing, so both calls
        // stand inside the try.
        try {
            source.ParseText("bad.glyphs", c.text);
            source.Compose();
            ADD_FAILURE() << "no fault for:\n" << c.text;
        } catch (const SourceError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the very start, so this means
            // the message begins with the file and line.
            EXPECT_EQ(message.rfind(c.where, 0), 0u) << message;
            EXPECT_NE(message.find(c.what), std::string::npos) << message;
        }
    }
}

TEST(Utf8, DecodesAndRejectsMalformed) {
    // One character for each encoded length, from one byte to four; the last lies beyond 16 bits.
    EXPECT_EQ(DecodeUtf8("aé€𝄞"), U"aé€𝄞");
    EXPECT_EQ(EncodeUtf8(U'ϴ') + EncodeUtf8(U'𝄞'), "ϴ𝄞");
    // In turn: a lead byte with nothing after it, a byte that UTF-8 does not use, and a lead byte
    // followed by one that is no continuation.
    EXPECT_THROW(DecodeUtf8("\xC3"), std::invalid_argument);
    EXPECT_THROW(DecodeUtf8("\xFF"), std::invalid_argument);
    EXPECT_THROW(DecodeUtf8("\xE2\x28\xA1"), std::invalid_argument);
}

}  // namespace
}  // namespace brim::test
