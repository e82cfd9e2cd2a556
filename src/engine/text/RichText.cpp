/*
 * Turns a string with optional inline tags into a flat list of styled characters, plus the names
 * of the sprites it mentions. ParseStyledText walks the bytes once and keeps a stack of sizes and
 * one of colours, whose tops style whatever is emitted next. Opening tags push and closing tags
 * pop, while the small parsers above it return no value for anything malformed. A tag that is not
 * understood stays in the output as ordinary text.
 */
#include "engine/text/RichText.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/text/Utf8.h"

namespace brim {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr float Channel(int inValue) { return static_cast<float>(inValue) / 255.f; }

const std::array<NamedColor, 10> NAMED_COLORS = {{
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"orange", {1, Channel(128), 0, 1}},
    {"purple", {Channel(160), Channel(32), Channel(240), 1}},
    {"grey", {Channel(128), Channel(128), Channel(128), 1}},
    {"gray", {Channel(128), Channel(128), Channel(128), 1}},
}};

// Strips one pair of matching quotes. A lone quote mark is left as it is, which is why the length
// is tested first.
std::string_view Unquote(std::string_view inText) {
    if (inText.size() >= 2 && (inText.front() == '"' || inText.front() == '\'') && inText.back() == inText.front()) {
        return inText.substr(1, inText.size() - 2);
    }
    return inText;
}

// Needs at least two characters in inText, which ParseColor ensures by its length check. Comparing
// the end pointer refuses a pair such as "1g", where parsing stops after the first digit.
std::optional<int> HexByte(std::string_view inText) {
    int value = 0;
    auto [end, error] = std::from_chars(inText.data(), inText.data() + 2, value, 16);
    if (error != std::errc() || end != inText.data() + 2) return std::nullopt;
    return value;
}

// The whole text must be a number, so "12px" gives none instead of 12.
std::optional<float> ParseNumber(std::string_view inText) {
    float value = 0;
    auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    if (error != std::errc() || end != inText.data() + inText.size()) return std::nullopt;
    return value;
}

// The size a <size=...> value gives inside text of size inCurrent, or none when it is not a size.
std::optional<float> ParseSize(std::string_view inValue, float inCurrent) {
    inValue = Unquote(inValue);
    if (inValue.empty()) return std::nullopt;
    if (inValue.back() == '%') {
        auto percent = ParseNumber(inValue.substr(0, inValue.size() - 1));
        if (!percent) return std::nullopt;
        // Percentages refer to the enclosing size, so they compound when nested: 150% inside 20
        // gives 30, and 50% inside that gives 15.
        return inCurrent * *percent / 100.f;
    }
    if (inValue.front() == '+' || inValue.front() == '-') {
        // The sign is cut off and applied by hand because from_chars does not accept a leading
        // plus.
        auto delta = ParseNumber(inValue.substr(1));
        if (!delta) return std::nullopt;
        return inCurrent + (inValue.front() == '+' ? *delta : -*delta);
    }
    return ParseNumber(inValue);
}

// The name of <sprite name="..."> (or <sprite="...">), or none.
std::optional<std::string> ParseSpriteName(std::string_view inBody) {
    std::string_view rest = inBody.substr(6);  // after "sprite"
    if (rest.starts_with('=')) return std::string(Unquote(rest.substr(1)));
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with("name=")) return std::nullopt;
    std::string_view name = Unquote(rest.substr(5));
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

}  // namespace

std::optional<Color> ParseColor(std::string_view inText) {
    inText = Unquote(inText);
    if (inText.starts_with('#') && (inText.size() == 7 || inText.size() == 9)) {
        std::array<float, 4> channels{1.f, 1.f, 1.f, 1.f};
        // Seven characters ("#FF8000") give three rounds and leave alpha at 1; nine give a fourth
        // round that reads alpha.
        for (std::size_t i = 0; i * 2 + 1 < inText.size(); ++i) {
            auto byte = HexByte(inText.substr(1 + i * 2, 2));
            if (!byte) return std::nullopt;
            channels[i] = Channel(*byte);
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    for (const auto& named : NAMED_COLORS) {
        if (named.name == inText) return named.color;
    }
    return std::nullopt;
}

StyledText ParseStyledText(std::string_view inText, float inSize, Color inColor, bool inRichText) {
    StyledText result;
    // Every entry uses up at least one byte of the text, so the byte count is an upper bound.
    result.chars.reserve(inText.size());
    // The bottom entry of each stack is the caller's style and is never popped, so back() is
    // always valid.
    std::vector<float> sizes{inSize};
    std::vector<Color> colors{inColor};

    std::size_t offset = 0;
    while (offset < inText.size()) {
        const std::size_t start = offset;
        if (inRichText && inText[offset] == '<') {
            // The nearest '>' ends the candidate tag. In "a < b <color=red>" the first candidate
            // is " b <color=red", which is no tag, so that '<' is emitted as text and the second
            // '<' is tried afresh.
            const std::size_t close = inText.find('>', offset);
            if (close != std::string_view::npos) {
                const std::string_view body = inText.substr(offset + 1, close - offset - 1);
                bool isMarkup = true;
                if (body == "/color") {
                    // A closing tag with nothing left to close is still swallowed as markup and
                    // changes nothing.
                    if (colors.size() > 1) colors.pop_back();
                } else if (body == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (body.starts_with("color=")) {
                    auto color = ParseColor(body.substr(6));
                    if (color) colors.push_back(*color);
                    isMarkup = color.has_value();
                } else if (body.starts_with("size=")) {
                    auto size = ParseSize(body.substr(5), sizes.back());
                    // A relative size can fall below zero, as -20 does inside 10, and is held at
                    // 0.
                    if (size) sizes.push_back(std::max(*size, 0.f));
                    isMarkup = size.has_value();
                } else if (body.starts_with("sprite")) {
                    auto name = ParseSpriteName(body);
                    if (name) {
                        // A sprite takes one place in the list, with code point 0. Its index is
                        // the count of names so far, so the character must be added before the
                        // name is.
                        result.chars.push_back(StyledChar{.codePoint = 0,
                                                          .size = sizes.back(),
                                                          .color = colors.back(),
                                                          .sprite = static_cast<int>(result.sprites.size()),
                                                          .sourceByte = start});
                        result.sprites.push_back(std::move(*name));
                    }
                    isMarkup = name.has_value();
                } else {
                    isMarkup = false;
                }
                if (isMarkup) {
                    offset = close + 1;
                    continue;
                }
            }
        }
        // Decoding moves offset past the character, which is what advances the loop here. For a
        // rejected tag only the '<' is consumed, so "<b>" comes out as three characters.
        const char32_t codePoint = DecodeUtf8At(inText, offset);
        result.chars.push_back(
            StyledChar{.codePoint = codePoint, .size = sizes.back(), .color = colors.back(), .sourceByte = start});
    }
    return result;
}

}  // namespace brim
