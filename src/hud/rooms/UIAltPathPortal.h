#pragma once
// UIAltPathPortal: one door of the alternative-path room: a shimmering doorway that bobs gently up and
// down. A locked door hangs still in chains with a blinking lock and its key cost; unlocking it drives
// the key home with a thump, a burst and a shudder, and the chains blink away.

#include <memory>

#include "adventure/adventure/AdventureStats.h"
#include "engine/scene/Component.h"

namespace brim {

class Button;
class Material;
class SpriteAnimator;
class UIImage;
class UIText;

class UIAltPathPortal : public Component {
public:
    static constexpr float PORTAL_SPEED = 1.f / 600.f;

    void SetPortalData(const AltPathPortal& inPortal, int inKeysRequiredToUnlock);
    void Unlock();
    void Disable();
    void Cleanup();

    const AltPathPortal* targetPortalData() const { return portal; }
    Button& btnMain() const { return *button; }
    int floatDirection = 1;
    float maxY() const { return top; }
    float minY() const { return bottom; }
    UIImage& imgChains() const { return *chains; }
    UIImage* imgKeyInLock() const { return keyInLock; }
    SpriteAnimator* animLock() const { return lockAnim; }
    UIText* txtKeyCost() const { return keyCost; }
    bool flashingLockAndChains() const { return flashLockAndChains; }
    int lockFlashCount() const { return flashCount; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartLockFlash() { flashLockAndChains = true; }

    const AltPathPortal* portal = nullptr;
    UIImage* inside = nullptr;
    UIImage* chains = nullptr;
    UIImage* keyInLock = nullptr;
    UIImage* keyIcon = nullptr;
    UIText* keyCost = nullptr;
    SpriteAnimator* portalAnim = nullptr;
    SpriteAnimator* lockAnim = nullptr;
    float portalOffsetX = 0, portalOffsetY = 0;
    bool flashLockAndChains = false;
    float flashLockTimer = 0;
    int flashCount = 0;
    float top = 0, bottom = 0;
    float floatTimer = 0;
    std::shared_ptr<Material> material;
    Button* button = nullptr;
};

}  // namespace brim
