/*
 * Builds a screen with a scrolling list of scripts on one side and a details panel on the other,
 * and turns clicks into changes to the save file's scripts. `shown` is what the list draws, and
 * `featured` is the script the details buttons act on. The scroller pulls its rows through
 * GetNumberOfCells and GetCellView, so a change to the scripts goes through RebuildScriptList
 * first and a reload of the scroller after. Names are typed in a separate menu, so creating and
 * renaming each begin in a click handler and end in a callback that reads the file or `featured`
 * afresh.
 */
#include "menus/scripts/UIMenuNectarScripts.h"

#include "adventure/scripts/NectarScript.h"
#include "core/ids/Flag.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/classes/UIMenuClassData.h"
#include "menus/common/UIMenuSetScriptName.h"
#include "menus/items/UIPanelItemInfo.h"
#include "menus/scripts/ScriptAnalytics.h"
#include "menus/scripts/UIMenuNectarScript.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

constexpr float kDetailsX = 133;
constexpr float kActionX = -75;

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }
UISystem& Menus() { return *GameServices::Get().uiSystem; }

}  // namespace

void UIMenuNectarScripts::Awake() {
    UIManager::Awake();
    SetFlags(UIFlags::StepsBackUnderMenus);
    ScriptAnalytics::Report("opened_battle_school");
    AddBacking(0.8f);
    AddCloseButton();
    AddTitle("MENU_NECTAR_SCRIPTS_TITLE", false, -300, 127);

    scroller = &Builder().AddListScrollRectTo(gameObject, -168, 0, false);
    scroller->gameObject.SetName("Script List");
    scroller->SetGenericBackingAndSize();
    scroller->SetScrollableAreaSize(250, 230);
    scroller->MatchBackingToScrollableArea();
    scroller->MatchScrollbarToScrollableArea();
    // From here the scroller asks this object for its rows, so `shown` has to be filled before the
    // first ReloadData at the end of Awake.
    scroller->SetDelegate(this);

    btnNewScript = Builder().AddTextButtonTo(gameObject, Texts().Get("NEW_SCRIPT"),
                                             {.x = -161, .y = -145, .width = 200, .height = 40, .size = 30});
    btnNewScript.ChangePanel(9);
    btnNewScript.sceneObject->SetName("Btn New Script");
    connections += btnNewScript.button->onClick.Connect([this] { ClickBtnNewScript(); });
    btnAssignScripts = Builder().AddTextButtonTo(gameObject, Texts().Get("ASSIGN_SCRIPTS"),
                                                 {.x = 133, .y = -145, .width = 200, .height = 40, .size = 30});
    btnAssignScripts.ChangePanel(9);
    btnAssignScripts.sceneObject->SetName("Btn Assign Scripts");
    connections += btnAssignScripts.button->onClick.Connect([this] { ClickBtnAssignScripts(); });

    Builder().AddPanelTo(gameObject, kDetailsX, 0, 240, 240).gameObject.SetName("Panel Script Details");
    scriptDetails = &Builder().AddElementTo(gameObject, "Script Details", kDetailsX, 0).gameObject;
    btnScriptName =
        Builder().AddTextButtonTo(*scriptDetails, "", {.x = 0, .y = 87, .width = 191, .height = 30, .size = 25});
    btnScriptName.ChangePanel(13);
    // Panel 13 is the books' paper row: its label takes their ink, as the bestiary's and item book's rows do.
    btnScriptName.text->SetColor(UIPanelItemInfo::PAPER_INK);
    btnScriptName.sceneObject->SetName("Btn Script Name");
    // The name is a button only for the sake of its panel: no click handler is connected to it, so
    // it is disabled.
    btnScriptName.button->SetEnabled(false);
    btnScriptName.text->SetRichText(false);  // the player's own name for it

    // One row of the details panel. `button` points at the member that receives the built button
    // and `click` at the method it runs, so a single loop can build all the rows.
    struct Action {
        const char* name;
        const char* sprite;
        const char* label;
        float y;
        Button** button;
        void (UIMenuNectarScripts::*click)();
    };
    // The rows step down by 43 each: 49, 6, -37, -80. A new row needs its own Button member in the
    // header and a free place in this spacing.
    const Action actions[] = {
        {.name = "Btn Rename",
         .sprite = "btn_edit",
         .label = "RENAME",
         .y = 49,
         .button = &btnRenameFeaturedScript,
         .click = &UIMenuNectarScripts::ClickBtnRenameFeaturedScript},
        {.name = "Btn Edit",
         .sprite = "btn_edit",
         .label = "VIEW_EDIT",
         .y = 6,
         .button = &btnEditFeaturedScript,
         .click = &UIMenuNectarScripts::ClickBtnEditFeaturedScript},
        {.name = "Btn Copy",
         .sprite = "btn_copy",
         .label = "COPY",
         .y = -37,
         .button = &btnCopyFeaturedScript,
         .click = &UIMenuNectarScripts::ClickBtnCopyFeaturedScript},
        {.name = "Btn Delete",
         .sprite = "btn_delete",
         .label = "DELETE",
         .y = -80,
         .button = &btnDeleteFeaturedScript,
         .click = &UIMenuNectarScripts::ClickBtnDeleteFeaturedScript},
    };
    for (const Action& action : actions) {
        Button& button = Builder().AddImageButtonTo(*scriptDetails, action.sprite, kActionX, action.y);
        button.gameObject.SetName(action.name);
        // Copied out of the row because the table is gone when Awake returns, while the connected
        // lambda lives on.
        auto click = action.click;
        connections += button.onClick.Connect([this, click] { (this->*click)(); });
        *action.button = &button;
        // The label's box is set 17 lower than its icon: Rename has its icon at 49 and its label
        // at 32.
        UIText& label = Builder().AddTextBoxTo(
            *scriptDetails,
            {.x = -50, .y = action.y - 17, .width = 150, .height = 30, .size = 25, .align = TextAlignment::Left});
        label.gameObject.SetName(std::string("Txt ") + action.label);
        UIBuilder::AllowAutosize(label);
        label.SetText(Texts().Get(action.label));
    }
    scriptDetails->SetActive(false);

    // The order matters: the list is filled, its first entry is featured, and only then is the
    // scroller reloaded, so that GetCellView already knows which row gets the arrow.
    RebuildScriptList();
    if (!shown.empty()) SetFeaturedScript(shown.front());
    scroller->ReloadData(0);
}

