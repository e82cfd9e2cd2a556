/*
 * Packs a colour into 32 bits, red lowest, each channel clamped and rounded: 0.5 becomes 128.
 */
#include "engine/render/Color.h"

#include <algorithm>

namespace brim {

namespace {

std::uint32_t ToByte(float inValue) {
    return static_cast<std::uint32_t>(std::clamp(inValue, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

std::uint32_t Color::Pack() const { return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24; }

}  // namespace brim
