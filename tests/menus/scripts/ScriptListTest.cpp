/*
 * Plays through the script list: creating, copying, renaming, deleting and assigning scripts, and
 * leaving the screen. The list shows the read-only default in front of the scripts the file holds,
 * so its count is one higher than the file's, and most checks compare the two. Its buttons act on
 * the featured script and lead on to the name entry, the editor, the class menu or a dialog, each
 * of which has to be closed before the list is used again. The last test saves and reloads to see
 * that scripts and their link to a class survive.
 */
#include <gtest/gtest.h>

#include "core/ids/Flag.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/classes/UIMenuClassData.h"
#include "menus/scripts/ScriptAnalytics.h"
#include "menus/scripts/ScriptMenusFixture.h"
#include "model/characters/ClassData.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim::test {
namespace {

class ScriptListTest : public ScriptMenusFixture {};

TEST_F(ScriptListTest, TheDefaultComesFirstAndIsFeaturedButCannotBeRenamedOrDeleted) {
    file->AddNewNectarScriptWithName("Alpha");
    auto& list = OpenList();
    ASSERT_EQ(list.scripts().size(), 2u);
    EXPECT_TRUE(list.scripts()[0]->isReadonly);
    EXPECT_EQ(list.featuredScript(), list.scripts()[0]);
    EXPECT_EQ(list.btnScriptName.text->GetText(), locale.Get("DEFAULT"));
    EXPECT_TRUE(list.scriptDetails->ActiveSelf());
    EXPECT_EQ(CellAt<CellViewGeneric>(*list.scroller, 1).txtName().GetText(), "Alpha");

    // Both buttons meet the same refusal. The dialog is dismissed inside the loop so that the
    // second click reaches the list and the second message is its own.
    for (Button* button : {list.btnRenameFeaturedScript, list.btnDeleteFeaturedScript}) {
        Click(*button);
        EXPECT_EQ(DialogText(), locale.Get("DEFAULT_SCRIPT_READONLY"));
        uiSystem->DialogBox().PressOk();
        Steps(2);
    }
    EXPECT_EQ(Find<UIMenuSetScriptName>(), nullptr);
    // One, not two: the default is shown by the list but is not among the file's scripts.
    EXPECT_EQ(file->GetNectarScripts().size(), 1u);
}

// A blank script opens the editor at once; a copy takes the featured script's triggers, secondary
// conditions and chances below 100 included, and opens nothing.
TEST_F(ScriptListTest, NewOpensTheEditorOnABlankScriptAndCopyTakesEveryTrigger) {
    auto& list = OpenList();
    Click(*list.btnNewScript.button);
    auto* entry = Find<UIMenuSetScriptName>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->txtInput->Text(), "New Script");
    NameIt("Opener");
    ASSERT_EQ(file->GetNectarScripts().size(), 1u);
    auto opener = file->GetNectarScripts()[0];
    EXPECT_EQ(opener->name, "Opener");
    // Blank does not mean empty: a new script starts with a single default trigger.
    EXPECT_EQ(opener->triggers, std::vector<NectarScriptTrigger>{NectarScriptTrigger::Default()});
    auto* editor = Find<UIMenuNectarScript>();
    ASSERT_NE(editor, nullptr);
    // The editor works on the very object the file holds, not on a copy, so its changes need no
    // handing back.
    EXPECT_EQ(editor->targetScript(), opener.get());
    editor->Withdraw();
    Steps(2);

