#pragma once
// Contact sheets of a face, for drawing by looking: every glyph enlarged in a labelled grid with its
// baseline and ascent marked, and lines of sample text set with the face's own metrics.

#include <string>
#include <vector>

#include "brimhold-bake/font/FontFace.h"
#include "brimhold-bake/font/FontPage.h"

namespace brim::bake {

// Sets inText with inFace at pen (inX, baseline inY), each pixel inScale wide; returns the pen's end x.
int DrawText(RgbaImage& ioImage, const FontFace& inFace, int inX, int inY, const std::u32string& inText, int inScale,
             std::uint32_t inInk, std::uint32_t inOutline = kFontOutline);

// Every glyph at inScale, sixteen to a row, labelled with its code point in inLabels; then the samples.
RgbaImage RenderSheet(const FontFace& inFace, const FontFace& inLabels, int inScale,
                      const std::vector<std::u32string>& inSamples);

// The width of a text in pixels at native size (sum of advances, less the last glyph's spacing).
int TextWidth(const FontFace& inFace, const std::u32string& inText);

}  // namespace brim::bake
