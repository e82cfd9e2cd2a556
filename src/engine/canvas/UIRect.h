/*
 * A plain value type holding two corners; its size and overlap tests assume min does not exceed
 * max, which nothing here enforces.
 */
#pragma once
// An axis-aligned rectangle of interface pixels, y up: what a RectTransform spans in its own space.

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace brim {

struct UIRect {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};

    static UIRect FromPositionSize(glm::vec2 inMin, glm::vec2 inSize) { return {inMin, inMin + inSize}; }

    glm::vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 inPoint) const {
        // All four edges count as inside, so a point on a shared edge is in both rectangles.
        return inPoint.x >= min.x && inPoint.x <= max.x && inPoint.y >= min.y && inPoint.y <= max.y;
    }
    bool Overlaps(const UIRect& inOther) const {
        // Strict comparisons: rectangles that merely touch do not overlap.
        return min.x < inOther.max.x && inOther.min.x < max.x && min.y < inOther.max.y && inOther.min.y < max.y;
    }
    UIRect Intersection(const UIRect& inOther) const {
        UIRect result{glm::max(min, inOther.min), glm::min(max, inOther.max)};
        // Disjoint inputs would give inverted corners; x spans 0..10 and 20..30 collapse to zero
        // width at 20.
        result.max = glm::max(result.max, result.min);
        return result;
    }
    friend bool operator==(const UIRect&, const UIRect&) = default;
};

}  // namespace brim
