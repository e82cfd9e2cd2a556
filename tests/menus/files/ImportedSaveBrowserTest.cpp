/*
 * Drives the import of foreign save files into local slot 1, and the entry of a transfer code, by
 * pressing the menus' own buttons and reading the dialogs that answer. The incoming files are
 * built in memory, passed through the archive format and handed straight to the browser, so the
 * import tests download nothing. Slots are compared by shared pointer: the old pointer means the
 * slot kept its file, the incoming one means it was replaced.
 */
#include <gtest/gtest.h>

#include "base/SafeFile.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/UIText.h"
#include "menus/files/OnlineMenusFixture.h"
#include "menus/files/UIMenuImportedSaveBrowser.h"
#include "menus/files/UIMenuTransferCode.h"
#include "menus/files/UIPanelFileInfo.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/nrbf/Archive.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim::test {
namespace {

class ImportedSaveBrowserTest : public OnlineMenusFixture {
protected:
    // A played slot as another build stored it, read back as an import reads it.
    std::shared_ptr<SaveFile> Imported(const std::string& inBuild, int inFileVersion, int inCaps = 7) {
        auto file = std::make_shared<SaveFile>();
        file->Init();
        file->StartFresh();
        file->AddCaps(inCaps);
        file->SetGameStat(GameStat::MINUTES_PLAYED, 12);
        file->gameVersion = inBuild;
        file->fileVersion = inFileVersion;
        // Writing and reading back yields a new object as the reader builds it, so content the
        // reader would refuse has to be added after this returns.
        return SaveFile::FromBytes(persist::ArchiveWriter::Write(*file));
    }
    UIMenuImportedSaveBrowser& Browse(std::vector<std::shared_ptr<SaveFile>> inFiles) {
        // Slot 1 is marked as last examined before the menu is requested; it is the slot the tests
        // then watch for a replacement.
        saves->SetLastExaminedFile(saves->GetFile(1));
        auto& browser = uiSystem->RequestMenu<UIMenuImportedSaveBrowser>();
        browser.AddImportedSaves(std::move(inFiles));
        Steps(2);
        return browser;
    }
};

TEST_F(ImportedSaveBrowserTest, AFileTheGameCouldNotKeepIsRefusedWithADialog) {
    const std::shared_ptr<SaveFile> local = saves->GetFile(1);
    struct Case {
        std::string build;
        int version;
        const char* refusal;
        bool unplayable = false;  // holds what the reader would refuse
    };
    // File version 12 is also what the successful import in the next test carries, so the rows
    // with 12 are refused for their build string or their contents. The last row shares that
    // test's build too, which leaves the party member as its only fault.
    const Case cases[] = {
        {"a_1.5.0_400", 12, "IMPORTED_FILE_IS_ALPHA"},  // the next start would wipe it
        {"r_1.5.0_400", 13, "IMPORTED_FILE_IS_NEWER"},
        {"", 12, "IMPORTED_FILE_VERSION_UNREADABLE"},
        {"r_1.4.0_300", 12, "IMPORTED_FILE_UNUSABLE", true},
    };
    for (const Case& each : cases) {
        std::shared_ptr<SaveFile> incoming = Imported(each.build, each.version);
        if (each.unplayable) {
            // The id is changed on a copy, so the catalogue's own entry keeps its name for
            // whatever runs later.
            incoming->party.push_back(PlayerCharacterData::GetPlayerData("nectar_junkie").GetPlayerCopy());
            incoming->party.back()->SetId("NOPE");
        }
        UIMenuImportedSaveBrowser& browser = Browse({incoming});
        browser.ClickBtnImportSave();
        EXPECT_EQ(DialogText(), locale.Get(each.refusal)) << each.build;
        EXPECT_TRUE(uiSystem->DialogBox().IsOkMode());
        uiSystem->DialogBox().PressOk();
        // The browser is closed before the next case opens one with its own file.
        browser.Withdraw();
        Steps(2);
        EXPECT_EQ(saves->GetFile(1), local);
    }
}

TEST_F(ImportedSaveBrowserTest, ReplacedIsSaidOnlyWhenTheWriteSucceeded) {
    const std::shared_ptr<SaveFile> local = saves->GetFile(1);
    const std::shared_ptr<SaveFile> incoming = Imported("r_1.4.0_300", 12, 55);
    ASSERT_TRUE(saves->SaveGameData());
    // The slot is saved first so that there are bytes on disk to compare with after the failed
    // write.
    const auto onDisk = ReadWholeFile(saves->GetSavePath());

    UIMenuImportedSaveBrowser& browser = Browse({incoming});
    auto& code = uiSystem->RequestMenu<UIMenuTransferCode>();  // open beneath, as after a code import
    code.CreateAsCodeInput();
    browser.ClickBtnImportSave();
    // The fault is armed only around the press of Yes, which does the writing, and disarmed at
    // once so that the second attempt can succeed.
    FileFaults::FailStep(1);
    uiSystem->DialogBox().PressYes();
    FileFaults::FailStep(0);
    Steps(2);
    EXPECT_EQ(DialogText(), locale.Get("LOCAL_FILE_NOT_REPLACED"));
    EXPECT_EQ(saves->GetFile(1), local);
    EXPECT_EQ(ReadWholeFile(saves->GetSavePath()), onDisk);
    EXPECT_TRUE(log.Named(GlobalEvent::LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE).empty());
    // After a failed write the browser stays open, and the same menu object is used for the retry
    // below.
    EXPECT_NE(uiSystem->GetActiveMenu<UIMenuImportedSaveBrowser>(), nullptr);
    uiSystem->DialogBox().PressOk();

    browser.ClickBtnImportSave();
    uiSystem->DialogBox().PressYes();
    Steps(2);
    EXPECT_EQ(DialogText(), locale.Get("LOCAL_FILE_REPLACED"));
    // The slot takes over the incoming object itself, not a copy, and that object gets the slot's
    // id.
    EXPECT_EQ(saves->GetFile(1), incoming);
    EXPECT_EQ(incoming->id, 1);
    EXPECT_EQ(log.Named(GlobalEvent::LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE).size(), 1u);
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuImportedSaveBrowser>(), nullptr);
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuTransferCode>(), nullptr);
    EXPECT_FALSE(backend->attemptingLogin);  // not logged in before: no login now
    // 55 caps differ from the helper's default of 7, so the count points to this import.
    EXPECT_EQ(Restarted().GetFile(1)->GetCaps(), 55);
}

