#pragma once
// CellViewNectarScriptTrigger: one trigger of a nectar script as a row of small buttons that reads like a
// sentence: priority, target ":" condition [comparison value], skill. Tapping a part reports which part;
// tapping the rest of the row selects it. The row only shows and reports: the editor changes the trigger.
//
// The list hands rows out again as it scrolls, so SetTrigger drops the listeners of the row's last use;
// the owner connects again afterwards.

#include <string>

#include "base/Signal.h"
#include "core/context/GameContext.h"
#include "engine/canvas/CellView.h"
#include "engine/scene/Color.h"
#include "ui/builder/TextButton.h"

namespace brim {

class Button;
class NectarScriptTrigger;
class UIImage;
class UIText;

class CellViewNectarScriptTrigger : public CellView {
public:
    static constexpr const char* TEMPLATE_NAME = "cell_view_nectar_script_trigger";
    static constexpr float ROW_WIDTH = 540;
    static constexpr float ROW_HEIGHT = GameContext::GENERIC_LISTBOX_HEIGHT;
    static constexpr Color HIGHLIGHT_COLOR = Color::FromBytes(0xCE, 0x96, 0xFF);
    static const CellTemplate& Template();

    // The parts of a condition a row can ask to change.
    static constexpr const char* PRIMARY = "PRIMARY";
    static constexpr const char* PART_CONDITION = "CONDITION";
    static constexpr const char* PART_COMPARISON = "COMPARISON";
    static constexpr const char* PART_COMPARE_VALUE = "COMPARE_VALUE";

    Signal<CellViewNectarScriptTrigger&> ESelected;
    Signal<CellViewNectarScriptTrigger&> ERequestPriorityChange;
    Signal<CellViewNectarScriptTrigger&> ERequestTargetChange;
    Signal<CellViewNectarScriptTrigger&, const std::string&, const std::string&> ERequestConditionChange;
    Signal<CellViewNectarScriptTrigger&> ERequestSkillCategoryChange;

    void SetTrigger(NectarScriptTrigger& inTrigger, int inPriority);
    void Highlight();
    void Dehighlight();
    void RefreshCellView() override { Dehighlight(); }

    // The label a compare value shows: a percentage, a localised rank or status, or the value itself.
    static std::string CompareValueLabel(const NectarScriptTrigger& inTrigger);
    static std::string SkillLabel(const NectarScriptTrigger& inTrigger);

    NectarScriptTrigger* targetTrigger() const { return trigger; }
    bool IsHighlighted() const;

    UIImage* imgBacking = nullptr;
    Button* btnMain = nullptr;
    TextButton btnPriority, btnTarget, btnCondition, btnComparison, btnCompareValue, btnSkillCategory;
    UIText* txtSemicolon = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DropSubscribers();

    NectarScriptTrigger* trigger = nullptr;
    ConnectionSet clicks;
};

}  // namespace brim
