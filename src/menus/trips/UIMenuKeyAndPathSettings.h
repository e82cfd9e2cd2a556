#pragma once
// UIMenuKeyAndPathSettings: how a trip that plays itself spends dungeon keys on the portals of an
// alternate path. The player ticks which results are worth keys, when the party is hurt enough for a
// heal, whether keys are kept back for healing, and how often an open portal of unknown result is taken.
// Opened from the warp menu over it. The widgets change only themselves; whenever the menu goes, it
// writes every value back into the file's settings, which are saved with the file.

#include <array>
#include <memory>

#include "adventure/paths/AutoKeyAndPathSettings.h"
#include "ui/system/UIManager.h"

namespace brim {

class UICheckbox;
class UISelectionBox;

class UIMenuKeyAndPathSettings : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuKeyAndPathSettings";
    // The path results a key may be spent on, in the order they are written back.
    static constexpr std::array<AltPathResult, 4> KEY_PATHS = {AltPathResult::HEAL, AltPathResult::BONUS_TREASURE,
                                                               AltPathResult::MINE_SHAFT, AltPathResult::WARP};

    void Cleanup() override;

    UICheckbox& chkSaveKeysForHealing() const { return *saveKeys; }
    UISelectionBox& slctHealHPPercent() const { return *hpPercent; }
    UISelectionBox& slctHealMPPercent() const { return *mpPercent; }
    // The checkbox of one of KEY_PATHS.
    UICheckbox& chkAllowPath(AltPathResult inPath) const;
    UISelectionBox& slctChanceUnknownPath() const { return *unknownChance; }

protected:
    void Awake() override;

private:
    // One row of percentages: its label on the left, a selection box of count values from `from` in steps of
    // `step` on the right, showing `value`. The box is named for the scripts.
    struct PercentRowOptions {
        const char* name = "";
        const char* labelId = "";
        float y = 0;
        int labelSize = 20;
        int from = 0;
        int step = 5;
        int count = 20;
        int value = 0;
    };
    UISelectionBox& AddPercentRow(const PercentRowOptions& inRow);

    std::shared_ptr<AutoKeyAndPathSettings> pathSettings;
    UICheckbox* saveKeys = nullptr;
    UISelectionBox* hpPercent = nullptr;
    UISelectionBox* mpPercent = nullptr;
    std::array<UICheckbox*, KEY_PATHS.size()> allowPath{};
    UISelectionBox* unknownChance = nullptr;
};

}  // namespace brim
