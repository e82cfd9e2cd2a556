#pragma once
// SaveManager: the keeper of the save-data file. It loads the container at start-up and repairs it,
// writes it whole at each save point (or into the backup copy), reads the backup, and knows which slot
// is in play and which the file menus last showed. It alone writes files.
//
// Storage never silently loses the player's work. An unreadable file is kept aside, with a copy of the
// backup, under names never used before, and the title tells the player once that the file menu can
// restore from the backup. Keeping aside is all or nothing: the backup is copied whole, and checked,
// before the unreadable file is moved; if either fails, both stay where they are and nothing is saved
// over them. A start that finds no save-data file but a backup or files kept aside earlier keeps the
// backup aside in the same way and says so, rather than starting afresh over them in silence. A write is
// checked to the last step before it replaces the old file; the player hears once when saving stops
// working and once when it works again. A second running copy with the same data folder is refused
// rather than allowed to overwrite the first, as is a folder that cannot be written to.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/SafeFile.h"
#include "core/context/Platform.h"
#include "core/ids/DungeonId.h"
#include "core/locale/Language.h"
#include "persistence/save/DataFolderLock.h"
#include "persistence/save/SaveObject.h"

namespace brim {

class SaveManager {
public:
    static constexpr std::string_view FILE_NAME = "brimhold_2_save_data.dat";
    static constexpr std::string_view BACKUP_PREFIX = "BACKUP_";

    // Texts the title screen shows once (locale ids).
    static constexpr std::string_view NOTICE_UNREADABLE_KEPT_ASIDE = "SAVE_DATA_UNREADABLE_KEPT_ASIDE";
    static constexpr std::string_view NOTICE_UNREADABLE_NOT_KEPT = "SAVE_DATA_UNREADABLE_NOT_KEPT";
    static constexpr std::string_view NOTICE_SAVE_FAILED = "SAVE_DATA_COULD_NOT_BE_SAVED";
    static constexpr std::string_view NOTICE_MISSING_BACKUP_KEPT = "SAVE_DATA_MISSING_BACKUP_KEPT";
    static constexpr std::string_view NOTICE_MISSING_NOT_KEPT = "SAVE_DATA_MISSING_NOT_KEPT";
    static constexpr std::string_view NOTICE_MISSING_EARLIER_KEPT = "SAVE_DATA_MISSING_EARLIER_KEPT";
    // Shown instead of everything else when this copy may not use the data folder (see refusalNotice()).
    static constexpr std::string_view NOTICE_DATA_FOLDER_IN_USE = "SAVE_DATA_FOLDER_IN_USE";
    static constexpr std::string_view NOTICE_DATA_FOLDER_READ_ONLY = "SAVE_DATA_FOLDER_READ_ONLY";
    static constexpr std::string_view NOTICE_DATA_FOLDER_UNUSABLE = "SAVE_DATA_FOLDER_UNUSABLE";
    // Told during play, where it happens: saving has stopped working, or works again.
    static constexpr std::string_view NOTICE_SAVING_FAILS = "SAVE_DATA_NOT_SAVED";
    static constexpr std::string_view NOTICE_SAVING_WORKS_AGAIN = "SAVE_DATA_SAVED_AGAIN";

    SaveManager(std::filesystem::path inDataFolder, std::string inFileName = std::string(FILE_NAME));

    // Takes the data folder for this copy, then loads or creates the container. False when another
    // running copy holds the folder: nothing is loaded and nothing will be saved (see refusal()).
    bool LoadGameData();
    bool GameDataHasBeenLoaded() const { return gameDataHasBeenLoaded; }
    // Why this copy may not use its data folder; empty when it may.
    const std::string& refusal() const { return refusalMessage; }
    // The locale id that tells the player why; meaningful only while refusal() is not empty.
    std::string_view refusalNotice() const;

    // Writes the whole container to the save-data file, or to the backup with inUseBackupPath. Never
    // raises: the result says what failed, and the file on storage keeps its previous content.
    FileResult SaveGameData(bool inUseBackupPath = false);
    std::shared_ptr<SaveObject> LoadBackupGameData();
    // Makes the backup last read the live container; nothing when none was read. It does not save.
    void ReplaceMainGameFileWithBackupFile();
    std::filesystem::path GetSavePath() const { return dataFolder / fileName; }
    std::filesystem::path GetBackupSavePath() const { return dataFolder / (std::string(BACKUP_PREFIX) + fileName); }

    // What the player must hear once: the locale id of the notice, then it is gone.
    std::optional<std::string_view> TakeTitleNotice();
    // Whether saving has stopped working or works again since the player last heard (the locale id),
    // or nothing; what the title's notice already says is not told twice. The notification layer asks
    // once a frame.
    std::optional<std::string_view> TakeSaveStatusNotice();
    // Where an unreadable file and the backup copy were kept, when they were.
    const std::optional<std::pair<std::filesystem::path, std::filesystem::path>>& keptAside() const {
        return keptAsidePaths;
    }

