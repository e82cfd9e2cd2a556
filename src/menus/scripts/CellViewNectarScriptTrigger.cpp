/*
 * Shows one script trigger as a row of buttons and turns taps into signals that carry the cell
 * itself. Awake builds the row with empty labels, and SetTrigger fills them and can be called
 * again to show another trigger. The row never edits the trigger: it reports which part was tapped
 * and leaves the change to its listeners. Since SetTrigger drops the listeners of the previous
 * binding, they have to be connected after it.
 */
#include "menus/scripts/CellViewNectarScriptTrigger.h"

#include "adventure/scripts/NectarScript.h"
#include "adventure/skills/Skill.h"
#include "base/EnumNames.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SizedCellTemplate.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

namespace {

constexpr Color kPartTint = Color::FromBytes(0xFF, 0x00, 0xFF);
constexpr Color kSemicolonColor = Color::FromBytes(0x3B, 0x22, 0x4C);

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }

// What differs from one button of the row to the next; height, text size and tint are shared and
// set where the button is made.
struct PartLayout {
    const char* name;
    float x;
    float width;
    bool multiline;
};

}  // namespace

const CellTemplate& CellViewNectarScriptTrigger::Template() {
    // Built on the first call and kept, so each caller gets a reference to the same template.
    static const CellTemplate cellTemplate =
        SizedCellTemplate<CellViewNectarScriptTrigger>(TEMPLATE_NAME, glm::vec2{ROW_WIDTH, ROW_HEIGHT});
    return cellTemplate;
}

void CellViewNectarScriptTrigger::Awake() {
    SizeCellIfUnsized(gameObject, {ROW_WIDTH, ROW_HEIGHT});
    imgBacking = &Builder().AddPanelTo(gameObject, 7, 0, 0, ROW_WIDTH, ROW_HEIGHT);
    imgBacking->gameObject.SetName("Backing");
    // The row itself: a tap anywhere but on one of its parts selects it.
    btnMain = &Builder().AddButtonComponentTo(imgBacking->gameObject, true);
    clicks += btnMain->onClick.Connect([this] {
        if (ESelected.ListenerCount() > 0) ESelected(*this);
    });

    auto part = [this](const PartLayout& inLayout) {
        TextButton made = Builder().AddTextButtonTo(gameObject, "",
                                                    {.x = inLayout.x,
                                                     .y = 0,
                                                     .width = inLayout.width,
                                                     .height = 30,
                                                     .size = 20,
                                                     .multiline = inLayout.multiline});
        made.sceneObject->SetName(inLayout.name);
        // The tint goes on only if the button's object carries an image.
        if (auto* panel = made.sceneObject->GetComponent<UIImage>()) panel->SetColor(kPartTint);
        return made;
    };
    // Taken as centres, the x values leave small gaps: condition covers -124.5 to 10.5, comparison
    // 15 to 45, compare value 50 to 120 and skill category 125 to 255. Widening one button
    // therefore means moving its neighbours.
    btnPriority = part({.name = "Btn Priority", .x = -240, .width = 30, .multiline = false});
    btnTarget = part({.name = "Btn Target", .x = -177, .width = 75, .multiline = false});
    // Dark, so that it reads on the pale row between the two buttons it joins.
    txtSemicolon = &Builder().AddTextBoxTo(
        gameObject, {.x = -147, .y = -13, .width = 30, .height = 30, .size = 30, .color = kSemicolonColor});
    txtSemicolon->gameObject.SetName("Txt Semicolon");
    txtSemicolon->SetText(":");
    btnCondition = part({.name = "Btn Condition", .x = -57, .width = 135, .multiline = false});
    btnComparison = part({.name = "Btn Comparison", .x = 30, .width = 30, .multiline = false});
    btnCompareValue = part({.name = "Btn Compare Value", .x = 85, .width = 70, .multiline = false});
    btnSkillCategory = part({.name = "Btn Skill Category", .x = 190, .width = 130, .multiline = true});

    // These connections belong to the cell and last until OnDestroy. SetTrigger leaves them alone,
    // so the buttons go on working however often the row is bound again.
    clicks += btnPriority.button->onClick.Connect([this] {
        if (ERequestPriorityChange.ListenerCount() > 0) ERequestPriorityChange(*this);
    });
    clicks += btnTarget.button->onClick.Connect([this] {
        if (ERequestTargetChange.ListenerCount() > 0) ERequestTargetChange(*this);
    });
    // Three buttons share one signal, and the part name tells the listener which was tapped. Each
    // handler keeps its own copy of this lambda, which as a local ends with Awake.
    auto askCondition = [this](const char* inPart) {
        if (ERequestConditionChange.ListenerCount() > 0) ERequestConditionChange(*this, PRIMARY, inPart);
    };
    clicks += btnCondition.button->onClick.Connect([askCondition] { askCondition(PART_CONDITION); });
    clicks += btnComparison.button->onClick.Connect([askCondition] { askCondition(PART_COMPARISON); });
    clicks += btnCompareValue.button->onClick.Connect([askCondition] { askCondition(PART_COMPARE_VALUE); });
    clicks += btnSkillCategory.button->onClick.Connect([this] {
        if (ERequestSkillCategoryChange.ListenerCount() > 0) ERequestSkillCategoryChange(*this);
    });
}

