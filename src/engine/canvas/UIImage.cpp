/*
 * Turns a sprite and a rectangle into quads for the canvas mesh. The setters only store a value
 * and mark the vertices dirty; the geometry is worked out in Populate, which draws a solid block,
 * a single sprite or a nine-slice grid. The grid path cuts the rectangle and the sprite's page
 * pixels at matching stops, then hands each of the cells to AddSpan, which stretches or repeats
 * it. Screen coordinates run upwards while page rows run downwards, so the vertical stops are
 * paired in opposite directions.
 */
#include "engine/canvas/UIImage.h"

#include <algorithm>
#include <cmath>

namespace brim {

namespace {

// One axis of nine-slice: three spans on screen and the matching spans of page pixels.
struct Stops {
    // Span i runs from stop i to stop i + 1, in both arrays. Screen stops are built from the low
    // edge to the high one; page stops may descend, as the vertical ones do.
    float screen[4];
    float page[4];
};

// Fits two border lengths into inLength, shrinking both alike when they do not fit.
void FitBorders(float& ioLow, float& ioHigh, float inLength) {
    // Borders of 30 and 10 in a length of 20 are scaled by 20 / 40 to 15 and 5. A negative length
    // counts as 0, so both borders vanish.
    const float total = ioLow + ioHigh;
    if (total > inLength && total > 0) {
        const float scale = std::max(0.f, inLength) / total;
        ioLow *= scale;
        ioHigh *= scale;
    }
}

// Adds the quads that cover inScreen with inPage pixels, repeating the pixels at inTile interface pixels
// a copy along the axes that tile (0: stretch). Partial copies are cut at the right and the top.
void AddSpan(CanvasMesh& outMesh, const Sprite& inSprite, const UIRect& inScreen, const UIRect& inPage,
             glm::vec2 inTile, Color inColor) {
    if (inScreen.Width() <= 0 || inScreen.Height() <= 0) return;
    constexpr float MOST_COPIES = 4096;
    glm::vec2 tile = inTile;
    for (int axis = 0; axis < 2; ++axis) {
        // Caps the work for tiny tiles: a span 100 wide with tiles of 0.01 would need 10000
        // copies, so that axis is stretched instead. Each axis is judged separately.
        if (tile[axis] > 0 && inScreen.Size()[axis] / tile[axis] > MOST_COPIES) tile[axis] = 0;
    }
    const float stepX = tile.x > 0 ? tile.x : inScreen.Width();
    const float stepY = tile.y > 0 ? tile.y : inScreen.Height();
    // The small tolerance keeps rounding in the repeated additions from adding a sliver of a copy
    // at the far edge.
    for (float y = inScreen.min.y; y < inScreen.max.y - 1e-4f; y += stepY) {
        // A span 25 tall with a step of 10 gets copies of 10, 10 and 5; the last has a fraction of
        // 0.5 and so shows half of the page rows.
        const float height = std::min(stepY, inScreen.max.y - y);
        const float fractionY = height / stepY;
        for (float x = inScreen.min.x; x < inScreen.max.x - 1e-4f; x += stepX) {
            const float width = std::min(stepX, inScreen.max.x - x);
            const float fractionX = width / stepX;
            // Page rows run downwards: a cut top copy keeps the copy's lower rows.
            const UIRect page{{inPage.min.x, inPage.max.y - inPage.Height() * fractionY},
                              {inPage.min.x + inPage.Width() * fractionX, inPage.max.y}};
            outMesh.AddSpriteRect(inSprite, UIRect{{x, y}, {x + width, y + height}}, page, inColor);
        }
    }
}

}  // namespace

void UIImage::SetSprite(std::shared_ptr<const Sprite> inSprite) {
    // Compares pointers, not contents: setting the same sprite object again does not rebuild the
    // mesh.
    if (inSprite == sprite) return;
    sprite = std::move(inSprite);
    SetVerticesDirty();
}

void UIImage::SetType(ImageType inType) {
    type = inType;
    SetVerticesDirty();
}

void UIImage::SetPreserveAspect(bool inOn) {
    preserveAspect = inOn;
    SetVerticesDirty();
}

void UIImage::SetFillCenter(bool inOn) {
    fillCenter = inOn;
    SetVerticesDirty();
}

void UIImage::SetPixelsPerUnitMultiplier(float inScale) {
    // Zero and negative scales become 0.01, so tile sizes computed from it stay positive.
    pixelScale = std::max(0.01f, inScale);
    SetVerticesDirty();
}

void UIImage::SetNativeSize() {
    // Leaves the size alone when there is no sprite; the pixel multiplier plays no part.
    if (sprite) Rect().SetSize({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

void UIImage::Populate(CanvasMesh& outMesh) {
    const UIRect rect = Rect().Rect();
    const Color color = GetColor();
    if (!sprite || !sprite->page) {
        outMesh.AddRect(nullptr, rect, UIRect{{0, 0}, {1, 1}}, color);
        return;
    }
    const bool hasBorder = sprite->border.has_value();
    // A sliced image without a border has nothing to slice and is drawn whole. A tiled one takes
    // the other path even without a border, since its pixels still have to repeat.
    if (type == ImageType::SIMPLE || (type == ImageType::SLICED && !hasBorder)) {
        PopulateSimple(outMesh, rect);
    } else {
        PopulateSliced(outMesh, rect, type == ImageType::TILED);
    }
}

void UIImage::PopulateSimple(CanvasMesh& outMesh, const UIRect& inRect) const {
    const Sprite& s = *sprite;
    const float frameWidth = static_cast<float>(std::max(1, s.width));
    const float frameHeight = static_cast<float>(std::max(1, s.height));
    UIRect frame = inRect;
    // A 100 by 50 sprite (aspect 2) in a 300 by 100 rectangle is too narrow for it: the width
    // becomes 200, and a pivot of 0.5 puts half of the spare 100 on the left. A rectangle that is
    // too tall is handled the same way vertically.
    if (preserveAspect) {
        const float spriteAspect = frameWidth / frameHeight;
        const glm::vec2 size = inRect.Size();
        const glm::vec2 pivot = Rect().Pivot();
        if (size.y > 0 && size.x / size.y > spriteAspect) {
            const float width = size.y * spriteAspect;
            frame.min.x += (size.x - width) * pivot.x;
            frame.max.x = frame.min.x + width;
        } else if (size.x > 0) {
            const float height = size.x / spriteAspect;
            frame.min.y += (size.y - height) * pivot.y;
            frame.max.y = frame.min.y + height;
        }
    }
    outMesh.AddSprite(s, frame, GetColor());
}

void UIImage::PopulateSliced(CanvasMesh& outMesh, const UIRect& inRect, bool inTiled) const {
    const Sprite& s = *sprite;
    const SpriteBorder border = s.border.value_or(SpriteBorder{});
    const float scale = pixelScale;
    // The untrimmed frame's empty margins, which the trimmed pixels leave out.
    const float padLeft = static_cast<float>(s.offsetX);
    const float padTop = static_cast<float>(s.offsetY);
    // What remains after the offset and the trimmed pixels: width 64, offset 4 and trimmed width
    // 50 leave 10.
    const float padRight = static_cast<float>(s.width - s.offsetX - s.rect.width);
    const float padBottom = static_cast<float>(s.height - s.offsetY - s.rect.height);
    // Offsets count from the sprite's top, but y goes up on screen, so the bottom margin raises
    // min.y and the top one lowers max.y.
    UIRect inner{{inRect.min.x + padLeft * scale, inRect.min.y + padBottom * scale},
                 {inRect.max.x - padRight * scale, inRect.max.y - padTop * scale}};
    // Without a border the copies fill the whole rectangle, and the trimmed margins are not
    // reserved around them.
    if (inTiled && !s.border) inner = inRect;

    // Borders are measured from the untrimmed edge, so the margin is taken off first: a border of
    // 12 over a margin of 4 leaves 8 pixels, and one of 3 leaves none.
    const float left = std::max(0.f, static_cast<float>(border.left) - padLeft);
    const float right = std::max(0.f, static_cast<float>(border.right) - padRight);
    const float bottom = std::max(0.f, static_cast<float>(border.bottom) - padBottom);
    const float top = std::max(0.f, static_cast<float>(border.top) - padTop);
    float screenLeft = left * scale, screenRight = right * scale;
    float screenBottom = bottom * scale, screenTop = top * scale;
    // Only the screen lengths shrink. The page stops below use the unshrunk borders, so crowded
    // corners are squeezed rather than cropped.
    FitBorders(screenLeft, screenRight, inner.Width());
    FitBorders(screenBottom, screenTop, inner.Height());

    const float px = static_cast<float>(s.rect.x), py = static_cast<float>(s.rect.y);
    const float pw = static_cast<float>(s.rect.width), ph = static_cast<float>(s.rect.height);
    const Stops xs{{inner.min.x, inner.min.x + screenLeft, inner.max.x - screenRight, inner.max.x},
                   {px, px + left, px + pw - right, px + pw}};
    // Rows from the bottom up on screen; page rows of the bottom slice are the lowest of the sprite.
    const Stops ys{{inner.min.y, inner.min.y + screenBottom, inner.max.y - screenTop, inner.max.y},
                   {py + ph, py + ph - bottom, py + top, py}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            const UIRect screen{{xs.screen[column], ys.screen[row]}, {xs.screen[column + 1], ys.screen[row + 1]}};
            // Page stops descend as rows climb, so row + 1 gives the smaller y and belongs in min.
            const UIRect page{{xs.page[column], ys.page[row + 1]}, {xs.page[column + 1], ys.page[row]}};
            // Drops cells without source pixels, such as the middle when the borders take up the
            // whole trimmed sprite.
            if (page.Width() <= 0 || page.Height() <= 0) continue;
            glm::vec2 tile{0.f};
            if (inTiled) {
                // Only middle spans repeat: top and bottom edges along x, side edges along y, the
                // centre along both, and corners not at all. A 16 pixel slice at scale 2 repeats
                // every 32 interface pixels.
                if (column == 1) tile.x = page.Width() * scale;
                if (row == 1) tile.y = page.Height() * scale;
            }
            AddSpan(outMesh, s, screen, page, tile, GetColor());
        }
    }
}

}  // namespace brim
