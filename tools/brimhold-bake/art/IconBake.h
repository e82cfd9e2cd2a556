#pragma once
// The game's icon for the desktop: the sprite `app_icon` of art/icon/, painted once and written whole-pixel
// enlarged at the sizes a desktop's icon theme looks for, as icons/brimhold_<size>.png.

#include <vector>

#include "brimhold-bake/BakeStep.h"

namespace brim::bake {

// The side lengths written, in pixels; each a whole multiple of the drawing.
const std::vector<int>& IconSizes();

void BakeIcon(const BakeRequest& inRequest);

}  // namespace brim::bake
