#pragma once
// A sprite: a rectangle of a texture page with what drawing it needs to know: where the trimmed pixels
// sit in the untrimmed frame, the pivot and an optional nine-slice border. A sprite holds its page, so
// a sprite someone keeps stays drawable however caches around it are flushed.

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/TexturePage.h"
#include "engine/render/WorldRect.h"

namespace brim {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Nine-slice insets in pixels of the untrimmed frame.
struct SpriteBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct Sprite {
    std::string name;
    std::shared_ptr<const TexturePage> page;
    PixelRect rect;   // the trimmed pixels in the page, y down
    int offsetX = 0;  // the trimmed rectangle's place in the untrimmed frame, y down
    int offsetY = 0;
    int width = 0;  // untrimmed size: what the sprite measures when drawn at its native size
    int height = 0;
    float pivotX = 0.5f;  // fraction of the untrimmed size, y up
    float pivotY = 0.5f;
    std::optional<SpriteBorder> border;

    // The trimmed pixels as texture coordinates of the page, v up, for the batcher's quads.
    WorldRect UvRect() const {
        const float w = static_cast<float>(page->Width()), h = static_cast<float>(page->Height());
        return WorldRect{.minX = static_cast<float>(rect.x) / w,
                         .minY = static_cast<float>(page->Height() - rect.y - rect.height) / h,
                         .maxX = static_cast<float>(rect.x + rect.width) / w,
                         .maxY = static_cast<float>(page->Height() - rect.y) / h};
    }
};

}  // namespace brim