// Refills `shown` from nothing: the premade default at index 0, then the file's own scripts, so
// three own scripts give four rows. Without a current file the default stands alone. It leaves
// both `featured` and the scroller as they were, so the caller has to update those itself.
void UIMenuNectarScripts::RebuildScriptList() {
    shown.clear();
    shown.push_back(NectarScript::GetPremadeScript(NectarScript::SCRIPT_DEFAULT_PLAYER));
    if (const SaveFile* file = GameServices::CurrentFile())
        for (const auto& script : file->GetNectarScripts()) shown.push_back(script);
}

// Makes a script the target of the details buttons, or hides the panel when given null. The arrow
// in the list does not move by itself: GetCellView compares each row with `featured`, so callers
// also reload or refresh the scroller.
void UIMenuNectarScripts::SetFeaturedScript(std::shared_ptr<NectarScript> inScript) {
    // The parameter is a copy, so a caller may pass `featured` itself, as renaming does, and still
    // keep the script through the move.
    featured = std::move(inScript);
    if (!featured) {
        scriptDetails->SetActive(false);
        return;
    }
    btnScriptName.text->SetText(featured->GetDisplayName());
    scriptDetails->SetActive(true);
}

// ---- Creating

void UIMenuNectarScripts::ClickBtnNewScript() {
    // Set before the attempt, which reads the mode to choose the prompt. The mode is read again
    // once the name arrives, so it must keep its value while the entry is open.
    creationMode = CREATE_AS_BLANK;
    AttemptCreateNewScript();
}

void UIMenuNectarScripts::ClickBtnCopyFeaturedScript() {
    creationMode = CREATE_AS_COPY;
    AttemptCreateNewScript();
}

