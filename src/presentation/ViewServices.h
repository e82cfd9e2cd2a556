#pragma once
// What the views borrow from the root object: the bundle manager for sprites, the materials, the global
// event bus, the current language's font and its outlined material, the main camera and the visuals'
// own dice. Main fills these once at start-up (and the fonts again on a language change); tests fill what
// they use. A view that asks for a service nobody installed gets a clear error, not a crash.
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
class Material;
class MaterialRegistry;
struct Sprite;

class ViewServices {
public:
    ViewServices() = delete;

    static inline BundleManager* bundles = nullptr;
    static inline const MaterialRegistry* materials = nullptr;
    static inline GlobalEventQueue* events = nullptr;
    static inline CameraController* mainCamera = nullptr;
    static inline std::shared_ptr<const Font> mainFont;
    static inline std::shared_ptr<const Material> fontMaterialDefault;

    // Throws std::logic_error naming the service when it was never installed.
    static BundleManager& Bundles();
    static GlobalEventQueue& Events();
    // The material of that name, or none when there is no registry or no such material (drawing then
    // falls back to the plain sprite material).
    static std::shared_ptr<const Material> FindMaterial(std::string_view inName);
    // A white sprite 100 pixels square: one world unit, for showing a texture through _MainTex.
    static const std::shared_ptr<const Sprite>& Spr100PxReference();

    static Random& Dice();
    // Puts everything back as it was before start-up: for tests.
    static void Reset();
};

}  // namespace brim
