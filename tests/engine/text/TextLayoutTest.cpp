#include <gtest/gtest.h>

#include "engine/text/TestFont.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace brim::test {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    TextSettings Settings(float inSize = 10) const {
        TextSettings settings;
        settings.font = font.get();
        settings.size = inSize;
        return settings;
    }

    // The shown characters of each line, markup removed.
    static std::vector<std::string> Lines(std::string_view inText, const TextLayout& inLayout) {
        std::vector<std::string> lines;
        for (const LaidLine& line : inLayout.lines) {
            std::string shown;
            for (std::size_t i = line.firstChar; i < line.contentEnd; ++i) {
                std::size_t offset = inLayout.chars[i].sourceByte;
                const char32_t c = DecodeUtf8At(inText, offset);
                AppendUtf8(shown, c);
            }
            lines.push_back(shown);
        }
        return lines;
    }

    std::shared_ptr<Font> font = MakeTestFont();
};

TEST_F(TextLayoutTest, WrapsLatinChineseAndKoreanAtTheRightPlaces) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        // "abc" is 18 wide, a space 4: two words fit in 40 but not in 39.
        {"abc abc abc", 40, {"abc abc", "abc"}},
        {"abc abc abc", 39, {"abc", "abc", "abc"}},
        {"abc abc abc", 30, {"abc", "abc", "abc"}},
        {"abc   abc", 18, {"abc", "abc"}},    // spaces at a break are dropped
        {"abcdefgh", 30, {"abcde", "fgh"}},   // a word longer than the line breaks inside
        {"ab\n\ncd", 100, {"ab", "", "cd"}},  // explicit newlines, empty line kept
        {"ab\n", 100, {"ab", ""}},
        {"你好世界中文", 30, {"你好世", "界中文"}},      // between any two Chinese characters
        {"你好世。", 30, {"你好", "世。"}},              // never before a closing mark
        {"你好「世界」", 30, {"你好", "「世", "界」"}},  // nor after an opening one
        {"你好！？", 30, {"你", "好！？"}},
        {"한국어 게임", 40, {"한국어", "게임"}},
        {"한국 어게임", 40, {"한국", "어게임"}},  // Korean spaces its words: never broken inside one
        {"게임 시작 한국어", 70, {"게임 시작", "한국어"}},
        {"한국어, 게임", 40, {"한국어,", "게임"}},
        {"한국어게임시작", 40, {"한국어게", "임시작"}},  // unless one word is wider than the line
        {"시작 한국어게임시작", 40, {"시작", "한국어게", "임시작"}},
        {"한국你好", 30, {"한국你", "好"}},    // a Chinese character still offers its breaks
        {"ab你好", 30, {"ab你", "好"}},        // Latin runs may break into Chinese
        {"有售2件。", 30, {"有售", "2件。"}},  // a figure stays with its counter
        {"<color=#ff0000>abc</color> <size=10>abc</size> abc", 40, {"abc abc", "abc"}},  // tags take no width
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        const TextLayout layout = LayoutText(c.text, Settings(), {c.width, 100});
        EXPECT_EQ(Lines(c.text, layout), c.lines) << c.text << " in " << c.width;
    }
}

TEST_F(TextLayoutTest, NoWrapKeepsOneLineAndMeasuresIt) {
    TextSettings settings = Settings();
    settings.wrap = false;
    const TextLayout layout = LayoutText("abc abc abc", settings, {20, 100});
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.contentSize.x, 62);
    EXPECT_FALSE(layout.fits);

    EXPECT_EQ(MeasureText("abc abc abc", Settings(), 40), glm::vec2(62, 20));
    EXPECT_EQ(MeasureText("abc", Settings(20)), glm::vec2(36, 20));
    EXPECT_EQ(MeasureText("", Settings()), glm::vec2(0, 0));
}

