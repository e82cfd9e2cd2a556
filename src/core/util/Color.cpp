/*
 * Turns float channels into hex bytes, clamping before scaling so that each fills exactly two
 * digits: 0.5 becomes 127.5, rounds to 128 and prints as 80.
 */
#include "core/util/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brim {

std::string ColorToHex(const Rgba& inColor) {
    auto byte = [](float inChannel) {
        return static_cast<unsigned>(std::lround(std::clamp(inChannel, 0.f, 1.f) * 255.f));
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(inColor.r), byte(inColor.g), byte(inColor.b), byte(inColor.a));
}

}  // namespace brim
