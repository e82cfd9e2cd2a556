// The save manager on a scratch data folder: loading, rectifying and replacing slots, the settings,
// the backup, and what happens when storage fails or another copy holds the folder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "base/SafeFile.h"
#include "persistence/nrbf/Archive.h"
#include "persistence/save/SaveFixture.h"
#include "persistence/save/SaveManager.h"

namespace brim::test {
namespace {

class SaveManagerTest : public SaveTest {
protected:
    // Writes a container of slots with these ids, the first one played.
    void WriteContainer(const std::vector<std::int32_t>& inIds) {
        SaveObject container;
        container.Init();
        container.saveFiles.clear();
        for (std::int32_t id : inIds)
            container.saveFiles.push_back(id == inIds.front() ? MakeRichFile(id) : MakeNewFile(id));
        ASSERT_TRUE(ReplaceFile(folder / SaveManager::FILE_NAME, container.ToBytes()));
    }
    std::vector<std::int32_t> IdsOf(SaveManager& inManager) {
        std::vector<std::int32_t> ids;
        for (const auto& file : inManager.saveObject().saveFiles) ids.push_back(file->id);
        return ids;
    }
    std::vector<std::filesystem::path> FilesInFolder() {
        std::vector<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveManagerTest, WithoutAFileThreeNewSlotsAreWrittenAtOnce) {
    SaveManager manager(folder);
    ASSERT_TRUE(manager.LoadGameData());
    EXPECT_TRUE(manager.GameDataHasBeenLoaded());
    EXPECT_EQ(IdsOf(manager), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(manager.saveObject().loadCount, 0);
    EXPECT_TRUE(std::filesystem::exists(manager.GetSavePath()));
    EXPECT_FALSE(manager.TakeTitleNotice());
}

TEST_F(SaveManagerTest, TheContainerAlwaysHoldsThreeSlots) {
    struct Case {
        std::vector<std::int32_t> stored;
        std::vector<std::int32_t> loaded;
    };
    for (const Case& c : {Case{{1, 2, 3, 4, 5}, {1, 2, 3}}, Case{{1, 2}, {1, 2, 3}}, Case{{1, 7}, {1, 2, 3}}}) {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        WriteContainer(c.stored);
        SaveManager manager(folder);
        ASSERT_TRUE(manager.LoadGameData());
        EXPECT_EQ(IdsOf(manager), c.loaded);
        EXPECT_EQ(manager.saveObject().loadCount, 1);
        EXPECT_FALSE(manager.GetFile(1)->IsNew());
    }
}

// Slots numbered out of place (beyond 3, or twice the same) are each still found by the number of their
// place, with what they hold.
TEST_F(SaveManagerTest, EverySlotIsReachableWhateverItsStoredNumber) {
    for (const std::vector<std::int32_t>& stored : {std::vector<std::int32_t>{7, 8, 9}, {1, 1, 1}, {3, 2, 1}, {2, 2}}) {
        SCOPED_TRACE(testing::PrintToString(stored));
        SaveObject container;
        container.saveFiles.clear();
        for (std::size_t place = 0; place < stored.size(); ++place) {
            container.saveFiles.push_back(MakeRichFile(stored[place]));
            container.saveFiles.back()->caps = static_cast<std::int32_t>(place + 10);
        }
        ASSERT_TRUE(ReplaceFile(folder / SaveManager::FILE_NAME, container.ToBytes()));
        SaveManager manager(folder);
        ASSERT_TRUE(manager.LoadGameData());
        EXPECT_EQ(IdsOf(manager), (std::vector<std::int32_t>{1, 2, 3}));
        for (std::int32_t number = 1; number <= static_cast<std::int32_t>(stored.size()); ++number) {
            ASSERT_TRUE(manager.GetFile(number));
            EXPECT_FALSE(manager.GetFile(number)->IsNew());
            EXPECT_EQ(manager.GetFile(number)->GetCaps(), number + 9);
        }
    }
}

TEST_F(SaveManagerTest, NewAndAlphaSlotsAreReplacedOnLoad) {
    SaveObject container;
    container.Init();
    auto played = MakeRichFile(1);
    auto alpha = MakeRichFile(2);
    alpha->gameVersion = "a_1.0.0_1";
    container.saveFiles = {played, alpha, MakeNewFile(3)};
    const auto newGuid = container.saveFiles[2]->guid;
    // Written as an old build would, without restamping the alpha slot.
    ASSERT_TRUE(ReplaceFile(folder / SaveManager::FILE_NAME, persist::ArchiveWriter::Write(container)));

    SaveManager manager(folder);
    ASSERT_TRUE(manager.LoadGameData());
    EXPECT_FALSE(manager.GetFile(1)->IsNew());
    EXPECT_EQ(manager.GetFile(1)->guid, played->guid);
    EXPECT_TRUE(manager.GetFile(2)->IsNew());
    EXPECT_TRUE(manager.GetFile(3)->IsNew());
    EXPECT_NE(manager.GetFile(3)->guid, newGuid);
}

TEST_F(SaveManagerTest, AnUnreadableFileIsKeptAsideWithTheBackup) {
    for (const char* contents : {"not a save at all", ""}) {
        SCOPED_TRACE(contents);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // A container without slots is as unreadable as noise.
        if (*contents) {
            ASSERT_TRUE(ReplaceFile(folder / SaveManager::FILE_NAME, std::string_view(contents)));
        } else {
            SaveObject empty;
            ASSERT_TRUE(ReplaceFile(folder / SaveManager::FILE_NAME, empty.ToBytes()));
        }
        ASSERT_TRUE(ReplaceFile(folder / "BACKUP_brimhold_2_save_data.dat", std::string_view("the backup")));
        // A name used before is never reused.
        ASSERT_TRUE(ReplaceFile(folder / "brimhold_2_save_data.dat.unreadable", std::string_view("older")));
        const auto original = ReadWholeFile(folder / SaveManager::FILE_NAME);

        SaveManager manager(folder);
        ASSERT_TRUE(manager.LoadGameData());
        EXPECT_EQ(manager.TakeTitleNotice(), SaveManager::NOTICE_UNREADABLE_KEPT_ASIDE);
        EXPECT_FALSE(manager.TakeTitleNotice());  // told once
        ASSERT_TRUE(manager.keptAside());
        EXPECT_EQ(ReadWholeFile(manager.keptAside()->first), original);
        EXPECT_EQ(ReadTextFile(manager.keptAside()->second), "the backup");
        EXPECT_EQ(ReadTextFile(folder / "brimhold_2_save_data.dat.unreadable"), "older");
        EXPECT_EQ(IdsOf(manager), (std::vector<std::int32_t>{1, 2, 3}));
        EXPECT_TRUE(manager.GetFile(1)->IsNew());
        EXPECT_EQ(ReadTextFile(manager.GetBackupSavePath()), "the backup");  // still there to restore from
    }
}

TEST_F(SaveManagerTest, WhatCannotBeKeptAsideIsNeverSavedOver) {
    ASSERT_TRUE(ReplaceFile(folder / SaveManager::FILE_NAME, std::string_view("garbled")));
    // A backup that cannot be copied: the slots it could restore must not be lost to the next save.
    std::filesystem::create_directories(folder / "BACKUP_brimhold_2_save_data.dat");
    SaveManager manager(folder);
    ASSERT_TRUE(manager.LoadGameData());
    EXPECT_EQ(manager.TakeTitleNotice(), SaveManager::NOTICE_UNREADABLE_NOT_KEPT);
    EXPECT_FALSE(manager.SaveGameData());
    EXPECT_FALSE(manager.SaveGameData(true));
    EXPECT_EQ(ReadTextFile(folder / SaveManager::FILE_NAME), "garbled");
    EXPECT_FALSE(std::filesystem::exists(folder / "brimhold_2_save_data.dat.unreadable"));
}

// A backup that cannot be copied whole (it cannot be read, or the disk fills half way through the copy)
// leaves everything where it was: no torn copy, the unreadable file still at its own path, nothing saved
// over either. Once the copy can be made, the next start keeps both aside.
TEST_F(SaveManagerTest, KeepingAsideIsAllOrNothing) {
    struct Case {
        const char* what;
        bool backupIsAFolder;
        int failStep;
    };
    for (const Case& c : {Case{"unreadable backup", true, 0}, Case{"disk full during the copy", false, 2},
                          Case{"disk full at the copy's rename", false, 5}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(ReplaceFile(folder / SaveManager::FILE_NAME, std::string_view("garbled")));
        if (c.backupIsAFolder) {
            std::filesystem::create_directories(folder / "BACKUP_brimhold_2_save_data.dat");
        } else {
            ASSERT_TRUE(ReplaceFile(folder / "BACKUP_brimhold_2_save_data.dat", std::string_view("the backup")));
        }
        {
            SaveManager manager(folder);
            FileFaults::FailStep(c.failStep);
            ASSERT_TRUE(manager.LoadGameData());
            FileFaults::FailStep(0);
            EXPECT_EQ(manager.TakeTitleNotice(), SaveManager::NOTICE_UNREADABLE_NOT_KEPT);
            EXPECT_FALSE(manager.keptAside());
            EXPECT_FALSE(manager.SaveGameData());
            EXPECT_FALSE(manager.SaveGameData(true));
        }
        const std::vector<std::filesystem::path> untouched = {"BACKUP_brimhold_2_save_data.dat", "brimhold.lock",
                                                              "brimhold_2_save_data.dat"};
        EXPECT_EQ(FilesInFolder(), untouched);
        EXPECT_EQ(ReadTextFile(folder / SaveManager::FILE_NAME), "garbled");
        if (c.backupIsAFolder) continue;

        SaveManager later(folder);
        ASSERT_TRUE(later.LoadGameData());
        EXPECT_EQ(later.TakeTitleNotice(), SaveManager::NOTICE_UNREADABLE_KEPT_ASIDE);
        EXPECT_EQ(ReadTextFile(folder / "brimhold_2_save_data.dat.unreadable"), "garbled");
        EXPECT_EQ(ReadTextFile(folder / "BACKUP_brimhold_2_save_data.dat.kept"), "the backup");
        EXPECT_EQ(ReadTextFile(later.GetBackupSavePath()), "the backup");
    }
}

// No save-data file, but signs of one: the game opens fresh slots only after keeping the backup aside,
// and says so; with nothing beside it, a first start is silent.
TEST_F(SaveManagerTest, AStartWithoutTheFileButWithEarlierSaveDataSaysSo) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int failStep;
        std::optional<std::string_view> notice;
    };
    const Case cases[] = {
        {"first start", {}, 0, std::nullopt},
        {"only the backup", {"BACKUP_brimhold_2_save_data.dat"}, 0, SaveManager::NOTICE_MISSING_BACKUP_KEPT},
        {"only files kept aside",
         {"brimhold_2_save_data.dat.unreadable.2"},
         0,
         SaveManager::NOTICE_MISSING_EARLIER_KEPT},
        {"a kept backup copy", {"BACKUP_brimhold_2_save_data.dat.kept"}, 0, SaveManager::NOTICE_MISSING_EARLIER_KEPT},
        {"the backup, on a full disk", {"BACKUP_brimhold_2_save_data.dat"}, 2, SaveManager::NOTICE_MISSING_NOT_KEPT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const std::string& name : c.files) ASSERT_TRUE(ReplaceFile(folder / name, std::string_view(name)));
        SaveManager manager(folder);
        FileFaults::FailStep(c.failStep);
        ASSERT_TRUE(manager.LoadGameData());
        FileFaults::FailStep(0);
        EXPECT_EQ(manager.TakeTitleNotice(), c.notice);
        EXPECT_TRUE(manager.GetFile(1)->IsNew());
        for (const std::string& name : c.files) EXPECT_EQ(ReadTextFile(folder / name), name);
        const bool backup = !c.files.empty() && c.files[0] == "BACKUP_brimhold_2_save_data.dat";
        if (backup && c.failStep == 0) {
            EXPECT_EQ(ReadTextFile(folder / "BACKUP_brimhold_2_save_data.dat.kept"), c.files[0]);
            EXPECT_TRUE(std::filesystem::exists(manager.GetSavePath()));
        }
        if (backup && c.failStep != 0) {
            EXPECT_FALSE(std::filesystem::exists(folder / "BACKUP_brimhold_2_save_data.dat.kept"));
            EXPECT_FALSE(manager.SaveGameData(true));
        }
    }
}

// A save killed mid-write leaves its temporary file; the next start removes those of processes that are
// gone, and nothing else.
TEST_F(SaveManagerTest, TemporaryFilesOfSavesThatNeverFinishedAreRemovedAtStart) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string gone = std::to_string(child);
    const std::vector<std::string> stale = {"brimhold_2_save_data.dat.writing-" + gone,
                                            "BACKUP_brimhold_2_save_data.dat.writing-" + gone,
                                            "brimhold_2_save_data.dat.writing-" + std::to_string(::getpid())};
    // A live process (the first, always there), a name that is no pid, and a folder are not for us.
    const std::vector<std::string> kept = {"brimhold_2_save_data.dat.writing-1", "notes.writing-12ab",
                                           "brimhold_2_save_data.dat.writing-"};
    for (const auto& name : stale) ASSERT_TRUE(ReplaceFile(folder / name, std::string_view("torn")));
    for (const auto& name : kept) ASSERT_TRUE(ReplaceFile(folder / name, std::string_view("other")));
    std::filesystem::create_directories(folder / ("x.writing-" + gone));