TEST_F(TextLayoutTest, AlignsLinesAndPlacesGlyphsOnTheBaseline) {
    TextSettings settings = Settings();
    settings.align = TextAlign::CENTER;
    settings.verticalAlign = TextVerticalAlign::MIDDLE;
    const TextLayout layout = LayoutText("ab abc", settings, {30, 40});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].left, 9);  // "ab" is 12 wide
    EXPECT_FLOAT_EQ(layout.lines[1].left, 6);
    // Two lines of 10 in a box of 40: the block spans 30 down to 10.
    EXPECT_FLOAT_EQ(layout.lines[0].top, 30);
    EXPECT_FLOAT_EQ(layout.lines[0].baseline, 22);
    EXPECT_FLOAT_EQ(layout.lines[1].bottom, 10);
    // A glyph 8 high with its top on the ascent line stands on the baseline.
    EXPECT_FLOAT_EQ(layout.glyphs[0].min.x, 9);
    EXPECT_FLOAT_EQ(layout.glyphs[0].min.y, 22);

    settings.align = TextAlign::RIGHT;
    settings.verticalAlign = TextVerticalAlign::BOTTOM;
    const TextLayout right = LayoutText("ab", settings, {30, 40});
    EXPECT_FLOAT_EQ(right.lines[0].left, 18);
    EXPECT_FLOAT_EQ(right.lines[0].bottom, 0);
}

TEST_F(TextLayoutTest, SpacingIsInHundredthsOfTheSize) {
    TextSettings settings = Settings(20);
    settings.characterSpacing = 10;  // 2 px after each character
    settings.wordSpacing = 50;       // 10 px more on a space
    settings.lineSpacing = 25;       // 5 px between lines
    EXPECT_EQ(MeasureText("ab c", settings), glm::vec2(12 + 12 + 8 + 12 + 4 * 2 + 10, 20));
    const TextLayout layout = LayoutText("a\nb", settings, {100, 100});
    EXPECT_FLOAT_EQ(layout.lines[0].bottom - layout.lines[1].top, 5);
    EXPECT_FLOAT_EQ(layout.contentSize.y, 45);
}

