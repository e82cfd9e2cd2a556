/*
 * Offers the operations on one save file: server copies, transfer codes, mail, ids, recovery and
 * erasing. SetTargetFile has to follow Awake, because it builds the buttons on the panel made
 * there. Requests come back in two ways: sending a file and asking for a code are routines that
 * wait on an answer slot, while logins and mail checks end in ReceiveGlobalEvent. What should
 * follow a send or a login is kept in a post action meanwhile, and closing the overlay clears it.
 */
#include "menus/files/UIMenuFileManagement.h"

#include <filesystem>
#include <optional>

#include "core/context/GameContext.h"
#include "core/ids/GameStat.h"
#include "core/ids/PurchaseId.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/device/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "menus/files/UIMenuImportedSaveBrowser.h"
#include "menus/files/UIMenuTransferCode.h"
#include "menus/title/UIMenuTextArea.h"
#include "online/backend/Backend.h"
#include "online/http/WireFormat.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "persistence/save/SaveObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/screens/UILoadScreens.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {
// Both helpers dereference without a check, so the locale and the menu system must be set before
// this menu opens.
Locale& Texts() { return *GameServices::Get().locale; }
UISystem& Menus() { return *GameServices::Get().uiSystem; }
// A backend answer lands in a slot of its own, which a routine of the menu reads: the menu may be gone
// when the answer comes, and then the routine has ended with it and nothing of the menu runs.
template <typename Reply>
using AnswerSlot = std::shared_ptr<std::optional<Reply>>;
}  // namespace

// Looked up anew on each call and null when there is no gateway. Click handlers test it themselves
// or through RefuseWithoutCloudSaves before they use it.
Backend* UIMenuFileManagement::backend() const { return GameServices::Get().backend; }

void UIMenuFileManagement::Awake() {
    UIManager::Awake();
    AddBacking(0.6f);
    AddCloseButton();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    UIImage& panel = builder.AddPanelTo(Root().gameObject, 0, 0, 470, 350);
    panel.gameObject.SetName("Panel File Management");
    buttonHolder = &panel.gameObject;
    postLoginAction = ACTION_NOTHING;
    postSendFileAction = ACTION_NOTHING;
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
}

