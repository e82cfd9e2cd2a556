#pragma once
// Color: a straight (not premultiplied) RGBA colour with components from 0 to 1, the value that
// renderers, canvas pictures and texts are tinted with and that colour and fade tweens move.

#include <algorithm>

namespace brim {

struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
    // From 0..255 bytes, the way artists write colours.
    static constexpr Color FromBytes(int inR, int inG, int inB, int inA = 255) {
        return {inR / 255.f, inG / 255.f, inB / 255.f, inA / 255.f};
    }

    constexpr Color WithAlpha(float inAlpha) const { return {r, g, b, inAlpha}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(const Color& inA, const Color& inB) {
        return {inA.r * inB.r, inA.g * inB.g, inA.b * inB.b, inA.a * inB.a};
    }
};

// Unclamped: easings that overshoot may carry a colour a little past its ends for a moment.
constexpr Color Lerp(const Color& inFrom, const Color& inTo, float inT) {
    return {inFrom.r + (inTo.r - inFrom.r) * inT, inFrom.g + (inTo.g - inFrom.g) * inT,
            inFrom.b + (inTo.b - inFrom.b) * inT, inFrom.a + (inTo.a - inFrom.a) * inT};
}

constexpr Color Clamped(const Color& inColor) {
    return {std::clamp(inColor.r, 0.f, 1.f), std::clamp(inColor.g, 0.f, 1.f), std::clamp(inColor.b, 0.f, 1.f),
            std::clamp(inColor.a, 0.f, 1.f)};
}

}  // namespace brim
