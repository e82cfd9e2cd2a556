/*
 * Lays one picture over another, mirrors and enlarges pictures, and moves them to and from PNG
 * files through the stb libraries, whose code the implementation defines compile here. Composite
 * changes its bottom picture in place, while mirroring and enlarging return new ones. A failed
 * write gives false and a failed read an empty optional.
 */
#include "brimhold-bake/art/Image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#include <stb_image_write.h>

#include <cmath>

namespace brim::bake {

void Composite(Image& inBottom, const Image& inTop, int inX, int inY) {
    for (int y = 0; y < inTop.h; ++y)
        for (int x = 0; x < inTop.w; ++x) {
            if (!inBottom.contains(inX + x, inY + y)) continue;
            const Rgba& top = inTop.at(x, y);
            // A clear pixel changes nothing, and skipping it keeps a above zero for the division
            // in mix.
            if (top.a == 0) continue;
            Rgba& bottom = inBottom.at(inX + x, inY + y);
            // The bottom counts only for what the top lets through: 200 at alpha 128 over an
            // opaque 100 gives ta 0.502, ba 0.498 and a 1, so mix yields 150.
            const float ta = top.a / 255.f, ba = bottom.a / 255.f * (1 - ta), a = ta + ba;
            auto mix = [&](std::uint8_t t, std::uint8_t b) {
                return static_cast<std::uint8_t>(std::lround((t * ta + b * ba) / a));
            };
            bottom = {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
                      static_cast<std::uint8_t>(std::lround(a * 255))};
        }
}

Image MirroredImage(const Image& inImage) {
    Image out(inImage.w, inImage.h);
    for (int y = 0; y < inImage.h; ++y)
        for (int x = 0; x < inImage.w; ++x) out.at(inImage.w - 1 - x, y) = inImage.at(x, y);
    return out;
}

Image Enlarged(const Image& inImage, int inFactor) {
    Image out(inImage.w * inFactor, inImage.h * inFactor);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.at(x, y) = inImage.at(x / inFactor, y / inFactor);
    return out;
}

bool WritePng(const std::filesystem::path& inPath, const Image& inImage) {
    stbi_write_png_compression_level = 9;
    return stbi_write_png(inPath.string().c_str(), inImage.w, inImage.h, 4, inImage.cells.data(), inImage.w * 4) != 0;
}

std::optional<Image> ReadPng(const std::filesystem::path& inPath) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(inPath.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    Image image(w, h);
    // Rgba must stay four bytes in r, g, b, a order, since the raw pixels are copied straight over
    // its fields.
    std::copy(pixels, pixels + static_cast<size_t>(w) * h * 4, reinterpret_cast<unsigned char*>(image.cells.data()));
    stbi_image_free(pixels);
    return image;
}

}  // namespace brim::bake
