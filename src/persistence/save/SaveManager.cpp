/*
 * Loads, guards and writes the container of save slots and device settings, and gives the game
 * access to both. LoadGameData has to come first: it takes the folder lock, without which
 * SaveGameData refuses to write, then reads, repairs and prunes the container, or makes a new one,
 * and saves it at once. Trouble on the way is left in pendingNotice for the title, while
 * saveFailing and toldSaveFailing decide what is told during play. Slots are known by object
 * identity, so a pointer to a replaced slot is no longer accepted as the current one.
 */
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

// Mirrors the slot in play into the installed rule services; null clears it there. Without
// installed services it does nothing.
void SetRuleFile(const std::shared_ptr<SaveFile>& inFile) {
    if (RuleServices::IsInstalled()) RuleServices::Current().currentFile = inFile;
}

// Copies the file to an unused "NAME.kept" beside it, whole or not at all: the copy is written as every
// save is, to a temporary file renamed into place, and read back before it counts. The file itself is
// only read.
std::optional<std::filesystem::path> KeepCopyAside(const std::filesystem::path& inPath, std::string& outError) {
    // The error_code overload does not raise: a missing path or a folder simply gives false and
    // ends in the same "cannot read" answer as a failed read.
    std::error_code notAFile;
    const auto bytes = std::filesystem::is_regular_file(inPath, notAFile) ? ReadWholeFile(inPath) : std::nullopt;
    if (!bytes) {
        outError = "cannot read " + inPath.string();
        return std::nullopt;
    }
    const std::filesystem::path copy = UnusedSiblingPath(inPath, "kept");
    if (const FileResult written = ReplaceFile(copy, *bytes); !written) {
        outError = written.error;
        return std::nullopt;
    }
    // Both sides are optionals and bytes holds a value here, so a copy that cannot be read at all
    // also counts as different.
    if (ReadWholeFile(copy) != bytes) {
        std::error_code ignored;
        // A bad copy must not stay, or AnythingKeptAside would later take it for a backup that was
        // kept. A failure to remove it is ignored, as the caller hears of the bad copy anyway.
        std::filesystem::remove(copy, ignored);
        outError = "the copy of " + inPath.string() + " does not read back as written";
        return std::nullopt;
    }
    return copy;
}
}  // namespace

// Touches no file. The container exists from the start, though without slots, so the settings
// getters can follow the pointer before anything is loaded.
SaveManager::SaveManager(std::filesystem::path inDataFolder, std::string inFileName)
    : dataFolder(std::move(inDataFolder)), fileName(std::move(inFileName)), container(std::make_shared<SaveObject>()) {}

// Reads and decodes the main file or the backup, and raises on every failure; both callers catch
// std::exception. The size is asked first, so that an oversized file is refused before its content
// is brought into memory.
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
    // The lock comes before anything in the folder is read, cleaned or written, since another
    // running copy may be using it. The refusal text is kept because SaveGameData later gives it
    // as its own reason.
    if (!lock.Acquire(dataFolder)) {
        refusalMessage = lock.error();
        Trace::Write(refusalMessage);
        return false;
    }
    // Needs the lock: without it, a temporary file found here could belong to a save that another
    // copy is still writing.
    if (const int removed = RemoveStaleTemporaryFiles(dataFolder))
        Trace::Format("removed {} temporary file(s) left by saves that never finished", removed);
    std::error_code error;
    if (!std::filesystem::exists(GetSavePath(), error)) {
        HandleMissingFile();
        // Stores the new container at once. If HandleMissingFile has just blocked saving, this
        // fails, and the notice already pending stays.
        SaveGameData(false);
        FinishLoading();
        return true;
    }
    try {
        // A failure in Rectify is handled like one in reading: HandleUnreadableFile puts a new
        // container in place of the one already assigned here.
        container = ReadContainer(GetSavePath());
        ++container->loadCount;
        Trace::Format("Game has been loaded {} time(s).", container->loadCount);
        container->Rectify();
    } catch (const std::exception& failure) {
        HandleUnreadableFile(failure.what());
    }
    if (GameContext::WIPE_OLD_SAVE_FILES) container->WipeFilesWithOldVersions();
    // The wipes come after Rectify because each gives the new slot the id of the old one, which
    // must be right by then.
    container->WipeFilesCreatedInAlpha();
    container->WipeAndReplaceNewFiles();
    // Stores the raised load count and whatever the repair and the wipes changed.
    SaveGameData(false);
    FinishLoading();
    return true;
}

