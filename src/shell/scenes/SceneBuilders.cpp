#include "shell/scenes/SceneBuilders.h"

#include <string>

#include "core/ids/SceneName.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/title/UIMenuTitle.h"

namespace brim {

namespace {
SpriteRenderer& AddSprite(World& ioWorld, const char* inName, std::shared_ptr<const Sprite> inSprite, glm::vec3 inAt,
                          int inOrder) {
    GameObject& object = ioWorld.Create(inName);
    object.transform.SetLocalPosition(inAt);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(inSprite));
    renderer.SetSortingOrder(inOrder);
    return renderer;
}
}  // namespace

void RegisterSceneBuilders(World& ioWorld, BundleManager& inBundles) {
    ioWorld.SetSceneBuilder(std::string(SceneName::TITLE), [&inBundles](World& inWorld) {
        // The caverns' hall with the leavings of earlier trips on its near floor, wider and taller than any
        // screen the game allows, so no edge ever shows.
        AddSprite(inWorld, "bg_title", inBundles.GetNonAtlassedSprite("bg_title"), {0.f, 0.f, 0.f}, 0);
        AddSprite(inWorld, UIMenuTitle::LOGO_OBJECT, inBundles.GetNonAtlassedSprite("logo_title"), {0.f, 0.72f, 0.f},
                  10);
    });
}

}  // namespace brim
