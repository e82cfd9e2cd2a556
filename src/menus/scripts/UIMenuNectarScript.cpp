/*
 * Builds and runs an editing screen for one shared script, whose triggers appear as rows in a
 * scrolling list. A row's signal selects that row, enters edit mode, slides the list aside and
 * brings in a panel. A chosen string then comes back through OnTriggerDataChosen, is written into
 * the selected trigger, and the screen slides back. The selection is kept as an index, and two
 * flags, editMode and transition, decide which taps count while things move. Awake has to run
 * before SetScript, because SetScript writes to widgets that Awake creates.
 */
#include "menus/scripts/UIMenuNectarScript.h"

#include <algorithm>

#include "adventure/scripts/NectarScript.h"
#include "adventure/scripts/NectarScriptTables.h"
#include "base/EnumNames.h"
#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/scripts/CellViewNectarScriptTrigger.h"
#include "menus/scripts/UIPanelTriggerData.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

// Resting x positions once a slide has ended; the parked positions are the panel origins in the
// header. The target picker, for example, travels from -450 to -180 while the list moves from 0 to
// 200, and a right-hand picker goes from 450 to 140 while the list moves to -300.
constexpr float kPickerLeftX = -180;
constexpr float kPickerRightX = 140;
constexpr float kPriorityShownX = -215;
constexpr float kListBesidePriorityX = 160;
constexpr float kListBesideLeftPickerX = 200;
constexpr float kListBesideRightPickerX = -300;

// Looked up through GameServices on each call, so no pointer to a service is kept here.
UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }
UISystem& Menus() { return *GameServices::Get().uiSystem; }

// The names serve twice: as the tail of a locale key for the label, and as the data string that
// OnTriggerDataChosen turns back into the enum value with EnumFromName.
template <typename E>
std::vector<std::string> NamesOf(const std::vector<E>& inValues) {
    std::vector<std::string> names;
    names.reserve(inValues.size());
    for (E value : inValues) names.emplace_back(EnumName(value));
    return names;
}

// Keeps the order and count of the names, so label i always belongs to data entry i in a picker.
// Prefix "SKILL_CATEGORY_" with name "SPECIFIC" looks up "SKILL_CATEGORY_SPECIFIC".
std::vector<std::string> Prefixed(const std::string& inPrefix, const std::vector<std::string>& inNames) {
    std::vector<std::string> labels;
    labels.reserve(inNames.size());
    for (const std::string& name : inNames) labels.push_back(Texts().Get(inPrefix + name));
    return labels;
}

}  // namespace

