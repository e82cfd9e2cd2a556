#pragma once
// UIMenuAnimatePlatingResult: the short show after a plating. Eight bars of the material whirl about
// the plain item, it takes on its plating's colours with a white flash, a hop and sparkles, then spirals
// away and the menu closes by itself.

#include <memory>
#include <vector>

#include "ui/system/UIManager.h"

namespace brim {

class EnhancedItem;
class UIImage;
class UIItemSprite;

class UIMenuAnimatePlatingResult : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuAnimatePlatingResult";
    static constexpr int NUM_BARS = 8;
    static constexpr float SPARKLE_INTERVAL = 0.1f;

    void AnimatePlating(std::shared_ptr<EnhancedItem> inPlatedItem);
    void Cleanup() override;

    const std::shared_ptr<EnhancedItem>& platedItem() const { return plated; }
    UIItemSprite& itemSprite() const { return *sprite; }
    UIItemSprite& itemSpriteFlash() const { return *flashSprite; }
    const std::vector<UIImage*>& bars() const { return barImages; }
    bool showingSparkles() const { return sparkles; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Reveal();
    void Leave();

    std::shared_ptr<EnhancedItem> plated;
    std::shared_ptr<const class Item> plain;
    UIItemSprite* sprite = nullptr;
    UIItemSprite* flashSprite = nullptr;
    std::vector<UIImage*> barImages;
    bool sparkles = false;
    float sparkleTimer = 0;
};

}  // namespace brim
