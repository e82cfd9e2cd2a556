#pragma once
// An axis-aligned rectangle in world units (or, for texture rectangles, in texture coordinates).

#include <algorithm>
#include <glm/vec2.hpp>

namespace brim {

struct WorldRect {
    float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;

    bool Overlaps(const WorldRect& inOther) const {
        return minX <= inOther.maxX && inOther.minX <= maxX && minY <= inOther.maxY && inOther.minY <= maxY;
    }
    glm::vec2 Middle() const { return {(minX + maxX) / 2.f, (minY + maxY) / 2.f}; }
    // The smallest rectangle that holds both.
    WorldRect Spanning(const WorldRect& inOther) const {
        return {std::min(minX, inOther.minX), std::min(minY, inOther.minY), std::max(maxX, inOther.maxX),
                std::max(maxY, inOther.maxY)};
    }
    friend bool operator==(const WorldRect&, const WorldRect&) = default;
};

}  // namespace brim
