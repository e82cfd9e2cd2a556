#pragma once
// Boxes in the world for layout checks: what a rectangle covers once placed, whether one holds another,
// whether two cover each other.

#include <algorithm>

#include "engine/canvas/RectTransform.h"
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
