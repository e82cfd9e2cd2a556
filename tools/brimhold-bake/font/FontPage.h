#pragma once
// Packs a face's glyphs onto one page and writes the font's JSON (see docs/formats.md): white letters on
// transparent, outline pixels dark. Glyphs are packed on shelves, tallest first, one clear pixel apart so
// that sampling between pixels never picks up a neighbour.

#include <cstdint>
#include <string>
#include <vector>

#include "brimhold-bake/font/FontFace.h"

namespace brim::bake {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA, rows from the top

    RgbaImage() = default;
    RgbaImage(int inWidth, int inHeight) : width(inWidth), height(inHeight), pixels(inWidth * inHeight * 4, 0) {}
    void Set(int inX, int inY, std::uint32_t inRgba);  // 0xRRGGBBAA; outside the image is ignored
};

struct PlacedGlyph {
    const InkGlyph* glyph = nullptr;
    int x = 0, y = 0;  // in the page
};

struct FontPage {
    RgbaImage image;
    std::vector<PlacedGlyph> placed;  // in code point order
    std::string json;
};

inline constexpr std::uint32_t kFontInk = 0xFFFFFFFF;
inline constexpr std::uint32_t kFontOutline = 0x24161CFF;  // a warm near-black

FontPage PackFace(const FontFace& inFace);

std::vector<std::uint8_t> EncodePng(const RgbaImage& inImage);

}  // namespace brim::bake