    // Slots.
    SaveObject& saveObject() { return *container; }
    const std::shared_ptr<SaveObject>& backupSaveObject() const { return backupContainer; }
    std::int32_t GetNumSaveFiles() const;
    std::shared_ptr<SaveFile> GetFile(std::int32_t inId) const;
    std::shared_ptr<SaveFile> GetMainFile() const;
    bool IsMainFile(const SaveFile& inFile) const { return inFile.id == 1; }
    std::shared_ptr<SaveFile> GetFirstEmptyFile() const;
    void DeleteFile(std::int32_t inId);
    std::shared_ptr<SaveFile> DeleteFileAndTransferAccountToNewOne(const SaveFile& inFile);
    void OverwriteSlotWithFile(std::int32_t inSlot, std::shared_ptr<SaveFile> inFile);
    void LoadFileForPlay(const std::shared_ptr<SaveFile>& inFile);
    void SetCurrentFile(const std::shared_ptr<SaveFile>& inFile);
    void SetLastExaminedFile(const std::shared_ptr<SaveFile>& inFile);
    void UnsetCurrentFile();
    bool CurrentSaveFileIsSet() const { return currentFile != nullptr; }
    const std::shared_ptr<SaveFile>& GetCurrentFile() const { return currentFile; }
    const std::shared_ptr<SaveFile>& GetLastExaminedFile() const { return lastExaminedFile; }
    void SetFlagInAllFiles(Flag inFlag, bool inValue);
    void MarkAllFilesWithPlatformVisited(Platform inPlatform);
    // Some played slot has reached the level in that dungeon.
    bool AnyFileHasCompletedDungeonLevel(DungeonId inDungeon, const BigInteger& inLevel) const;

    // Run when a slot is entered for play, after the manager's own steps: the battle rules let each
    // skill adapt itself to the slot. The shell installs it.
    std::function<void(SaveFile&)> adaptSkillsToFile;

    // Device-wide settings; none of the setters saves.
    std::int32_t GetGlobalSfxVolume() const { return container->sfxVolume; }
    void SetGlobalSfxVolume(std::int32_t inVolume) { container->sfxVolume = inVolume; }
    std::int32_t GetGlobalMusicVolume() const { return container->musicVolume; }
    void SetGlobalMusicVolume(std::int32_t inVolume) { container->musicVolume = inVolume; }
    // Stored as the volume + 100, so that 0 means never set.
    std::int32_t GetGlobalVolume();
    void SetGlobalVolume(std::int32_t inVolume) { container->globalVolume = inVolume + 100; }
    bool GetRunInBackground() const { return container->runInBackground; }
    void SetRunInBackground(bool inValue) { container->runInBackground = inValue; }
    std::int32_t GetLatestNewsReadId() const { return container->latestNewsReadId; }
    void SetLatestNewsReadId(std::int32_t inId) { container->latestNewsReadId = inId; }
    Language GetPreferredLanguage() const { return container->preferredLanguage; }
    void SetPreferredLanguage(Language inLanguage) { container->preferredLanguage = inLanguage; }
    void SetPreferredResolution(std::int32_t inWidth, std::int32_t inHeight);
    std::pair<float, float> GetPreferredResolution() const;
    bool GetPreferredFullscreen() const { return container->preferredFullscreen; }
    void SetPreferredFullscreen(bool inValue) { container->preferredFullscreen = inValue; }
    // True only on desktop builds.
    bool GetPreferredDisableVysnc() const;
    void SetPreferredDisableVysnc(bool inValue) { container->disableVsync = inValue; }

private:
    void CreateNewContainer();
    void HandleUnreadableFile(const std::string& inWhy);
    void HandleMissingFile();
    void FinishLoading();
    bool AnythingKeptAside() const;
    std::shared_ptr<SaveObject> ReadContainer(const std::filesystem::path& inPath) const;

    std::filesystem::path dataFolder;
    std::string fileName;
    DataFolderLock lock;
    std::string refusalMessage;
    std::shared_ptr<SaveObject> container;
    std::shared_ptr<SaveObject> backupContainer;
    std::shared_ptr<SaveFile> currentFile;
    std::shared_ptr<SaveFile> lastExaminedFile;
    bool gameDataHasBeenLoaded = false;
    // After an unreadable file could not be kept aside, nothing may be written over it.
    bool savingBlocked = false;
    // Whether the last save failed, and whether the player has last heard that it fails.
    bool saveFailing = false;
    bool toldSaveFailing = false;
    std::optional<std::string_view> pendingNotice;
    std::optional<std::pair<std::filesystem::path, std::filesystem::path>> keptAsidePaths;
};

}  // namespace brim
