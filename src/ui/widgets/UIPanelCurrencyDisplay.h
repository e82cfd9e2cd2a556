#pragma once
// UIPanelCurrencyDisplay: the strip of three counters (gold, caps, essence) at the bottom left of the town
// and dungeon HUD and inside the file panel. It shows one save file's purse as short big-number texts,
// bounces the gold bag or the essence bottle when loot flies in, can show the trip's keys in place of caps,
// and is one big click area whose meaning its owner picks. It reads the file only when told to.

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace brim {

class Button;
class SaveFile;
class UIImage;
class UIText;

class UIPanelCurrencyDisplay : public Component {
public:
    static constexpr const char* SHOW_PREMIUM_PURCHASES = "show_premium_purchases";
    static constexpr const char* SHOW_LOOT_SCREEN = "show_loot_screen";
    // The premium purchases menu lives above this tier; the menus tier sets how to open it.
    static inline std::function<void()> openPremiumPurchases;
    // Where the town and dungeon HUD stands the strip: its foot this far off the screen's bottom-left
    // corner, its counters reaching HUD_TOP above the screen's foot. A menu that reaches lower than that
    // stands the strip above itself.
    static constexpr glm::vec2 HUD_CORNER{10, 6};
    static constexpr float COUNTERS_REACH = 35;  // the counters' tops above the strip's own foot
    static constexpr float HUD_TOP = HUD_CORNER.y + COUNTERS_REACH;

    void SetTargetFile(std::shared_ptr<SaveFile> inFile);
    void UpdateGold();
    void UpdateEssence();
    void UpdateCaps();
    void ShowKeysInPlaceOfCaps();
    void UpdateKeys(int inNumKeys);
    void AnimateGoldBag();
    void AnimateEssenceBag();
    glm::vec3 GetGoldBagPosition() const;
    glm::vec3 GetEssenceBottlePosition() const;
    void SetClickBehavior(std::string inBehavior);
    void DisableClick();
    void EnableClick();
    void ReduceClickableAreaForDungeon();
    void ClickBtnMain();
    void Cleanup();

    UIText& txtGold() const { return *gold; }
    UIText& txtCaps() const { return *caps; }
    UIText& txtEssence() const { return *essence; }
    UIImage& imgIconCaps() const { return *iconCaps; }
    Button& btnMain() const { return *button; }
    bool ShowingKeysInPlaceOfCaps() const { return showingKeysInPlaceOfCaps; }

protected:
    void Awake() override;

private:
    void Bounce(UIImage& inIcon, TweenRef& ioTween, glm::vec3 inLowered, float inRestY);
    void Tint(bool inPressed);

    Button* button = nullptr;
    std::string clickBehavior;
    bool showingKeysInPlaceOfCaps = false;
    UIText *gold = nullptr, *essence = nullptr, *caps = nullptr;
    TweenRef twnGoldBag, twnEssenceBag;
    UIImage *iconGold = nullptr, *iconEssence = nullptr, *iconCaps = nullptr;
    glm::vec3 posGoldBagAnimate{0.f}, posEssenceBagAnimate{0.f};
    float goldRestY = 0, essenceRestY = 0;
    std::shared_ptr<SaveFile> targetFile;
    ConnectionSet connections;
};

}  // namespace brim