// Creates the widgets once; the script arrives later. Creation order matters, since the input
// catcher has to lie above the list and buttons but below the two panels made after it.
void UIMenuNectarScript::Awake() {
    UIManager::Awake();
    AddBacking(1.f);
    AddCloseButton();
    AddTitle("", false, -271, 145);
    txtTitle->SetFontSize(32);
    txtTitle->SetAutoSize(true, 6, 32);
    txtTitle->SetRichText(false);  // the player's own name for the script

    scroller = &Builder().AddListScrollRectTo(gameObject, 0, 5, false);
    scroller->gameObject.SetName("Trigger List");
    scroller->SetGenericBackingAndSize();
    scroller->SetScrollableAreaSize(560, 260);
    scroller->MatchBackingToScrollableArea();
    scroller->MatchScrollbarToScrollableArea();
    // This menu supplies the rows. Until SetScript has run, GetNumberOfCells answers 0, so a
    // reload before then asks for no rows.
    scroller->SetDelegate(this);

    btnNewTrigger = Builder().AddTextButtonTo(gameObject, Texts().Get("NEW_TRIGGER"),
                                              {.x = -150, .y = -156, .width = 170, .height = 40, .size = 30});
    btnNewTrigger.ChangePanel(9);
    btnNewTrigger.sceneObject->SetName("Btn New Trigger");
    connections += btnNewTrigger.button->onClick.Connect([this] { ClickBtnNewTrigger(); });
    btnDeleteTrigger = Builder().AddTextButtonTo(gameObject, Texts().Get("DELETE_SELECTED"),
                                                 {.x = 150, .y = -156, .width = 170, .height = 40, .size = 30});
    btnDeleteTrigger.ChangePanel(9);
    btnDeleteTrigger.sceneObject->SetName("Btn Delete Trigger");
    connections += btnDeleteTrigger.button->onClick.Connect([this] { ClickBtnDeleteTrigger(); });
    // Hidden until a row is selected, since there is nothing to delete before that.
    btnDeleteTrigger.sceneObject->SetActive(false);

    txtReadonlyWarning = &Builder().AddTextBoxTo(gameObject, {.x = -300,
                                                              .y = -181,
                                                              .width = 350,
                                                              .height = 40,
                                                              .size = 20,
                                                              .align = TextAlignment::Left,
                                                              .color = Color::FromBytes(0xFF, 0, 0)});
    txtReadonlyWarning->gameObject.SetName("Txt Readonly Warning");
    UIBuilder::AllowAutosize(*txtReadonlyWarning);

    // Over the list and the buttons, under the pickers: a tap beside an open picker cancels it.
    btnInputCatcher = &Builder().AddInvisibleButtonTo(gameObject, 0, 0, GameContext::NATIVE_WIDTH * 1.5f,
                                                      GameContext::NATIVE_HEIGHT * 1.5f, false);
    btnInputCatcher->gameObject.SetName("Btn Input Catcher");
    connections += btnInputCatcher->onClick.Connect([this] { ClickBtnInputCatcher(); });
    // Starts inactive, because an active catcher would take the taps meant for the rows and
    // buttons beneath it.
    btnInputCatcher->gameObject.SetActive(false);

    panelPriority = &Builder().AddElementTo(gameObject, "panel_priority", panelPriorityOriginX, 0).gameObject;
    Builder().AddPanelTo(*panelPriority, 0, 0, 200, 275);
    UIText& priorityLabel =
        Builder().AddTextBoxTo(*panelPriority, {.x = -100, .y = 95, .width = 200, .height = 25, .size = 30});
    priorityLabel.SetText(Texts().Get("PRIORITY"));
    btnPriorityUp = &Builder().AddImageButtonTo(*panelPriority, "btn_next", 0, 40);
    btnPriorityUp->gameObject.SetName("Btn Priority Up");
    // The same arrow image serves both directions: turned by 90 degrees for up and by -90 for
    // down.
    btnPriorityUp->transform.SetLocalRotation(90);
    btnPriorityUp->transform.SetLocalScale(2.f);  // a thumb's worth to press again and again
    connections += btnPriorityUp->onClick.Connect([this] { ClickBtnPriorityUp(); });
    btnPriorityDown = &Builder().AddImageButtonTo(*panelPriority, "btn_next", 0, -30);
    btnPriorityDown->gameObject.SetName("Btn Priority Down");
    btnPriorityDown->transform.SetLocalRotation(-90);
    btnPriorityDown->transform.SetLocalScale(2.f);
    connections += btnPriorityDown->onClick.Connect([this] { ClickBtnPriorityDown(); });
    btnPriorityDone = Builder().AddTextButtonTo(*panelPriority, Texts().Get("DONE"),
                                                {.x = 0, .y = -90, .width = 75, .height = 30, .size = 30});
    btnPriorityDone.sceneObject->SetName("Btn Priority Done");
    connections += btnPriorityDone.button->onClick.Connect([this] { ClickBtnPriorityDone(); });
    panelPriority->SetActive(false);

    // One panel serves the left and the right side. The position given here is just a start, as
    // ShowPicker places the panel at the side it needs before each slide.
    panelTriggerData = &UIPanelTriggerData::Create(gameObject, panelSkillCategoryOriginX, 0);
    connections +=
        panelTriggerData->EDataChosen.Connect([this](const std::string& inValue) { OnTriggerDataChosen(inValue); });
    panelTriggerData->gameObject.SetActive(false);
}

