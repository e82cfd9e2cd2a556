#pragma once
// UIMenuPremiumPurchases: the hub where the player collects the battle credits that piled up while away
// (twice as many for watching an advert to its end) and, where adverts are shown, takes the free nectar
// refill once an hour, delivered as a nectar pack. Its buttons are fixed when it opens: credits that
// arrive while it stands wait for the next visit.

#include <cstdint>

#include "ui/system/UIManager.h"

namespace brim {

class Button;
class UIImage;
class UIText;

class UIMenuPremiumPurchases : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuPremiumPurchases";
    static constexpr float REFILL_TEXT_SECONDS = 0.2f;
    static constexpr float SPARKLE_SECONDS = 1.f / 30.f;
    static constexpr float BUTTON_Y = -108;

    void ClickBtnCollectBattleCredits();
    void ClickBtnRefill();
    void UpdateRefillText();

    Button* btnRefill = nullptr;
    UIText* txtRefillInfo = nullptr;
    UIImage* imgCollectBattleCreditsPanel = nullptr;
    Button* btnCollectBattleCredits = nullptr;
    std::int32_t battleCreditsEarnedWithoutAd = 0;
    std::int32_t battleCreditsEarnedWithAd = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void GiveBattleCredits(std::int32_t inAmount);
    void OnBattleCreditsAdComplete(bool inSuccess);
    void OnRefillAdComplete(bool inSuccess);
    void Sparkle();

    float refillCheckTimer = 0;
    float refillSparkleTimer = 0;
    int sparkleNum = 0;
    bool abortUpdateLoop = false;
};

}  // namespace brim
