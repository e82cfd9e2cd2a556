#pragma once
// A colour of four floats (red, green, blue, alpha, each 0 to 1), as the renderer takes it, and the
// conversions to and from the six- and eight-digit hex texts that the game's tables are written in.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brim {

struct Rgba {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;
    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

namespace detail {
constexpr int HexDigit(char inDigit) {
    if (inDigit >= '0' && inDigit <= '9') return inDigit - '0';
    if (inDigit >= 'a' && inDigit <= 'f') return inDigit - 'a' + 10;
    if (inDigit >= 'A' && inDigit <= 'F') return inDigit - 'A' + 10;
    throw std::invalid_argument("Not a hexadecimal digit in a colour");
}
}  // namespace detail

// Reads the first six characters as red, green and blue byte pairs (no leading "#"); alpha is 1.
constexpr Rgba HexToColor(std::string_view inHex) {
    if (inHex.size() < 6)
        throw std::invalid_argument("A colour needs six hexadecimal digits: '" + std::string(inHex) + "'");
    auto byte = [&](int inAt) {
        return static_cast<float>(detail::HexDigit(inHex[inAt]) * 16 + detail::HexDigit(inHex[inAt + 1])) / 255.f;
    };
    return Rgba{byte(0), byte(2), byte(4), 1.f};
}

// Eight upper-case hex digits: red, green, blue, alpha.
std::string ColorToHex(const Rgba& inColor);

constexpr Rgba ModifyColorAlpha(Rgba inColor, float inValue) {
    inColor.a = inValue;
    return inColor;
}

}  // namespace brim