// Opens the name menu with the handlers of any earlier entry dropped, so that a name meant for a
// rename cannot also reach a handler left from a creation. Callers add their ENameChosen handler
// to the same set after this returns; one added before would be cleared here.
UIMenuSetScriptName& UIMenuNectarScripts::OpenNameEntry() {
    nameEntryConnections.Clear();
    auto& entry = Menus().RequestMenu<UIMenuSetScriptName>();
    // Closed with or without a name, the entry takes this screen's handlers with it.
    nameEntryConnections += entry.OnWithdrawn.Connect([this](UIManager&) { nameEntryConnections.Clear(); });
    return entry;
}

void UIMenuNectarScripts::AttemptCreateNewScript() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    const std::int32_t max = file->GetMaxNectarScripts();
    // Counts the file's own scripts and not `shown`, which is one longer because of the default.
    // With a limit of 5, a file with 4 scripts may still add one, and a file with 5 gets the
    // dialog.
    if (static_cast<std::int32_t>(file->GetNectarScripts().size()) >= max) {
        Menus().RequestOkDialog(Texts().GetPlural("TOO_MANY_SCRIPTS_X", max, {std::to_string(max)}));
        return;
    }
    UIMenuSetScriptName& entry = OpenNameEntry();
    nameEntryConnections +=
        entry.ENameChosen.Connect([this](const std::string& inName) { OnNameChosenForNewScript(inName); });
    // Only a copy changes the prompt and empties the name field; a blank script keeps the entry as
    // the menu opened it.
    if (creationMode == CREATE_AS_COPY) {
        entry.txtLabel->SetText(Texts().Get("NAME_OF_COPY"));
        entry.ClearExistingName();
    }
}

// Second half of creating, run when the name menu reports a name. The file is fetched again
// because this runs later than the check in AttemptCreateNewScript.
void UIMenuNectarScripts::OnNameChosenForNewScript(const std::string& inName) {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    ScriptAnalytics::Report("created_nectar_script");
    std::shared_ptr<NectarScript> created = file->AddNewNectarScriptWithName(inName);
    RebuildScriptList();
    // Has to run before SetFeaturedScript: until then `featured` is still the script being copied,
    // and afterwards it would be the new script itself.
    if (creationMode == CREATE_AS_COPY && featured) created->CopyTriggersFrom(*featured);
    SetFeaturedScript(created);
    // The argument is a scroll position from 0 to 1, so this shows the end of the list, while the
    // other reloads in this menu go to its start.
    scroller->ReloadData(1);
    // Opens whatever is featured, so it must follow SetFeaturedScript. A copy stays on this screen
    // instead.
    if (creationMode == CREATE_AS_BLANK) ClickBtnEditFeaturedScript();
}

// ---- Renaming, editing, deleting

void UIMenuNectarScripts::ClickBtnRenameFeaturedScript() {
    if (!featured) return;
    // Refused before the name menu opens, so a readonly script never gets a rename handler.
    if (featured->isReadonly) {
        Menus().RequestOkDialogWithLocaleId("DEFAULT_SCRIPT_READONLY");
        return;
    }
    UIMenuSetScriptName& entry = OpenNameEntry();
    // Prefilled from `name`, the field that OnNameUpdatedForExistingScript writes back, and not
    // from the display name the rows show.
    entry.SetExistingName(featured->name);
    nameEntryConnections +=
        entry.ENameChosen.Connect([this](const std::string& inName) { OnNameUpdatedForExistingScript(inName); });
}

void UIMenuNectarScripts::OnNameUpdatedForExistingScript(const std::string& inName) {
    if (!featured) return;
    // The script is shared with `shown`, so changing it in place is enough for the reload to draw
    // the new name; no rebuild is needed.
    featured->name = inName;
    scroller->ReloadData(0);
    // Featuring the same script again is what refreshes the name at the top of the details panel.
    SetFeaturedScript(featured);
}

void UIMenuNectarScripts::ClickBtnEditFeaturedScript() {
    if (!featured) return;
    // Unlike renaming and deleting, this does not look at isReadonly, so a readonly script opens
    // in the editor as well.
    Menus().RequestMenu<UIMenuNectarScript>().SetScript(featured);
}