    // Copy takes whatever is featured, so the default is featured explicitly before the click.
    list.SetFeaturedScript(list.scripts()[0]);
    Click(*list.btnCopyFeaturedScript);
    entry = Find<UIMenuSetScriptName>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->txtLabel->GetText(), locale.Get("NAME_OF_COPY"));
    EXPECT_EQ(entry->txtInput->Text(), "");
    NameIt("Borrowed");
    EXPECT_EQ(Find<UIMenuNectarScript>(), nullptr);
    ASSERT_EQ(file->GetNectarScripts().size(), 2u);
    auto copy = file->GetNectarScripts()[1];
    const auto& premade = NectarScript::GetPremadeScript(NectarScript::SCRIPT_DEFAULT_PLAYER)->triggers;
    ASSERT_EQ(copy->triggers.size(), premade.size());
    // These two guard the test itself. If the default script ever lost its secondary conditions or
    // its chances below 100, the comparison would still pass without having covered them.
    bool secondary = false, chancy = false;
    for (std::size_t i = 0; i < premade.size(); ++i) {
        EXPECT_EQ(copy->triggers[i], premade[i].GetCopy());
        secondary |= copy->triggers[i].hasSecondaryCondition;
        chancy |= copy->triggers[i].percentageChance < 100;
    }
    EXPECT_TRUE(secondary);
    EXPECT_TRUE(chancy);
    // The read-only mark stays behind with the source; a copy of the default can be edited.
    EXPECT_FALSE(copy->isReadonly);
    EXPECT_EQ(list.featuredScript(), copy);
    // The default, Opener and Borrowed.
    EXPECT_EQ(list.scripts().size(), 3u);
}

TEST_F(ScriptListTest, TheShelfIsFullAtTenAndCancellingCreatesNothing) {
    auto& list = OpenList();
    Click(*list.btnNewScript.button);
    Click(*Find<UIMenuSetScriptName>()->btnClose);
    Steps(2);
    EXPECT_TRUE(file->GetNectarScripts().empty());
    EXPECT_EQ(list.scripts().size(), 1u);

    // The scripts go straight into the file while the list is already open, so the limit must hold
    // against what the file has at the moment of the click. The default takes up none of the ten
    // places.
    for (int i = 0; i < 10; ++i) file->AddNewNectarScriptWithName("Script " + std::to_string(i));
    // New and copy are two ways to add a script, and both must stop at ten before a name is asked
    // for.
    for (auto click : {&UIMenuNectarScripts::ClickBtnNewScript, &UIMenuNectarScripts::ClickBtnCopyFeaturedScript}) {
        (list.*click)();
        EXPECT_EQ(DialogText(), locale.GetPlural("TOO_MANY_SCRIPTS_X", 10, {"10"}));
        EXPECT_EQ(Find<UIMenuSetScriptName>(), nullptr);
        uiSystem->DialogBox().PressOk();
        Steps(2);
    }
    EXPECT_EQ(file->GetNectarScripts().size(), 10u);
}

TEST_F(ScriptListTest, RenameAndDeleteChangeTheFileAndDeletingSendsClassesBackToTheDefault) {
    auto kept = file->AddNewNectarScriptWithName("Keeper");
    auto doomed = file->AddNewNectarScriptWithName("Doomed");
    ASSERT_FALSE(file->GetAllClassData().empty());
    ClassData& record = *file->GetAllClassData().front();
    // The class refers to its script by id, so deleting the script has to clear this number or the
    // class would point at nothing.
    record.SetCustomNectarScriptId(doomed->id);
    auto& list = OpenList();

    list.SetFeaturedScript(kept);
    Click(*list.btnRenameFeaturedScript);
    auto* entry = Find<UIMenuSetScriptName>();
    ASSERT_NE(entry, nullptr);
    // Renaming reuses the entry that names new scripts, but filled with the current name and with
    // another label on its button.
    EXPECT_EQ(entry->txtInput->Text(), "Keeper");
    EXPECT_EQ(entry->btnConfirm.text->GetText(), locale.Get("SET"));
    // A name that looks like markup must be kept and shown letter for letter. With rich text on,
    // the tag would be taken as a colour and vanish from the label.
    NameIt("<color=red>Loud");
    EXPECT_EQ(kept->name, "<color=red>Loud");
    EXPECT_EQ(list.btnScriptName.text->GetText(), "<color=red>Loud");
    EXPECT_FALSE(list.btnScriptName.text->RichText());
    EXPECT_EQ(file->GetNectarScripts().size(), 2u);

    list.SetFeaturedScript(doomed);
    Click(*list.btnDeleteFeaturedScript);
    EXPECT_EQ(DialogText(), locale.Get("DELETE_SCRIPT_X", {"Doomed"}));
    // Answering no must leave the script in place, and the same button must then ask again.
    uiSystem->DialogBox().PressNo();
    EXPECT_EQ(file->GetNectarScripts().size(), 2u);
    Click(*list.btnDeleteFeaturedScript);
    uiSystem->DialogBox().PressYes();
    // Compares pointers, so the survivor is the same object as before and not one rebuilt with the
    // same name.
    EXPECT_EQ(file->GetNectarScripts(), std::vector<std::shared_ptr<NectarScript>>{kept});
    // The class is back to having no script of its own, which -1 stands for.
    EXPECT_EQ(record.customNectarScriptId(), -1);
    // Deleting does not feature a neighbour. With nothing featured, the details are hidden as
    // well.
    EXPECT_EQ(list.featuredScript(), nullptr);
    EXPECT_FALSE(list.scriptDetails->ActiveSelf());
    EXPECT_EQ(list.scripts().size(), 2u);
}

