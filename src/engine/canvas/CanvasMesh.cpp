/*
 * Turns rectangles and sprites into textured quads. AddSprite works out where the trimmed pixels
 * lie in the frame and hands that to AddSpriteRect, which converts page pixels to texture
 * coordinates and ends in AddRect. Quads are only appended here, so they stay in call order until
 * the mesh is cleared.
 */
#include "engine/canvas/CanvasMesh.h"

#include <algorithm>

namespace brim {

void CanvasMesh::AddRect(const std::shared_ptr<const TexturePage>& inPage, const UIRect& inRect, const UIRect& inUv,
                         Color inColor) {
    quads.push_back(
        CanvasQuad{.page = inPage,
                   .position = {inRect.min, {inRect.max.x, inRect.min.y}, inRect.max, {inRect.min.x, inRect.max.y}},
                   .uv = {inUv.min, {inUv.max.x, inUv.min.y}, inUv.max, {inUv.min.x, inUv.max.y}},
                   .color = inColor});
}

void CanvasMesh::AddSpriteRect(const Sprite& inSprite, const UIRect& inRect, const UIRect& inPagePixels,
                               Color inColor) {
    // A sprite without a page has nothing to convert against, so its quad gets zero coordinates
    // and no page, which means a solid colour.
    AddRect(inSprite.page, inRect, inSprite.page ? PagePixelsToUv(*inSprite.page, inPagePixels) : UIRect{}, inColor);
}

void CanvasMesh::AddSprite(const Sprite& inSprite, const UIRect& inFrame, Color inColor) {
    // At least 1, so a sprite with an empty frame does not divide by zero.
    const float frameWidth = static_cast<float>(std::max(1, inSprite.width));
    const float frameHeight = static_cast<float>(std::max(1, inSprite.height));
    // Where the trimmed pixels sit in the untrimmed frame, as fractions from the lower left.
    const float left = static_cast<float>(inSprite.offsetX) / frameWidth;
    const float right = static_cast<float>(inSprite.offsetX + inSprite.rect.width) / frameWidth;
    // The offset counts down from the frame's top, while the interface runs up. In a frame 50
    // high, offset 5 and height 20 give top 0.9 and bottom 0.5.
    const float top = 1.f - static_cast<float>(inSprite.offsetY) / frameHeight;
    const float bottom = 1.f - static_cast<float>(inSprite.offsetY + inSprite.rect.height) / frameHeight;
    const glm::vec2 size = inFrame.Size();
    const UIRect drawn{{inFrame.min.x + size.x * left, inFrame.min.y + size.y * bottom},
                       {inFrame.min.x + size.x * right, inFrame.min.y + size.y * top}};
    const PixelRect& r = inSprite.rect;
    const UIRect page{{static_cast<float>(r.x), static_cast<float>(r.y)},
                      {static_cast<float>(r.x + r.width), static_cast<float>(r.y + r.height)}};
    AddSpriteRect(inSprite, drawn, page, inColor);
}

UIRect PagePixelsToUv(const TexturePage& inPage, const UIRect& inPixels) {
    // The flip swaps the vertical ends: on a page 100 high, rows 10 to 30 become v 0.7 to 0.9.
    const float width = static_cast<float>(std::max(1, inPage.Width()));
    const float height = static_cast<float>(std::max(1, inPage.Height()));
    // Pixel rows run down the page; texture coordinates run up.
    return {{inPixels.min.x / width, 1.f - inPixels.max.y / height},
            {inPixels.max.x / width, 1.f - inPixels.min.y / height}};
}

}  // namespace brim
