#pragma once
// Lays a text out in a box: markup, line breaking, alignment, spacing and shrinking to fit, all in the
// native pixels of the interface (y up, origin at the box's lower-left corner). The result lists every
// glyph and inline sprite with its place and colour, and every character with its pen position, which is
// what an input field needs for its caret and selection.
//
// Lines break at spaces, between any two Chinese characters (never before closing punctuation nor after
// opening punctuation) and at explicit newlines; Korean, which spaces its words, breaks only at spaces. A
// word longer than the whole line is broken between its letters. Markup takes no width. Spacing values are in
// hundredths of the font size, so that a label keeps its look when shrunk.

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/text/Font.h"

namespace brim {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class TextVerticalAlign { TOP, MIDDLE, BOTTOM };

// The native pixel size of an inline sprite, or none when there is no such sprite.
using InlineSpriteSizer = std::function<std::optional<glm::vec2>(std::string_view inName)>;

struct TextSettings {
    const Font* font = nullptr;
    float size = 16;
    Color color = Color::White();
    TextAlign align = TextAlign::LEFT;
    TextVerticalAlign verticalAlign = TextVerticalAlign::TOP;
    bool wrap = true;
    bool richText = true;  // false for text the player typed: tags show as they stand
    bool outline = false;  // draw with the font's outlined face
    float characterSpacing = 0;
    float wordSpacing = 0;
    float lineSpacing = 0;
    // Shrink to fit: the largest size in [minSize, maxSize] at which the text fits its box (with wrapping,
    // without breaking a word); size is then ignored.
    bool autoSize = false;
    float minSize = 6;
    float maxSize = 16;
    InlineSpriteSizer spriteSizer;
};

struct LaidGlyph {
    const Glyph* glyph = nullptr;  // of the face drawn (TextLayout::drawFont)
    glm::vec2 min{0.f};
    glm::vec2 size{0.f};
    Color color = Color::White();
};

struct LaidSprite {
    std::string name;
    glm::vec2 min{0.f};
    glm::vec2 size{0.f};
    Color color = Color::White();
};

// One character of the source (markup removed), where the pen stood before it.
struct LaidChar {
    float x = 0;
    float advance = 0;
    int line = 0;
    std::size_t sourceByte = 0;
};

struct LaidLine {
    float baseline = 0;
    float left = 0;
    float width = 0;  // without trailing spaces
    float top = 0;
    float bottom = 0;
    std::size_t firstChar = 0;   // into TextLayout::chars
    std::size_t contentEnd = 0;  // one past its last shown character
    std::size_t endChar = 0;     // one past its last character, spaces and newline included
};

struct TextLayout {
    const Font* drawFont = nullptr;
    float fontSize = 0;  // the size used, after shrinking to fit
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidSprite> sprites;
    std::vector<LaidChar> chars;
    std::vector<LaidLine> lines;
    glm::vec2 contentSize{0.f};  // widest line, height of all lines
    bool fits = true;            // the content lies within the box
};

TextLayout LayoutText(std::string_view inText, const TextSettings& inSettings, glm::vec2 inBox);

// How far a layout's lines reach past the box it was laid out in, after any shrinking to fit: x is how much
// wider the widest line is than the box, y how much taller the lines are; 0 where they fit.
glm::vec2 SpillOf(const TextLayout& inLayout, glm::vec2 inBox);

// The size the text would like at inSettings.size: x is its widest line unwrapped, y its height when
// wrapped to inWrapWidth (unwrapped when that is 0 or less or wrapping is off).
glm::vec2 MeasureText(std::string_view inText, const TextSettings& inSettings, float inWrapWidth = 0);

}  // namespace brim
