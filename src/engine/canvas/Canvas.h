#pragma once
// Canvas: the root of a screen of interface elements. Its rectangle is the screen measured in interface
// pixels (the screen's pixels divided by the scale factor), so a layout made for 660x371 fills any screen
// once the scale factor is the screen's height over 371.
//   SCREEN_SPACE_OVERLAY  drawn over everything, with the canvas system's overlay camera;
//   SCREEN_SPACE_CAMERA   drawn through a given camera, among that camera's sprites by sorting order.
// Everything below the canvas draws in hierarchy order, parents before children and siblings in order,
// at the canvas's sorting order. A canvas further down the tree draws its own subtree at its own order.
// A disabled canvas draws nothing and takes no clicks.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace brim {

class CanvasSystem;
class Graphic;

enum class CanvasRenderMode { SCREEN_SPACE_OVERLAY, SCREEN_SPACE_CAMERA };

// A graphic under a world point, as the canvas saw it. Later drawn is higher.
struct CanvasHit {
    Graphic* graphic = nullptr;
    int drawIndex = 0;
};

class Canvas : public Component, public IDrawable {
public:
    ~Canvas() override;

    CanvasRenderMode RenderMode() const { return renderMode; }
    void SetRenderMode(CanvasRenderMode inMode) { renderMode = inMode; }
    // Camera mode through inCamera. inOwner, when given, is what keeps the camera: once it dies the canvas
    // draws as an overlay again.
    void SetCamera(CameraView* inCamera, const Trackable* inOwner = nullptr);
    CameraView* Camera() const;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int inOrder) { sortingOrder = inOrder; }
    // A canvas inside another draws at its own order only when it overrides the sorting.
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool inOn) { overrideSorting = inOn; }
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float inScale) { scaleFactor = inScale > 0 ? inScale : 1.f; }
    // Snaps every quad to the screen's pixels, so that pixel art and letters stay sharp.
    bool PixelPerfect() const { return pixelPerfect; }
    void SetPixelPerfect(bool inOn) { pixelPerfect = inOn; }

    RectTransform& Rect();
    bool IsRoot() const;
    Canvas& RootCanvas();
    int EffectiveSortingOrder();

    // Sizes and places the root canvas for the screen as it is now. The canvas does it each step and
    // before drawing or picking; code that reads rectangles right after changing the screen calls it.
    void UpdateLayout();

    // The camera the canvas is drawn with.
    const CameraView& DrawCamera();
    // A window pixel (origin bottom-left) in the world the canvas is drawn in, or none when the camera
    // does not see it.
    std::optional<glm::vec2> ScreenToWorld(glm::vec2 inScreen);

    // A window pixel in the space of inRect (an element of some canvas), or none when no canvas shows it.
    static std::optional<glm::vec2> ScreenToLocal(const RectTransform& inRect, glm::vec2 inScreen);

    // Every graphic the pointer can hit at inWorld, in drawing order.
    void Pick(glm::vec2 inWorld, std::vector<CanvasHit>& outHits);

    int DrawLayer() const override;
    void Submit(DrawPass& ioPass) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateLayout(); }

private:
    CanvasSystem* System();

    CanvasRenderMode renderMode = CanvasRenderMode::SCREEN_SPACE_OVERLAY;
    CameraView* camera = nullptr;
    OwnerRef cameraOwner;
    bool cameraHasOwner = false;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1.f;
    bool pixelPerfect = false;
    RectTransform* rect = nullptr;
    CanvasSystem* system = nullptr;
};

}  // namespace brim
