#pragma once
// The contact sheet's own small lettering: 3x5 capitals and digits, enough for sprite names.

#include <string_view>

#include "brimhold-bake/art/Image.h"

namespace brim::bake {

// Width in pixels of inText at inScale (4 pixels an advance before scaling).
int LabelWidth(std::string_view inText, int inScale);
void DrawLabel(Image& ioImage, std::string_view inText, int inX, int inY, int inScale, Rgba inColour);

}  // namespace brim::bake
