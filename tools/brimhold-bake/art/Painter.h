#pragma once
// Paints one frame of a sprite in the house style: each layer's shapes are traced at four times the size
// and lit by one light from the top left, the sprite's solid shapes together lit as one body with a hard
// terminator (or, asked for, each inflated like a cushion on its own); a part casts a shadow on other
// materials behind it, and the whole figure gets an outline in the darkest tone of whatever it touches.
// Grids are placed pixel for pixel, lamps brighten or darken pools, and translucent layers are laid over.

#include <functional>

#include "brimhold-bake/art/ArtSource.h"

namespace brim::bake {

// Finds an already painted frame for a stamp layer; returns an empty image when there is none.
using StampSource = std::function<const Image*(const std::string& inName, int inFrame)>;

class Painter {
public:
    explicit Painter(const ArtBook& inBook) : book(inBook) {}

    // inFrame counts from 0 to sprite.frames - 1. Throws SourceError for a layer it cannot paint.
    Image Paint(const Sprite& inSprite, int inFrame, const StampSource& inStamps = {}) const;

private:
    const ArtBook& book;
};

}  // namespace brim::bake
