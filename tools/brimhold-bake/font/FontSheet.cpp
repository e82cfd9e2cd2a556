#include "brimhold-bake/font/FontSheet.h"

#include <fmt/format.h>

#include <algorithm>

namespace brim::bake {

namespace {

constexpr std::uint32_t kBackground = 0x2E2A3AFF;
constexpr std::uint32_t kCell = 0x3B3649FF;
constexpr std::uint32_t kBaseline = 0x6E5F7AFF;
constexpr std::uint32_t kAscent = 0x4F4862FF;
constexpr std::uint32_t kLabel = 0xC8B8A0FF;

void Fill(RgbaImage& ioImage, int inX, int inY, int inW, int inH, std::uint32_t inRgba) {
    for (int y = inY; y < inY + inH; ++y)
        for (int x = inX; x < inX + inW; ++x) ioImage.Set(x, y, inRgba);
}

}  // namespace

int DrawText(RgbaImage& ioImage, const FontFace& inFace, int inX, int inY, const std::u32string& inText, int inScale,
             std::uint32_t inInk, std::uint32_t inOutline) {
    int pen = inX;
    for (char32_t cp : inText) {
        const InkGlyph* g = inFace.Find(cp);
        if (!g) g = inFace.Find(U'\u03F4');
        if (!g) continue;
        for (int y = 0; y < g->height; ++y)
            for (int x = 0; x < g->width; ++x) {
                const std::uint8_t v = g->ink[y * g->width + x];
                if (!v) continue;
                Fill(ioImage, pen + (g->xoff + x) * inScale, inY + (y - g->rise) * inScale, inScale, inScale,
                     v == 1 ? inInk : inOutline);
            }
        pen += g->advance * inScale;
    }
    return pen;
}

int TextWidth(const FontFace& inFace, const std::u32string& inText) {
    int width = 0;
    for (char32_t cp : inText)
        if (const InkGlyph* g = inFace.Find(cp)) width += g->advance;
    return width;
}

RgbaImage RenderSheet(const FontFace& inFace, const FontFace& inLabels, int inScale,
                      const std::vector<std::u32string>& inSamples) {
    // Large faces get wide rows so that the sheet stays near square.
    const int kColumns = inFace.glyphs.size() > 2000 ? 96 : 16;
    int maxWidth = 1, above = inFace.ascent, below = inFace.descent;
    for (const InkGlyph& g : inFace.glyphs) {
        maxWidth = std::max({maxWidth, g.width + g.xoff, g.advance});
        above = std::max(above, g.rise);
        below = std::max(below, g.height - g.rise);
    }
    const int labelHeight = inLabels.lineHeight + 2;
    const int cellW = std::max((maxWidth + 2) * inScale, TextWidth(inLabels, U"U+0000") + 4);
    const int cellH = (above + below + 2) * inScale + labelHeight;
    const int rows = (static_cast<int>(inFace.glyphs.size()) + kColumns - 1) / kColumns;
    int samplesHeight = 0, samplesWidth = 0;
    for (const auto& s : inSamples) {
        samplesHeight += inFace.lineHeight * 2 + 2;
        samplesWidth = std::max(samplesWidth, TextWidth(inFace, s) * 2 + 16);
    }
    RgbaImage image(std::max(kColumns * (cellW + 2) + 2, samplesWidth), rows * (cellH + 2) + 2 + samplesHeight + 8);
    Fill(image, 0, 0, image.width, image.height, kBackground);

    for (std::size_t i = 0; i < inFace.glyphs.size(); ++i) {
        const InkGlyph& g = inFace.glyphs[i];
        const int cx = 2 + static_cast<int>(i % kColumns) * (cellW + 2);
        const int cy = 2 + static_cast<int>(i / kColumns) * (cellH + 2);
        Fill(image, cx, cy, cellW, cellH, kCell);
        const int baseline = cy + (above + 1) * inScale;
        const int penX = cx + inScale;
        Fill(image, cx, baseline, cellW, 1, kBaseline);
        Fill(image, cx, baseline - inFace.ascent * inScale, cellW, 1, kAscent);
        Fill(image, penX + g.advance * inScale, cy, 1, cellH - labelHeight, kBaseline);  // where the next pen stands
        DrawText(image, inFace, penX, baseline, std::u32string(1, g.cp), inScale, kFontInk);
        const std::string label = fmt::format("{:04X}", static_cast<std::uint32_t>(g.cp));
        DrawText(image, inLabels, cx + 2, cy + cellH - 3, std::u32string(label.begin(), label.end()), 1, kLabel);
    }
    int y = rows * (cellH + 2) + 4 + inFace.ascent * 2;
    for (const auto& s : inSamples) {
        DrawText(image, inFace, 8, y, s, 2, kFontInk);
        y += inFace.lineHeight * 2 + 2;
    }
    return image;
}

}  // namespace brim::bake