TEST_F(ScriptListTest, AssigningExplainsItselfOnlyTheFirstTime) {
    auto& list = OpenList();
    ASSERT_FALSE(file->FlagIsSet(Flag::SCRIPT_ASSIGNMENT_EXPLAINED));
    Click(*list.btnAssignScripts.button);
    EXPECT_EQ(DialogText(), locale.Get("DIALOG_ASSIGN_SCRIPTS"));
    // The flag is set as soon as the dialog is up, not when it is answered, while the class menu
    // waits for the OK.
    EXPECT_TRUE(file->FlagIsSet(Flag::SCRIPT_ASSIGNMENT_EXPLAINED));
    EXPECT_EQ(Find<UIMenuClassData>(), nullptr);
    uiSystem->DialogBox().PressOk();
    Steps(2);
    ASSERT_NE(Find<UIMenuClassData>(), nullptr);
    Find<UIMenuClassData>()->Withdraw();
    Steps(2);
    Click(*list.btnAssignScripts.button);
    EXPECT_EQ(uiSystem->GetActiveDialogBox(), nullptr);
    EXPECT_NE(Find<UIMenuClassData>(), nullptr);
}

// The class book opened from the list is narrower than the list's title and buttons: the list steps back
// out of sight under it, its title and buttons with it, and is whole again once the book closes.
TEST_F(ScriptListTest, TheListStepsBackUnderTheClassBook) {
    auto& list = OpenList();
    const auto seen = [](const GameObject& inPart) { return CanvasGroup::Resolve(inPart).alpha; };
    const std::vector<const GameObject*> parts = {&list.txtTitle->gameObject, &list.btnNewScript.button->gameObject,
                                                  &list.btnAssignScripts.button->gameObject};
    list.OpenClassDataMenu();
    // Long enough for the fade to end: the checks below ask for exactly 0 and later exactly 1,
    // which a fade still under way would miss.
    Seconds(0.5f);
    for (const GameObject* part : parts) EXPECT_EQ(seen(*part), 0.f) << part->Name();
    // The backing stays fully visible, so the fade must not be put on the menu as a whole.
    EXPECT_EQ(seen(list.backing->gameObject), 1.f);
    Find<UIMenuClassData>()->Withdraw();
    Seconds(0.5f);
    for (const GameObject* part : parts) EXPECT_EQ(seen(*part), 1.f) << part->Name();
}