// Must follow the start-up save, whose outcome it reads. If that save fails while the title only
// says that an unreadable file was kept aside, toldSaveFailing stays false, and the next
// TakeSaveStatusNotice still reports the failure.
void SaveManager::FinishLoading() {
    // A title notice that says nothing will be saved, or that this save failed, tells it already.
    toldSaveFailing =
        saveFailing && (pendingNotice == NOTICE_SAVE_FAILED || pendingNotice == NOTICE_UNREADABLE_NOT_KEPT ||
                        pendingNotice == NOTICE_MISSING_NOT_KEPT);
    gameDataHasBeenLoaded = true;
}

// Compares only the beginning of each name: with the default file name,
// "brimhold_2_save_data.dat.unreadable" counts, and so does the same name with more behind it. A
// folder that cannot be listed counts as holding nothing.
bool SaveManager::AnythingKeptAside() const {
    const std::string unreadable = fileName + ".unreadable";
    const std::string keptBackup = GetBackupSavePath().filename().string() + ".kept";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(dataFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.rfind(unreadable, 0) == 0 || name.rfind(keptBackup, 0) == 0) return true;
    }
    return false;
}

// No save-data file: a first start, unless a backup or files kept aside say that there was one. Then the
// backup is kept aside as for an unreadable file, before play may write a new one over it, and the title
// says what was found.
void SaveManager::HandleMissingFile() {
    CreateNewContainer();
    std::error_code error;
    const bool backupFound = std::filesystem::exists(GetBackupSavePath(), error);
    if (!backupFound && !AnythingKeptAside()) {
        Trace::Write("no save file found, creating new game file");
        return;
    }
    Trace::Write("no save file found, but earlier save data is beside it; creating new game file");
    // Files were kept aside earlier but there is no backup, so nothing needs copying and saving
    // can go on.
    if (!backupFound) {
        pendingNotice = NOTICE_MISSING_EARLIER_KEPT;
        return;
    }
    std::string whyNot;
    if (KeepCopyAside(GetBackupSavePath(), whyNot)) {
        pendingNotice = NOTICE_MISSING_BACKUP_KEPT;
    } else {
        Trace::Format("Could not keep the backup save file aside: {}", whyNot);
        // From here on SaveGameData refuses both paths, so the backup that could not be copied
        // stays as it is.
        savingBlocked = true;
        pendingNotice = NOTICE_MISSING_NOT_KEPT;
    }
}

// The file is kept, never overwritten: moved aside under a name not used before, and the backup copied
// beside it, since play would soon write a new backup over the one that can still restore the slots.
// The copy comes first, since only it can fail half way (a full disk); the move is one rename.
void SaveManager::HandleUnreadableFile(const std::string& inWhy) {
    Trace::Format("Could not load save file: {} STACK TRACE: (none)", inWhy);
    std::string whyNot;
    std::error_code error;
    std::optional<std::filesystem::path> backupCopy;
    // Stays true when there is no backup to copy; then only the move below can fail.
    bool kept = true;
    if (std::filesystem::exists(GetBackupSavePath(), error)) {
        backupCopy = KeepCopyAside(GetBackupSavePath(), whyNot);
        kept = backupCopy.has_value();
    }
    const std::filesystem::path unreadable = UnusedSiblingPath(GetSavePath(), "unreadable");
    if (kept) {
        // Frees the save path, so the save at the end of LoadGameData creates a file there instead
        // of replacing the unreadable one.
        std::filesystem::rename(GetSavePath(), unreadable, error);
        if (error) {
            kept = false;
            whyNot = error.message();
            // Takes the copy back, so that a failed move does not leave one more copy behind at
            // each start. The reason was put into whyNot first because this call overwrites error.
            if (backupCopy) std::filesystem::remove(*backupCopy, error);
        }
    }
    if (!kept) {
        Trace::Format("Could not keep the unreadable save file aside: {}", whyNot);
        savingBlocked = true;
        pendingNotice = NOTICE_UNREADABLE_NOT_KEPT;
    } else {
        // The second path is empty when there was no backup.
        keptAsidePaths = std::pair{unreadable, backupCopy.value_or(std::filesystem::path())};
        pendingNotice = NOTICE_UNREADABLE_KEPT_ASIDE;
    }
    // Done in both cases, so the game can be played even while saving is blocked.
    CreateNewContainer();
}

