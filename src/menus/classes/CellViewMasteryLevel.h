#pragma once
// CellViewMasteryLevel: one row of a class's mastery list: the level, what reaching it grants and a
// picture of the reward, on a backing that is lit once the class has got there. Every fifth level is a
// taller row with its number large and gold.

#include <array>
#include <memory>
#include <optional>

#include "base/Signal.h"
#include "engine/canvas/CellView.h"
#include "progression/mastery/MasteryReward.h"

namespace brim {

class Button;
class Sprite;
class UIImage;
class UIText;

class CellViewMasteryLevel : public CellView {
public:
    static constexpr const char* TEMPLATE_NAME = "cell_view_mastery_level";
    static constexpr glm::vec2 CELL_SIZE = {460, 39};
    static const CellTemplate& Template();

    Signal<CellViewMasteryLevel&> ESelected;

    void SetMasteryRewardAndLevel(const std::optional<MasteryReward>& inReward, int inLevel, bool inAttained);
    void ClickBtnMain();

    const std::optional<MasteryReward>& targetReward() const { return reward; }
    int targetLevel() const { return level; }
    UIText& txtLevel() const { return *levelText; }
    UIText& txtReward() const { return *rewardText; }
    // The dark copies behind the level text that rim a large level number; shown only on its rows.
    const std::array<UIText*, 8>& txtLevelRim() const { return levelRim; }
    UIImage& imgBacking() const { return *backing; }
    UIImage& imgIcon() const { return *icon; }
    Button& btnMain() const { return *button; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    UIImage* backing = nullptr;
    Button* button = nullptr;
    UIText* levelText = nullptr;
    std::array<UIText*, 8> levelRim{};
    UIText* rewardText = nullptr;
    std::shared_ptr<const Sprite> defaultIcon;
    UIImage* icon = nullptr;
    std::optional<MasteryReward> reward;
    int level = 0;
    ScopedConnection click;
};

}  // namespace brim