// Takes a share in the script and starts the list at its top. A null script gives an empty title
// and an empty list.
void UIMenuNectarScript::SetScript(std::shared_ptr<NectarScript> inScript) {
    script = std::move(inScript);
    // The old index belonged to the previous script and could point at an unrelated trigger in the
    // new one.
    featured = -1;
    txtTitle->SetText(script ? script->GetDisplayName() : std::string());
    const bool readOnly = script && script->isReadonly;
    txtReadonlyWarning->SetText(readOnly ? Texts().Get("DEFAULT_SCRIPT_READONLY") : std::string());
    btnNewTrigger.sceneObject->SetActive(!readOnly);
    btnDeleteTrigger.sceneObject->SetActive(false);
    scroller->ReloadData(0);
}

// One guard for the row handlers: while a picker is open or still sliding back, a second request
// is dropped. The null test comes before the isReadonly read, which needs a script.
bool UIMenuNectarScript::IgnoresRowRequests() const { return editMode || !script || script->isReadonly; }

// Resolves the index afresh on each call and returns null for -1 or an index past the end. Ask
// again after the list of triggers has changed instead of holding on to the pointer.
NectarScriptTrigger* UIMenuNectarScript::featuredTrigger() const {
    if (!script || featured < 0 || featured >= static_cast<int>(script->triggers.size())) return nullptr;
    return &script->triggers[static_cast<std::size_t>(featured)];
}

// ---- Rows

void UIMenuNectarScript::SelectRow(CellViewNectarScriptTrigger& inRow) {
    // A row without a trigger clears the selection, which also hides the delete button on the next
    // line.
    featured = inRow.targetTrigger() ? static_cast<int>(script->GetTriggerIndex(*inRow.targetTrigger())) : -1;
    btnDeleteTrigger.sceneObject->SetActive(featured >= 0);
    // Refreshing a row dehighlights it, so this clears the old selection. Highlighting has to
    // follow, or the newly selected row would lose its colour again.
    scroller->RefreshActiveCellViews();
    inRow.Highlight();
}

void UIMenuNectarScript::OnCellSelected(CellViewNectarScriptTrigger& inRow) {
    if (IgnoresRowRequests()) return;
    SelectRow(inRow);
}

// Opens the priority panel for the row. Unlike the pickers it stays open over several changes,
// until Done or a tap beside it.
void UIMenuNectarScript::OnCellRequestPriorityChange(CellViewNectarScriptTrigger& inRow) {
    if (IgnoresRowRequests()) return;
    SelectRow(inRow);
    // Has to come after SelectRow, which shows the delete button; edit mode hides it again.
    EnterEditMode();
    SlideList(kListBesidePriorityX);
    // Remembers how to put this panel away, so that ClickBtnInputCatcher can cancel without
    // knowing which one is open.
    curPanelHideDelegate = [this] { HidePriorityPanel(); };
    panelPriority->transform.SetLocalPosition(glm::vec2(panelPriorityOriginX, 0));
    panelPriority->SetActive(true);
    Tween().LocalMoveX(*panelPriority, kPriorityShownX, EDIT_TRIGGER_TRANSITION_TIME);
}

void UIMenuNectarScript::OnCellRequestTargetChange(CellViewNectarScriptTrigger& inRow) {
    if (IgnoresRowRequests()) return;
    SelectRow(inRow);
    // Dereferenced without a test, so it relies on SelectRow having just set a valid index; the
    // row must hold a trigger of this script.
    const NectarScriptTrigger& trigger = *featuredTrigger();
    EnterEditMode();
    SlideList(kListBesideLeftPickerX);
    // The same origin that ShowPicker starts from below, so a cancelled picker leaves by the side
    // it entered.
    curPanelHideDelegate = [this] { HidePicker(panelTargetOriginX); };
    const auto names = NamesOf(NectarScript::Tables().USER_ALLOWED_TARGETS);
    ShowPicker(panelTargetOriginX, kPickerLeftX, TriggerDataInterpretation::TARGET, Prefixed("TARGET_", names), names,
               std::string(EnumName(trigger.target)));
}