// The container is encoded in memory before any file is touched, so an exception from ToBytes
// leaves the storage alone. Failures come back in the result, and saveFailing records them for
// TakeSaveStatusNotice.
FileResult SaveManager::SaveGameData(bool inUseBackupPath) {
    FileResult result;
    if (!lock.IsHeld()) {
        // The fallback text serves a call made before LoadGameData, when no refusal has been
        // recorded yet.
        result = FileResult::Failure(refusalMessage.empty() ? "the data folder is not this copy's" : refusalMessage);
    } else if (savingBlocked) {
        result =
            FileResult::Failure("the save data found at start could not be kept aside, so nothing is written over it");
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
    } else {
        Trace::Format("Could not save file: {}", result.error);
        // The save at start-up is told on the title; later ones where they fail (TakeSaveStatusNotice).
        if (!gameDataHasBeenLoaded && !pendingNotice) pendingNotice = NOTICE_SAVE_FAILED;
    }
    // Main and backup writes share this flag; the latest attempt of either kind decides it.
    saveFailing = !result;
    return result;
}

// Reports changes only. Starting with nothing told, saves that fail, fail and succeed, with a call
// after each, give NOTICE_SAVING_FAILS, nothing, then NOTICE_SAVING_WORKS_AGAIN. A failure made
// good before the next call is not told.
std::optional<std::string_view> SaveManager::TakeSaveStatusNotice() {
    if (!gameDataHasBeenLoaded || saveFailing == toldSaveFailing) return std::nullopt;
    toldSaveFailing = saveFailing;
    return saveFailing ? NOTICE_SAVING_FAILS : NOTICE_SAVING_WORKS_AGAIN;
}

std::string_view SaveManager::refusalNotice() const {
    switch (lock.refusal()) {
        case DataFolderLock::Refusal::READ_ONLY:
            return NOTICE_DATA_FOLDER_READ_ONLY;
        case DataFolderLock::Refusal::UNUSABLE:
            return NOTICE_DATA_FOLDER_UNUSABLE;
        default:
            return NOTICE_DATA_FOLDER_IN_USE;
    }
}

// Reads the backup beside the live container and leaves the latter unchanged;
// ReplaceMainGameFileWithBackupFile is the second step that puts it in play. It is repaired here
// so that its slots are already numbered by place when shown or swapped in.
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
        // Drops a half-usable container, for instance one that Rectify refused, so that a later
        // replace does nothing.
        backupContainer.reset();
        return nullptr;
    }
}

// Afterwards both members point to the same object until a backup is read again, so a change to
// one is seen through the other.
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

// inFile must not be null. SetCurrentFile raises for a slot outside the container, and then none
// of the later steps run. The skills adapt last, when the slot is current and its mail and
// cosmetic items have been dealt with.
void SaveManager::LoadFileForPlay(const std::shared_ptr<SaveFile>& inFile) {
    if (inFile->IsNew()) inFile->StartFresh();
    SetCurrentFile(inFile);
    inFile->DeleteExpiredMail();
    inFile->SyncCosmeticItemsForParty();
    if (adaptSkillsToFile) adaptSkillsToFile(*inFile);
}

// The slot must be the very object in the container; a copy or a replaced slot with the same id is
// refused, and the current slot stays as it was.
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

// Slots still marked new are passed over, and a level equal to inLevel counts as completed.
bool SaveManager::AnyFileHasCompletedDungeonLevel(DungeonId inDungeon, const BigInteger& inLevel) const {
    return std::any_of(container->saveFiles.begin(), container->saveFiles.end(), [&](const auto& file) {
        return !file->IsNew() && file->GetHighestLevelCompleted(inDungeon) >= inLevel;
    });
}

// A stored 200 gives 100 and a stored 150 gives 50. Silence is stored as 100, which keeps it apart
// from 0. A 0 is replaced by 200 in the container itself, which is why this method is not const.
std::int32_t SaveManager::GetGlobalVolume() {
    if (container->globalVolume == 0) container->globalVolume = 200;
    return container->globalVolume - 100;
}

void SaveManager::SetPreferredResolution(std::int32_t inWidth, std::int32_t inHeight) {
    container->preferredWidth = inWidth;
    container->preferredHeight = inHeight;
}

// Gives 0 by 0 for a new container until a resolution has been set.
std::pair<float, float> SaveManager::GetPreferredResolution() const {
    return {static_cast<float>(container->preferredWidth), static_cast<float>(container->preferredHeight)};
}

bool SaveManager::GetPreferredDisableVysnc() const { return GameContext::isDesktop && container->disableVsync; }

}  // namespace brim