    SaveManager manager(folder);
    ASSERT_TRUE(manager.LoadGameData());
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / ("x.writing-" + gone)));
}

TEST_F(SaveManagerTest, ASecondCopyIsRefusedTheFolder) {
    SaveManager first(folder);
    ASSERT_TRUE(first.LoadGameData());
    SaveManager second(folder);
    EXPECT_FALSE(second.LoadGameData());
    EXPECT_NE(second.refusal().find("Another copy of Brimhold is already running"), std::string::npos);
    EXPECT_FALSE(second.SaveGameData());
    EXPECT_TRUE(first.SaveGameData());
    EXPECT_EQ(second.refusalNotice(), SaveManager::NOTICE_DATA_FOLDER_IN_USE);

    // The lock cannot be deleted away from under the running copy.
    std::filesystem::remove(folder / DataFolderLock::FILE_NAME);
    SaveManager third(folder);
    EXPECT_FALSE(third.LoadGameData());
    EXPECT_EQ(third.refusalNotice(), SaveManager::NOTICE_DATA_FOLDER_IN_USE);
}

// A folder that cannot be written to is said to be that, not another copy at work; nothing is touched.
TEST_F(SaveManagerTest, AReadOnlyFolderIsRefusedAsWhatItIs) {
    WriteContainer({1, 2, 3});
    const auto before = ReadWholeFile(folder / SaveManager::FILE_NAME);
    for (int error : {EROFS, EACCES}) {
        SCOPED_TRACE(error);
        DataFolderLock::simulatedOpenError = error;
        SaveManager manager(folder);
        const bool loaded = manager.LoadGameData();
        DataFolderLock::simulatedOpenError = 0;
        EXPECT_FALSE(loaded);
        EXPECT_EQ(manager.refusalNotice(), SaveManager::NOTICE_DATA_FOLDER_READ_ONLY);
        EXPECT_NE(manager.refusal().find("cannot be written to"), std::string::npos);
        EXPECT_FALSE(manager.SaveGameData());
        // The folder is free again for the next copy.
        SaveManager next(folder);
        EXPECT_TRUE(next.LoadGameData());
        EXPECT_FALSE(next.TakeTitleNotice());
        ASSERT_TRUE(ReplaceFile(folder / SaveManager::FILE_NAME, *before));
    }
}

