#pragma once
// The markup that texts of the game carry, turned into a stream of styled characters for layout:
//
//     <color=#RRGGBB> or #RRGGBBAA or a name (white, black, red, green, blue, yellow, orange, purple, grey)
//     <size=30> absolute, <size=+5> and <size=-4> relative to the size around it, closed by </size>
//     <sprite name="i9">  an inline picture, sized to the line
//
// Closing tags pop what their opening tags pushed; a closing tag with nothing open is dropped. Anything
// else in angle brackets is not markup and shows as it stands. Texts the player typed (names above all)
// are parsed with markup off, so that every character, brackets included, shows literally.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Color.h"

namespace brim {

struct StyledChar {
    char32_t codePoint = 0;  // 0 for an inline sprite
    float size = 0;          // font size
    Color color = Color::White();
    int sprite = -1;             // index into StyledText::sprites for an inline sprite
    std::size_t sourceByte = 0;  // where the character starts in the source text
};

struct StyledText {
    std::vector<StyledChar> chars;
    std::vector<std::string> sprites;  // names of the inline sprites
};

// Decodes inText with the base size and colour; with inRichText false no markup is read.
StyledText ParseStyledText(std::string_view inText, float inSize, Color inColor, bool inRichText);

// "#RRGGBB", "#RRGGBBAA" or one of the colour names above.
std::optional<Color> ParseColor(std::string_view inText);

}  // namespace brim