void UIMenuNectarScript::OnCellRequestConditionChange(CellViewNectarScriptTrigger& inRow, const std::string&,
                                                      const std::string& inConditionPart) {
    // The condition type passed by the row is ignored; the choices below come from the trigger's
    // own condition and target.
    if (IgnoresRowRequests()) return;
    SelectRow(inRow);
    const NectarScriptTrigger& trigger = *featuredTrigger();
    EnterEditMode();
    // The condition uses the left side, like the target. The other two parts share the right side
    // and its hide delegate.
    if (inConditionPart == CellViewNectarScriptTrigger::PART_CONDITION) {
        SlideList(kListBesideLeftPickerX);
        curPanelHideDelegate = [this] { HidePicker(panelTargetOriginX); };
        const auto names = NamesOf(NectarScript::GetAllowedConditionsForTarget(trigger.target));
        ShowPicker(panelTargetOriginX, kPickerLeftX, TriggerDataInterpretation::CONDITION,
                   Prefixed("CONDITION_", names), names, std::string(EnumName(trigger.condition)));
        return;
    }
    SlideList(kListBesideRightPickerX);
    curPanelHideDelegate = [this] { HidePicker(panelSkillCategoryOriginX); };
    if (inConditionPart == CellViewNectarScriptTrigger::PART_COMPARISON) {
        const auto names = NamesOf(NectarScript::GetAllowedComparisonsForCondition(trigger.condition));
        ShowPicker(panelSkillCategoryOriginX, kPickerRightX, TriggerDataInterpretation::COMPARISON,
                   Prefixed("COMPARISON_", names), names, std::string(EnumName(trigger.comparison)));
        return;
    }
    // Reached for any part that is neither CONDITION nor COMPARISON. Here the data strings are the
    // raw values themselves, not enum names.
    const std::vector<std::string>& values = NectarScript::GetComparisonValuesForCondition(trigger.condition);
    std::vector<std::string> labels;
    labels.reserve(values.size());
    // A copy, so that trying out each value for its label leaves the real trigger untouched. It
    // carries the trigger's other fields along, so the labels are made by the same function as the
    // row's own.
    NectarScriptTrigger sample = trigger;
    for (const std::string& value : values) {
        sample.compareValue = value;
        labels.push_back(CellViewNectarScriptTrigger::CompareValueLabel(sample));
    }
    ShowPicker(panelSkillCategoryOriginX, kPickerRightX, TriggerDataInterpretation::COMPARE_VALUE, std::move(labels),
               values, trigger.compareValue);
}

void UIMenuNectarScript::OnCellRequestSkillCategoryChange(CellViewNectarScriptTrigger& inRow) {
    if (IgnoresRowRequests()) return;
    SelectRow(inRow);
    const NectarScriptTrigger& trigger = *featuredTrigger();
    EnterEditMode();
    SlideList(kListBesideRightPickerX);
    curPanelHideDelegate = [this] { HidePicker(panelSkillCategoryOriginX); };
    const auto names = NamesOf(NectarScript::Tables().USER_ALLOWED_SKILL_CATEGORIES);
    ShowPicker(panelSkillCategoryOriginX, kPickerRightX, TriggerDataInterpretation::SKILL_CATEGORY,
               Prefixed("SKILL_CATEGORY_", names), names, std::string(EnumName(trigger.skillCategory)));
}

// ---- Pickers

void UIMenuNectarScript::ShowPicker(float inFrom, float inTo, TriggerDataInterpretation inInterpretation,
                                    std::vector<std::string> inLabels, std::vector<std::string> inData,
                                    std::string inFeatured) {
    // Records what the listed strings mean. OnTriggerDataChosen receives a bare string and depends
    // on this to know which field to write.
    interpretation = inInterpretation;
    GameObject& picker = panelTriggerData->gameObject;
    // Put at the start position before it becomes active, as the panel may still stand on the
    // other side from its last use.
    picker.transform.SetLocalPosition(glm::vec2(inFrom, 0));
    picker.SetActive(true);
    panelTriggerData->SetLabelsAndData(std::move(inLabels), std::move(inData), std::move(inFeatured));
    Tween().LocalMoveX(picker, inTo, EDIT_TRIGGER_TRANSITION_TIME);
}

// The panel stays active until the slide has ended; switching it off at once would make it vanish
// instead of sliding out.
void UIMenuNectarScript::HidePicker(float inOrigin) {
    GameObject& picker = panelTriggerData->gameObject;
    Tween().LocalMoveX(picker, inOrigin, EDIT_TRIGGER_TRANSITION_TIME).OnComplete([this] {
        panelTriggerData->gameObject.SetActive(false);
    });
}