// Failing each step of a save in turn always leaves the old file or the new one, whole.
TEST_F(SaveManagerTest, EveryFailedStepLeavesTheOldOrTheNewFileWhole) {
    SaveManager manager(folder);
    ASSERT_TRUE(manager.LoadGameData());
    manager.OverwriteSlotWithFile(1, MakeRichFile());
    const auto before = ReadWholeFile(manager.GetSavePath());
    FileFaults::FailStep(0);
    ASSERT_TRUE(manager.SaveGameData());
    const int steps = FileFaults::StepsTaken();
    const auto after = ReadWholeFile(manager.GetSavePath());
    ASSERT_TRUE(ReplaceFile(manager.GetSavePath(), *before));
    ASSERT_GT(steps, 3);

    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step));
        ASSERT_TRUE(ReplaceFile(manager.GetSavePath(), *before));
        FileFaults::FailStep(step);
        const FileResult result = manager.SaveGameData();
        FileFaults::FailStep(0);
        const auto stored = ReadWholeFile(manager.GetSavePath());
        ASSERT_TRUE(stored);
        EXPECT_TRUE(*stored == *before || *stored == *after);
        if (!result) {
            EXPECT_FALSE(result.error.empty());
        }
        EXPECT_NO_THROW(SaveObject::FromBytes(*stored));
    }
    // Failures in play are told where they happen, not saved up for the title.
    EXPECT_FALSE(manager.TakeTitleNotice());
}

