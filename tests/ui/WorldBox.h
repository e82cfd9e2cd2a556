#pragma once
// Boxes in the world for layout checks: what a rectangle covers once placed, whether one holds another,
// whether two cover each other.

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/render/WorldRect.h"
#include "engine/scene/GameObject.h"

namespace brim::test {

// The upright box a rectangle's four world corners span.
inline WorldRect WorldBox(const RectTransform& inRect) {
    const auto corners = inRect.WorldCorners();
    WorldRect out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const glm::vec2& each : corners) {
        out.minX = std::min(out.minX, each.x), out.maxX = std::max(out.maxX, each.x);
        out.minY = std::min(out.minY, each.y), out.maxY = std::max(out.maxY, each.y);
    }
    return out;
}
inline WorldRect WorldBox(const GameObject& inObject) { return WorldBox(*inObject.GetComponent<RectTransform>()); }

// The upright box a text's laid-out glyphs cover in the world: the letters as drawn, not the rectangle
// they are laid out in. Empty (min above max) for a text with no glyphs.
inline WorldRect InkBox(UIText& inText) {
    const WorldRect box = WorldBox(inText.Rect());
    const float scale = (box.maxX - box.minX) / inText.Rect().Size().x;
    WorldRect out{1e9f, 1e9f, -1e9f, -1e9f};
    for (const LaidGlyph& glyph : inText.Layout().glyphs) {
        out.minX = std::min(out.minX, box.minX + glyph.min.x * scale);
        out.minY = std::min(out.minY, box.minY + glyph.min.y * scale);
        out.maxX = std::max(out.maxX, box.minX + (glyph.min.x + glyph.size.x) * scale);
        out.maxY = std::max(out.maxY, box.minY + (glyph.min.y + glyph.size.y) * scale);
    }
    return out;
}

// Whether the outer box holds the inner one, give or take a hundredth of a unit of rounding.
inline bool Holds(const WorldRect& inOuter, const WorldRect& inInner) {
    constexpr float SLACK = 0.01f;
    return inInner.minX >= inOuter.minX - SLACK && inInner.maxX <= inOuter.maxX + SLACK &&
           inInner.minY >= inOuter.minY - SLACK && inInner.maxY <= inOuter.maxY + SLACK;
}

// Whether two boxes cover some of each other; boxes that only touch do not.
inline bool Overlap(const WorldRect& inA, const WorldRect& inB) {
    return inA.minX < inB.maxX && inB.minX < inA.maxX && inA.minY < inB.maxY && inB.minY < inA.maxY;
}

}  // namespace brim::test
