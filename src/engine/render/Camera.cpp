#include "engine/render/Camera.h"

#include "engine/render/DrawRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace brim {

Camera::Camera() { view.follow = &transform; }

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

}  // namespace brim