void UIMenuFileManagement::Cleanup() {
    if (listening && GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->RemoveListener(*this);
    listening = false;
    UIManager::Cleanup();
}

// The menu shares ownership of the file, so the object stays alive here even after its slot has
// been given another one. A null file builds no buttons.
void UIMenuFileManagement::SetTargetFile(std::shared_ptr<SaveFile> inFile) {
    file = std::move(inFile);
    RefreshButtons();
}

// Places the button at nextButtonY and then lowers that by BUTTON_STEP, so the order of calls is
// the order on screen. The object is named after inName, not the translated label, which keeps
// names such as "Btn SEND_TO_SERVER" the same in every language.
TextButton& UIMenuFileManagement::AddLargeButton(const std::string& inLabel, std::string_view inName,
                                                 void (UIMenuFileManagement::*inClick)()) {
    TextButton button = GameServices::Get().uiBuilder->AddTextButtonTo(
        *buttonHolder, inLabel, {.x = 0, .y = nextButtonY, .width = 350, .height = 35, .size = 30});
    button.sceneObject->SetName("Btn " + std::string(inName));
    connections += button.button->onClick.Connect([this, inClick] { (this->*inClick)(); });
    nextButtonY -= BUTTON_STEP;
    largeButtons.push_back(button);
    return largeButtons.back();
}

// Chooses the buttons by the state of the file. A new file can take in a transfer code; a played
// one can be loaded, sent, given a code or erased, and shows a note in place of the code import.
// Recovery and the device id are offered for both.
void UIMenuFileManagement::RefreshButtons() {
    if (!file) return;
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    SaveManager* saves = GameServices::Get().saveManager;
    nextButtonY = BUTTON_TOP_Y;
    // Only the phones have a cloud to read from; elsewhere the button could do nothing, so it is not shown.
    if (GameContext::PlatformIsGooglePlayOrIOS() && saves && saves->IsMainFile(*file))
        AddLargeButton(Texts().Get("LOAD_PLATFORM_CLOUD", {GameContext::GetPlatformCloudName(Texts())}),
                       "LOAD_PLATFORM_CLOUD", &UIMenuFileManagement::ClickBtnLoadCloudSave);

    // The small buttons are 100 wide and stand at -115, 0 and 115, which leaves 15 between
    // neighbours. A wider button needs new positions.
    auto smallButton = [&](std::string_view inId, float inX, void (UIMenuFileManagement::*inClick)()) {
        TextButton button = builder.AddTextButtonTo(
            *buttonHolder, Texts().Get(inId), {.x = inX, .y = BOTTOM_ROW_Y, .width = 100, .height = 30, .size = 22});
        button.sceneObject->SetName("Btn " + std::string(inId));
        connections += button.button->onClick.Connect([this, inClick] { (this->*inClick)(); });
        return button;
    };
    auto imageButton = [&](std::string_view inSprite, float inX, void (UIMenuFileManagement::*inClick)()) {
        Button& button = builder.AddImageButtonTo(*buttonHolder, inSprite, inX, BOTTOM_ROW_Y);
        button.gameObject.SetName("Btn " + std::string(inSprite));
        connections += button.onClick.Connect([this, inClick] { (this->*inClick)(); });
    };

    if (file->IsNew()) {
        AddLargeButton(Texts().Get("IMPORT_FROM_TRANSFER_CODE"), "IMPORT_FROM_TRANSFER_CODE",
                       &UIMenuFileManagement::ClickBtnInputTransferCode);
    } else {
        AddLargeButton(Texts().Get("LOAD_FROM_SERVER"), "LOAD_FROM_SERVER",
                       &UIMenuFileManagement::ClickBtnLoadServerSave);
        AddLargeButton(Texts().Get("SEND_TO_SERVER"), "SEND_TO_SERVER",
                       &UIMenuFileManagement::ClickBtnSendSaveToServer);
        AddLargeButton(Texts().Get("GET_TRANSFER_CODE"), "GET_TRANSFER_CODE",
                       &UIMenuFileManagement::ClickBtnGetTransferCode);
        UIText& note =
            builder.AddTextBoxTo(*buttonHolder, {.x = -200, .y = -100, .width = 400, .height = 30, .size = 19});
        note.gameObject.SetName("Txt No Code Import");
        note.SetText(Texts().Get("NO_CODE_IMPORT_OPTION"));
        UIBuilder::AllowAutosize(note, true);
        btnDeleteFile = smallButton("ERASE_FILE", 115, &UIMenuFileManagement::ClickBtnDeleteFile);
        if (file->HasPurchase(PurchaseId::MAILBOX))
            imageButton("btn_mail", -196, &UIMenuFileManagement::ClickBtnCheckMail);
        smallButton("SERVER_ID", -115, &UIMenuFileManagement::ClickBtnCopyServerId);
        if (!GameContext::PlatformIsWeb())
            imageButton("icon_question", 196, &UIMenuFileManagement::ClickBtnExplainFileOptions);
    }
    // Added after the branches so that it lands below whichever column was built: one step down
    // for a new file, three for a played one, and one more where the cloud button is shown.
    AddLargeButton(Texts().Get("RECOVER_LOCAL_BACKUP"), "RECOVER_LOCAL_BACKUP",
                   &UIMenuFileManagement::ClickBtnRecoverLocalBackup);
    smallButton("DEVICE_ID", 0, &UIMenuFileManagement::ClickBtnCopyDeviceId);
}

// ---- The overlay ----------------------------------------------------------------------------------------

void UIMenuFileManagement::ShowLoadingScreen() {
    // An overlay already up is kept, so the steps of one operation share it and only change its
    // status.
    if (!loadScreen) loadScreen = &Menus().RequestMenu<UILoadScreenOverlay>();
}

// The mail events count as an answer to this menu only while this is true.
bool UIMenuFileManagement::LoadScreenShown() const { return static_cast<bool>(loadScreen); }

void UIMenuFileManagement::UpdateLoadingScreenWithLocaleId(std::string_view inId) {
    if (UILoadScreenOverlay* overlay = loadScreen.Get()) overlay->UpdateStatus(Texts().Get(inId));
}

// Ends the running operation as a whole: both post actions go with the overlay, so a caller that
// still needs one must copy it first. attemptingLogin is left alone, for the login events to
// clear.
void UIMenuFileManagement::CloseLoadScreen() {
    if (UILoadScreenOverlay* overlay = loadScreen.Get()) overlay->Withdraw();
    loadScreen = nullptr;
    postLoginAction = ACTION_NOTHING;
    postSendFileAction = ACTION_NOTHING;
}

// The overlay is withdrawn before the dialog is requested, so the two do not stand on screen
// together.
void UIMenuFileManagement::CloseLoadScreenWithMessage(const std::string& inText) {
    CloseLoadScreen();
    Menus().RequestOkDialog(inText);
}

void UIMenuFileManagement::CloseLoadScreenWithMessageId(std::string_view inId) {
    CloseLoadScreenWithMessage(Texts().Get(inId));
}

// ---- The buttons ---------------------------------------------------------------------------------------

bool UIMenuFileManagement::RefuseWithoutCloudSaves() {
    // True means the click has been answered with a dialog and the caller must return. False also
    // promises that backend() is not null, which the callers rely on when they use it unchecked.
    if (GameContext::ALLOW_CLOUD_SAVE && backend()) return false;
    Menus().RequestOkDialogWithLocaleId("CLOUD_SAVES_NOT_ENABLED");
    return true;
}

void UIMenuFileManagement::ClickBtnLoadServerSave() {
    if (RefuseWithoutCloudSaves()) return;
    // The gateway shows an overlay of its own for the download.
    ShowLoadingScreen();
    CloseLoadScreen();
    backend()->LoadFileFromBrimholdServer(GuidText(file->guid));
}

void UIMenuFileManagement::ClickBtnSendSaveToServer() {
    if (RefuseWithoutCloudSaves()) return;
    ShowLoadingScreen();
    SendFileToBrimholdServer(ACTION_NOTHING);
}

void UIMenuFileManagement::ClickBtnGetTransferCode() {
    if (RefuseWithoutCloudSaves()) return;
    ShowLoadingScreen();
    // The file always goes first, so that the code names the copy just sent.
    SendFileToBrimholdServer(ACTION_GET_TRANSFER_CODE);
}

void UIMenuFileManagement::ClickBtnInputTransferCode() {
    if (RefuseWithoutCloudSaves()) return;
    Menus().RequestMenu<UIMenuTransferCode>().CreateAsCodeInput();
}

void UIMenuFileManagement::ClickBtnLoadCloudSave() {
    if (RefuseWithoutCloudSaves()) return;
    if (!GameContext::PlatformIsGooglePlayOrIOS()) return;
    // The browser needs the game services to be running. If they are not, the player is asked
    // first, and a yes starts them without requesting the browser here. The callback captures
    // nothing and looks the gateway up again, so it does not depend on this menu still being open.
    if (backend()->GameServicesInitialized()) {
        backend()->RequestCloudSaveBrowser();
        return;
    }
    Menus().RequestYesNoDialogWithLocaleId("GAME_SERVICES_LOGIN_FOR_CLOUD", [] {
        if (Backend* gateway = GameServices::Get().backend) gateway->InitGameServices();
    });
}

// Expects the overlay to be up already. A file with zero minutes played is refused before anything
// is sent, which also ends a request for a transfer code, since that begins with a send.
void UIMenuFileManagement::SendFileToBrimholdServer(int inPostAction) {
    if (file->GetGameStat(GameStat::MINUTES_PLAYED) == 0) {
        CloseLoadScreenWithMessageId("CANT_SEND_FILE_WITH_NO_PLAYTIME");
        return;
    }
    UpdateLoadingScreenWithLocaleId("SENDING_FILE");
    // Set before the routine starts, because the routine reads it once the reply has come.
    postSendFileAction = inPostAction;
    StartRoutine(SendFileRoutine());
}

Routine UIMenuFileManagement::SendFileRoutine() {
    AnswerSlot<SendFileReply> answer = std::make_shared<std::optional<SendFileReply>>();
    // The callback captures the slot by value and not this, so it must not touch members of the
    // menu.
    backend()->SendFile(*file, [answer](const SendFileReply& inReply) { *answer = inReply; });
    while (!*answer) co_await NextFrame();
    // A failed send stops here, so no code is requested for a copy that did not arrive.
    if (!(*answer)->sent) {
        CloseLoadScreenWithMessage((*answer)->message);
        co_return;
    }
    // For a code the overlay stays up and carries on with the next request; a plain send closes it
    // with a confirmation.
    if (postSendFileAction == ACTION_GET_TRANSFER_CODE) {
        GetTransferCode();
    } else {
        CloseLoadScreenWithMessageId("SEND_FILE_COMPLETE");
    }
    // Cleared even though the code request may still be waiting, as TransferCodeRoutine does not
    // read it.
    postSendFileAction = ACTION_NOTHING;
}

void UIMenuFileManagement::GetTransferCode() {
    UpdateLoadingScreenWithLocaleId("REQUESTING_TRANSFER_CODE");
    StartRoutine(TransferCodeRoutine());
}

Routine UIMenuFileManagement::TransferCodeRoutine() {
    AnswerSlot<TransferCodeReply> answer = std::make_shared<std::optional<TransferCodeReply>>();
    backend()->RequestTransferCode(*file, [answer](const TransferCodeReply& inReply) { *answer = inReply; });
    while (!*answer) co_await NextFrame();
    // This refers into the slot, which the local pointer keeps alive to the end of the routine, so
    // the code can still be read after the overlay is closed.
    const TransferCodeReply& reply = **answer;
    if (!reply.HasCode()) {
        CloseLoadScreenWithMessage(reply.message);
        co_return;
    }
    CloseLoadScreen();
    Menus().RequestMenu<UIMenuTransferCode>().CreateAsCodeReceived(reply.code, reply.expiresInSeconds);
}

// Nothing is returned here: the result arrives in ReceiveGlobalEvent as a success or failure
// event. The action and the flag are set before the call, so they are ready even if the event is
// raised during it.
void UIMenuFileManagement::LoginToBackend(int inPostAction) {
    UpdateLoadingScreenWithLocaleId("LOGGING_IN");
    postLoginAction = inPostAction;
    attemptingLogin = true;
    backend()->LoginFile(*file);
}

// These events go to listeners whoever caused them. attemptingLogin picks out a login begun by
// this menu, and the overlay does the same for a mail check; other logins and checks are ignored.
void UIMenuFileManagement::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*,
                                              std::span<const std::string> inParams) {
    if (inEvent == GlobalEvent::BACKEND_LOGIN_SUCCESS) {
        if (!attemptingLogin) return;
        // Copied first, because the member is reset before the action is carried out.
        const int action = postLoginAction;
        attemptingLogin = false;
        postLoginAction = ACTION_NOTHING;
        // The mail check keeps the overlay for its download. Copying the id is done at once, so
        // the overlay closes before its dialog opens.
        if (action == ACTION_CHECK_MAIL) {
            CheckMail();
        } else if (action == ACTION_COPY_SERVER_ID) {
            CloseLoadScreen();
            CopyServerId();
        }
    } else if (inEvent == GlobalEvent::BACKEND_LOGIN_FAILURE) {
        if (!attemptingLogin) return;
        CloseLoadScreenWithMessageId("BACKEND_LOGIN_FAIL");
        attemptingLogin = false;
        postLoginAction = ACTION_NOTHING;
    } else if (inEvent == GlobalEvent::CHECK_MAIL_SUCCESS) {
        if (!LoadScreenShown()) return;
        // A missing parameter counts as 0, and atoi gives 0 for text that does not begin with a
        // number, so both report no new mail; "3" reports new mail.
        const int count = inParams.empty() ? 0 : std::atoi(inParams[0].c_str());
        CloseLoadScreenWithMessageId(count <= 0 ? "NO_NEW_MAIL" : "NEW_MAIL");
        if (SaveManager* saves = GameServices::Get().saveManager) saves->SaveGameData();
    } else if (inEvent == GlobalEvent::CHECK_MAIL_FAIL) {
        if (!LoadScreenShown()) return;
        CloseLoadScreenWithMessageId("COULD_NOT_CHECK_MAIL");
    } else if (inEvent == GlobalEvent::LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE) {
        // The file held here may be the one just replaced, so the menu closes instead of offering
        // further actions on it.
        Withdraw();
    }
}

