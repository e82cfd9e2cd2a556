#pragma once
// UIMenuArenaRank: one arena rank, level by level: what the level shown pays, whether the file may enter
// it, and GO. GO asks the town to start the trip and leaves the menu open, for the town reads the chosen
// challenge from it; the change of scene that follows closes every menu.

#include <vector>

#include "adventure/arena/ArenaChallenge.h"
#include "model/loot/Loot.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class UIIconLoot;
class UIImage;
class UIText;

class UIMenuArenaRank : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuArenaRank";

    void ShowRank(ArenaRank inRank);
    void ClickBtnIncreaseDifficulty();
    void ClickBtnDecreaseDifficulty();
    void ClickBtnGo();

    // The challenge of the level shown; the town starts this one.
    const ArenaChallenge* curChallenge = nullptr;

    ArenaRank curRank() const { return rank; }
    int curDifficulty() const { return difficulty; }
    int maxDifficulty() const { return static_cast<int>(challenges.size()); }
    UIText& txtSubtitle() const { return *subtitle; }
    UIText& txtLevel() const { return *level; }
    UIText& txtReward() const { return *reward; }
    UIText& txtEntranceInfo() const { return *entranceInfo; }
    UIIconLoot& rewardIcon() const { return *icon; }
    UIIconLoot* bossRushExtraRewardIcon() const { return extraIcon; }
    UIImage& imgSwords() const { return *swords; }
    const TextButton& btnGo() const { return go; }
    Button& btnIncreaseDifficulty() const { return *up; }
    Button& btnDecreaseDifficulty() const { return *down; }

    void Cleanup() override;

protected:
    void Awake() override;

private:
    void UpdateDifficultyAndReward();

    ArenaRank rank = ArenaRank::COMPETITOR;
    std::vector<const ArenaChallenge*> challenges;
    int difficulty = 1;
    UIImage* panel = nullptr;
    UIText* subtitle = nullptr;
    Button* up = nullptr;
    Button* down = nullptr;
    UIText* levelLabel = nullptr;
    UIText* level = nullptr;
    UIText* reward = nullptr;
    UIText* extraReward = nullptr;
    UIIconLoot* icon = nullptr;
    UIIconLoot* extraIcon = nullptr;
    UIText* entranceInfo = nullptr;
    UIImage* swords = nullptr;
    TextButton go;
    Loot bossLootCredits;
    Loot bossLootItem;
};

}  // namespace brim