void UIMenuNectarScript::HidePriorityPanel() {
    Tween().LocalMoveX(*panelPriority, panelPriorityOriginX, EDIT_TRIGGER_TRANSITION_TIME).OnComplete([this] {
        panelPriority->SetActive(false);
    });
}

void UIMenuNectarScript::SlideList(float inX) {
    Tween().LocalMoveX(scroller->gameObject, inX, EDIT_TRIGGER_TRANSITION_TIME);
}

// Applies a choice from the picker. Choices made while the panels are still sliding are dropped,
// as are those that arrive outside edit mode or without a selected trigger.
void UIMenuNectarScript::OnTriggerDataChosen(const std::string& inValue) {
    if (!editMode || transition) return;
    NectarScriptTrigger* trigger = featuredTrigger();
    if (!trigger) return;
    switch (interpretation) {
        case TriggerDataInterpretation::TARGET:
            // A name that matches no enum value leaves the field as it was, but the picker still
            // closes.
            if (auto value = EnumFromName<NectarScriptTarget>(inValue)) trigger->target = *value;
            HidePicker(panelTargetOriginX);
            break;
        case TriggerDataInterpretation::CONDITION:
            if (auto value = EnumFromName<NectarScriptCondition>(inValue)) trigger->condition = *value;
            HidePicker(panelTargetOriginX);
            break;
        case TriggerDataInterpretation::COMPARISON:
            if (auto value = EnumFromName<NectarScriptComparison>(inValue)) trigger->comparison = *value;
            HidePicker(panelSkillCategoryOriginX);
            break;
        case TriggerDataInterpretation::COMPARE_VALUE:
            trigger->compareValue = inValue;
            HidePicker(panelSkillCategoryOriginX);
            break;
        case TriggerDataInterpretation::SKILL_CATEGORY: {
            const auto category = EnumFromName<NectarScriptSkillCategory>(inValue);
            // Nothing is stored yet: the category is written together with the skill id once that
            // is picked, so cancelling at the second list keeps the old skill. The early return
            // leaves edit mode on and the hide delegate set, and that delegate still fits because
            // the second list uses the same side.
            if (category == NectarScriptSkillCategory::SPECIFIC) {
                // A particular skill: the list of the skills this target allows comes in at once.
                const std::vector<std::string>& ids = NectarScript::GetAllowedSkillIdsForTarget(trigger->target);
                ShowPicker(panelSkillCategoryOriginX, kPickerRightX, TriggerDataInterpretation::SKILL_ID,
                           Prefixed("SKILL_NAME_", ids), ids, trigger->skillId);
                return;
            }
            // A general category carries no particular skill, so the id is cleared.
            if (category) trigger->SetSkill(*category, "", 100);
            HidePicker(panelSkillCategoryOriginX);
            break;
        }
        // Second step of a SPECIFIC choice; category and id go in together here.
        case TriggerDataInterpretation::SKILL_ID:
            trigger->SetSkill(NectarScriptSkillCategory::SPECIFIC, inValue, 100);
            HidePicker(panelSkillCategoryOriginX);
            break;
    }
    // The picker is already on its way out, so there is nothing left for a cancel to hide.
    curPanelHideDelegate = nullptr;
    // Has to follow the write: a new target, for instance, may not allow the condition or skill
    // the trigger held until now.
    script->ValidateTrigger(*trigger);
    LeaveEditMode();
    SlideList(0);
    // Rows are filled again so that they show the trigger as it stands after validation, with the
    // list left where the player had scrolled it.
    ReloadKeepingPosition();
}

// ---- Edit mode

void UIMenuNectarScript::EnterEditMode() {
    // Set at once, so that further row requests are refused from the first moment of the slide.
    editMode = true;
    scroller->DisableScrolling();
    if (btnClose) btnClose->gameObject.SetActive(false);
    btnNewTrigger.sceneObject->SetActive(false);
    btnDeleteTrigger.sceneObject->SetActive(false);
    btnInputCatcher->gameObject.SetActive(true);
    // Blocks choices, cancels and priority taps until the slide is over. The delay equals the
    // length of the slides, so both end together.
    transition = true;
    Tween().DelayedCall(EDIT_TRIGGER_TRANSITION_TIME, [this] { transition = false; });
}

