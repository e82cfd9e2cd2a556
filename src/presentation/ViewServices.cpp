#include "presentation/ViewServices.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/render/MaterialRegistry.h"

namespace brim {

namespace {
Random& VisualDice() {
    static Random dice{0x0b5e7};
    return dice;
}
}  // namespace

BundleManager& ViewServices::Bundles() {
    if (!bundles) throw std::logic_error("The views asked for the bundle manager before it was installed");
    return *bundles;
}

GlobalEventQueue& ViewServices::Events() {
    if (!events) throw std::logic_error("The views asked for the global event queue before it was installed");
    return *events;
}

std::shared_ptr<const Material> ViewServices::FindMaterial(std::string_view inName) {
    return materials ? materials->Find(inName) : nullptr;
}

const std::shared_ptr<const Sprite>& ViewServices::Spr100PxReference() {
    static const std::shared_ptr<const Sprite> reference = [] {
        Image white{.width = 100, .height = 100, .rgba = std::vector<std::uint8_t>(100 * 100 * 4, 255)};
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "spr100PxReference";
        sprite->page = std::make_shared<TexturePage>("spr100PxReference", std::move(white));
        sprite->rect = {0, 0, 100, 100};
        sprite->width = 100;
        sprite->height = 100;
        return sprite;
    }();
    return reference;
}

Random& ViewServices::Dice() { return VisualDice(); }

void ViewServices::Reset() {
    bundles = nullptr;
    materials = nullptr;
    events = nullptr;
    mainCamera = nullptr;
    mainFont.reset();
    fontMaterialDefault.reset();
}

}  // namespace brim