TEST_F(ImportedSaveBrowserTest, ABackupOfSeveralFilesIsSteppedThrough) {
    UIMenuImportedSaveBrowser& browser =
        Browse({Imported("r_1.4.0_300", 12, 1), Imported("r_1.4.0_300", 12, 2), Imported("r_1.4.0_300", 12, 3)});
    ASSERT_NE(browser.selection(), nullptr);
    // Data counts from 0 and the label from 1: index 1 carries "1" but reads as backup 2. The next
    // label is index 2, the third file, made with 3 caps.
    browser.selection()->SetCurLabelByIndex(1);
    EXPECT_EQ(browser.selection()->curData(), "1");
    EXPECT_EQ(browser.selection()->curLabel(), locale.Get("BACKUP_X", {"2"}));
    browser.selection()->NextLabel();
    EXPECT_EQ(browser.panelImportedFileInfo().targetFile()->GetCaps(), 3);
}

TEST_F(ImportedSaveBrowserTest, ACodeIsSentOnlyWhenItHasSixCharactersOnceTrimmed) {
    struct Case {
        const char* typed;
        bool sent;
    };
    // "ABCDE " has six characters as typed but five once trimmed, so a check before trimming would
    // wrongly send it.
    const Case cases[] = {{"ABCDE ", false}, {" ABCD", false}, {"", false}, {"ABCDEF", true}, {"ABC23Z", true}};
    for (const Case& each : cases) {
        auto& menu = uiSystem->RequestMenu<UIMenuTransferCode>();
        menu.CreateAsCodeInput();
        menu.txtCode->SetText(each.typed);
        menu.ClickBtnAction();
        if (each.sent) {
            // A sent code is answered by the server, so its dialog takes time to come; a code of
            // the wrong length is refused at once, without a step.
            ASSERT_TRUE(StepUntil([&] { return DialogShows(); })) << each.typed;
            EXPECT_EQ(DialogText(), locale.Get("ERROR_X", {locale.Get("BACKEND_ERR_INVALID_CODE")})) << each.typed;
        } else {
            EXPECT_EQ(DialogText(), locale.Get("INVALID_TRANSFER_CODE_LENGTH", {"6"})) << each.typed;
        }
        uiSystem->DialogBox().PressOk();
        menu.Withdraw();
        Steps(2);
    }
}

}  // namespace
}  // namespace brim::test
