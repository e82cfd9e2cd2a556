#pragma once
// UIPanelQuest: the parchment card of one quest — its name and description, up to five tasks with their
// ticks, up to six reward icons and two lines of rewards that are not loot, and the wax seal the player
// taps to accept a quest just given, to claim a finished one or to turn in a fetch quest. Claiming pays
// the reward into the file through the claim rule and says "QUEST_CLAIMED"; accepting only confirms,
// since a given quest is in the log already. The three quest menus each carry one, named "Panel Quest".

#include <array>
#include <memory>
#include <string>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace brim {

class Button;
class Quest;
class UIIconLoot;
class UIImage;
class UISpriteAnimator;
class UIText;

class UIPanelQuest : public Component {
public:
    static constexpr int MAX_TASKS = 5;
    static constexpr int MAX_REWARDS = 6;
    static constexpr float TASK_ROW_TOP = 40;
    static constexpr float TASK_ROW_STEP = 23;

    // A new card, the object "Panel Quest", under a menu.
    static UIPanelQuest& Create(GameObject& inParent, float inX, float inY);

    // Shows the quest; more than five tasks or six reward lines is a catalogue mistake (std::logic_error).
    void SetQuest(std::shared_ptr<Quest> inQuest);
    void AddAcceptButton();
    // Presses the seal when it is shown: the back key's way through the quest menus.
    void ClaimOrAcceptCurQuest();
    void Cleanup();

    // The ribbon's flat face between its two pins, centred on the card: the quest's name stays inside.
    static constexpr float NAME_WIDTH = 236;

    const std::shared_ptr<Quest>& TargetQuest() const { return targetQuest; }
    UIText& NameText() const { return *txtName; }
    bool SealShown() const;
    const std::string& SealText() const;
    Button& SealButton() const { return *btnWaxSeal; }
    UIText& TaskText(int inRow) const { return *taskTexts.at(inRow); }
    bool TaskTicked(int inRow) const;
    bool TaskRowShown(int inRow) const;
    UIIconLoot* RewardIcon(int inIndex) const { return rewardIcons.at(inIndex); }
    UIText& UniqueRewardText(int inIndex) const { return *uniqueRewardTexts.at(inIndex); }
    float LowerSeparatorY() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Seal { NONE, CLAIM, ACCEPT };

    void EnableClaimSeal(const std::string& inLocaleId);
    void ShowSeal(const std::string& inText, int inSize, Seal inKind);
    void ClickBtnClaim();
    void ClickBtnAccept();
    void PlayClaimAnimation();
    // The card's drop and glow, its sound, the sparkles at the seal and the words over the screen.
    void CelebrateClaim();

    std::shared_ptr<Quest> targetQuest;
    UIText* txtName = nullptr;
    UIText* txtDescription = nullptr;
    std::array<UIImage*, MAX_TASKS> taskCheckboxes{};
    std::array<UIText*, MAX_TASKS> taskTexts{};
    std::array<UIIconLoot*, MAX_REWARDS> rewardIcons{};
    std::array<UIText*, 2> uniqueRewardTexts{};
    UIImage* imgSeparatorTop = nullptr;
    UIImage* imgSeparatorBottom = nullptr;
    UISpriteAnimator* animSeal = nullptr;
    Button* btnWaxSeal = nullptr;
    UIText* txtWaxSeal = nullptr;
    UIImage* imgPanelGlow = nullptr;
    SequenceRef seqClaim;
    bool claimBuilt = false;
    Seal seal = Seal::NONE;
    ScopedConnection sealClick;
    bool cleanedUp = false;
};

}  // namespace brim