// A full disk in play: the player hears once that saving fails, however many saves fail, and once that
// it works again; a failure at start-up is the title's to tell.
TEST_F(SaveManagerTest, SavingThatStopsWorkingIsToldOnceAndAgainWhenItWorks) {
    SaveManager manager(folder);
    ASSERT_TRUE(manager.LoadGameData());
    EXPECT_FALSE(manager.TakeSaveStatusNotice());
    const auto FailingSave = [&](bool inBackup) {
        FileFaults::FailStep(2);  // the first write: no room left
        const FileResult result = manager.SaveGameData(inBackup);
        FileFaults::FailStep(0);
        return result;
    };
    EXPECT_FALSE(FailingSave(false));
    EXPECT_EQ(manager.TakeSaveStatusNotice(), SaveManager::NOTICE_SAVING_FAILS);
    for (bool backup : {true, false, false}) EXPECT_FALSE(FailingSave(backup));
    EXPECT_FALSE(manager.TakeSaveStatusNotice());
    ASSERT_TRUE(manager.SaveGameData());
    EXPECT_EQ(manager.TakeSaveStatusNotice(), SaveManager::NOTICE_SAVING_WORKS_AGAIN);
    ASSERT_TRUE(manager.SaveGameData());
    EXPECT_FALSE(manager.TakeSaveStatusNotice());
    // Failing and working again before the player could be told is nothing to tell.
    EXPECT_FALSE(FailingSave(false));
    ASSERT_TRUE(manager.SaveGameData());
    EXPECT_FALSE(manager.TakeSaveStatusNotice());
    EXPECT_FALSE(manager.TakeTitleNotice());
}

