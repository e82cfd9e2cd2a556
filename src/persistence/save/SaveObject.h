#pragma once
// SaveObject: the one container that the save-data file holds — the three save slots and the settings
// of the device. The save manager reads it whole and writes it whole.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/locale/Language.h"
#include "persistence/save/SaveFile.h"

namespace brim {

class SaveObject {
public:
    static constexpr std::string_view kStoredName = "Brimhold.SaveObject";

    // A new container: three new slots with ids 1, 2 and 3, and the default settings.
    void Init();
    // Exactly three slots: the first three of more, or new ones after the highest id for fewer; then
    // each slot is numbered by its place, 1 to 3.
    // Raises std::runtime_error when there is no list or no slot at all.
    void Rectify();
    void WipeFilesWithOldVersions();
    void WipeFilesCreatedInAlpha();
    void WipeAndReplaceNewFiles();
    std::shared_ptr<SaveFile> GenerateSaveFileWithId(std::int32_t inId) const;
    std::shared_ptr<SaveFile> GetSaveFileWithHighestId() const;
    std::vector<std::shared_ptr<SaveFile>> GetFilesWithPlaytime() const;
    bool IsValidSaveFile(const SaveFile& inFile) const;

    std::shared_ptr<SaveFile> GetFile(std::int32_t inId) const;
    std::shared_ptr<SaveFile> GetFirstEmptyFile() const;
    void DeleteFile(std::int32_t inId);
    std::shared_ptr<SaveFile> DeleteFileAndTransferAccountToNewOne(const SaveFile& inFile);
    void OverwriteSlotWithFile(std::int32_t inSlot, std::shared_ptr<SaveFile> inFile);

    // The stored form of the whole container. Reading checks every slot as SaveFile::FromBytes does
    // and raises std::runtime_error (nrbf::FormatError for a bad graph) on anything it refuses.
    std::vector<std::uint8_t> ToBytes();
    static std::shared_ptr<SaveObject> FromBytes(std::span<const std::uint8_t> inBytes);

    std::int32_t loadCount = 0;
    std::vector<std::shared_ptr<SaveFile>> saveFiles;
    std::int32_t sfxVolume = 100;
    std::int32_t musicVolume = 100;
    Language preferredLanguage = Language::EN;
    std::int32_t latestNewsReadId = 0;
    std::int32_t preferredWidth = 0;
    std::int32_t preferredHeight = 0;
    bool preferredFullscreen = false;
    std::int32_t globalVolume = 200;
    bool runInBackground = true;
    bool disableVsync = false;

    template <typename A>
    void Persist(A& a) {
        a.Field("loadCount", loadCount);
        a.Field("saveFiles", saveFiles);
        a.Field("sfxVolume", sfxVolume);
        a.Field("musicVolume", musicVolume);
        a.Field("preferredLanguage", preferredLanguage);
        a.Field("latestNewsReadId", latestNewsReadId);
        a.Field("preferredWidth", preferredWidth);
        a.Field("preferredHeight", preferredHeight);
        a.Field("preferredFullscreen", preferredFullscreen);
        a.Field("globalVolume", globalVolume);
        a.Field("runInBackground", runInBackground);
        a.Field("disableVsync", disableVsync);
    }

private:
    // Puts a new slot with the same id in place of every slot inShouldWipe picks.
    template <typename Pick>
    void ReplaceFilesWhere(Pick inShouldWipe);
};

}  // namespace brim
