#pragma once
// UIMenuDebug: the developer's menu, in development builds only (the title screen's hidden corner button
// opens it). The left half edits the save files directly: currencies, purchases, items, relics, quick
// files, copies, and two catalogue reports. The right half sets the development switches that the rest
// of the game reads; they take effect when the menu closes. Its labels come from the locale files in the
// language of the run; its buttons and switches keep their English names for scripts and tests.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/system/UIManager.h"

namespace brim {

class InputField;
class SaveFile;
class UICheckbox;
class UISelectionBox;

class UIMenuDebug : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuDebug";

    void Withdraw() override;

    void ClickBtnAdd();
    void ClickBtnMaxUpgrades();
    void ClickBtnMaxItems();
    void ClickBtnSetRelicLevel();
    void ClickBtnCreateUserFile();
    void ClickBtnQuickFile();
    void ClickBtnCopy();
    void ClickBtnTest();
    void ClickBtnResourceReport();
    void ClickBtnCapsCount();

    // The checkbox of a switch by its label, for scripted runs.
    UICheckbox* Switch(std::string_view inLabel) const;
    InputField& BattleSpeedField() const { return *txtBattleSpeed; }
    InputField& DungeonStartLevelField() const { return *txtDungeonStartLevel; }

    std::shared_ptr<SaveFile> targetFile;
    UISelectionBox* slctFile = nullptr;
    UISelectionBox* slctAddType = nullptr;
    UISelectionBox* slctStorySegment = nullptr;
    UISelectionBox* slctCopyFileSource = nullptr;
    UISelectionBox* slctCopyFileDest = nullptr;
    UISelectionBox* slctTestSpawnNum = nullptr;
    UISelectionBox* slctForceDoorResult = nullptr;
    InputField* txtAddAmt = nullptr;
    InputField* txtTempVersion = nullptr;
    InputField* txtRelicId = nullptr;
    InputField* txtRelicLevel = nullptr;
    InputField* txtBattleSpeed = nullptr;
    InputField* txtDungeonStartLevel = nullptr;

protected:
    void Awake() override;

private:
    void BuildFileCommands(GameObject& inPanel);
    void BuildSwitches(GameObject& inPanel);
    void OnFileChosen();
    void WriteSwitches();
    int ChosenDimension() const;

    std::vector<std::pair<UICheckbox*, bool*>> switches;
    std::vector<int> storySegmentIds;
    std::vector<std::string> storySegmentLabels;
};

}  // namespace brim
