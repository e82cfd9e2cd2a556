/*
 * Decodes a picture file held in memory into RGBA bytes with stb_image, turning its failures into
 * an empty result and a reason.
 */
#include "engine/assets/Image.h"

#include <stb_image.h>

#include <climits>
#include <memory>

namespace brim {

std::optional<Image> Image::DecodePng(std::span<const std::uint8_t> inBytes, std::string* outError) {
    auto fail = [&](std::string inReason) -> std::optional<Image> {
        if (outError != nullptr) *outError = std::move(inReason);
        return std::nullopt;
    };
    // stb_image takes the length as an int.
    if (inBytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("file too large");
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for four channels whatever the file has; the deleter frees stb_image's
    // buffer on each way out.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(inBytes.data(), static_cast<int>(inBytes.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!pixels) return fail(stbi_failure_reason() != nullptr ? stbi_failure_reason() : "not a picture");
    Image image{.width = width, .height = height};
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
    return image;
}

}  // namespace brim
