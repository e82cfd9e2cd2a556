#pragma once
// Decoded pixels in memory: rows top-down, four bytes a pixel (red, green, blue, alpha; straight alpha).
// Decoding needs no graphics context, so everything about reading art can be tested without one.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brim {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width == 0 || height == 0; }

    // A PNG file's bytes as RGBA; on failure nothing, with the decoder's reason in outError.
    static std::optional<Image> DecodePng(std::span<const std::uint8_t> inBytes, std::string* outError = nullptr);
};

}  // namespace brim
