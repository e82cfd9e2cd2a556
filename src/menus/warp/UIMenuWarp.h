#pragma once
// UIMenuWarp: the wizard's portal between the town and a trip. The player picks the dungeon (the castle,
// or the primal land once he has seen it), the level to start at, sees the area and the price of that
// start, and either steps through for an ordinary trip or runs the trip as a quick battle paid with
// battle credits. From here he also reaches the key-and-path settings, switches the advertising gold
// boost and reads what battle credits are.
//
// Everything is read from the file in play when the menu is made; the trip is handed on only through
// the two hand-off fields, after the warp rules have passed it.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/ids/DungeonId.h"
#include "engine/tween/Tweens.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class CursorDownUpListener;
class SaveFile;
class UIImage;
class UISelectionBox;
class UIText;

class UIMenuWarp : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuWarp";
    static constexpr float HOLD_WARMUP = 0.4f;
    static constexpr float HOLD_REPEAT = 0.2f;
    static constexpr float PORTAL_TURN_PER_SECOND = -10.f;
    // The house's small panel with the wooden rim and studs, drawn open round the left column's dark field.
    static constexpr int COLUMN_RIM_PANEL = 3;

    // The screens this one opens on top of itself, registered by the menus that provide them: the
    // key-and-path settings, and the quick-battle menu (which reads the hand-off fields).
    static inline std::function<void()> openKeyAndPathSettings;
    static inline std::function<void()> openQuickBattles;

    std::int64_t GetHighestWarpLevel() const;
    void RebuildWarpIncrementList();
    void UpdateWarpIncrementInfo();
    void UpdateLevelAndCost();
    void UpdateBattleCreditInfo();
    void UpdateGoldBoostInfo();
    void ShowBattleCreditsExplanation();

    void ClickBtnWarpIncrement();
    void ClickBtnWarpHigher();
    void ClickBtnWarpLower();
    void MouseDownBtnWarpHigher();
    void MouseDownBtnWarpLower();
    void MouseUpBtnWarp();
    void OnSlctDungeonChanged(UISelectionBox& inBox);
    void ClickBtnGo();
    void ClickBtnBattleCredits();
    void ClickBtnExplainBattleCredits() { ShowBattleCreditsExplanation(); }
    void ClickBtnKeySettings();
    void ClickBtnGoldBoost();

    DungeonId curDungeonId() const { return dungeon; }
    std::int64_t warpLevel() const { return level; }
    std::int64_t warpCost() const { return cost; }
    const std::vector<std::int32_t>& allowedWarpIncrements() const { return increments; }
    bool isUsingBattleCredits() const { return usingCredits; }
    bool goldBoostIsPermanent() const { return boostIsPermanent; }
    bool freeWarpsActive() const { return freeWarps; }

    UIText& txtLevel() const { return *levelValue; }
    UIText& txtCost() const { return *costText; }
    UIText& txtAreaName() const { return *areaName; }
    UIImage& imgAreaPreview() const { return *areaPreview; }
    UISelectionBox* slctDungeon() const { return dungeonBox; }
    const TextButton& btnWarpIncrement() const { return incrementButton; }
    Button& btnGo() const { return *goButton; }
    Button& btnWarpHigher() const { return *higher; }
    Button& btnWarpLower() const { return *lower; }
    Button& btnBattleCredits() const { return *creditsButton; }
    Button& btnExplainBattleCredits() const { return *explainButton; }
    Button& btnKeySettings() const { return *keySettingsButton; }
    Button* btnGoldBoost() const { return goldBoostButton; }
    UIText& txtBattleCreditsState() const { return *creditsState; }
    UIText& txtBattleCreditsOwned() const { return *creditsOwned; }
    UIText* txtGoldBoost() const { return goldBoostText; }
    UIImage& imgPortalOuter() const { return *portalOuter; }
    UIImage& imgPortalInner() const { return *portalInner; }

    void Cleanup() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void BuildLeftColumn(SaveFile& inFile);
    void BuildRightColumn(SaveFile& inFile);
    void StepWarp(bool inHigher);

    DungeonId dungeon = DungeonId::CASTLE;
    std::int64_t level = 1;
    std::int64_t cost = 0;
    std::vector<std::int32_t> increments;
    bool usingCredits = false;
    bool boostIsPermanent = false;
    bool freeWarps = false;
    bool isHoldingWarpHigher = false;
    bool isHoldingWarpLower = false;
    float btnHoldWarmupTimer = 0.f;
    float btnHoldTimer = 0.f;

    UIText* levelValue = nullptr;
    UIText* costText = nullptr;
    UIText* areaName = nullptr;
    UIImage* areaPreview = nullptr;
    UISelectionBox* dungeonBox = nullptr;
    UIImage* portalOuter = nullptr;
    UIImage* portalInner = nullptr;
    TweenRef portalFade;
    Button* higher = nullptr;
    Button* lower = nullptr;
    CursorDownUpListener* higherAdapter = nullptr;
    CursorDownUpListener* lowerAdapter = nullptr;
    Button* goButton = nullptr;
    TextButton incrementButton;
    Button* creditsButton = nullptr;
    Button* explainButton = nullptr;
    Button* keySettingsButton = nullptr;
    Button* goldBoostButton = nullptr;
    UIText* creditsState = nullptr;
    UIText* creditsOwned = nullptr;
    UIText* goldBoostText = nullptr;
};

}  // namespace brim
