#pragma once
// UIRelicSprite: a relic in its bottle on the interface, with a sheen of glass over it, an optional level
// caption that turns gold at a relic's top level and green at the last level there is, and, on the relic
// choice, a stream of little sparkles rising from the bottle's foot. Menus add their own click to
// `button` and fade the bottle and its glass together.

#include <memory>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace brim {

class Button;
class GameObject;
class Material;
class Relic;
class UIImage;
class UIText;

class UIRelicSprite : public Component {
public:
    static constexpr float SPARKLE_INTERVAL = 0.033333335f;

    // A relic sprite under inParent at (inX, inY), named after the relic. A catalogue relic is shown as
    // it stands; an owned one is kept alive by the sprite while it is shown.
    static UIRelicSprite& AddTo(GameObject& inParent, std::shared_ptr<const Relic> inRelic, float inX, float inY);
    static UIRelicSprite& AddTo(GameObject& inParent, const Relic& inCatalogueRelic, float inX, float inY);

    void SetRelic(std::shared_ptr<const Relic> inRelic);
    void AddSparkle() { isSparkling = true; }
    void RemoveSparkle() { isSparkling = false; }
    void ShowLevel();
    void UpdateLevel();
    void Cleanup();

    const Relic* targetRelic() const { return relic.get(); }
    UIText* txtLevelInfo() const { return levelInfo; }
    bool sparkling() const { return isSparkling; }
    UIImage* imgBase = nullptr;
    UIImage* imgGlassEffect = nullptr;
    Button* button = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<const Relic> relic;
    std::shared_ptr<Material> glass;
    UIText* levelInfo = nullptr;
    bool isSparkling = false;
    float sparkleTimer = 0.f;
};

}  // namespace brim