// The catcher goes at once, but editMode stays true until the delay has run out. Rows therefore
// refuse new requests while the list and panel are still moving back.
void UIMenuNectarScript::LeaveEditMode() {
    btnInputCatcher->gameObject.SetActive(false);
    transition = true;
    Tween().DelayedCall(EDIT_TRIGGER_TRANSITION_TIME, [this] {
        editMode = false;
        transition = false;
        scroller->EnableScrolling();
        if (btnClose) btnClose->gameObject.SetActive(true);
        // Judged when the delay ends, not when it starts, so the buttons match the script and
        // selection of that moment.
        btnNewTrigger.sceneObject->SetActive(script && !script->isReadonly);
        btnDeleteTrigger.sceneObject->SetActive(featuredTrigger() != nullptr);
    });
}

// Cancels the open picker without writing to the trigger. For the priority panel it amounts to
// Done, since moves made there have already been applied.
void UIMenuNectarScript::ClickBtnInputCatcher() {
    if (transition) return;
    btnInputCatcher->gameObject.SetActive(false);
    if (!curPanelHideDelegate) return;
    // Taken out of the member before the call, so the same hide cannot be run twice and the
    // callable lives on while it runs.
    auto hide = std::move(curPanelHideDelegate);
    curPanelHideDelegate = nullptr;
    hide();
    LeaveEditMode();
    SlideList(0);
}

// With a picker open, a request to close the menu closes just the picker. If that picker is still
// sliding in, ClickBtnInputCatcher returns early and the request has no effect.
void UIMenuNectarScript::ForceCloseIfPossible() {
    if (editMode && btnInputCatcher->gameObject.ActiveSelf()) {
        ClickBtnInputCatcher();
        return;
    }
    UIManager::ForceCloseIfPossible();
}

// ---- Priority

void UIMenuNectarScript::ClickBtnPriorityUp() {
    NectarScriptTrigger* trigger = featuredTrigger();
    if (transition || !trigger) return;
    // Go on with the returned reference, not with the old pointer: the trigger now sits elsewhere
    // in the list.
    NectarScriptTrigger& moved = script->MoveTriggerUp(*trigger);
    // The selection follows the trigger, not the slot. If trigger 3 moves up to slot 2, featured
    // becomes 2 and a second tap moves the same trigger again.
    featured = static_cast<int>(script->GetTriggerIndex(moved));
    // Reloads at the moved trigger's own position, so it stays in view and the row numbers are
    // renewed.
    scroller->ReloadData(script->GetNormalizedListPositionForTrigger(moved));
}

void UIMenuNectarScript::ClickBtnPriorityDown() {
    NectarScriptTrigger* trigger = featuredTrigger();
    if (transition || !trigger) return;
    // Mirrors ClickBtnPriorityUp: the index is looked up again from the returned trigger, so
    // repeated taps keep moving the same one.
    NectarScriptTrigger& moved = script->MoveTriggerDown(*trigger);
    featured = static_cast<int>(script->GetTriggerIndex(moved));
    scroller->ReloadData(script->GetNormalizedListPositionForTrigger(moved));
}

// Stores nothing, as each tap on up or down has already changed the order. The delegate is cleared
// because this method hides the panel itself.
void UIMenuNectarScript::ClickBtnPriorityDone() {
    if (transition) return;
    curPanelHideDelegate = nullptr;
    LeaveEditMode();
    SlideList(0);
    HidePriorityPanel();
}

// ---- New and delete

void UIMenuNectarScript::ClickBtnNewTrigger() {
    if (!script || script->isReadonly) return;
    // With 14 triggers one more is added; with 15 the player gets a dialog and the script stays as
    // it is.
    if (script->triggers.size() >= MAX_TRIGGERS) {
        Menus().RequestOkDialog(Texts().Get("TOO_MANY_TRIGGERS_X", {std::to_string(MAX_TRIGGERS)}));
        return;
    }
    script->AddDefaultTrigger();
    // Selects the last entry, where the new trigger is expected: going from 3 triggers to 4 gives
    // index 3. The reload at 1 scrolls to the end, where that row is.
    featured = static_cast<int>(script->triggers.size()) - 1;
    btnDeleteTrigger.sceneObject->SetActive(true);
    scroller->ReloadData(1);
}

