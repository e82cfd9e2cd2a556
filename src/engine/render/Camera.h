#pragma once
// The camera of a scene object: an orthographic view standing where the object stands. Its settings are
// the CameraView it hands the renderer (size, depth, culling mask, clearing, viewport, target). Render
// draws it at once, into its target, in the middle of an update: the way portraits and screen captures are
// taken. It is also the pointer's camera: a WorldRaycaster joins it on its object, so that colliders it
// sees can be clicked (a camera drawing into a render texture sees no screen point).

#include "engine/input/PointerCamera.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace brim {

class Renderer;

class Camera : public Component, public IPointerCamera {
public:
    Camera();
    ~Camera() override;

    CameraView& View() { return view; }
    const CameraView& View() const { return view; }

    void SetOrthographicSize(float inSize) { view.orthographicSize = inSize; }
    float OrthographicSize() const { return view.orthographicSize; }
    void SetDepth(int inDepth) { view.depth = inDepth; }
    float Depth() const override { return static_cast<float>(view.depth); }
    void SetCullingMask(std::uint32_t inMask) { view.cullingMask = inMask; }
    std::uint32_t CullingMask() const override { return view.cullingMask; }
    void SetClear(CameraClear inClear, Color inColor = Color::Black()) {
        view.clear = inClear;
        view.clearColor = inColor;
    }
    void SetTarget(RenderTexture* inTarget) { view.target = inTarget; }
    RenderTexture* Target() const { return view.target; }

    // Draws this camera now with the process's renderer; without one (a run with no drawing) it does
    // nothing and returns false.
    bool Render();

    glm::vec3 ScreenToWorld(glm::vec2 inScreen) const override;
    bool SeesScreenPoint(glm::vec2 inScreen) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraView view;
    bool registered = false;
};

}  // namespace brim
