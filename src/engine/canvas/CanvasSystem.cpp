#include "engine/canvas/CanvasSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/canvas/Canvas.h"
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
    if (renderer) return {renderer->ScreenWidth(), renderer->ScreenHeight()};
    return screenSize;
}

void CanvasSystem::SetRenderer(Renderer* inRenderer) {
    if (renderer == inRenderer) return;
    if (renderer) {
        renderer->Unregister(&overlayCamera);
        for (Canvas* canvas : canvases) renderer->Unregister(canvas);
    }
    textures.clear();
    renderer = inRenderer;
    if (renderer) {
        overlayCamera.depth = OVERLAY_CAMERA_DEPTH;
        overlayCamera.clear = CameraClear::NOTHING;
        overlayCamera.cullingMask = 1u << OVERLAY_LAYER;
        renderer->Register(&overlayCamera);
        for (Canvas* canvas : canvases) renderer->Register(canvas);
    }
}

void CanvasSystem::SetDefaultMaterial(Graphic::Kind inKind, std::shared_ptr<const Material> inMaterial) {
    materials[inKind] = std::move(inMaterial);
}

const Material* CanvasSystem::DefaultMaterial(Graphic::Kind inKind) const {
    auto found = materials.find(inKind);
    return found != materials.end() ? found->second.get() : nullptr;
}

const Texture* CanvasSystem::TextureFor(const std::shared_ptr<const TexturePage>& inPage) {
    if (!renderer || !inPage) return nullptr;
    auto found = textures.find(inPage.get());
    if (found != textures.end() && found->second.page.lock() == inPage) return found->second.texture.get();
    // A page that died may have left its address to a new one: forget every page that is gone.
    std::erase_if(textures, [](const auto& inEntry) { return inEntry.second.page.expired(); });
    const Image& pixels = inPage->Pixels();
    auto texture = Texture::FromPixels(pixels.width, pixels.height, pixels.rgba);
    const Texture* result = texture.get();
    textures[inPage.get()] = PageTexture{inPage, std::move(texture)};
    return result;
}

void CanvasSystem::Add(Canvas* inCanvas) {
    if (std::find(canvases.begin(), canvases.end(), inCanvas) != canvases.end()) return;
    canvases.push_back(inCanvas);
    if (renderer) renderer->Register(inCanvas);
}

void CanvasSystem::Remove(Canvas* inCanvas) {
    std::erase(canvases, inCanvas);
    if (renderer) renderer->Unregister(inCanvas);
}

void CanvasSystem::OnDestroy() { SetRenderer(nullptr); }

}  // namespace brim