// Deletion waits for the player's yes; until then the script is unchanged.
void UIMenuNectarScript::ClickBtnDeleteTrigger() {
    if (!featuredTrigger()) return;
    Menus().RequestYesNoDialogWithLocaleId("DELETE_TRIGGER", [this] { OnDeleteSelectedTriggerYes(); });
}

void UIMenuNectarScript::OnDeleteSelectedTriggerYes() {
    // Looked up again because the answer comes later than the click, and the selection may be gone
    // by then.
    NectarScriptTrigger* trigger = featuredTrigger();
    if (!trigger) return;
    script->DeleteTrigger(*trigger);
    // Cleared before the reload, as GetCellView compares indexes: otherwise the trigger that moves
    // up into the freed slot would appear selected.
    featured = -1;
    ReloadKeepingPosition();
    btnDeleteTrigger.sceneObject->SetActive(false);
}

void UIMenuNectarScript::ReloadKeepingPosition() { scroller->ReloadDataAndPreserveScrollPosition(); }

// ---- The list

int UIMenuNectarScript::GetNumberOfCells(ListScroller&) {
    return script ? static_cast<int>(script->triggers.size()) : 0;
}

float UIMenuNectarScript::GetCellViewSize(ListScroller&, int) { return CellViewNectarScriptTrigger::ROW_HEIGHT; }

// Fills a row for one trigger. The row may have shown another trigger before, so everything that
// depends on the trigger is set anew here.
CellView& UIMenuNectarScript::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& row =
        static_cast<CellViewNectarScriptTrigger&>(inScroller.GetCellView(CellViewNectarScriptTrigger::Template()));
    row.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    // Has to come before the Connect calls, since SetTrigger drops the row's listeners. The
    // priority shown counts from 1, so index 0 reads as 1.
    row.SetTrigger(script->triggers[static_cast<std::size_t>(inDataIndex)], inDataIndex + 1);
    // Rows of a read-only script get no listeners, so tapping them neither selects nor opens
    // anything.
    if (!script->isReadonly) {
        rowConnections += row.ESelected.Connect([this](CellViewNectarScriptTrigger& inRow) { OnCellSelected(inRow); });
        rowConnections += row.ERequestPriorityChange.Connect(
            [this](CellViewNectarScriptTrigger& inRow) { OnCellRequestPriorityChange(inRow); });
        rowConnections += row.ERequestTargetChange.Connect(
            [this](CellViewNectarScriptTrigger& inRow) { OnCellRequestTargetChange(inRow); });
        rowConnections += row.ERequestConditionChange.Connect(
            [this](CellViewNectarScriptTrigger& inRow, const std::string& inType, const std::string& inPart) {
                OnCellRequestConditionChange(inRow, inType, inPart);
            });
        rowConnections += row.ERequestSkillCategoryChange.Connect(
            [this](CellViewNectarScriptTrigger& inRow) { OnCellRequestSkillCategoryChange(inRow); });
    }
    // Both branches are needed: a reused row could still carry the highlight of the trigger it
    // showed before.
    if (inDataIndex == featured)
        row.Highlight();
    else
        row.Dehighlight();
    return row;
}

// Undoes the links between menu, rows and script. The row listeners capture this menu, so they are
// dropped first after the base cleanup.
void UIMenuNectarScript::Cleanup() {
    UIManager::Cleanup();
    rowConnections.Clear();
    if (scroller) scroller->Cleanup();
    // Nulled so that a second Cleanup skips the scroller.
    scroller = nullptr;
    if (panelTriggerData) panelTriggerData->Cleanup();
    curPanelHideDelegate = nullptr;
    // Released last, because the rows hold plain pointers to triggers inside the script. This
    // gives up the menu's share; other owners keep the script alive.
    script.reset();
}

}  // namespace brim