TEST_F(SaveManagerTest, AFailedSaveAtStartIsToldOnTheTitleAndTheNextGoodOneInPlay) {
    SaveManager manager(folder);
    FileFaults::FailStep(2);
    ASSERT_TRUE(manager.LoadGameData());
    FileFaults::FailStep(0);
    EXPECT_EQ(manager.TakeTitleNotice(), SaveManager::NOTICE_SAVE_FAILED);
    EXPECT_FALSE(manager.TakeSaveStatusNotice());
    ASSERT_TRUE(manager.SaveGameData());
    EXPECT_EQ(manager.TakeSaveStatusNotice(), SaveManager::NOTICE_SAVING_WORKS_AGAIN);
}

TEST_F(SaveManagerTest, TheBackupIsWrittenAndReadApart) {
    SaveManager manager(folder);
    ASSERT_FALSE(manager.LoadBackupGameData());
    ASSERT_TRUE(manager.LoadGameData());
    manager.OverwriteSlotWithFile(2, MakeRichFile());
    ASSERT_TRUE(manager.SaveGameData(true));
    manager.DeleteFile(2);
    ASSERT_TRUE(manager.SaveGameData());

    auto backup = manager.LoadBackupGameData();
    ASSERT_TRUE(backup);
    ASSERT_EQ(backup->GetFilesWithPlaytime().size(), 1u);
    EXPECT_EQ(backup->GetFilesWithPlaytime()[0]->id, 2);
    EXPECT_TRUE(manager.GetFile(2)->IsNew());

    // A new slot's records do not count, however high; the backup's played slot does once it is live.
    manager.GetFile(3)->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, 900);
    EXPECT_FALSE(manager.AnyFileHasCompletedDungeonLevel(DungeonId::CASTLE, 250));
    manager.SetCurrentFile(manager.GetFile(1));
    manager.ReplaceMainGameFileWithBackupFile();
    EXPECT_FALSE(manager.GetFile(2)->IsNew());
    EXPECT_FALSE(manager.CurrentSaveFileIsSet());
    EXPECT_TRUE(manager.AnyFileHasCompletedDungeonLevel(DungeonId::CASTLE, 250));
    EXPECT_FALSE(manager.AnyFileHasCompletedDungeonLevel(DungeonId::CASTLE, 251));

    ASSERT_TRUE(ReplaceFile(manager.GetBackupSavePath(), std::string_view("torn")));
    EXPECT_FALSE(manager.LoadBackupGameData());
}