TEST_F(TextLayoutTest, SizeTagsAreAbsoluteOrRelativeAndColoursNest) {
    const std::string text =
        "a<size=-4>b<size=+10>c</size></size><size=30>d</size><color=#00ff00>e<color=red>f</color>g</color>";
    const TextLayout layout = LayoutText(text, Settings(), {500, 100});
    ASSERT_EQ(layout.glyphs.size(), 7u);
    const std::vector<float> heights = {8, 8 * 0.6f, 8 * 1.6f, 8 * 3.f, 8, 8, 8};
    for (std::size_t i = 0; i < heights.size(); ++i) EXPECT_FLOAT_EQ(layout.glyphs[i].size.y, heights[i]) << i;
    EXPECT_EQ(layout.glyphs[4].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(layout.glyphs[5].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.glyphs[6].color, (Color{0, 1, 0, 1}));
    // The line grows to its largest character.
    EXPECT_FLOAT_EQ(layout.lines[0].top - layout.lines[0].bottom, 30);
}

TEST_F(TextLayoutTest, PlainModeShowsTagsAsTyped) {
    const std::string name = "<color=red>Bob</color><sprite name=\"x\">";
    TextSettings settings = Settings();
    settings.richText = false;
    const TextLayout plain = LayoutText(name, settings, {1000, 100});
    EXPECT_EQ(Lines(name, plain), std::vector<std::string>{name});
    EXPECT_EQ(plain.glyphs.size(), name.size() - 1);  // all but the one space
    for (const LaidGlyph& glyph : plain.glyphs) EXPECT_EQ(glyph.color, Color::White());

    const TextLayout rich = LayoutText(name, Settings(), {1000, 100});
    EXPECT_EQ(rich.glyphs.size(), 3u);
}

TEST_F(TextLayoutTest, UnknownOrBrokenTagsShowLiterally) {
    for (std::string text : {"<b>x</b>", "a < b", "<color=nocolour>x", "<size=big>x", "<sprite>", "<color=#12>"}) {
        const TextLayout layout = LayoutText(text, Settings(), {1000, 100});
        EXPECT_EQ(Lines(text, layout), std::vector<std::string>{text}) << text;
    }
    const TextLayout closing = LayoutText("a</color></size>b", Settings(), {1000, 100});
    EXPECT_EQ(closing.glyphs.size(), 2u);
}

TEST_F(TextLayoutTest, InlineSpritesTakeTheLineHeightAndKeepTheirAspect) {
    TextSettings settings = Settings(20);
    std::vector<std::string> asked;
    settings.spriteSizer = [&](std::string_view inName) -> std::optional<glm::vec2> {
        asked.emplace_back(inName);
        if (inName == "i9") return glm::vec2(14, 10);
        return std::nullopt;
    };
    const std::string text = "ab <sprite name=\"i9\"> <sprite name=\"none\">c";
    const TextLayout layout = LayoutText(text, settings, {1000, 100});
    EXPECT_EQ(asked, (std::vector<std::string>{"i9", "none"}));
    ASSERT_EQ(layout.sprites.size(), 1u);
    EXPECT_EQ(layout.sprites[0].name, "i9");
    EXPECT_EQ(layout.sprites[0].size, glm::vec2(28, 20));
    EXPECT_FLOAT_EQ(layout.sprites[0].min.x, 24 + 8);
    EXPECT_FLOAT_EQ(layout.sprites[0].min.y, layout.lines[0].baseline - 4);
    // A missing sprite takes no room: "c" follows the second space at once.
    EXPECT_FLOAT_EQ(layout.glyphs.back().min.x, 24 + 8 + 28 + 8);
}

TEST_F(TextLayoutTest, ShrinksToTheLargestSizeThatFits) {
    struct Case {
        std::string text;
        glm::vec2 box;
        bool wrap;
        float min, max, expected;
    };
    const std::vector<Case> cases = {
        {"abc", {100, 20}, false, 6, 20, 20},        // fits at the largest size
        {"abcdefghjk", {60, 20}, false, 6, 20, 10},  // 10 letters of 6 at size 10 are 60
        {"abcdefghjk", {59, 20}, false, 6, 20, 9},
        {"abcdefghjk", {20, 20}, false, 6, 20, 6},       // never below the minimum, even if it overflows
        {"abc abc abc abc", {40, 20}, true, 6, 20, 10},  // wraps to two lines of 10 at size 10
        {"abcdefgh", {30, 100}, true, 6, 20, 6},         // a word is shrunk rather than broken
        {"你好世界中文字", {70, 40}, true, 6, 20, 17},   // 7 characters: 4 and 3 lines at size 17
        {"한국어게임시작", {70, 40}, true, 6, 20, 10},   // one Korean word: shrunk, not broken
    };
    for (const Case& c : cases) {
        TextSettings settings = Settings();
        settings.autoSize = true;
        settings.wrap = c.wrap;
        settings.minSize = c.min;
        settings.maxSize = c.max;
        const TextLayout layout = LayoutText(c.text, settings, c.box);
        EXPECT_FLOAT_EQ(layout.fontSize, c.expected) << c.text << " in " << c.box.x << "x" << c.box.y;
    }
}

TEST_F(TextLayoutTest, SpillIsWhatStillReachesPastTheBoxAfterShrinking) {
    struct Case {
        std::string text;
        glm::vec2 box;
        bool wrap, autoSize;
        glm::vec2 spill;
    };
    const std::vector<Case> cases = {
        {"abc", {100, 20}, true, false, {0, 0}},
        {"abcdefghjk", {40, 20}, false, false, {20, 0}},      // one line of 60 in 40
        {"abcdefghjk", {20, 20}, false, true, {16, 0}},       // shrunk to the minimum 6: still 36 wide
        {"abc abc abc", {40, 15}, true, false, {0, 5}},       // wraps to two lines of 10
        {"abc abc abc abc", {40, 20}, true, true, {0, 0}},    // shrinking makes it fit
        {"你好世界", {20, 10}, true, false, {0, 10}},         // two characters a line, two lines
        {"abc\nabc\nabc", {10, 10}, false, true, {0.8f, 8}},  // at 6: three lines 10.8 wide, 6 tall
    };
    for (const Case& c : cases) {
        TextSettings settings = Settings();
        settings.wrap = c.wrap;
        settings.autoSize = c.autoSize;
        settings.minSize = 6;
        settings.maxSize = 10;
        const TextLayout layout = LayoutText(c.text, settings, c.box);
        const glm::vec2 spill = SpillOf(layout, c.box);
        EXPECT_NEAR(spill.x, c.spill.x, 0.01f) << c.text << " in " << c.box.x << "x" << c.box.y;
        EXPECT_NEAR(spill.y, c.spill.y, 0.01f) << c.text << " in " << c.box.x << "x" << c.box.y;
        EXPECT_EQ(layout.fits, spill == glm::vec2(0.f)) << c.text;
    }
}

TEST_F(TextLayoutTest, AGlyphOfAnotherSizeIsDrawnAtItsOwnScale) {
    // Native size 10; "A" is 3x4 page pixels, each standing for 2 of the font's pixels.
    std::vector<Glyph> glyphs = {
        Glyph{.codePoint = U'A', .w = 3, .h = 4, .xOffset = 1.5f, .yOffset = 2.f, .advance = 7.5f, .scale = 2.f},
        Glyph{.codePoint = U'B', .w = 3, .h = 4, .xOffset = 1.f, .yOffset = 2.f, .advance = 4.f}};
    Font mixed(FontMetrics{.name = "mixed", .size = 10, .lineHeight = 10, .ascent = 8, .descent = 2}, std::move(glyphs),
               std::make_shared<const TexturePage>(
                   "mixed.png", Image{.width = 8, .height = 8, .rgba = std::vector<std::uint8_t>(8 * 8 * 4, 255)}));
    TextSettings settings = Settings(20);  // two interface pixels a font pixel
    settings.font = &mixed;
    const TextLayout layout = LayoutText("AB", settings, {100, 100});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    const LaidGlyph& a = layout.glyphs[0];
    const LaidGlyph& b = layout.glyphs[1];
    EXPECT_EQ(a.size, glm::vec2(12, 16));
    EXPECT_EQ(b.size, glm::vec2(6, 8));
    EXPECT_FLOAT_EQ(a.min.x, 3);
    EXPECT_FLOAT_EQ(b.min.x, 15 + 2);  // after A's advance of 7.5 font pixels
    // Both tops lie 2 font pixels below the ascent line, whatever their scale.
    EXPECT_FLOAT_EQ(a.min.y + a.size.y, b.min.y + b.size.y);
    EXPECT_FLOAT_EQ(layout.contentSize.x, 15 + 8);
}

TEST_F(TextLayoutTest, MissingGlyphsShowTheFallbackAndOutlineDrawsTheOtherFace) {
    const TextLayout layout = LayoutText("a\u00e9b", Settings(), {100, 100});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[1].glyph->codePoint, U'\u03F4');
    EXPECT_FLOAT_EQ(layout.chars[2].x, 13);

    auto outlined = MakeTestFont("test_outline");
    font->SetOutlinedFace(outlined);
    TextSettings settings = Settings();
    settings.outline = true;
    const TextLayout withOutline = LayoutText("ab", settings, {100, 100});
    EXPECT_EQ(withOutline.drawFont, outlined.get());
    EXPECT_FLOAT_EQ(withOutline.chars[1].x, 6);
}

}  // namespace
}  // namespace brim::test
