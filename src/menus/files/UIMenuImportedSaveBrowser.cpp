/*
 * Puts a save file from outside into the slot of a local one, after showing both and asking the
 * player. Awake fills the upper panel with the save manager's last examined file; AddImportedSaves
 * then brings the candidates and builds the lower half, so it has to follow Awake. The imported
 * panel itself holds the current choice: ShowImportedFile changes it, and the Overwrite click and
 * the confirmed overwrite both read it back from there. A successful overwrite broadcasts an
 * event, on which the transfer code window closes itself, and then withdraws this menu.
 */
#include "menus/files/UIMenuImportedSaveBrowser.h"

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/files/UIPanelFileInfo.h"
#include "online/backend/Backend.h"
#include "online/backend/ImportCheck.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim {

namespace {
Locale& Texts() { return *GameServices::Get().locale; }

UIPanelFileInfo& AddPanel(GameObject& inParent, std::string inName, float inY) {
    RectTransform& holder = GameServices::Get().uiBuilder->AddElementTo(inParent, std::move(inName), 0, inY);
    return holder.gameObject.AddComponent<UIPanelFileInfo>();
}
}  // namespace

void UIMenuImportedSaveBrowser::Awake() {
    UIManager::Awake();
    AddBacking(0.9f);
    AddCloseButton();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    GameObject& root = Root().gameObject;
    localPanel = &AddPanel(root, "Panel Local File", 90);
    SaveManager* saves = GameServices::Get().saveManager;
    // With no save manager the panel gets null, which it shows as a new file; a confirmed
    // overwrite then stops because there is no local file to replace.
    localPanel->SetFile(saves ? saves->GetLastExaminedFile() : nullptr);
    txtLocalFile = &builder.AddTextBoxTo(
        root, {.x = -312, .y = 75, .width = 170, .height = 30, .size = 20, .align = TextAlignment::Right});
    txtLocalFile->gameObject.SetName("Txt Local File");
    txtLocalFile->SetText(Texts().Get("LOCAL_SAVE_FILE"));
    UIBuilder::AllowAutosize(*txtLocalFile);
}

void UIMenuImportedSaveBrowser::AddImportedSaves(std::vector<std::shared_ptr<SaveFile>> inFiles) {
    files = std::move(inFiles);
    // An empty list builds no lower half, so importedPanel stays null; the methods below test for
    // that.
    if (files.empty()) return;
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    GameObject& root = Root().gameObject;
    importedPanel = &AddPanel(root, "Panel Imported File", -90);
    btnOverwrite = builder.AddTextButtonTo(root, Texts().Get("OVERWRITE"),
                                           {.x = 193, .y = -88, .width = 90, .height = 30, .size = 30});
    btnOverwrite.sceneObject->SetName("Btn OVERWRITE");
    connections += btnOverwrite.button->onClick.Connect([this] { ClickBtnImportSave(); });
    if (files.size() == 1) {
        txtImportedFile = &builder.AddTextBoxTo(
            root, {.x = -312, .y = -105, .width = 170, .height = 30, .size = 20, .align = TextAlignment::Right});
        txtImportedFile->gameObject.SetName("Txt Imported File");
        txtImportedFile->SetText(Texts().Get("IMPORTED_SAVE_FILE"));
        UIBuilder::AllowAutosize(*txtImportedFile);
    } else {
        chooser = &builder.AddSelectionBoxTo(root, -222, -88);
        chooser->SetArrowSpacing(60);
        chooser->AllowLabelAutosize();
        // Labels count from 1 for the player, values from 0 for the vector: with three files the
        // second entry is labelled with 2 and carries "1", which the change handler turns back
        // into files[1].
        std::vector<std::string> labels, values;
        for (std::size_t i = 0; i < files.size(); ++i) {
            labels.push_back(Texts().Get("BACKUP_X", {std::to_string(i + 1)}));
            values.push_back(std::to_string(i));
        }
        chooser->SetLabels(std::move(labels));
        chooser->SetLabelDataValues(std::move(values));
        connections += chooser->EChanged.Connect(
            [this](UISelectionBox& inBox) { ShowImportedFile(static_cast<std::size_t>(std::stoul(inBox.curData()))); });
    }
    // Gives Overwrite a file to act on before the player has stepped through the list.
    ShowImportedFile(0);
}

void UIMenuImportedSaveBrowser::ShowImportedFile(std::size_t inIndex) {
    if (inIndex >= files.size() || !importedPanel) return;
    importedPanel->SetFile(files[inIndex]);
}

void UIMenuImportedSaveBrowser::ClickBtnImportSave() {
    const std::shared_ptr<SaveFile>& imported = importedPanel ? importedPanel->targetFile() : nullptr;
    if (!imported) return;
    UISystem& menus = *GameServices::Get().uiSystem;
    // The import rule runs before the question, so the player is not asked to confirm a file that
    // would then be refused.
    if (const auto refusal = CheckImportedFile(*imported, GameContext::FILE_VERSION)) {
        menus.RequestOkDialogWithLocaleId(refusal->localeId);
        return;
    }
    menus.RequestYesNoDialogWithLocaleId("REPLACE_LOCAL_WITH_IMPORTED",
                                         [this] { OnOverwriteLocalWithImportedSaveYes(); });
}

void UIMenuImportedSaveBrowser::OnOverwriteLocalWithImportedSaveYes() {
    SaveManager* saves = GameServices::Get().saveManager;
    // This reference keeps the old file alive once its slot is given away; without it there would
    // be nothing to put back after a failed write.
    std::shared_ptr<SaveFile> local = localPanel->targetFile();
    std::shared_ptr<SaveFile> imported = importedPanel ? importedPanel->targetFile() : nullptr;
    UISystem& menus = *GameServices::Get().uiSystem;
    if (!saves || !local || !imported) return;
    const std::int32_t slot = local->id;
    // Up to here nothing has changed. The swap goes into the save manager first and is then
    // written out, and the result of that write decides whether it stands.
    saves->OverwriteSlotWithFile(slot, imported);
    const FileResult written = saves->SaveGameData();
    if (!written) {
        // The disk still holds the local file; so must the game.
        Trace::Format("could not write the imported file: {}", written.error);
        saves->OverwriteSlotWithFile(slot, local);
        saves->SetLastExaminedFile(local);
        // The menu stays open and no event goes out, so the player can try again from the same
        // window.
        menus.RequestOkDialogWithLocaleId("LOCAL_FILE_NOT_REPLACED");
        return;
    }
    // Read back from the slot, so that the last examined file is the one the manager now holds
    // there and not the replaced one.
    saves->SetLastExaminedFile(saves->GetFile(slot));
    menus.RequestOkDialogWithLocaleId("LOCAL_FILE_REPLACED");
    Backend* backend = GameServices::Get().backend;
    // Passes the imported file on only when a login already exists; a player who is not logged in
    // is not logged in here.
    if (backend && backend->IsLoggedIn()) backend->LoginFile(*imported);
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
        bus->BroadcastEvent(GlobalEvent::LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE);
    Withdraw();
}

void UIMenuImportedSaveBrowser::Cleanup() {
    files.clear();
    if (localPanel) localPanel->Cleanup();
    if (importedPanel) importedPanel->Cleanup();
    UIManager::Cleanup();
}

}  // namespace brim
