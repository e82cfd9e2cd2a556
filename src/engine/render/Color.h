#pragma once
// A colour of four floats in 0..1, straight (not premultiplied) alpha, as the game writes them: tints,
// clear colours, material colours.

#include <cstdint>

namespace brim {

struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    constexpr Color WithAlpha(float inAlpha) const { return {r, g, b, inAlpha}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;

    // Four bytes r, g, b, a in memory order: the form the batcher's vertices carry.
    std::uint32_t Pack() const;
};

}  // namespace brim
