#pragma once
// UIPanelBasicStats: the strip of the three basic stats (hit points, attack, mana), each an icon with its
// value, that the hire card, the loot tooltip and the shop show. A stat left out takes no room: the next
// one moves up into its place. For the chef the mana entry counts his usable ingredients instead, since
// he cooks with them rather than casting.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace brim {

class GameObject;
class Stats;
class UIImage;
class UIText;

class UIPanelBasicStats : public Component {
public:
    static constexpr std::array<std::string_view, 3> statsToShow = {"hp", "atk", "mp"};
    static constexpr float STEP_X = 55.f;
    static constexpr float STEP_Y = 12.f;

    // A new panel under inParent at (inX, inY).
    static UIPanelBasicStats& AddTo(GameObject& inParent, float inX, float inY);

    // Values are whole numbers, cut, not rounded; a zero is shown only when asked.
    void ShowStats(const Stats& inStats, bool inShowStatIfZero, bool inShowAsVertical);
    void ClearStats();
    // Turns the third entry into an ingredient count; call it right after a ShowStats that showed mana.
    void SwapMPForIngredients(std::int64_t inCount);

    UIImage& image(std::size_t inIndex) const { return *images[inIndex]; }
    UIText& textBox(std::size_t inIndex) const { return *textBoxes[inIndex]; }

protected:
    void Awake() override;

private:
    std::array<UIImage*, 3> images{};
    std::array<UIText*, 3> textBoxes{};
};

}  // namespace brim