void CellViewNectarScriptTrigger::OnDestroy() {
    clicks.Clear();
    DropSubscribers();
    // The cell only points at the trigger and does not own it, so there is nothing to delete.
    trigger = nullptr;
}

// Clears the outward signals but not the button connections in clicks. A signal added to the cell
// needs its line here too, or listeners from an earlier binding would still hear taps on the new
// trigger.
void CellViewNectarScriptTrigger::DropSubscribers() {
    ESelected.DisconnectAll();
    ERequestPriorityChange.DisconnectAll();
    ERequestTargetChange.DisconnectAll();
    ERequestConditionChange.DisconnectAll();
    ERequestSkillCategoryChange.DisconnectAll();
}

std::string CellViewNectarScriptTrigger::CompareValueLabel(const NectarScriptTrigger& inTrigger) {
    // The percentage test comes first and wins: a value of 50 reads 50%. Status and rank values
    // are looked up under VALUE_ plus the value, and the rest are shown as stored.
    if (NectarScript::ConditionUsesPercentageCompareValues(inTrigger.condition)) return inTrigger.compareValue + "%";
    if (inTrigger.condition == NectarScriptCondition::STATUS || inTrigger.condition == NectarScriptCondition::RANK)
        return Texts().Get("VALUE_" + inTrigger.compareValue);
    return inTrigger.compareValue;
}

std::string CellViewNectarScriptTrigger::SkillLabel(const NectarScriptTrigger& inTrigger) {
    // A specific skill goes by its own name; the other categories use a text keyed by the enum's
    // name, so a new category needs a matching locale entry.
    if (inTrigger.skillCategory == NectarScriptSkillCategory::SPECIFIC)
        return Skill::GetSkill(inTrigger.skillId).name();
    return Texts().Get("SKILL_CATEGORY_" + std::string(EnumName(inTrigger.skillCategory)));
}

void CellViewNectarScriptTrigger::SetTrigger(NectarScriptTrigger& inTrigger, int inPriority) {
    DropSubscribers();
    // Only the address is kept, so the trigger must outlive the binding. The labels are a
    // snapshot: after an edit to the trigger, call SetTrigger again and reconnect the listeners.
    // The highlight is not reset here, so the caller has to set it for the new trigger.
    trigger = &inTrigger;
    btnPriority.text->SetText(std::to_string(inPriority));
    btnTarget.text->SetText(Texts().Get("TARGET_" + std::string(EnumName(inTrigger.target))));
    btnCondition.text->SetText(Texts().Get("CONDITION_" + std::string(EnumName(inTrigger.condition))));
    const bool compares = NectarScript::ConditionRequiresAComparison(inTrigger.condition);
    // Set in both directions, because the row may last have shown a condition of the other kind.
    // When hidden, the two buttons keep their old texts, which are rewritten before they are shown
    // with another comparison.
    btnComparison.sceneObject->SetActive(compares);
    btnCompareValue.sceneObject->SetActive(compares);
    if (compares) {
        btnComparison.text->SetText(Texts().Get("COMPARISON_" + std::string(EnumName(inTrigger.comparison))));
        btnCompareValue.text->SetText(CompareValueLabel(inTrigger));
    }
    btnSkillCategory.text->SetText(SkillLabel(inTrigger));
}

void CellViewNectarScriptTrigger::Highlight() { imgBacking->SetColor(HIGHLIGHT_COLOR); }

void CellViewNectarScriptTrigger::Dehighlight() { imgBacking->SetColor(Color::White()); }

// The backing's colour is the only record of the highlight, so tinting the backing in any other
// colour would also make the row count as not highlighted.
bool CellViewNectarScriptTrigger::IsHighlighted() const { return imgBacking->GetColor() == HIGHLIGHT_COLOR; }

}  // namespace brim
