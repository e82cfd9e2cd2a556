#include "engine/canvas/CanvasSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/canvas/Canvas.h"
#include "engine/render/DrawRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace brim {

CanvasSystem& CanvasSystem::For(World& inWorld) {
    static std::unordered_map<const World*, Handle<CanvasSystem>> systems;
    Handle<CanvasSystem>& known = systems[&inWorld];
    if (CanvasSystem* system = known.Get(); system && !system->IsDestroying()) return *system;
    GameObject& holder = inWorld.Create("Canvas System");
    holder.DontDestroyOnLoad();
    CanvasSystem& made = holder.AddComponent<CanvasSystem>();
    known = &made;
    return made;
}

glm::ivec2 CanvasSystem::ScreenSize() const {
    if (screenSizeSet) return screenSize;
    if (const Renderer* renderer = Renderer::Current()) return {renderer->ScreenWidth(), renderer->ScreenHeight()};
    return screenSize;
}

void CanvasSystem::Awake() {
    overlayCamera.depth = OVERLAY_CAMERA_DEPTH;
    overlayCamera.clear = CameraClear::NOTHING;
    overlayCamera.cullingMask = 1u << OVERLAY_LAYER;
    DrawRegistry::ForWorld(GetWorld()).Add(&overlayCamera);
}

void CanvasSystem::SetDefaultMaterial(Graphic::Kind inKind, std::shared_ptr<const Material> inMaterial) {
    materials[inKind] = std::move(inMaterial);
}

const Material* CanvasSystem::DefaultMaterial(Graphic::Kind inKind) const {
    auto found = materials.find(inKind);
    return found != materials.end() ? found->second.get() : nullptr;
}

void CanvasSystem::Add(Canvas* inCanvas) {
    if (std::find(canvases.begin(), canvases.end(), inCanvas) != canvases.end()) return;
    canvases.push_back(inCanvas);
    DrawRegistry::ForWorld(GetWorld()).Add(inCanvas);
}

void CanvasSystem::Remove(Canvas* inCanvas) {
    std::erase(canvases, inCanvas);
    DrawRegistry::ForWorld(GetWorld()).Remove(inCanvas);
}

void CanvasSystem::OnDestroy() {
    DrawRegistry& registry = DrawRegistry::ForWorld(GetWorld());
    registry.Remove(&overlayCamera);
    for (Canvas* canvas : canvases) registry.Remove(canvas);
    canvases.clear();
}

}  // namespace brim
