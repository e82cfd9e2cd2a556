#pragma once
// What a camera is to the renderer: an orthographic view of the world (y up, one unit is 100 native
// pixels) with its depth among the cameras, the layers it sees, how it clears, the part of its target it
// covers, and the target itself (the window, or a render texture). The scene's Camera component owns one.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/WorldRect.h"
#include "engine/scene/Color.h"

namespace brim {

class RenderTexture;
class Transform;

enum class CameraClear { SOLID_COLOR, DEPTH_ONLY, NOTHING };

struct CameraView {
    static constexpr float NATIVE_WIDTH = 660.f;
    static constexpr float NATIVE_HEIGHT = 371.f;
    static constexpr float PIXELS_PER_UNIT = 100.f;

    glm::vec2 position{0.f, 0.f};
    const Transform* follow = nullptr;  // when set, the camera stands where this transform is
    float orthographicSize = NATIVE_HEIGHT / PIXELS_PER_UNIT / 2.f;  // half the visible height, in units
    int depth = 0;                                                   // lower draws first
    std::uint32_t cullingMask = 0xffffffffu;                         // bit n: sees layer n
    CameraClear clear = CameraClear::SOLID_COLOR;
    Color clearColor = Color::Black();
    float viewportX = 0.f, viewportY = 0.f, viewportWidth = 1.f, viewportHeight = 1.f;  // of the target, 0..1
    RenderTexture* target = nullptr;                                                    // none: the window
    bool enabled = true;

    // The size that shows exactly the native width on screens narrower than 660:371 and exactly the native
    // height on wider ones.
    static float NativeFitSize(float inAspectRatio);
    // The nearest whole native pixel to a position in units. Art at rest belongs there (the corners of a
    // picture whose pivot is a whole pixel): between two, the crisp sampling blends every edge it draws
    // into a soft column.
    static float OnNativePixel(float inUnits);
    // The nearest whole screen pixel to a position in units, in a scene drawn at inScreenPerNative screen
    // pixels to a native one: what moves between two native pixels still lays every one of its pixels on
    // the same number of screen columns.
    static float OnScreenPixel(float inUnits, float inScreenPerNative);
    // A place rounded so, along both axes.
    static glm::vec2 OnScreenPixels(glm::vec2 inAt, float inScreenPerNative);

    glm::vec2 Position() const;
    bool Sees(int inLayer) const { return inLayer >= 0 && inLayer < 32 && (cullingMask >> inLayer & 1u) != 0; }
    // Pixel rectangle of the target this camera draws into, given the target's size.
    void ViewportPixels(int inTargetWidth, int inTargetHeight, int& outX, int& outY, int& outW, int& outH) const;
    glm::mat4 ViewProjection(int inTargetWidth, int inTargetHeight) const;
    WorldRect VisibleRect(int inTargetWidth, int inTargetHeight) const;
    // Pixels measured from the target's top-left corner, y down (as pointer events give them), to world.
    glm::vec2 ScreenToWorld(glm::vec2 inPixel, int inTargetWidth, int inTargetHeight) const;
    glm::vec2 WorldToScreen(glm::vec2 inWorld, int inTargetWidth, int inTargetHeight) const;
};

}  // namespace brim
