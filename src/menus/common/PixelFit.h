#pragma once

// How large a list shows a picture: at its own size, its pixels as large as every other picture's, when
// what it shows (its drawn pixels, not its empty frame) fits the room; a picture too large for the room
// is shrunk only as far as keeps each of its pixels a whole number of screen pixels. On a screen whose
// scale is not a whole number, its own size is rounded to whole screen pixels too. With inEnlarge, a
// picture smaller than the room is enlarged too, by whole screen pixels, as far as it still fits. A
// picture that must keep its whole frame inside the room (empty rows and all) is measured by its frame.

#include <memory>

namespace brim {

struct Sprite;

enum class FitMeasure { DRAWN, FRAME };

float FitWholePixels(const std::shared_ptr<const Sprite>& inSprite, float inRoom, bool inEnlarge = false,
                     FitMeasure inMeasure = FitMeasure::DRAWN);

}  // namespace brim
