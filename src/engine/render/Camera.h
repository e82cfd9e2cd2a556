#pragma once
// The camera of a scene object: an orthographic view standing where the object stands. Its settings are
// the CameraView it hands the renderer (size, depth, culling mask, clearing, viewport, target). Render
// draws it at once, into its target, in the middle of an update: the way portraits and screen captures are
// taken.

#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace brim {

class Renderer;

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    CameraView& View() { return view; }
    const CameraView& View() const { return view; }

    void SetOrthographicSize(float inSize) { view.orthographicSize = inSize; }
    float OrthographicSize() const { return view.orthographicSize; }
    void SetDepth(int inDepth) { view.depth = inDepth; }
    int Depth() const { return view.depth; }
    void SetCullingMask(std::uint32_t inMask) { view.cullingMask = inMask; }
    std::uint32_t CullingMask() const { return view.cullingMask; }
    void SetClear(CameraClear inClear, Color inColor = Color::Black()) {
        view.clear = inClear;
        view.clearColor = inColor;
    }
    void SetTarget(RenderTexture* inTarget) { view.target = inTarget; }
    RenderTexture* Target() const { return view.target; }

    // Draws this camera now with the process's renderer; without one (a run with no drawing) it does
    // nothing and returns false.
    bool Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraView view;
    bool registered = false;
};

}  // namespace brim
