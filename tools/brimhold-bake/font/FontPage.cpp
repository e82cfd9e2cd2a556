#include "brimhold-bake/font/FontPage.h"

#include <nlohmann/json.hpp>

// Static so that the writer is private to this file and sits beside any other use of it in the baker.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <numeric>

namespace brim::bake {

void RgbaImage::Set(int inX, int inY, std::uint32_t inRgba) {
    if (inX < 0 || inY < 0 || inX >= width || inY >= height) return;
    std::uint8_t* p = &pixels[(inY * width + inX) * 4];
    p[0] = inRgba >> 24, p[1] = (inRgba >> 16) & 0xFF, p[2] = (inRgba >> 8) & 0xFF, p[3] = inRgba & 0xFF;
}

namespace {

constexpr int kPad = 1;

// Shelf packing at a given page width; the height the page needs.
int Pack(const std::vector<const InkGlyph*>& inOrder, int inWidth, std::vector<PlacedGlyph>& outPlaced) {
    outPlaced.clear();
    int x = kPad, y = kPad, shelf = 0;
    for (const InkGlyph* g : inOrder) {
        if (g->width == 0) {
            outPlaced.push_back({g, 0, 0});
            continue;
        }
        if (x + g->width + kPad > inWidth) {
            x = kPad;
            y += shelf + kPad;
            shelf = 0;
        }
        outPlaced.push_back({g, x, y});
        x += g->width + kPad;
        shelf = std::max(shelf, g->height);
    }
    return y + shelf + kPad;
}

}  // namespace

FontPage PackFace(const FontFace& inFace) {
    std::vector<const InkGlyph*> order;
    long area = 0;
    for (const InkGlyph& g : inFace.glyphs) {
        order.push_back(&g);
        area += static_cast<long>(g.width + kPad) * (g.height + kPad);
    }
    std::stable_sort(order.begin(), order.end(), [](const InkGlyph* a, const InkGlyph* b) {
        return a->height != b->height ? a->height > b->height : a->cp < b->cp;
    });

    FontPage page;
    int width = 64;
    while (static_cast<long>(width) * width < area && width < 4096) width *= 2;
    int height = Pack(order, width, page.placed);
    while (height > width && width < 4096) height = Pack(order, width *= 2, page.placed);
    height = (height + 3) / 4 * 4;

    page.image = RgbaImage(width, height);
    for (const PlacedGlyph& p : page.placed)
        for (int y = 0; y < p.glyph->height; ++y)
            for (int x = 0; x < p.glyph->width; ++x) {
                const std::uint8_t v = p.glyph->ink[y * p.glyph->width + x];
                if (v) page.image.Set(p.x + x, p.y + y, v == 1 ? kFontInk : kFontOutline);
            }
    std::sort(page.placed.begin(), page.placed.end(),
              [](const PlacedGlyph& a, const PlacedGlyph& b) { return a.glyph->cp < b.glyph->cp; });

    nlohmann::ordered_json glyphs = nlohmann::ordered_json::array();
    for (const PlacedGlyph& p : page.placed) {
        const InkGlyph& g = *p.glyph;
        if (g.scale == 1) {
            glyphs.push_back({{"cp", static_cast<std::uint32_t>(g.cp)},
                              {"x", p.x},
                              {"y", p.y},
                              {"w", g.width},
                              {"h", g.height},
                              {"xoff", g.xoff},
                              {"yoff", inFace.ascent - g.rise},
                              {"adv", g.advance}});
            continue;
        }
        // A glyph of another size: its place and advance in this face's pixels, its page pixels drawn
        // scale of them each.
        glyphs.push_back({{"cp", static_cast<std::uint32_t>(g.cp)},
                          {"x", p.x},
                          {"y", p.y},
                          {"w", g.width},
                          {"h", g.height},
                          {"xoff", g.xoff * g.scale},
                          {"yoff", inFace.ascent - g.rise * g.scale},
                          {"adv", g.advance * g.scale},
                          {"scale", g.scale}});
    }
    nlohmann::ordered_json doc = {
        {"font", inFace.name},        {"size", inFace.size},       {"lineHeight", inFace.lineHeight},
        {"ascent", inFace.ascent},    {"descent", inFace.descent}, {"page", inFace.name + ".png"},
        {"glyphs", std::move(glyphs)}};
    page.json = doc.dump() + "\n";
    return page;
}

std::vector<std::uint8_t> EncodePng(const RgbaImage& inImage) {
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &out, inImage.width, inImage.height, 4, inImage.pixels.data(), inImage.width * 4);
    return out;
}

}  // namespace brim::bake