void UIMenuFileManagement::ClickBtnCheckMail() {
    // The comma and void() discard what the dialog request returns, so the line can leave a void
    // method in one statement.
    if (!backend()) return Menus().RequestOkDialogWithLocaleId("CLOUD_SAVES_NOT_ENABLED"), void();
    ShowLoadingScreen();
    // A session of another slot would fetch that slot's letters: only a login as this file will do.
    if (backend()->IsLoggedInAs(*file)) {
        CheckMail();
    } else if (backend()->attemptingLogin) {
        // A login already under way may be for another file, so the click ends with a message and
        // no second login is started.
        CloseLoadScreenWithMessageId("UNKNOWN_ERROR");
    } else {
        LoginToBackend(ACTION_CHECK_MAIL);
    }
}

// Needs a session logged in as this file. The overlay stays up until a mail event closes it.
void UIMenuFileManagement::CheckMail() {
    UpdateLoadingScreenWithLocaleId("CHECK_MAIL");
    backend()->DownloadNewUserMail(*file);
}

// With a session for this file the id is copied at once and no overlay appears; otherwise the
// login comes first and ReceiveGlobalEvent finishes the copy.
void UIMenuFileManagement::ClickBtnCopyServerId() {
    if (!backend()) return Menus().RequestOkDialogWithLocaleId("CLOUD_SAVES_NOT_ENABLED"), void();
    if (backend()->IsLoggedInAs(*file)) return CopyServerId();
    ShowLoadingScreen();
    if (backend()->attemptingLogin) {
        CloseLoadScreenWithMessageId("UNKNOWN_ERROR");
    } else {
        LoginToBackend(ACTION_COPY_SERVER_ID);
    }
}

