/*
 * Holds the per-world canvas state and keeps the draw registry in step with it. For sets the
 * system up on first use, and Add and Remove change the canvas list and the registry together.
 * Both need the world pointer that For sets.
 */
#include "engine/canvas/CanvasSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/canvas/Canvas.h"
#include "engine/render/DrawRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace brim {

CanvasSystem& CanvasSystem::For(World& inWorld) {
    CanvasSystem& system = inWorld.Shared<CanvasSystem>();
    // A null world marks a system not yet set up, so the camera is registered once.
    if (!system.world) {
        system.world = &inWorld;
        system.overlayCamera.depth = OVERLAY_CAMERA_DEPTH;
        system.overlayCamera.clear = CameraClear::NOTHING;
        system.overlayCamera.cullingMask = 1u << OVERLAY_LAYER;
        // The registry is given this member's address, so the destructor has to take it out again.
        DrawRegistry::ForWorld(inWorld).Add(&system.overlayCamera);
    }
    return system;
}

CanvasSystem::~CanvasSystem() {
    if (world) DrawRegistry::ForWorld(*world).Remove(&overlayCamera);
}

glm::ivec2 CanvasSystem::ScreenSize() const {
    if (screenSizeSet) return screenSize;
    if (const Renderer* renderer = Renderer::Current()) return {renderer->ScreenWidth(), renderer->ScreenHeight()};
    return screenSize;
}

void CanvasSystem::SetDefaultMaterial(Graphic::Kind inKind, std::shared_ptr<const Material> inMaterial) {
    materials[inKind] = std::move(inMaterial);
}

const Material* CanvasSystem::DefaultMaterial(Graphic::Kind inKind) const {
    auto found = materials.find(inKind);
    return found != materials.end() ? found->second.get() : nullptr;
}

void CanvasSystem::Add(Canvas* inCanvas) {
    // A canvas added twice is listed and registered once.
    if (std::find(canvases.begin(), canvases.end(), inCanvas) != canvases.end()) return;
    canvases.push_back(inCanvas);
    DrawRegistry::ForWorld(*world).Add(inCanvas);
}

void CanvasSystem::Remove(Canvas* inCanvas) {
    std::erase(canvases, inCanvas);
    DrawRegistry::ForWorld(*world).Remove(inCanvas);
}

}  // namespace brim