void UIMenuNectarScripts::ClickBtnDeleteFeaturedScript() {
    if (!featured) return;
    if (featured->isReadonly) {
        Menus().RequestOkDialogWithLocaleId("DEFAULT_SCRIPT_READONLY");
        return;
    }
    const std::string question = Texts().Get("DELETE_SCRIPT_X", {featured->GetDisplayName()});
    // Nothing is removed here; the deletion waits for the yes callback, which checks the file and
    // `featured` again.
    UIDialogBox& dialog = Menus().RequestYesNoDialog(question, [this] { OnDeleteFeaturedScriptYes(); });
    dialog.SetPlainMessage(question);  // the name is the player's: brackets in it stay brackets
}

void UIMenuNectarScripts::OnDeleteFeaturedScriptYes() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file || !featured) return;
    // The script is passed by reference, so `featured` must hold it until the call is done. Only
    // then is it let go, which also hides the details panel, and the rebuild drops the row. No
    // script is featured afterwards until the player picks one.
    file->DeleteNectarScript(*featured);
    SetFeaturedScript(nullptr);
    RebuildScriptList();
    scroller->ReloadData(0);
}

// ---- Assigning

void UIMenuNectarScripts::ClickBtnAssignScripts() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    if (file->FlagIsSet(Flag::SCRIPT_ASSIGNMENT_EXPLAINED)) {
        OpenClassDataMenu();
        return;
    }
    // Set before the dialog is shown, so the explanation appears once per file. On that first
    // click the class menu opens from the dialog's callback; later clicks go straight to it.
    file->SetFlag(Flag::SCRIPT_ASSIGNMENT_EXPLAINED, true);
    Menus().RequestOkDialogWithLocaleId("DIALOG_ASSIGN_SCRIPTS", [this] { OpenClassDataMenu(); });
}

void UIMenuNectarScripts::OpenClassDataMenu() { Menus().RequestMenu<UIMenuClassData>(); }

// ---- The list

void UIMenuNectarScripts::OnCellSelected(CellViewGeneric& inCell) {
    // Asks for the same type that GetCellView stores with SetData; the two must be changed
    // together.
    auto* script = inCell.GetDataAs<std::shared_ptr<NectarScript>>();
    if (!script) return;
    SetFeaturedScript(*script);
    scroller->RefreshActiveCellViews();
    // Done after the refresh, so the chosen cell ends up with the arrow whatever the refresh did
    // to it.
    inCell.HighlightWithArrow();
}

int UIMenuNectarScripts::GetNumberOfCells(ListScroller&) { return static_cast<int>(shown.size()); }

float UIMenuNectarScripts::GetCellViewSize(ListScroller&, int) { return CELL_SIZE; }

// Dresses one cell for the row at inDataIndex. The scroller may hand back a cell that showed
// another row before, so everything that can differ is set each time, including taking the arrow
// away.
CellView& UIMenuNectarScripts::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewGeneric&>(inScroller.GetCellView(CellViewGeneric::Template()));
    const std::shared_ptr<NectarScript>& script = shown[static_cast<std::size_t>(inDataIndex)];
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    cell.SetData(script);
    cell.txtName().SetRichText(false);
    cell.SetText(script->GetDisplayName());
    cell.HideIcon();
    // Compares the pointers and not the names, so two scripts with the same name do not both get
    // the arrow.
    if (script == featured)
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    cellConnections += cell.ESelected.Connect([this](CellViewGeneric& inCell) { OnCellSelected(inCell); });
    return cell;
}

void UIMenuNectarScripts::Cleanup() {
    UIManager::Cleanup();
    nameEntryConnections.Clear();
    cellConnections.Clear();
    featured.reset();
    // A player who has assigned a script and keeps a shelf of them (the default counted) is told apart.
    if (const SaveFile* file = GameServices::CurrentFile(); file && file->FlagIsSet(Flag::ASSIGNED_A_NECTAR_SCRIPT)) {
        // The sizes include the default: 10 rows mean nine scripts of the player's own, and 5 rows
        // mean four. The larger step is tested first, so a shelf of 12 sends one report and not
        // two. This must stay above the clearing of `shown`.
        if (shown.size() > 9)
            ScriptAnalytics::Report("created_ten_scripts");
        else if (shown.size() > 4)
            ScriptAnalytics::Report("created_five_scripts");
    }
    shown.clear();
    if (scroller) scroller->Cleanup();
    scroller = nullptr;
}

}  // namespace brim
