#pragma once
// What the views borrow from the running game, in one place: the bundle manager for sprites, the global
// event bus, the main camera and the current language's font with its outlined material come from the
// installed GameServices record; the materials by name, the HUD's loot destinations and the visuals' own
// dice are the views' own and live here. Main fills both at start-up; tests fill what they use. A view
// that asks for a service nobody installed gets a clear error, not a crash.
//
// The visuals draw from their own generator so that watching a trip never changes the rules' dice.

#include <memory>
#include <string_view>

#include "base/Random.h"

namespace brim {

class BundleManager;
class CameraController;
class Font;
class GlobalEventQueue;
class ILootDestinations;
class Material;
class MaterialRegistry;
struct Sprite;

class ViewServices {
public:
    ViewServices() = delete;

    static inline const MaterialRegistry* materials = nullptr;
    // The HUD while it is on screen: where gold, essence and keys fly.
    static inline ILootDestinations* lootDestinations = nullptr;

    // From the services record. Throws std::logic_error naming the service when it is missing.
    static BundleManager& Bundles();
    // None when no record or no bus is installed: announcements then go nowhere.
    static GlobalEventQueue* Events();
    static CameraController* MainCamera();
    static std::shared_ptr<const Font> MainFont();
    static std::shared_ptr<const Material> FontMaterialDefault();

    // The material of that name, or none when there is no registry or no such material (drawing then
    // falls back to the plain sprite material).
    static std::shared_ptr<const Material> FindMaterial(std::string_view inName);
    // A white sprite 100 pixels square: one world unit, for showing a texture through _MainTex.
    static const std::shared_ptr<const Sprite>& Spr100PxReference();

    static Random& Dice();
    // Forgets the views' own services: for tests.
    static void Reset();
};

}  // namespace brim