// Called only with a login behind it: the click handler has tested for one, and the event path
// runs after a successful one.
void UIMenuFileManagement::CopyServerId() {
    Clipboard::SetText(backend()->GetBackendPlayerId());
    Menus().RequestOkDialogWithLocaleId("SERVER_ID_COPIED");
}

// Unlike the server id, this one is read without logging in, so it works for a new file too.
void UIMenuFileManagement::ClickBtnCopyDeviceId() {
    Clipboard::SetText(backend() ? backend()->GetDeviceId() : std::string());
    Menus().RequestOkDialogWithLocaleId("DEVICE_ID_COPIED");
}

void UIMenuFileManagement::ClickBtnRecoverLocalBackup() {
    SaveManager* saves = GameServices::Get().saveManager;
    std::shared_ptr<SaveObject> backup = saves ? saves->LoadBackupGameData() : nullptr;
    // The decltype gives the other branch an empty list of the same type, so a missing backup and
    // a backup without played files both end at the empty check below.
    std::vector<std::shared_ptr<SaveFile>> files = backup ? backup->GetFilesWithPlaytime() : decltype(files){};
    // A backup that is there but refused by the reader is said to be so, not to be missing.
    std::error_code ignored;
    // With an error code exists returns false on trouble instead of throwing, so a path that
    // cannot be examined is reported as no backup.
    if (!backup && saves && std::filesystem::exists(saves->GetBackupSavePath(), ignored))
        return Menus().RequestOkDialogWithLocaleId("LOCAL_BACKUP_UNUSABLE"), void();
    if (files.empty()) return Menus().RequestOkDialogWithLocaleId("NO_LOCAL_BACKUP"), void();
    // Nothing is restored here: the files are only handed to the browser.
    Menus().RequestMenu<UIMenuImportedSaveBrowser>().AddImportedSaves(std::move(files));
}

