/*
 * Lends the views their shared services from two places: the installed GameServices record, looked
 * up afresh on each call, and two static pointers that Reset clears. Bundles treats a missing
 * service as an error, while the other lookups answer with null so that a view can go without. The
 * dice and the reference sprite are built on first use and then kept.
 */
#include "presentation/ViewServices.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/render/MaterialRegistry.h"
#include "ui/GameServices.h"

namespace brim {

namespace {
// The fixed seed makes the visuals roll the same sequence in each run; Reset does not rewind it.
Random& VisualDice() {
    static Random dice{0x0b5e7};
    return dice;
}

GameServices* Record() { return GameServices::IsInstalled() ? &GameServices::Get() : nullptr; }
}  // namespace

BundleManager& ViewServices::Bundles() {
    GameServices* record = Record();
    if (!record || !record->bundleManager)
        throw std::logic_error("The views asked for the bundle manager before it was installed");
    return *record->bundleManager;
}

GlobalEventQueue* ViewServices::Events() {
    GameServices* record = Record();
    return record ? record->globalEventQueue : nullptr;
}

CameraController* ViewServices::MainCamera() {
    GameServices* record = Record();
    return record ? record->mainCamera : nullptr;
}

std::shared_ptr<const Font> ViewServices::MainFont() {
    GameServices* record = Record();
    return record ? record->fonts.mainFont : nullptr;
}

std::shared_ptr<const Material> ViewServices::FontMaterialDefault() {
    GameServices* record = Record();
    if (!record || !record->fonts.fontMaterialDefault) return nullptr;
    // The record does not own its materials (the registry does): a handle that keeps nothing alive.
    return std::shared_ptr<const Material>(std::shared_ptr<void>(), record->fonts.fontMaterialDefault);
}

// The registry pointer stays null until start-up or a test sets it, so a lookup before then finds
// nothing instead of failing.
std::shared_ptr<const Material> ViewServices::FindMaterial(std::string_view inName) {
    return materials ? materials->Find(inName) : nullptr;
}

const std::shared_ptr<const Sprite>& ViewServices::Spr100PxReference() {
    // The lambda runs once, on the first call. Its 100 * 100 * 4 = 40000 bytes of 255 make each
    // pixel opaque white.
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
    materials = nullptr;
    lootDestinations = nullptr;
}

}  // namespace brim
