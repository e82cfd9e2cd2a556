#pragma once
// UIMenuChooseRelic: the reward between dimensions. Up to three bottles of the area's relic set, those
// the file does not own yet, float in and bob; the player reads one up close and confirms it there, the
// chosen bottle sinks to the middle while the others fade, the file gains a fresh copy of that relic and
// "MAIN_RELIC_CHOSEN" lets the area go on with its story. There is no way out but to choose.

#include <span>
#include <string_view>
#include <vector>

#include "engine/tween/Tweens.h"
#include "ui/system/UIManager.h"

namespace brim {

class Relic;
class UIMenuRelic;
class UIRelicSprite;

class UIMenuChooseRelic : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuChooseRelic";
    static constexpr int MAX_CHOICES = 3;
    static constexpr float SPACING = 180;
    static constexpr float START_Y = 100;
    static constexpr float ENTRANCE_SECONDS = 1.f;
    static constexpr float ENTRANCE_STAGGER = 0.2f;
    static constexpr float CHOSEN_SECONDS = 2.f;
    static constexpr float CHOSEN_EVENT_DELAY = 2.3f;
    // Distances in interface pixels: the bottles rise to the middle, bob 13 below it, and the chosen one
    // settles 60 below.
    static constexpr float BOB_DEPTH = -13;
    static constexpr float CHOSEN_Y = -60;

    // inArea is the area module that opened the choice; it is kept but never called.
    void DisplayRelicChoicesFromSet(std::span<const std::string_view> inRelicIds, const void* inArea = nullptr);
    void ShowInfoForRelic(const Relic& inRelic);
    void OnRelicConfirmed(const Relic& inRelic);

    const std::vector<const Relic*>& relicsAvailable() const { return offered; }
    const std::vector<UIRelicSprite*>& relicSprites() const { return sprites; }
    UIMenuRelic* menuConfirmRelic() const { return detail; }
    bool bottlesAreBobbing() const { return !bottleTweens.empty(); }

    void Cleanup() override;

protected:
    void Awake() override;

private:
    void OnRelicsTweenInComplete();
    void OnRelicFullyChosen();

    const void* targetInterdimensionalArea = nullptr;
    std::vector<const Relic*> offered;
    std::vector<UIRelicSprite*> sprites;
    std::vector<TweenRef> bottleTweens;
    UIMenuRelic* detail = nullptr;
    ScopedConnection detailConfirmed;
    ScopedConnection detailWithdrawn;
};

}  // namespace brim
