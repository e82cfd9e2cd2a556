#pragma once
// CellViewGuildReward: one row of the guild's list of rewards: the dungeon level that earns it, what it is
// and a picture of it, on a backing that is dimmed until the file has been that deep.

#include <memory>

#include "base/Signal.h"
#include "engine/canvas/CellView.h"

namespace brim {

class Button;
class GuildReward;
class Sprite;
class UIImage;
class UIText;

class CellViewGuildReward : public CellView {
public:
    static constexpr const char* TEMPLATE_NAME = "cell_view_guild_reward";
    static constexpr glm::vec2 CELL_SIZE = {440, 56};
    static constexpr float ICON_X = 192;
    static const CellTemplate& Template();

    Signal<CellViewGuildReward&> ESelected;

    void SetGuildReward(const GuildReward& inReward, bool inAttained);

    const GuildReward* targetReward() const { return reward; }
    UIText& txtLevel() const { return *level; }
    UIText& txtReward() const { return *text; }
    UIImage& imgIcon() const { return *icon; }
    UIImage& imgBacking() const { return *backing; }
    Button& btnMain() const { return *button; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    UIImage* backing = nullptr;
    Button* button = nullptr;
    UIText* level = nullptr;
    UIText* text = nullptr;
    UIImage* icon = nullptr;
    std::shared_ptr<const Sprite> genericIcon;
    const GuildReward* reward = nullptr;
    ScopedConnection click;
};

}  // namespace brim