void UIMenuFileManagement::ClickBtnDeleteFile() {
    // Nothing is erased yet; the work waits in OnDeleteFileYes for the player's yes.
    Menus().RequestYesNoDialogWithLocaleId("DELETE_FILE_CONFIRM", [this] { OnDeleteFileYes(); });
}

// Replaces the file, saves so that the change is kept, and then closes, because the pointer held
// here still leads to the erased file and the buttons were built for it.
void UIMenuFileManagement::OnDeleteFileYes() {
    SaveManager* saves = GameServices::Get().saveManager;
    if (!saves || !file) return;
    saves->DeleteFileAndTransferAccountToNewOne(*file);
    saves->SaveGameData();
    Withdraw();
}

void UIMenuFileManagement::ClickBtnExplainFileOptions() {
    // The cloud's name goes in twice, alone and inside the label of the load button, so the
    // explanation quotes that button as the player sees it.
    const std::string cloud = GameContext::GetPlatformCloudName(Texts());
    Menus().RequestMenu<UIMenuTextArea>().SetText(
        Texts().Get("FILE_MANAGEMENT_INFO",
                    {cloud, GameContext::GetPlatformName(Texts()), Texts().Get("LOAD_PLATFORM_CLOUD", {cloud})}));
}

}  // namespace brim
