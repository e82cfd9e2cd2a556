/*
 * Runs the file management menu against a test server that keeps its data in a folder, with real
 * save files on disk, and checks which buttons it offers and how uploads, transfer codes, mail,
 * erasing and restoring end. A test typically fills a slot with PlayedFile, opens the menu on it
 * with Manage and calls the menu's click handlers. Replies arrive while frames are stepped, so
 * whatever depends on one is read after StepUntil has seen a dialog, a menu or an idle connection.
 * Files written straight into the server's folder set up what it already holds.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "base/SafeFile.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/UIText.h"
#include "engine/device/Clipboard.h"
#include "menus/files/OnlineMenusFixture.h"
#include "menus/files/UIMenuFileManagement.h"
#include "menus/files/UIMenuImportedSaveBrowser.h"
#include "menus/files/UIMenuTransferCode.h"
#include "menus/files/UIPanelFileInfo.h"
#include "online/http/WireFormat.h"
#include "persistence/save/SaveObject.h"
#include "ui/screens/UILoadScreens.h"

namespace brim::test {
namespace {

class FileManagementTest : public OnlineMenusFixture {
protected:
    // Sets the slot both as the last examined file and as the menu's target. The two are separate,
    // and the mail test changes the first afterwards to show that the menu keeps to the second.
    // The reference is good only while the menu is open; after something closes it, call Manage
    // again.
    UIMenuFileManagement& Manage(int inSlot) {
        saves->SetLastExaminedFile(saves->GetFile(inSlot));
        auto& menu = uiSystem->RequestMenu<UIMenuFileManagement>();
        menu.SetTargetFile(saves->GetFile(inSlot));
        Steps(2);
        return menu;
    }
    // The large buttons from the top, by locale id, with their heights.
    std::vector<std::string> LargeButtons(UIMenuFileManagement& inMenu) {
        // Each entry joins id and height, as in "LOAD_FROM_SERVER@125", so one comparison covers
        // both presence and layout. The order is that of the list below, not of the heights, and a
        // button whose id is not listed goes unnoticed.
        std::vector<std::string> names;
        for (const char* id : {"LOAD_PLATFORM_CLOUD", "IMPORT_FROM_TRANSFER_CODE", "LOAD_FROM_SERVER", "SEND_TO_SERVER",
                               "GET_TRANSFER_CODE", "RECOVER_LOCAL_BACKUP"})
            if (GameObject* found = inMenu.gameObject.Find(std::string("Panel File Management/Btn ") + id))
                names.push_back(std::string(id) + "@" +
                                std::to_string(static_cast<int>(found->transform.LocalPosition().y)));
        return names;
    }
    bool Has(UIMenuFileManagement& inMenu, const std::string& inButton) {
        return inMenu.gameObject.Find("Panel File Management/Btn " + inButton) != nullptr;
    }
    void AnswerOk() {
        uiSystem->DialogBox().PressOk();
        Steps(2);
    }
    // Counts just the .sav files, since a .json with the play time can lie beside each. A server
    // that has stored nothing may have no saves folder yet, which counts as 0.
    std::size_t SavesOnServer() {
        std::size_t count = 0;
        if (std::filesystem::exists(serverFolder / "saves"))
            for (const auto& each : std::filesystem::directory_iterator(serverFolder / "saves"))
                count += each.path().extension() == ".sav";
        return count;
    }
};

TEST_F(FileManagementTest, ButtonsFollowTheFileAndTheCloudButtonOnlyWhereItCanRead) {
    PlayedFile(2);
    struct Case {
        Platform platform;
        int slot;
        std::vector<std::string> buttons;
    };
    // Buttons stand 41 apart from 125 downwards: 125, 84, 43, 2. An absent one leaves no gap, so
    // on Steam, without the cloud button, the import button moves up from 84 to 125.
    const Case cases[] = {
        {Platform::GOOGLE_PLAY,
         1,
         {"LOAD_PLATFORM_CLOUD@125", "IMPORT_FROM_TRANSFER_CODE@84", "RECOVER_LOCAL_BACKUP@43"}},
        {Platform::STEAM, 1, {"IMPORT_FROM_TRANSFER_CODE@125", "RECOVER_LOCAL_BACKUP@84"}},
        {Platform::IOS,
         2,
         {"LOAD_FROM_SERVER@125", "SEND_TO_SERVER@84", "GET_TRANSFER_CODE@43", "RECOVER_LOCAL_BACKUP@2"}},
    };
    for (const Case& each : cases) {
        GameContext::SetPlatform(each.platform);
        UIMenuFileManagement& menu = Manage(each.slot);
        EXPECT_EQ(LargeButtons(menu), each.buttons) << each.slot;
        EXPECT_TRUE(Has(menu, "DEVICE_ID"));
        // Slot 1 is new and slot 2 has been played: there is nothing to erase or fetch mail for in
        // a new file.
        EXPECT_EQ(Has(menu, "ERASE_FILE"), each.slot == 2);
        EXPECT_EQ(Has(menu, "btn_mail"), each.slot == 2);
        EXPECT_EQ(Has(menu, "icon_question"), each.slot == 2);
        menu.Withdraw();
        Steps(2);
    }
}

TEST_F(FileManagementTest, ACodeIsAskedOnlyAfterTheFileWentUp) {
    StartServer({.codeLifetime = std::chrono::seconds(1799)});
    // No play time: nothing leaves the device.
    PlayedFile(1, 0);
    UIMenuFileManagement& menu = Manage(1);
    menu.ClickBtnGetTransferCode();
    EXPECT_EQ(DialogText(), locale.Get("CANT_SEND_FILE_WITH_NO_PLAYTIME"));
    EXPECT_FALSE(menu.LoadScreenShown());
    EXPECT_EQ(SavesOnServer(), 0u);
    AnswerOk();

    // Same menu, same file: only the play time has changed, so the earlier refusal must not stick.
    saves->GetFile(1)->SetGameStat(GameStat::MINUTES_PLAYED, 30);
    menu.ClickBtnGetTransferCode();
    ASSERT_TRUE(StepUntil([&] { return uiSystem->GetActiveMenu<UIMenuTransferCode>() != nullptr; }));
    EXPECT_FALSE(menu.LoadScreenShown());
    // Asking for a code has sent the file up first.
    EXPECT_EQ(SavesOnServer(), 1u);
    UIMenuTransferCode& shown = *uiSystem->GetActiveMenu<UIMenuTransferCode>();
    EXPECT_EQ(shown.txtCode->Text().size(), 6u);
    // The lifetime of 1799 seconds is 29 minutes and 59 seconds, and it is shown rounded down, so
    // the player is not promised a minute the code does not have.
    EXPECT_NE(shown.txtInfo->GetText().find("29 minutes"), std::string::npos);
    shown.ClickBtnAction();
    EXPECT_EQ(Clipboard::GetText(), shown.txtCode->Text());
    EXPECT_EQ(DialogText(), locale.Get("COPIED_TO_CLIPBOARD"));
}

TEST_F(FileManagementTest, AFailedUploadShowsItsErrorAndAsksNoCode) {
    PlayedFile(1, 30);
    UIMenuFileManagement& menu = Manage(1);
    // The server already holds this file with more play time.
    std::filesystem::create_directories(serverFolder / "saves");
    // The server names a file's data by its guid in text form, so these names must match it
    // exactly.
    const std::string guid = GuidText(saves->GetFile(1)->guid);
    // 500 against the local 30 makes the server turn the upload down.
    std::ofstream(serverFolder / "saves" / (guid + ".json")) << R"({"playTime":500})";
    // Not a real save, just a marker that would be gone had the upload overwritten it.
    std::ofstream(serverFolder / "saves" / (guid + ".sav")) << "kept";
    menu.ClickBtnGetTransferCode();
    ASSERT_TRUE(StepUntil([&] { return DialogShows(); }));
    EXPECT_EQ(DialogText(), locale.Get("ERROR_X", {locale.Get("BACKEND_ERR_LOWER_PLAY_TIME")}));
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuTransferCode>(), nullptr);
    EXPECT_EQ(*ReadTextFile(serverFolder / "saves" / (guid + ".sav")), "kept");
    // The step planned for after the upload is dropped on failure, so a later plain upload does
    // not go on to ask for a code.
    EXPECT_EQ(menu.postSendFileAction, UIMenuFileManagement::ACTION_NOTHING);
}

TEST_F(FileManagementTest, ACodeReplyThatIsNotJsonSaysSoInsteadOfShowingNoCode) {
    PlayedFile(1, 30);
    UIMenuFileManagement& menu = Manage(1);
    server->SetFault(ServerFault::GARBAGE);  // every reply is 200 and nonsense
    menu.ClickBtnGetTransferCode();
    ASSERT_TRUE(StepUntil([&] { return DialogShows(); }));
    EXPECT_EQ(DialogText(), locale.Get("UNKNOWN_ERROR"));
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuTransferCode>(), nullptr);
    EXPECT_FALSE(menu.LoadScreenShown());
}

TEST_F(FileManagementTest, AMenuClosedWhileTheServerAnswersHearsNothingOfIt) {
    PlayedFile(1, 30);
    for (auto click :
         {&UIMenuFileManagement::ClickBtnSendSaveToServer, &UIMenuFileManagement::ClickBtnGetTransferCode}) {
        UIMenuFileManagement& menu = Manage(1);
        (menu.*click)();
        // Withdrawn straight after the click, with no frame in between, so the reply finds the
        // menu already closing.
        menu.Withdraw();
        ASSERT_TRUE(StepUntil([&] { return backend->Http().InFlight() == 0; }));
        // A few more frames after the last request, so that a late callback would have time to
        // open something.
        Steps(5);
        EXPECT_FALSE(DialogShows());
        EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuTransferCode>(), nullptr);
        // The load screen is a menu of its own and may outlast the one that asked for it; it is
        // closed so that it does not carry over into the next round.
        if (UILoadScreenOverlay* overlay = uiSystem->GetActiveMenu<UILoadScreenOverlay>()) overlay->Withdraw();
        Steps(2);
    }
    // Closing the menu silences it but does not call the upload back. Both rounds send slot 1
    // under the same guid, so the server ends with one save, not two.
    EXPECT_EQ(SavesOnServer(), 1u);
}

TEST_F(FileManagementTest, MailIsFetchedWithThisFilesOwnLoginAndLandsInIt) {
    std::shared_ptr<SaveFile> one = PlayedFile(1), two = PlayedFile(2);
    // Another slot's session is open.
    backend->LoginFile(*two);
    // Waits until slot 2 is really logged in; otherwise the check below would not have to change
    // the session.
    ASSERT_TRUE(StepUntil([&] { return backend->IsLoggedInAs(*two); }));
    std::filesystem::create_directories(serverFolder / "mail");
    std::ofstream(serverFolder / "mail" / (GuidText(one->guid) + ".txt")) << "G#G:x:500\n";
    std::ofstream(serverFolder / "mail" / (GuidText(two->guid) + ".txt")) << "G#G:x:900\n";
    // Both slots have mail waiting, so a fetch under the wrong login would show in these counts.
    const std::size_t oneBefore = one->GetMailMessages().size(), twoBefore = two->GetMailMessages().size();

    UIMenuFileManagement& menu = Manage(1);
    saves->SetLastExaminedFile(two);  // whatever the file screen shows meanwhile
    menu.ClickBtnCheckMail();
    ASSERT_TRUE(StepUntil([&] { return DialogShows(); }));
    EXPECT_EQ(DialogText(), locale.Get("NEW_MAIL"));
    EXPECT_EQ(one->GetMailMessages().size(), oneBefore + 1);
    EXPECT_EQ(two->GetMailMessages().size(), twoBefore);
    // The check has moved the session from slot 2 to slot 1.
    EXPECT_TRUE(backend->IsLoggedInAs(*one));
    AnswerOk();

    // Delivered once: the second check finds nothing, and the save data is written all the same.
    std::filesystem::remove(saves->GetSavePath());
    menu.ClickBtnCheckMail();
    ASSERT_TRUE(StepUntil([&] { return DialogShows(); }));
    EXPECT_EQ(DialogText(), locale.Get("NO_NEW_MAIL"));
    EXPECT_TRUE(std::filesystem::exists(saves->GetSavePath()));
}

TEST_F(FileManagementTest, ALoginThisMenuDidNotStartChangesNothingHere) {
    PlayedFile(1);
    UIMenuFileManagement& menu = Manage(1);
    // Login events go out on a shared bus, so the menu also hears of logins begun elsewhere. With
    // no request of its own pending it must let both outcomes pass.
    bus.BroadcastEvent(GlobalEvent::BACKEND_LOGIN_SUCCESS);
    bus.BroadcastEvent(GlobalEvent::BACKEND_LOGIN_FAILURE);
    Steps(2);
    EXPECT_FALSE(DialogShows());
    EXPECT_FALSE(menu.LoadScreenShown());
}

TEST_F(FileManagementTest, AnErasedFileComesBackFromTheBackupAndFromTheServer) {
    std::shared_ptr<SaveFile> played = PlayedFile(1, 30);
    played->AddCaps(41);
    // The total is read back, as the file may have held caps before the 41 were added.
    const int caps = played->GetCaps();
    ASSERT_TRUE(saves->SaveGameData(true));  // the backup copy
    UIMenuFileManagement& menu = Manage(1);
    // Done for its side effect as well: the upload leaves the copy on the server that the last
    // part of the test restores. The code is kept as text because its menu is closed next.
    menu.ClickBtnGetTransferCode();
    ASSERT_TRUE(StepUntil([&] { return uiSystem->GetActiveMenu<UIMenuTransferCode>() != nullptr; }));
    const std::string code = uiSystem->GetActiveMenu<UIMenuTransferCode>()->txtCode->Text();
    uiSystem->GetActiveMenu<UIMenuTransferCode>()->Withdraw();
    Steps(2);

    menu.ClickBtnDeleteFile();
    uiSystem->DialogBox().PressYes();
    Steps(2);
    EXPECT_TRUE(saves->GetFile(1)->IsNew());
    // The slot now holds a new file with the old guid, so the server still knows it as the same
    // one. The old object stays alive through played, which makes the comparison possible.
    EXPECT_EQ(saves->GetFile(1)->guid, played->guid);
    // Erasing closes the menu, so the reference from above must not be used again; the steps below
    // open their own.
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuFileManagement>(), nullptr);

    // From the backup.
    Manage(1).ClickBtnRecoverLocalBackup();
    Steps(2);
    auto* browser = uiSystem->GetActiveMenu<UIMenuImportedSaveBrowser>();
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(browser->importedFiles().size(), 1u);
    browser->ClickBtnImportSave();
    uiSystem->DialogBox().PressYes();
    Steps(2);
    EXPECT_EQ(DialogText(), locale.Get("LOCAL_FILE_REPLACED"));
    EXPECT_EQ(saves->GetFile(1)->GetCaps(), caps);
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuFileManagement>(), nullptr);  // its file was replaced
    AnswerOk();

    // And from the server, by the code, after another erase.
    saves->DeleteFileAndTransferAccountToNewOne(*saves->GetFile(1));
    Manage(1).ClickBtnInputTransferCode();
    Steps(2);
    UIMenuTransferCode& input = *uiSystem->GetActiveMenu<UIMenuTransferCode>();
    input.txtCode->SetText(code);
    input.ClickBtnAction();
    // The server has to answer before the browser opens, so this waits on a condition, where the
    // backup on disk needed just two frames.
    ASSERT_TRUE(StepUntil([&] { return uiSystem->GetActiveMenu<UIMenuImportedSaveBrowser>() != nullptr; }));
    uiSystem->GetActiveMenu<UIMenuImportedSaveBrowser>()->ClickBtnImportSave();
    uiSystem->DialogBox().PressYes();
    Steps(2);
    EXPECT_EQ(saves->GetFile(1)->GetCaps(), caps);
    EXPECT_FALSE(saves->GetFile(1)->IsNew());
    // A successful import closes the whole chain, the code input as well as the menu beneath it,
    // since both were opened for the file that was replaced.
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuTransferCode>(), nullptr);
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuFileManagement>(), nullptr);
}

TEST_F(FileManagementTest, EveryBrokenReplyEndsInADialogWithTheLocalFileUntouched) {
    std::shared_ptr<SaveFile> played = PlayedFile(1, 30);
    // Written first, so that there is a save on disk whose bytes can be compared at the end.
    ASSERT_TRUE(saves->SaveGameData());
    const auto before = ReadWholeFile(saves->GetSavePath());
    struct Case {
        ServerFault fault;
        std::string message;
    };
    // Garbage arrives as a complete reply and fails when it is turned into a file, which has its
    // own message. The other three share the general one.
    const Case cases[] = {
        {ServerFault::GARBAGE, locale.Get("CANT_DESERIALIZE_IMPORTED_FILE")},
        {ServerFault::BOMB, locale.Get("UNKNOWN_ERROR")},
        {ServerFault::STALL, locale.Get("UNKNOWN_ERROR")},
        {ServerFault::DIE, locale.Get("UNKNOWN_ERROR")},
    };
    // One menu serves all four faults, so each failure must also leave it fit for the next click.
    UIMenuFileManagement& menu = Manage(1);
    for (const Case& each : cases) {
        server->SetFault(each.fault);
        menu.ClickBtnLoadServerSave();
        ASSERT_TRUE(StepUntil([&] { return DialogShows(); })) << static_cast<int>(each.fault);
        EXPECT_EQ(DialogText(), each.message) << static_cast<int>(each.fault);
        EXPECT_EQ(uiSystem->GetActiveMenu<UILoadScreenOverlay>(), nullptr);
        EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuImportedSaveBrowser>(), nullptr);
        AnswerOk();
    }
    server->SetFault(ServerFault::NONE);
    EXPECT_EQ(ReadWholeFile(saves->GetSavePath()), before);
    // Compares pointers: the slot must still hold the very same object, not an equal one loaded
    // again.
    EXPECT_EQ(saves->GetFile(1), played);
}

// Restoring says which it is: no backup at all, or one that is there and cannot be used.
TEST_F(FileManagementTest, ABackupThatCannotBeUsedIsSaidToBeSoNotMissing) {
    PlayedFile(1);
    struct Case {
        const char* backup;  // nullptr: none
        const char* said;
    };
    for (const Case& each : {Case{nullptr, "NO_LOCAL_BACKUP"}, Case{"not a save", "LOCAL_BACKUP_UNUSABLE"}}) {
        // Removed in both cases, so that the first really has no backup and the second has just
        // the bytes written below.
        std::filesystem::remove(saves->GetBackupSavePath());
        if (each.backup) {
            const std::string text = each.backup;
            ASSERT_TRUE(ReplaceFile(saves->GetBackupSavePath(), std::vector<std::uint8_t>(text.begin(), text.end())));
        }
        Manage(1).ClickBtnRecoverLocalBackup();
        Steps(2);
        EXPECT_EQ(DialogText(), locale.Get(each.said));
        EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuImportedSaveBrowser>(), nullptr);
        AnswerOk();
        // A failed restore leaves the management menu open, unlike a successful one, so it is
        // withdrawn before the next case opens another.
        uiSystem->GetActiveMenu<UIMenuFileManagement>()->Withdraw();
        Steps(2);
    }
}

}  // namespace
}  // namespace brim::test
