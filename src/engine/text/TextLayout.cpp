/*
 * Turns a string into placed glyphs and pictures. LayoutText parses the markup once into styled
 * characters, then a Layouter measures them, breaks them into lines and emits positions, in that
 * order: breaking and emitting read the widths left by the latest measuring. Shrinking to fit
 * repeats the first two steps at different factors over the same parsed characters and emits once
 * at the end. MeasureText goes the same way without emitting.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/CharacterClass.h"
#include "engine/text/RichText.h"

namespace brim {

namespace {

// Slack in interface pixels for rounding in summed advances, so that a text laid out in a box of
// exactly its measured size still counts as fitting.
constexpr float EPSILON = 0.01f;

bool IsControl(char32_t inCodePoint) { return inCodePoint < 0x20 && inCodePoint != U'\t'; }

// A character measured at the size being tried.
struct Measured {
    float advance = 0;
    float scale = 0;  // font pixels to interface pixels
    glm::vec2 spriteSize{0.f};
};

// Half-open ranges into StyledText::chars, with begin <= contentEnd <= end. Each line begins where
// the one before ends, so no character is left out.
struct Line {
    std::size_t begin = 0;
    std::size_t contentEnd = 0;  // trailing spaces excluded
    std::size_t end = 0;         // next line starts here
    float width = 0;
};

struct Breaks {
    std::vector<Line> lines;
    bool brokeWord = false;
};

// Keeps references to the settings and the text, so both must outlive it.
class Layouter {
public:
    Layouter(const TextSettings& inSettings, const StyledText& inText) : settings(inSettings), text(inText) {}

    // Measures every character with sizes multiplied by inFactor.
    void Measure(float inFactor) {
        factor = inFactor;
        const Font& font = *settings.font;
        measured.assign(text.chars.size(), Measured{});
        for (std::size_t i = 0; i < text.chars.size(); ++i) {
            const StyledChar& c = text.chars[i];
            const float size = c.size * factor;
            Measured& m = measured[i];
            m.scale = size / static_cast<float>(font.NativeSize());
            // Hundredths of this character's own size: a spacing of 5 at size 20 adds 1 pixel.
            const float spacing = settings.characterSpacing * size / 100.f;
            if (c.sprite >= 0) {
                auto native = settings.spriteSizer ? settings.spriteSizer(text.sprites[c.sprite]) : std::nullopt;
                if (native && native->y > 0) {
                    const float height = static_cast<float>(font.LineHeight()) * m.scale;
                    m.spriteSize = {native->x * height / native->y, height};
                    m.advance = m.spriteSize.x + spacing;
                }
                continue;
            }
            if (IsControl(c.codePoint)) continue;
            const char32_t shown = c.codePoint == U'\t' ? U' ' : c.codePoint;
            m.advance = font.Find(shown).advance * m.scale + spacing;
            if (IsWhitespace(c.codePoint)) m.advance += settings.wordSpacing * size / 100.f;
        }
    }

    // Gives at least one line, even for empty text, which BlockHeight relies on. Each pass moves
    // on by at least one character, because ScanLine wraps only after it has placed something
    // visible.
    Breaks Break(float inWidth, bool inWrap) const {
        Breaks result;
        const std::size_t count = text.chars.size();
        std::size_t start = 0;
        for (;;) {
            bool endedByNewline = false;
            Line line = ScanLine(start, inWidth, inWrap, endedByNewline, result.brokeWord);
            result.lines.push_back(line);
            if (line.end >= count) {
                // A text that ends in a newline has an empty last line, where an input's caret sits.
                if (endedByNewline) result.lines.push_back(Line{.begin = count, .contentEnd = count, .end = count});
                break;
            }
            start = line.end;
        }
        return result;
    }

    // A line is as tall as the font's line at its largest character; the baseline sits the font's descent
    // above the line's bottom.
    struct LineMetrics {
        float ascent = 0, descent = 0;
        float Height() const { return ascent + descent; }
    };

    LineMetrics MetricsOf(const Line& inLine) const {
        const Font& font = *settings.font;
        float largest = 0;
        for (std::size_t i = inLine.begin; i < inLine.contentEnd; ++i) largest = std::max(largest, measured[i].scale);
        // A line without content has no visible character to take its height from. The empty line
        // after a final newline uses the base size here; a blank line that holds a newline or
        // spaces takes the scale of the first of them below.
        if (largest == 0) largest = settings.size * factor / static_cast<float>(font.NativeSize());
        if (inLine.begin == inLine.contentEnd && inLine.begin < measured.size()) largest = measured[inLine.begin].scale;
        const float descent = static_cast<float>(font.Descent());
        const float lineHeight = static_cast<float>(std::max(font.LineHeight(), 1));
        return {(lineHeight - descent) * largest, descent * largest};
    }

    float LineSpacing() const { return settings.lineSpacing * settings.size * factor / 100.f; }

    float BlockHeight(const Breaks& inBreaks) const {
        float height = 0;
        for (const Line& line : inBreaks.lines) height += MetricsOf(line).Height();
        // One gap fewer than lines. The count is unsigned, so an empty list would wrap round here.
        return height + LineSpacing() * static_cast<float>(inBreaks.lines.size() - 1);
    }

    float WidestLine(const Breaks& inBreaks) const {
        float widest = 0;
        for (const Line& line : inBreaks.lines) widest = std::max(widest, line.width);
        return widest;
    }

    void Emit(const Breaks& inBreaks, glm::vec2 inBox, TextLayout& outLayout) const {
        const Font& font = *settings.font;
        // Widths were measured with the plain font; only the drawn glyphs come from the outlined
        // face, so switching the outline leaves line breaks and pen positions alone.
        const Font& face = settings.outline ? font.Outlined() : font;
        outLayout.drawFont = &face;
        const float blockHeight = BlockHeight(inBreaks);
        float top = inBox.y;
        // A block 40 high in a box of 100 starts at 70 and ends at 30. A block taller than the box
        // spills equally above and below.
        if (settings.verticalAlign == TextVerticalAlign::MIDDLE) top = (inBox.y + blockHeight) / 2.f;
        if (settings.verticalAlign == TextVerticalAlign::BOTTOM) top = blockHeight;

        outLayout.chars.resize(text.chars.size());
        for (std::size_t l = 0; l < inBreaks.lines.size(); ++l) {
            const Line& line = inBreaks.lines[l];
            const LineMetrics metrics = MetricsOf(line);
            LaidLine laid;
            laid.top = top;
            laid.baseline = top - metrics.ascent;
            laid.bottom = top - metrics.Height();
            laid.width = line.width;
            laid.left = 0;
            if (settings.align == TextAlign::CENTER) laid.left = (inBox.x - line.width) / 2.f;
            if (settings.align == TextAlign::RIGHT) laid.left = inBox.x - line.width;
            laid.firstChar = line.begin;
            laid.contentEnd = line.contentEnd;
            laid.endChar = line.end;
            top = laid.bottom - LineSpacing();

            float pen = laid.left;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const StyledChar& c = text.chars[i];
                const Measured& m = measured[i];
                outLayout.chars[i] =
                    LaidChar{.x = pen, .advance = m.advance, .line = static_cast<int>(l), .sourceByte = c.sourceByte};
                if (i < line.contentEnd) EmitChar(c, m, face, pen, laid.baseline, outLayout);
                pen += m.advance;
            }
            outLayout.lines.push_back(laid);
        }
        outLayout.contentSize = {WidestLine(inBreaks), blockHeight};
    }

private:
    // The line that starts at inStart: up to a newline, or to the last place it may break before it grows
    // wider than inWidth.
    Line ScanLine(std::size_t inStart, float inWidth, bool inWrap, bool& outEndedByNewline, bool& ioBrokeWord) const {
        const auto& chars = text.chars;
        const std::size_t count = chars.size();
        Line line{.begin = inStart, .contentEnd = count, .end = count};
        float width = 0;
        // Leading spaces do not count as content, so a line never wraps before its first visible
        // character, however narrow the box.
        bool hasContent = false;
        std::size_t breakAt = 0;  // where the line may end, 0 for nowhere yet
        for (std::size_t i = inStart; i < count; ++i) {
            const char32_t c = chars[i].codePoint;
            if (chars[i].sprite < 0 && c == U'\n') {
                line.end = i + 1;
                outEndedByNewline = true;
                break;
            }
            // Blanks add width but never wrap: they may hang past the edge, and are trimmed from
            // the line's content afterwards.
            if (chars[i].sprite < 0 && (IsWhitespace(c) || IsControl(c))) {
                width += measured[i].advance;
                continue;
            }
            if (hasContent) {
                const StyledChar& before = chars[i - 1];
                const bool afterSpace = before.sprite < 0 && IsWhitespace(before.codePoint);
                if (afterSpace || MayBreakBetween(Shown(before), Shown(chars[i]))) breakAt = i;
            }
            // The break before this character was noted first, so the character that overflows can
            // itself open the next line. With advances of 10 and a width of 50, "abc def" reaches
            // 50 at the d, which fits, with breakAt at 4; the e would make 60, so the line ends at
            // 4 and its content is 30 wide.
            if (inWrap && hasContent && width + measured[i].advance > inWidth + EPSILON) {
                if (breakAt > inStart) {
                    line.end = breakAt;
                } else {
                    // A word wider than the line: break between its letters, keeping closing marks on.
                    std::size_t cut = i;
                    // The letter before a closing mark moves down with it: an overflow at index 4
                    // cuts at 3. The test keeps at least one character on this line, without which
                    // Break would never advance.
                    if (IsClosingPunctuation(c) && cut - 1 > inStart) --cut;
                    line.end = cut;
                    if (!IsCjk(c) || IsHangul(c)) ioBrokeWord = true;
                }
                break;
            }
            width += measured[i].advance;
            hasContent = true;
        }
        line.contentEnd = std::min(line.end, count);
        if (outEndedByNewline) line.contentEnd = line.end - 1;
        while (line.contentEnd > line.begin && IsTrailingSpace(line.contentEnd - 1)) --line.contentEnd;
        for (std::size_t k = line.begin; k < line.contentEnd; ++k) line.width += measured[k].advance;
        return line;
    }

    // Sprites carry code point 0, so the break rules are given the object replacement character
    // instead.
    static char32_t Shown(const StyledChar& inChar) { return inChar.sprite >= 0 ? U'\uFFFC' : inChar.codePoint; }

    bool IsTrailingSpace(std::size_t inIndex) const {
        const StyledChar& c = text.chars[inIndex];
        return c.sprite < 0 && (IsWhitespace(c.codePoint) || IsControl(c.codePoint));
    }

    void EmitChar(const StyledChar& inChar, const Measured& inMeasured, const Font& inFace, float inPen,
                  float inBaseline, TextLayout& outLayout) const {
        const Font& font = *settings.font;
        if (inChar.sprite >= 0) {
            if (inMeasured.spriteSize.y <= 0) return;
            outLayout.sprites.push_back(
                LaidSprite{.name = text.sprites[inChar.sprite],
                           .min = {inPen, inBaseline - static_cast<float>(font.Descent()) * inMeasured.scale},
                           .size = inMeasured.spriteSize,
                           .color = {1.f, 1.f, 1.f, inChar.color.a}});
            return;
        }
        if (IsControl(inChar.codePoint) || IsWhitespace(inChar.codePoint)) return;
        const Glyph& glyph = inFace.Find(inChar.codePoint);
        if (glyph.w == 0 || glyph.h == 0) return;
        // The outlined face may be baked at another native size; its own scale keeps it over the plain one.
        const float scale =
            inMeasured.scale * static_cast<float>(font.NativeSize()) / static_cast<float>(inFace.NativeSize());
        // yOffset counts down from the face's ascent; glyph.scale applies to the bitmap's size
        // only, not to the offsets.
        const float glyphTop = inBaseline + (static_cast<float>(inFace.Ascent()) - glyph.yOffset) * scale;
        const float pixel = scale * glyph.scale;
        const glm::vec2 size{static_cast<float>(glyph.w) * pixel, static_cast<float>(glyph.h) * pixel};
        // The pointer leads into the font, which must outlive the layout.
        outLayout.glyphs.push_back(LaidGlyph{.glyph = &glyph,
                                             .min = {inPen + glyph.xOffset * scale, glyphTop - size.y},
                                             .size = size,
                                             .color = inChar.color});
    }

    const TextSettings& settings;
    const StyledText& text;
    std::vector<Measured> measured;
    float factor = 1;
};

// A broken word counts as not fitting even where the widths do, so that auto size prefers a
// smaller size to a split word.
bool Fits(const Layouter& inLayouter, const Breaks& inBreaks, glm::vec2 inBox, bool inWrap) {
    if (inWrap && inBreaks.brokeWord) return false;
    return inLayouter.WidestLine(inBreaks) <= inBox.x + EPSILON &&
           inLayouter.BlockHeight(inBreaks) <= inBox.y + EPSILON;
}

}  // namespace

TextLayout LayoutText(std::string_view inText, const TextSettings& inSettings, glm::vec2 inBox) {
    TextLayout layout;
    if (inSettings.font == nullptr) return layout;
    const float baseSize = inSettings.autoSize ? inSettings.maxSize : inSettings.size;
    TextSettings settings = inSettings;
    // The copy carries the size that factors are relative to. With maxSize 40, trying 20 gives
    // factor 0.5, and a size of 30 from markup becomes 15, so proportions hold.
    settings.size = baseSize;
    const StyledText styled = ParseStyledText(inText, baseSize, settings.color, settings.richText);
    Layouter layouter(settings, styled);

    float chosen = baseSize;
    if (settings.autoSize && baseSize > 0) {
        auto tryFactor = [&](float inSize) {
            layouter.Measure(inSize / baseSize);
            return Fits(layouter, layouter.Break(inBox.x, settings.wrap), inBox, settings.wrap);
        };
        if (!tryFactor(baseSize)) {
            const float smallest = std::min(settings.minSize, baseSize);
            // Whole sizes only. baseSize itself has already failed, so the search stops below it:
            // 16 gives 15, 16.5 gives 16.
            int low = static_cast<int>(std::ceil(smallest));
            int high = static_cast<int>(std::ceil(baseSize)) - 1;
            // Stands when no tried size fits; the layout is then made at this size and may spill.
            chosen = smallest;
            // Takes for granted that whatever fits at one size fits at each smaller one. From 6 to
            // 15, with 11 the largest that fits: 10 fits, 13 does not, 11 fits, 12 does not, so
            // chosen is 11.
            while (low <= high) {
                const int middle = (low + high) / 2;
                if (tryFactor(static_cast<float>(middle))) {
                    chosen = static_cast<float>(middle);
                    low = middle + 1;
                } else {
                    high = middle - 1;
                }
            }
        }
    }
    // The search leaves the measurements of the last size tried, which need not be the chosen one,
    // so they are taken again. A base size of 0 or less gives factor 0 rather than a division by
    // zero.
    layouter.Measure(baseSize > 0 ? chosen / baseSize : 0.f);
    const Breaks breaks = layouter.Break(inBox.x, settings.wrap);
    layout.fontSize = chosen;
    layouter.Emit(breaks, inBox, layout);
    layout.fits = layout.contentSize.x <= inBox.x + EPSILON && layout.contentSize.y <= inBox.y + EPSILON;
    return layout;
}

glm::vec2 SpillOf(const TextLayout& inLayout, glm::vec2 inBox) {
    const glm::vec2 over = inLayout.contentSize - inBox;
    return {over.x > EPSILON ? over.x : 0.f, over.y > EPSILON ? over.y : 0.f};
}

glm::vec2 MeasureText(std::string_view inText, const TextSettings& inSettings, float inWrapWidth) {
    if (inSettings.font == nullptr) return {0.f, 0.f};
    const StyledText styled = ParseStyledText(inText, inSettings.size, inSettings.color, inSettings.richText);
    // A text that is empty, or nothing but markup, has no height, although Break would give it one
    // line.
    if (styled.chars.empty()) return {0.f, 0.f};
    Layouter layouter(inSettings, styled);
    layouter.Measure(1.f);
    const Breaks unwrapped = layouter.Break(0, false);
    const bool wrap = inSettings.wrap && inWrapWidth > 0;
    const Breaks wrapped = wrap ? layouter.Break(inWrapWidth, true) : unwrapped;
    return {layouter.WidestLine(unwrapped), layouter.BlockHeight(wrapped)};
}

}  // namespace brim
