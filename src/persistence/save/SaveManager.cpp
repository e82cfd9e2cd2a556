#include "persistence/save/SaveManager.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/services/RuleServices.h"
#include "persistence/nrbf/Gzip.h"

namespace brim {

namespace {
// The save-data file is never compressed; a file larger than any the game writes is not read at all.
constexpr std::uintmax_t kMaxSaveDataBytes = persist::kMaxUnpackedBytes;

void SetRuleFile(const std::shared_ptr<SaveFile>& inFile) {
    if (RuleServices::IsInstalled()) RuleServices::Current().currentFile = inFile;
}
}  // namespace

SaveManager::SaveManager(std::filesystem::path inDataFolder, std::string inFileName)
    : dataFolder(std::move(inDataFolder)), fileName(std::move(inFileName)), container(std::make_shared<SaveObject>()) {}

std::shared_ptr<SaveObject> SaveManager::ReadContainer(const std::filesystem::path& inPath) const {
    std::error_code error;
    const auto size = std::filesystem::file_size(inPath, error);
    if (error) throw std::runtime_error("cannot read " + inPath.string() + ": " + error.message());
    if (size > kMaxSaveDataBytes) throw std::runtime_error("the file is larger than any save data");
    const auto bytes = ReadWholeFile(inPath);
    if (!bytes) throw std::runtime_error("cannot read " + inPath.string());
    return SaveObject::FromBytes(*bytes);
}

void SaveManager::CreateNewContainer() {
    container = std::make_shared<SaveObject>();
    container->Init();
}

bool SaveManager::LoadGameData() {
    if (!lock.Acquire(dataFolder)) {
        refusalMessage = lock.error();
        Trace::Write(refusalMessage);
        return false;
    }
    std::error_code error;
    if (!std::filesystem::exists(GetSavePath(), error)) {
        Trace::Write("no save file found, creating new game file");
        CreateNewContainer();
        SaveGameData(false);
        gameDataHasBeenLoaded = true;
        return true;
    }
    try {
        container = ReadContainer(GetSavePath());
        ++container->loadCount;
        Trace::Format("Game has been loaded {} time(s).", container->loadCount);
        container->Rectify();
    } catch (const std::exception& failure) {
        HandleUnreadableFile(failure.what());
    }
    if (GameContext::WIPE_OLD_SAVE_FILES) container->WipeFilesWithOldVersions();
    container->WipeFilesCreatedInAlpha();
    container->WipeAndReplaceNewFiles();
    SaveGameData(false);
    gameDataHasBeenLoaded = true;
    return true;
}

// The file is kept, never overwritten: moved aside under a name not used before, and the backup copied
// beside it, since play would soon write a new backup over the one that can still restore the slots.
void SaveManager::HandleUnreadableFile(const std::string& inWhy) {
    Trace::Format("Could not load save file: {} STACK TRACE: (none)", inWhy);
    const std::filesystem::path unreadable = UnusedSiblingPath(GetSavePath(), "unreadable");
    std::error_code error;
    std::filesystem::rename(GetSavePath(), unreadable, error);
    std::filesystem::path backupCopy;
    if (!error && std::filesystem::exists(GetBackupSavePath())) {
        backupCopy = UnusedSiblingPath(GetBackupSavePath(), "kept");
        std::filesystem::copy_file(GetBackupSavePath(), backupCopy, error);
    }
    if (error) {
        Trace::Format("Could not keep the unreadable save file aside: {}", error.message());
        savingBlocked = true;
        pendingNotice = NOTICE_UNREADABLE_NOT_KEPT;
    } else {
        keptAsidePaths = std::pair{unreadable, backupCopy};
        pendingNotice = NOTICE_UNREADABLE_KEPT_ASIDE;
    }
    CreateNewContainer();
}

FileResult SaveManager::SaveGameData(bool inUseBackupPath) {
    FileResult result;
    if (!lock.IsHeld()) {
        result = FileResult::Failure(refusalMessage.empty() ? "the data folder is not this copy's" : refusalMessage);
    } else if (savingBlocked) {
        result = FileResult::Failure("the unreadable save data could not be kept aside, so it is not overwritten");
    } else {
        try {
            const std::vector<std::uint8_t> bytes = container->ToBytes();
            result = ReplaceFile(inUseBackupPath ? GetBackupSavePath() : GetSavePath(), bytes);
        } catch (const std::exception& failure) {
            result = FileResult::Failure(failure.what());
        }
    }
    if (result) {
        Trace::Write("Game saved");
        saveFailureReported = false;
    } else {
        Trace::Format("Could not save file: {}", result.error);
        if (!saveFailureReported && !pendingNotice) pendingNotice = NOTICE_SAVE_FAILED;
        saveFailureReported = true;
    }
    return result;
}

std::shared_ptr<SaveObject> SaveManager::LoadBackupGameData() {
    std::error_code error;
    if (!std::filesystem::exists(GetBackupSavePath(), error)) {
        Trace::Write("backup save file does not exist");
        return nullptr;
    }
    try {
        backupContainer = ReadContainer(GetBackupSavePath());
        backupContainer->Rectify();
        return backupContainer;
    } catch (const std::exception& failure) {
        Trace::Format("Could not load backup save file: {} STACK TRACE: (none)", failure.what());
        backupContainer.reset();
        return nullptr;
    }
}

void SaveManager::ReplaceMainGameFileWithBackupFile() {
    if (!backupContainer) return;
    container = backupContainer;
    // The slots of the old container are no longer in play.
    if (currentFile && !container->IsValidSaveFile(*currentFile)) UnsetCurrentFile();
    if (lastExaminedFile && !container->IsValidSaveFile(*lastExaminedFile)) lastExaminedFile.reset();
}

std::optional<std::string_view> SaveManager::TakeTitleNotice() { return std::exchange(pendingNotice, std::nullopt); }

std::int32_t SaveManager::GetNumSaveFiles() const { return static_cast<std::int32_t>(container->saveFiles.size()); }

std::shared_ptr<SaveFile> SaveManager::GetFile(std::int32_t inId) const { return container->GetFile(inId); }

std::shared_ptr<SaveFile> SaveManager::GetMainFile() const { return container->GetFile(1); }

std::shared_ptr<SaveFile> SaveManager::GetFirstEmptyFile() const { return container->GetFirstEmptyFile(); }

void SaveManager::DeleteFile(std::int32_t inId) { container->DeleteFile(inId); }

std::shared_ptr<SaveFile> SaveManager::DeleteFileAndTransferAccountToNewOne(const SaveFile& inFile) {
    return container->DeleteFileAndTransferAccountToNewOne(inFile);
}

void SaveManager::OverwriteSlotWithFile(std::int32_t inSlot, std::shared_ptr<SaveFile> inFile) {
    container->OverwriteSlotWithFile(inSlot, std::move(inFile));
}

void SaveManager::LoadFileForPlay(const std::shared_ptr<SaveFile>& inFile) {
    if (inFile->IsNew()) inFile->StartFresh();
    SetCurrentFile(inFile);
    inFile->DeleteExpiredMail();
    inFile->SyncCosmeticItemsForParty();
    if (adaptSkillsToFile) adaptSkillsToFile(*inFile);
}

void SaveManager::SetCurrentFile(const std::shared_ptr<SaveFile>& inFile) {
    if (!inFile || !container->IsValidSaveFile(*inFile))
        throw std::invalid_argument("Tried to change to a save file that doesn't exist in the main collection.");
    currentFile = inFile;
    SetRuleFile(currentFile);
}

void SaveManager::SetLastExaminedFile(const std::shared_ptr<SaveFile>& inFile) {
    if (!inFile || !container->IsValidSaveFile(*inFile))
        throw std::invalid_argument("Tried to set an examined file that doesn't exist in the main collection.");
    lastExaminedFile = inFile;
}

void SaveManager::UnsetCurrentFile() {
    currentFile.reset();
    SetRuleFile(nullptr);
}

void SaveManager::SetFlagInAllFiles(Flag inFlag, bool inValue) {
    for (const auto& file : container->saveFiles) file->SetFlag(inFlag, inValue);
}

void SaveManager::MarkAllFilesWithPlatformVisited(Platform inPlatform) {
    for (const auto& file : container->saveFiles) file->MarkPlatformAsVisited(inPlatform);
}

bool SaveManager::AnyFileHasCompletedDungeonLevel(DungeonId inDungeon, const BigInteger& inLevel) const {
    return std::any_of(container->saveFiles.begin(), container->saveFiles.end(), [&](const auto& file) {
        return !file->IsNew() && file->GetHighestLevelCompleted(inDungeon) >= inLevel;
    });
}

std::int32_t SaveManager::GetGlobalVolume() {
    if (container->globalVolume == 0) container->globalVolume = 200;
    return container->globalVolume - 100;
}

void SaveManager::SetPreferredResolution(std::int32_t inWidth, std::int32_t inHeight) {
    container->preferredWidth = inWidth;
    container->preferredHeight = inHeight;
}

std::pair<float, float> SaveManager::GetPreferredResolution() const {
    return {static_cast<float>(container->preferredWidth), static_cast<float>(container->preferredHeight)};
}

bool SaveManager::GetPreferredDisableVysnc() const { return GameContext::isDesktop && container->disableVsync; }

}  // namespace brim
