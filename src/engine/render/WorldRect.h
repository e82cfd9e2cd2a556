#pragma once
// An axis-aligned rectangle in world units (or, for texture rectangles, in texture coordinates).

namespace brim {

struct WorldRect {
    float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;

    bool Overlaps(const WorldRect& inOther) const {
        return minX <= inOther.maxX && inOther.minX <= maxX && minY <= inOther.maxY && inOther.minY <= maxY;
    }
    friend bool operator==(const WorldRect&, const WorldRect&) = default;
};

}  // namespace brim
