#pragma once
// UIMenuRelic: one relic up close: its bottle, name and what a level gives. Opened from the collections
// it levels the player's own relic, with essence in strides he picks (a relic with a top level climbs
// one level at a time) or five levels for caps. Opened from a relic choice it is the confirmation: a
// choose button, or, for the last relic of a dimension, an "OK!" that cannot be declined.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Signal.h"
#include "progression/relics/RelicLevelling.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class Relic;
class UIButtonBuy;
class UIImage;
class UIRelicSprite;
class UIText;

class UIMenuRelic : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuRelic";
    static constexpr float SPARKLE_SECONDS = 0.5f;

    Signal<const Relic&> ERelicConfirmed;

    // An owned relic is levelled in place; a catalogue one is only shown.
    void SetRelic(std::shared_ptr<Relic> inRelic);
    void SetRelic(const Relic& inCatalogueRelic);
    void AddLevelPurchaseOptions();
    void AddChooseButton();
    void ForceUserToChooseCurrentRelic();

    void ClickBtnChoose();
    void ClickBtnLevelQuantityDown() { AugmentLevelAmountIndex(-1); }
    void ClickBtnLevelQuantityUp() { AugmentLevelAmountIndex(+1); }
    void OnLevelUpValidated(UIButtonBuy& inButton);
    void RefreshLevelInfo();
    void RefreshLevelUpButtons();

    const Relic* targetRelic() const { return relic.get(); }
    UIText& txtName() const { return *name; }
    UIText& txtDesc() const { return *description; }
    UIText& txtLevelInfo() const { return *levelInfo; }
    UIButtonBuy* btnLevelUpEssence() const { return essenceButton; }
    UIButtonBuy* btnLevelUpCaps() const { return capsButton; }
    Button* btnLevelQuantityDown() const { return quantityDown; }
    Button* btnLevelQuantityUp() const { return quantityUp; }
    const TextButton& btnChoose() const { return choose; }
    const std::vector<std::int32_t>& availableEssenceLevelUpAmounts() const { return steps; }
    std::int32_t curEssenceLevelUpAmount() const { return curStep; }
    bool userIsForcedToChooseCurrentRelic() const { return forced; }
    float timeToGenerateSparklesAroundRelic() const { return sparkleTime; }

    void Cleanup() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowRelic();
    void AugmentLevelAmountIndex(int inDirection);
    UIButtonBuy& AddBuyButton(const char* inName, float inX);
    void Confirm();

    std::shared_ptr<const Relic> relic;
    std::shared_ptr<Relic> ownedRelic;  // set only for a relic the file owns
    UIImage* backingPanel = nullptr;
    UIText* name = nullptr;
    UIText* description = nullptr;
    UIText* levelInfo = nullptr;
    UIRelicSprite* relicSprite = nullptr;
    TextButton choose;
    bool forced = false;
    UIButtonBuy* essenceButton = nullptr;
    UIButtonBuy* capsButton = nullptr;
    Button* quantityDown = nullptr;
    Button* quantityUp = nullptr;
    std::vector<std::int32_t> steps;
    std::int32_t curStep = 1;
    RelicLevelling::Offer essenceOffer;
    RelicLevelling::Offer capsOffer = RelicLevelling::CapsOffer();
    float sparkleTime = 0.f;
};

}  // namespace brim