TEST_F(SaveManagerTest, SlotOperations) {
    SaveManager manager(folder);
    ASSERT_TRUE(manager.LoadGameData());
    auto imported = MakeRichFile(9);
    manager.OverwriteSlotWithFile(2, imported);
    EXPECT_EQ(imported->id, 2);
    EXPECT_EQ(manager.GetFile(2), imported);
    manager.OverwriteSlotWithFile(4, MakeRichFile(9));
    EXPECT_EQ(manager.GetNumSaveFiles(), 3);

    imported->SetFlag(Flag::LOGGED_IN_DURING_ANNIVERSARY, true);
    auto restarted = manager.DeleteFileAndTransferAccountToNewOne(*imported);
    EXPECT_EQ(restarted->guid, imported->guid);
    EXPECT_TRUE(restarted->FlagIsSet(Flag::LOGGED_IN_DURING_ANNIVERSARY));
    EXPECT_TRUE(restarted->IsNew());
    EXPECT_EQ(manager.GetFile(2), restarted);

    EXPECT_THROW(manager.SetCurrentFile(imported), std::invalid_argument);
    EXPECT_THROW(manager.SetLastExaminedFile(imported), std::invalid_argument);
    manager.LoadFileForPlay(restarted);
    EXPECT_FALSE(restarted->IsNew());
    EXPECT_EQ(RuleServices::Current().currentFile, restarted);
    manager.UnsetCurrentFile();
    EXPECT_FALSE(manager.CurrentSaveFileIsSet());
}

TEST_F(SaveManagerTest, Settings) {
    SaveManager manager(folder);
    ASSERT_TRUE(manager.LoadGameData());
    manager.saveObject().globalVolume = 0;
    EXPECT_EQ(manager.GetGlobalVolume(), 100);
    EXPECT_EQ(manager.saveObject().globalVolume, 200);
    manager.SetGlobalVolume(0);
    EXPECT_EQ(manager.GetGlobalVolume(), 0);
    manager.SetPreferredResolution(1280, 720);
    EXPECT_EQ(manager.GetPreferredResolution(), (std::pair<float, float>{1280.f, 720.f}));
}

}  // namespace
}  // namespace brim::test
