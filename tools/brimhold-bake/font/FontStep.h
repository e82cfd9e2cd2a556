#pragma once
// The baker's font kinds. "font NAME" reads assets/fonts/NAME.font and what it names, and writes the
// plain face fonts/NAME.json/.png and the outlined face fonts/NAME_outline.json/.png. "font-sheet NAME"
// draws sheets/font_NAME.png: every glyph enlarged and labelled, then the lines of NAME.samples.

#include <filesystem>

#include "brimhold-bake/BakeStep.h"

namespace brim::bake {

void BakeFontStep(const BakeRequest& inRequest);
void BakeFontSheetStep(const BakeRequest& inRequest);

// The hex font the Chinese and Korean faces come from, as the build found it.
std::filesystem::path HexFontPath();

}  // namespace brim::bake