// The analytics service hears the battle school opened, each script named into being and a script
// assigned; once one is assigned, leaving the list with a shelf of five or of ten (the default counted)
// says so as well.
TEST_F(ScriptListTest, TheScriptScreensReportHowFarThePlayerHasCome) {
    std::vector<std::string> heard;
    // The hook is static and outlives the test, while the function put there refers to a local
    // vector.
    ScriptAnalytics::reportScriptUse = [&](const std::string& inProgress) { heard.push_back(inProgress); };
    // Clears the hook on every way out, a failed ASSERT included. It is declared after the vector
    // and so destroyed before it, which leaves no moment when the hook refers to a dead vector.
    struct Unhook {
        ~Unhook() { ScriptAnalytics::reportScriptUse = nullptr; }
    } unhook;
    auto leave = [this](UIManager& inMenu) {
        inMenu.Withdraw();
        Steps(2);
    };
    auto& list = OpenList();
    Click(*list.btnNewScript.button);
    NameIt("Opener");
    leave(*Find<UIMenuNectarScript>());
    // Opener and three spares make four, five with the default. The shelf is at five when the list
    // is left, yet nothing is reported because no class has been given a script.
    for (int i = 0; i < 3; ++i) file->AddNewNectarScriptWithName("Spare " + std::to_string(i));
    leave(list);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened_battle_school", "created_nectar_script"}));

    heard.clear();
    auto& again = OpenList();
    auto& classes = uiSystem->RequestMenu<UIMenuClassData>();
    Steps(2);
    // Moves the class's selector one label on, which assigns a script and sets the flag that the
    // shelf reports depend on.
    classes.slctScript()->NextLabel();
    leave(classes);
    ASSERT_TRUE(file->FlagIsSet(Flag::ASSIGNED_A_NECTAR_SCRIPT));
    leave(again);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"opened_battle_school", "assigned_nectar_script", "created_five_scripts"}));

    heard.clear();
    // Five more make nine, ten with the default. Only the ten is reported then; the report for
    // five does not come again.
    for (int i = 3; i < 8; ++i) file->AddNewNectarScriptWithName("Spare " + std::to_string(i));
    leave(OpenList());
    EXPECT_EQ(heard, (std::vector<std::string>{"opened_battle_school", "created_ten_scripts"}));
}

// What the editor changed is part of the file: it is there after the game starts again.
TEST_F(ScriptListTest, EditsOutliveARestart) {
    auto script = file->AddNewNectarScriptWithName("Lasting");
    script->AddDefaultTrigger().target = NectarScriptTarget::SELF;
    // Setting the target directly skips the repair the editor makes, and a new trigger's condition
    // does not suit SELF, so the trigger is put right by hand.
    script->ValidateTrigger(script->triggers[1]);
    auto& editor = OpenEditor(script);
    Click(*Row(editor, 1).btnPriority.button);
    Seconds(0.2f);
    editor.ClickBtnPriorityUp();
    // Copied by value, as is the class id below, so that both can be compared after the restart
    // without reaching into the old file.
    const auto edited = script->triggers;
    ASSERT_FALSE(file->GetAllClassData().empty());
    const std::string classId = file->GetAllClassData().front()->characterId();
    file->GetAllClassData().front()->SetCustomNectarScriptId(script->id);
    saves->SaveGameData();
    // From here on everything is read through the new manager; script and the old class records
    // belong to the game before the restart.
    SaveManager& again = Restarted();
    again.LoadFileForPlay(again.GetFile(1));
    auto reloaded = again.GetCurrentFile()->GetNectarScripts();
    ASSERT_EQ(reloaded.size(), 1u);
    EXPECT_EQ(reloaded[0]->name, "Lasting");
    EXPECT_EQ(reloaded[0]->triggers, edited);
    EXPECT_EQ(reloaded[0]->triggers[0].target, NectarScriptTarget::SELF);
    // The class still follows it: the battle finds the script by the number the class keeps.
    const ClassData* record = again.GetCurrentFile()->GetClassData(classId);
    ASSERT_NE(record, nullptr);
    // Follows the whole chain: class id to record, record to script number, number to script. It
    // must end at the same object the file lists, not at an equal one.
    EXPECT_EQ(again.GetCurrentFile()->GetNectarScriptById(record->customNectarScriptId()), reloaded[0]);
}

}  // namespace
}  // namespace brim::test
