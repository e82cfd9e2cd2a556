#pragma once
// UIAltPathRoom: the room of three doors at an alternative path. The player picks a door or keeps to the
// road; the locked door takes keys, which fly from the purse into its lock. Once the trip has confirmed
// the path the room shows what lay behind: the fairy with a trap or a heal, a bonus chest, a warp or a
// mine shaft. It reports the choice, the fairy's cast and its end; the observer acts on them.

#include <array>
#include <vector>

#include "adventure/adventure/AdventureStats.h"
#include "base/Signal.h"
#include "engine/tween/Tweens.h"
#include "presentation/observer/IAdventureHud.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Adventure;
class LootBundle;
class UIAltPathPortal;
class UIFairy;
class UIImage;
class UIText;
class UITreasureChest;
class VisualAdventureObserver;

class UIAltPathRoom : public UIManager, public IAltPathRoom {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIAltPathRoom";
    static constexpr float AUTOMATIC_CHOICE_DELAY = 4.f;
    static constexpr float OPTIMIZED_CHOICE_DELAY = 0.1f;

    void SetAdventureAndPortals(VisualAdventureObserver& inObserver, Adventure& inAdventure,
                                const std::array<AltPathPortal, 3>& inPortals) override;
    // The same without the observer, which the room only passes on.
    void SetAdventureAndPortals(Adventure& inAdventure, const std::array<AltPathPortal, 3>& inPortals);
    void ShowPathResult(AltPathResult inResult) override;
    void GiveTreasure(const LootBundle& inTreasure) override;
    void Withdraw() override { UIManager::Withdraw(); }
    // Picks as the automatic settings would, when the trip plays itself and nothing is chosen yet.
    void MakeAutomaticChoice();
    // A click on a door (or on keeping to the road, with none).
    void AttemptChoice(UIAltPathPortal* inPortal);

    const std::array<UIAltPathPortal*, 3>& portals() const { return portalWidgets; }
    const std::array<UIText*, 3>& destinationTexts() const { return captions; }
    bool hasSelectedPath() const { return selected; }
    bool portalsRemoved() const { return removed; }
    UIAltPathPortal* chosenPortal() const { return chosen; }
    UIFairy* fairy() const { return fairyWidget; }
    UITreasureChest* bonusChest() const { return chest; }
    const TextButton& btnContinue() const { return continueButton; }
    const TextButton* btnFinish() const { return finishButton.sceneObject ? &finishButton : nullptr; }

protected:
    void Awake() override;
    void Update() override;
    void Cleanup() override;

private:
    void Commit(UIAltPathPortal* inPortal);
    void FlyKeys(UIAltPathPortal* inPortal);
    void UnlockAndReport(UIAltPathPortal* inPortal);
    void RemovePortals();
    void EnableContinuing();

    Adventure* observedAdventure = nullptr;
    const std::array<AltPathPortal, 3>* portalData = nullptr;
    std::array<UIAltPathPortal*, 3> portalWidgets{};
    std::array<UIText*, 3> captions{};
    TextButton continueButton;
    TextButton finishButton;
    bool selected = false;
    TweenRef twnTimeout;
    UIAltPathPortal* chosen = nullptr;
    bool removed = false;
    bool hasPortalOptimizer = false;
    int keyCost = 1;
    UIFairy* fairyWidget = nullptr;
    UITreasureChest* chest = nullptr;
    TweenRef twnMineshaftGlow1, twnMineshaftGlow2;
    bool generateSparkles = false;
    float sparkleTimer = 0;
};

}  // namespace brim
