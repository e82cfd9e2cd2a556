/*
 * Turns a sprite into textured quads and adds them to the pass's draw list. While enabled, the
 * renderer is in its world's DrawRegistry, and Submit does the drawing work. One of the Build
 * methods fills scratch with corners in local space through AddCell; Submit then flips, transforms
 * and colours those same vertices in place, drops the sprite if it lies outside the visible
 * rectangle, and hands the rest over. Scratch therefore holds local corners only between the build
 * and that loop, and is cleared at the start of each build.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>
#include <limits>

#include "engine/render/DrawRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace brim {

namespace {

constexpr float PIXELS_PER_UNIT = 100.f;

// Cells of one axis of a nine-slice: the drawn edges and the page pixels they show.
struct Cuts {
    // Entries 0 to 1 bound the low border, 1 to 2 the middle and 2 to 3 the high border; page uses
    // the same indices.
    float local[4];
    float page[4];
};

// Borders wider than the drawn size shrink in proportion, as the corners would otherwise overlap.
Cuts SliceAxis(float inStart, float inLength, float inPageStart, float inPageLength, float inLow, float inHigh,
               bool inPageDown) {
    // Borders come in pixels and are drawn at their own size unless they do not fit. With 40 and
    // 60 pixels on a length of 0.5, the sum 1.0 gives a shrink of 0.5, so the borders become 0.2
    // and 0.3 and meet. The page cuts keep the full 40 and 60, so corners are squeezed, not
    // cropped. The test for a sum above 0 keeps a negative length without borders from dividing by
    // zero.
    float low = inLow / PIXELS_PER_UNIT;
    float high = inHigh / PIXELS_PER_UNIT;
    if (low + high > inLength && low + high > 0.f) {
        const float shrink = inLength / (low + high);
        low *= shrink;
        high *= shrink;
    }
    Cuts cuts{{inStart, inStart + low, inStart + inLength - high, inStart + inLength}, {}};
    if (inPageDown) {  // page rows count down from the top: the drawn bottom is the page's lowest row
        // For a page start of 10, a length of 30, a low border of 4 and a high one of 6, the cuts
        // are 40, 36, 16 and 10.
        const float bottom = inPageStart + inPageLength;
        cuts.page[0] = bottom;
        cuts.page[1] = bottom - inLow;
        cuts.page[2] = inPageStart + inHigh;
        cuts.page[3] = inPageStart;
    } else {
        cuts.page[0] = inPageStart;
        cuts.page[1] = inPageStart + inLow;
        cuts.page[2] = inPageStart + inPageLength - inHigh;
        cuts.page[3] = inPageStart + inPageLength;
    }
    return cuts;
}

}  // namespace

// Covers a renderer destroyed while still enabled, which would leave the registry with a dangling
// pointer. After OnDisable the flag is false and nothing is removed twice.
SpriteRenderer::~SpriteRenderer() {
    if (registered) DrawRegistry::ForWorld(GetWorld()).Remove(static_cast<IDrawable*>(this));
}

void SpriteRenderer::OnEnable() {
    // The cast picks the IDrawable base, whose address can differ from the component's. Add and
    // Remove must be given the same pointer.
    DrawRegistry::ForWorld(GetWorld()).Add(static_cast<IDrawable*>(this));
    registered = true;
}

void SpriteRenderer::OnDisable() {
    DrawRegistry::ForWorld(GetWorld()).Remove(static_cast<IDrawable*>(this));
    registered = false;
}

int SpriteRenderer::DrawLayer() const { return gameObject.Layer(); }

// A simple sprite measures its whole frame, trimmed margins included: 32 by 48 pixels give 0.32 by
// 0.48 units. The other modes return the size that was set, even without a sprite.
glm::vec2 SpriteRenderer::Size() const {
    if (drawMode != SpriteDrawMode::SIMPLE) return size;
    if (!sprite) return glm::vec2(0.f);
    return glm::vec2(static_cast<float>(sprite->width), static_cast<float>(sprite->height)) / PIXELS_PER_UNIT;
}

// The pivot is a fraction of the drawn size, counted from the bottom left. A width of 0.32 with
// pivotX 0.5 runs from -0.16 to 0.16, and a sliced or tiled sprite keeps the same fraction at its
// own size.
WorldRect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const glm::vec2 drawn = Size();
    const float left = -sprite->pivotX * drawn.x;
    const float bottom = -sprite->pivotY * drawn.y;
    return {left, bottom, left + drawn.x, bottom + drawn.y};
}

// Offsets count from the frame's left and top edges. In a 32 by 48 frame with its pivot at 0, a 20
// by 30 rect at offset 4, 6 covers x 0.04 to 0.24 and y 0.12 to 0.42. Sliced and tiled sprites
// fill the whole frame, so they return it unchanged.
WorldRect SpriteRenderer::TrimmedBounds() const {
    const WorldRect frame = LocalBounds();
    if (!sprite || drawMode != SpriteDrawMode::SIMPLE) return frame;
    const float left = frame.minX + static_cast<float>(sprite->offsetX) / PIXELS_PER_UNIT;
    const float top = frame.maxY - static_cast<float>(sprite->offsetY) / PIXELS_PER_UNIT;
    return {left, top - static_cast<float>(sprite->rect.height) / PIXELS_PER_UNIT,
            left + static_cast<float>(sprite->rect.width) / PIXELS_PER_UNIT, top};
}

WorldRect SpriteRenderer::WorldBounds() const {
    const WorldRect local = TrimmedBounds();
    const float flipX = FlipX() ? -1.f : 1.f, flipY = FlipY() ? -1.f : 1.f;
    // The box starts inside out, so the first corner sets all four sides.
    WorldRect world{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // All four corners are needed, as a rotation can make any of them the outermost. Flips mirror
    // about the pivot: x from -0.1 to 0.3 becomes -0.3 to 0.1.
    for (const float x : {local.minX, local.maxX})
        for (const float y : {local.minY, local.maxY}) {
            const glm::vec3 at = transform.TransformPoint(glm::vec3(x * flipX, y * flipY, 0.f));
            world = {std::min(world.minX, at.x), std::min(world.minY, at.y), std::max(world.maxX, at.x),
                     std::max(world.maxY, at.y)};
        }
    return world;
}

// The sprite and its page must be set, which Submit checks before building. Cells without width or
// height are dropped, and the nine-slice relies on this where a border is 0.
void SpriteRenderer::AddCell(const WorldRect& inLocal, float inPageX0, float inPageY0, float inPageX1, float inPageY1,
                             const WorldRect& inFrame) {
    if (inLocal.maxX <= inLocal.minX || inLocal.maxY <= inLocal.minY) return;
    const float pageWidth = static_cast<float>(sprite->page->Width());
    const float pageHeight = static_cast<float>(sprite->page->Height());
    // Textures hold their rows bottom-up; page pixels count from the top.
    const float u0 = inPageX0 / pageWidth, u1 = inPageX1 / pageWidth;
    // On a page 256 pixels high, rows 64 to 128 give vTop 0.75 and vBottom 0.5.
    const float vTop = 1.f - inPageY0 / pageHeight, vBottom = 1.f - inPageY1 / pageHeight;
    // The tiny lower limit keeps the divisions below from dividing by zero.
    const float frameWidth = std::max(inFrame.maxX - inFrame.minX, std::numeric_limits<float>::min());
    const float frameHeight = std::max(inFrame.maxY - inFrame.minY, std::numeric_limits<float>::min());
    // s and t run from 0 to 1 across the whole frame, not the single cell, so they stay continuous
    // over the cells of a sliced or tiled sprite.
    auto s = [&](float inX) { return (inX - inFrame.minX) / frameWidth; };
    auto t = [&](float inY) { return (inY - inFrame.minY) / frameHeight; };
    // Corners go bottom left, bottom right, top right, top left, four to a quad. The colour of 0
    // is a placeholder that Submit overwrites.
    scratch.push_back({inLocal.minX, inLocal.minY, u0, vBottom, s(inLocal.minX), t(inLocal.minY), 0});
    scratch.push_back({inLocal.maxX, inLocal.minY, u1, vBottom, s(inLocal.maxX), t(inLocal.minY), 0});
    scratch.push_back({inLocal.maxX, inLocal.maxY, u1, vTop, s(inLocal.maxX), t(inLocal.maxY), 0});
    scratch.push_back({inLocal.minX, inLocal.maxY, u0, vTop, s(inLocal.minX), t(inLocal.maxY), 0});
}

void SpriteRenderer::BuildSimple() {
    const WorldRect frame = LocalBounds();
    const PixelRect& r = sprite->rect;
    const WorldRect trimmed = TrimmedBounds();
    // The quad covers the trimmed pixels, but s and t are measured on the full frame: a 20 pixel
    // rect at offset 4 in a 32 pixel frame has s from 0.125 to 0.75.
    AddCell(trimmed, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.width),
            static_cast<float>(r.y + r.height), frame);
}

void SpriteRenderer::BuildSliced() {
    const WorldRect frame = LocalBounds();
    const PixelRect& r = sprite->rect;
    const SpriteBorder border = sprite->border.value_or(SpriteBorder{});
    const Cuts x = SliceAxis(frame.minX, frame.maxX - frame.minX, static_cast<float>(r.x), static_cast<float>(r.width),
                             static_cast<float>(border.left), static_cast<float>(border.right), false);
    const Cuts y = SliceAxis(frame.minY, frame.maxY - frame.minY, static_cast<float>(r.y), static_cast<float>(r.height),
                             static_cast<float>(border.bottom), static_cast<float>(border.top), true);
    // Row 0 is the bottom one. Page rows count the other way, so the cell's upper page edge is
    // y.page[row + 1] and its lower one y.page[row].
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddCell({x.local[column], y.local[row], x.local[column + 1], y.local[row + 1]}, x.page[column],
                    y.page[row + 1], x.page[column + 1], y.page[row], frame);
        }
    }
}

void SpriteRenderer::BuildTiled() {
    const WorldRect frame = LocalBounds();
    const PixelRect& r = sprite->rect;
    const float tileWidth = static_cast<float>(r.width) / PIXELS_PER_UNIT;
    const float tileHeight = static_cast<float>(r.height) / PIXELS_PER_UNIT;
    if (tileWidth <= 0.f || tileHeight <= 0.f) return;
    // A guard against a size that would ask for millions of tiles.
    constexpr int MAX_TILES = 4096;
    // A part tile counts as a whole one: 0.80 units of 0.32 wide tiles is 2.5, so 3 columns. The
    // small subtraction keeps rounding from adding a sliver when the size is an exact multiple.
    const int columns = static_cast<int>(std::ceil((frame.maxX - frame.minX) / tileWidth - 1e-4f));
    const int rows = static_cast<int>(std::ceil((frame.maxY - frame.minY) / tileHeight - 1e-4f));
    // Past the limit nothing is drawn at all, as scratch stays empty and Submit returns.
    if (columns <= 0 || rows <= 0 || static_cast<long>(columns) * rows > MAX_TILES) return;
    for (int row = 0; row < rows; ++row) {
        const float bottom = frame.minY + static_cast<float>(row) * tileHeight;
        const float top = std::min(bottom + tileHeight, frame.maxY);
        // A cut tile shows as many pixels as it has room for, which keeps the art's scale. A 32
        // pixel tile with half its height left shows 16 rows.
        const float shownRows = (top - bottom) / tileHeight * static_cast<float>(r.height);
        for (int column = 0; column < columns; ++column) {
            const float left = frame.minX + static_cast<float>(column) * tileWidth;
            const float right = std::min(left + tileWidth, frame.maxX);
            const float shownColumns = (right - left) / tileWidth * static_cast<float>(r.width);
            // A cut tile shows its left and bottom part.
            AddCell({left, bottom, right, top}, static_cast<float>(r.x), static_cast<float>(r.y + r.height) - shownRows,
                    static_cast<float>(r.x) + shownColumns, static_cast<float>(r.y + r.height), frame);
        }
    }
}

void SpriteRenderer::Submit(DrawPass& ioPass) {
    // A fully faded sprite costs nothing, unless its material draws what the colour hides (camouflage).
    if (!sprite || !sprite->page || (color.a <= 0.f && !material)) return;
    // Clearing keeps the vector's memory, so a steady sprite does not allocate each frame.
    scratch.clear();
    switch (drawMode) {
        case SpriteDrawMode::SIMPLE:
            BuildSimple();
            break;
        case SpriteDrawMode::SLICED:
            BuildSliced();
            break;
        case SpriteDrawMode::TILED:
            BuildTiled();
            break;
    }
    // Reached with nothing to draw when the drawn size is zero or the tiling was refused.
    if (scratch.empty()) return;

    const glm::mat4& toWorld = transform.LocalToWorld();
    const std::uint32_t packed = PackColor(color);
    const float flipXSign = flipX ? -1.f : 1.f;
    const float flipYSign = flipY ? -1.f : 1.f;
    WorldRect bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (SpriteVertex& v : scratch) {
        // The flip is applied before the matrix, so it mirrors about the pivot in local space
        // whatever the object's rotation.
        const glm::vec4 world = toWorld * glm::vec4(v.x * flipXSign, v.y * flipYSign, 0.f, 1.f);
        v.x = world.x;
        v.y = world.y;
        v.color = packed;
        bounds = {std::min(bounds.minX, v.x), std::min(bounds.minY, v.y), std::max(bounds.maxX, v.x),
                  std::max(bounds.maxY, v.y)};
    }
    // The test uses the box of the final vertices, so rotation, scale and flips are already
    // counted in.
    if (!bounds.Overlaps(ioPass.visible)) return;
    // Flipping one axis turns the corners clockwise; the batcher draws both windings alike.
    DrawState state{.texture = &sprite->page->GpuTexture(),
                    .material = material.get(),
                    .values = properties.Empty() ? nullptr : &properties,
                    .sortingLayer = sortingLayer,
                    .order = sortingOrder,
                    .z = transform.Position().z};
    // The vertices take only x and y from the transform, so depth travels in the state's z. The
    // state points at the material and at this renderer's own values without owning them.
    ioPass.list.AddQuads(state, scratch);
}

}  // namespace brim
