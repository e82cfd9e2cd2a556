/*
 * Ties a CameraView to a scene object and to its world's DrawRegistry, which is given the view's
 * address when the component is enabled. Disabling or destroying the component takes the view out
 * again, and the registered flag tells the destructor whether that is still to be done.
 */
#include "engine/render/Camera.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/render/DrawRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace brim {

// From here on the view takes its place from the transform, and its own position field goes
// unread.
Camera::Camera() { view.follow = &transform; }

void Camera::Awake() {
    if (!gameObject.GetComponent<WorldRaycaster>()) gameObject.AddComponent<WorldRaycaster>();
}

Camera::~Camera() {
    if (registered) DrawRegistry::ForWorld(GetWorld()).Remove(&view);
}

void Camera::OnEnable() {
    DrawRegistry::ForWorld(GetWorld()).Add(&view);
    registered = true;
}

void Camera::OnDisable() {
    DrawRegistry::ForWorld(GetWorld()).Remove(&view);
    registered = false;
}

bool Camera::Render() {
    Renderer* renderer = Renderer::Current();
    if (!renderer) return false;
    renderer->RenderCamera(view, DrawRegistry::ForWorld(GetWorld()));
    return true;
}

// The window's size is the one the canvases use: the renderer's, or the size a headless run set.
glm::vec3 Camera::ScreenToWorld(glm::vec2 inScreen) const {
    // On a screen 371 high, a pointer at y 371 becomes 0, the view's top row.
    const glm::ivec2 screen = CanvasSystem::For(GetWorld()).ScreenSize();
    // Pointer points count from the bottom, the view's pixels from the top.
    const glm::vec2 world =
        view.ScreenToWorld({inScreen.x, static_cast<float>(screen.y) - inScreen.y}, screen.x, screen.y);
    return {world, 0.f};
}

bool Camera::SeesScreenPoint(glm::vec2 inScreen) const {
    if (view.target || !view.enabled || !IsActiveAndEnabled()) return false;
    const glm::ivec2 screen = CanvasSystem::For(GetWorld()).ScreenSize();
    int x, y, w, h;
    view.ViewportPixels(screen.x, screen.y, x, y, w, h);
    // No flip is needed, since the viewport's y also counts from the bottom; all four edges count
    // as inside.
    return inScreen.x >= static_cast<float>(x) && inScreen.x <= static_cast<float>(x + w) &&
           inScreen.y >= static_cast<float>(y) && inScreen.y <= static_cast<float>(y + h);
}

}  // namespace brim
