#pragma once
// UIMenuNectarScript: the script editor. One nectar script as a list of trigger rows, first row first:
// in battle the first trigger that finds a target and a skill decides, so the order is the priority. A
// tap on a part of a row slides the list aside and a picker in (the priority panel, or the value list on
// the left for the target and condition, on the right for comparison, value and skill); a choice changes
// the trigger at once, repairs it to what its target allows and slides everything back. A tap anywhere
// else while a picker is open cancels. The built-in default opens read-only, for reading.
//
// Changes go straight into the file's script: there is no undo, and the next trip reads them.

#include <functional>
#include <memory>
#include <string>

#include "engine/canvas/ListScroller.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class CellViewNectarScriptTrigger;
class GameObject;
class ListScrollerManager;
class NectarScript;
class NectarScriptTrigger;
class UIPanelTriggerData;
class UIText;

enum class TriggerDataInterpretation { TARGET, CONDITION, COMPARISON, COMPARE_VALUE, SKILL_CATEGORY, SKILL_ID };

class UIMenuNectarScript : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuNectarScript";
    static constexpr float EDIT_TRIGGER_TRANSITION_TIME = 0.1f;
    static constexpr std::size_t MAX_TRIGGERS = 15;
    static constexpr float panelPriorityOriginX = -450;
    static constexpr float panelTargetOriginX = -450;
    static constexpr float panelSkillCategoryOriginX = 450;

    void SetScript(std::shared_ptr<NectarScript> inScript);

    void OnCellSelected(CellViewNectarScriptTrigger& inRow);
    void OnCellRequestPriorityChange(CellViewNectarScriptTrigger& inRow);
    void OnCellRequestTargetChange(CellViewNectarScriptTrigger& inRow);
    void OnCellRequestConditionChange(CellViewNectarScriptTrigger& inRow, const std::string& inConditionType,
                                      const std::string& inConditionPart);
    void OnCellRequestSkillCategoryChange(CellViewNectarScriptTrigger& inRow);
    void OnTriggerDataChosen(const std::string& inValue);

    void ClickBtnNewTrigger();
    void ClickBtnDeleteTrigger();
    void OnDeleteSelectedTriggerYes();
    void ClickBtnPriorityUp();
    void ClickBtnPriorityDown();
    void ClickBtnPriorityDone();
    void ClickBtnInputCatcher();

    void ForceCloseIfPossible() override;
    void Cleanup() override;

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    const NectarScript* targetScript() const { return script.get(); }
    // The selected trigger, or none.
    NectarScriptTrigger* featuredTrigger() const;
    int featuredIndex() const { return featured; }
    bool inTriggerEditMode() const { return editMode; }
    bool performingTriggerEditTransition() const { return transition; }
    TriggerDataInterpretation triggerDataInterpretation() const { return interpretation; }

    ListScrollerManager* scroller = nullptr;
    TextButton btnNewTrigger, btnDeleteTrigger, btnPriorityDone;
    UIText* txtReadonlyWarning = nullptr;
    Button* btnInputCatcher = nullptr;
    Button* btnPriorityUp = nullptr;
    Button* btnPriorityDown = nullptr;
    GameObject* panelPriority = nullptr;
    UIPanelTriggerData* panelTriggerData = nullptr;

protected:
    void Awake() override;

private:
    void SelectRow(CellViewNectarScriptTrigger& inRow);
    bool IgnoresRowRequests() const;
    void EnterEditMode();
    void LeaveEditMode();
    void SlideList(float inX);
    void ShowPicker(float inFrom, float inTo, TriggerDataInterpretation inInterpretation,
                    std::vector<std::string> inLabels, std::vector<std::string> inData, std::string inFeatured);
    void HidePicker(float inOrigin);
    void HidePriorityPanel();
    void ReloadKeepingPosition();

    std::shared_ptr<NectarScript> script;
    int featured = -1;
    bool editMode = false;
    bool transition = false;
    TriggerDataInterpretation interpretation = TriggerDataInterpretation::TARGET;
    std::function<void()> curPanelHideDelegate;
    ConnectionSet rowConnections;
};

}  // namespace brim
