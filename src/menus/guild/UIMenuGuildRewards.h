#pragma once
// UIMenuGuildRewards: the adventure guild's board of rewards, one row for each, from the shallowest level
// to the deepest, dimmed until the file has been that deep. Tapping a row shows the reward: a recipe in
// the loot tooltip, a look in its showcase, anything else in a word from the guild.
//
// Opened by type, no setter. The showcases are small picture-only menus of their own.

#include <string>
#include <vector>

#include "engine/canvas/ListScroller.h"
#include "progression/guild/GuildRewardType.h"
#include "ui/system/UIManager.h"

namespace brim {

class CellViewGuildReward;
class GuildReward;
class ListScrollerManager;

class UIMenuGuildRewards : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuGuildRewards";
    static constexpr float CELL_HEIGHT = 58.5f;
    static constexpr float LIST_MARGIN = 15;

    // Only the main dungeon's level is a challenge; any other raises std::invalid_argument.
    void SetChallengeType(GuildChallengeType inType);
    void OnCellSelected(CellViewGuildReward& inCell);
    void Cleanup() override;

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    const std::vector<const GuildReward*>& rewards() const { return shown; }
    UIText& txtChallengeCategory() const { return *category; }
    ListScrollerManager& scroller() const { return *list; }

protected:
    void Awake() override;

private:
    std::vector<const GuildReward*> shown;
    UIText* category = nullptr;
    ListScrollerManager* list = nullptr;
};

// A single picture on a dark veil: a structure in one of its looks.
class UIMenuShowcaseSprite : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuShowcaseSprite";
    void SetSprite(const std::string& inAtlas, const std::string& inSprite, float inX, float inY);

protected:
    void Awake() override;
};

// The town's backdrop in one look: sky, far mountains, the tree line and the ground.
class UIMenuShowcaseTownTheme : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuShowcaseTownTheme";
    // The theme in lower case ("low_rez").
    void SetTheme(const std::string& inTheme);

protected:
    void Awake() override;
};

// The tavern's furniture in one look: the counter, three stools and three tables.
class UIMenuShowcaseTavernTheme : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuShowcaseTavernTheme";
    void SetTheme(const std::string& inTheme);

protected:
    void Awake() override;
};

}  // namespace brim
