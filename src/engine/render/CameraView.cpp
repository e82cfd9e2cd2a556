/*
 * Does the arithmetic between world units, native pixels and the pixels of a target.
 * ViewportPixels turns the fractional viewport into whole pixels, and VisibleRect builds on it to
 * find the world area shown there. The projection and both point conversions start from that same
 * rectangle, so a pointer position and a drawn quad agree, the half-pixel shift included.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Transform.h"

namespace brim {

float CameraView::NativeFitSize(float inAspectRatio) {
    const float nativeAspect = NATIVE_WIDTH / NATIVE_HEIGHT;
    // At an aspect of 1 this gives 660 / 2 / 100 / 1 = 3.3, so 6.6 units, or 660 native pixels,
    // fit across. The aspect must be above zero.
    if (inAspectRatio < nativeAspect) return NATIVE_WIDTH / 2.f / PIXELS_PER_UNIT / inAspectRatio;
    return NATIVE_HEIGHT / 2.f / PIXELS_PER_UNIT;
}

float CameraView::OnNativePixel(float inUnits) { return std::round(inUnits * PIXELS_PER_UNIT) / PIXELS_PER_UNIT; }

float CameraView::OnScreenPixel(float inUnits, float inScreenPerNative) {
    // A ratio of zero or less falls back to native pixels. At ratio 2 a unit has 200 steps, so
    // 0.013 becomes 2.6, rounds to 3 and returns 0.015.
    const float perUnit = PIXELS_PER_UNIT * (inScreenPerNative > 0.f ? inScreenPerNative : 1.f);
    return std::round(inUnits * perUnit) / perUnit;
}

glm::vec2 CameraView::OnScreenPixels(glm::vec2 inAt, float inScreenPerNative) {
    return {OnScreenPixel(inAt.x, inScreenPerNative), OnScreenPixel(inAt.y, inScreenPerNative)};
}

void CameraView::ViewportPixels(int inTargetWidth, int inTargetHeight, int& outX, int& outY, int& outW,
                                int& outH) const {
    outX = static_cast<int>(std::lround(viewportX * static_cast<float>(inTargetWidth)));
    outY = static_cast<int>(std::lround(viewportY * static_cast<float>(inTargetHeight)));
    // At least one pixel each way, because the callers divide by the width and height.
    outW = std::max(1, static_cast<int>(std::lround(viewportWidth * static_cast<float>(inTargetWidth))));
    outH = std::max(1, static_cast<int>(std::lround(viewportHeight * static_cast<float>(inTargetHeight))));
}

glm::vec2 CameraView::Position() const { return follow ? glm::vec2(follow->Position()) : position; }

WorldRect CameraView::VisibleRect(int inTargetWidth, int inTargetHeight) const {
    int x, y, w, h;
    ViewportPixels(inTargetWidth, inTargetHeight, x, y, w, h);
    const float halfHeight = orthographicSize;
    const float halfWidth = halfHeight * static_cast<float>(w) / static_cast<float>(h);
    // The camera's point sits at the middle of the viewport, which on an odd count of pixels is the middle of
    // a pixel: every whole pixel of the world would then fall between two of the screen's and blend them. Half
    // a pixel to the side puts it, and what lies on the world's whole pixels, on a pixel's edge.
    const glm::vec2 at = Position() + glm::vec2(w % 2 ? halfWidth / static_cast<float>(w) : 0.f,
                                                h % 2 ? halfHeight / static_cast<float>(h) : 0.f);
    // The viewport's w pixels span twice halfWidth, so halfWidth / w is half a pixel. For a size
    // of 1.855 on 660 by 371, only y shifts, by 0.005.
    return {at.x - halfWidth, at.y - halfHeight, at.x + halfWidth, at.y + halfHeight};
}

glm::mat4 CameraView::ViewProjection(int inTargetWidth, int inTargetHeight) const {
    const WorldRect visible = VisibleRect(inTargetWidth, inTargetHeight);
    return glm::ortho(visible.minX, visible.maxX, visible.minY, visible.maxY, -1.f, 1.f);
}

// Points outside the viewport are not clamped but carry on at the same scale. With the camera at
// the origin, size 1.855 and a full 660 by 371 target, pixel (330, 0) has u 0.5 and v 1, giving
// (0, 1.86).
glm::vec2 CameraView::ScreenToWorld(glm::vec2 inPixel, int inTargetWidth, int inTargetHeight) const {
    int x, y, w, h;
    ViewportPixels(inTargetWidth, inTargetHeight, x, y, w, h);
    const WorldRect visible = VisibleRect(inTargetWidth, inTargetHeight);
    const float fromBottom = static_cast<float>(inTargetHeight) - inPixel.y;
    const float u = (inPixel.x - static_cast<float>(x)) / static_cast<float>(w);
    const float v = (fromBottom - static_cast<float>(y)) / static_cast<float>(h);
    return {visible.minX + u * (visible.maxX - visible.minX), visible.minY + v * (visible.maxY - visible.minY)};
}

// Undoes ScreenToWorld step by step; orthographicSize must not be zero, or the divisions have no
// extent to work with.
glm::vec2 CameraView::WorldToScreen(glm::vec2 inWorld, int inTargetWidth, int inTargetHeight) const {
    int x, y, w, h;
    ViewportPixels(inTargetWidth, inTargetHeight, x, y, w, h);
    const WorldRect visible = VisibleRect(inTargetWidth, inTargetHeight);
    const float u = (inWorld.x - visible.minX) / (visible.maxX - visible.minX);
    const float v = (inWorld.y - visible.minY) / (visible.maxY - visible.minY);
    const float fromBottom = static_cast<float>(y) + v * static_cast<float>(h);
    return {static_cast<float>(x) + u * static_cast<float>(w), static_cast<float>(inTargetHeight) - fromBottom};
}

}  // namespace brim
