/*
 * Holds the slot list and device settings between storage and play: decodes them, repairs the
 * list, replaces slots and encodes everything again. FromBytes makes sure only that no slot is
 * null; Rectify then puts the count and the ids right, and OverwriteSlotWithFile relies on an id
 * matching its place. Clearing a slot means putting a new SaveFile object in its position under
 * the same id, so a pointer to the old one stops passing IsValidSaveFile.
 */
#include "persistence/save/SaveObject.h"

#include <algorithm>
#include <stdexcept>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"
#include "core/services/RuleServices.h"
#include "persistence/nrbf/Archive.h"

namespace brim {

namespace {
// The slot's build, or none when it has none that parses.
std::optional<VersionInfo> VersionOf(const SaveFile& inFile) {
    if (inFile.gameVersion.empty()) return std::nullopt;
    try {
        return VersionInfo(inFile.gameVersion);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}
}  // namespace

// Leaves the language, resolution and fullscreen settings alone; in a new object they have the
// defaults from the class.
void SaveObject::Init() {
    loadCount = 0;
    saveFiles.clear();
    for (std::int32_t id = 1; id <= GameContext::NUM_SAVE_FILES; ++id) saveFiles.push_back(GenerateSaveFileWithId(id));
    // Stored as the volume + 100, so this is a volume of 100.
    globalVolume = 200;
    runInBackground = true;
    disableVsync = false;
    latestNewsReadId = 0;
    sfxVolume = 100;
    musicVolume = 100;
}

void SaveObject::Rectify() {
    const auto wanted = static_cast<std::size_t>(GameContext::NUM_SAVE_FILES);
    if (saveFiles.size() > wanted) saveFiles.resize(wanted);
    if (saveFiles.size() < wanted) {
        // With three slots wanted and ids 1 and 5 present, the highest is 5, so the added slot
        // gets 6; the loop at the end then numbers them 1, 2 and 3.
        const std::shared_ptr<SaveFile> highest = GetSaveFileWithHighestId();
        // Reached for an empty list or one with only negative ids. During a load, the save manager
        // treats this as an unreadable file.
        if (!highest) throw std::runtime_error("Could not find any save file with an ID higher than -1");
        const std::int32_t highestId = highest->id;
        for (std::int32_t next = 1; saveFiles.size() < wanted; ++next)
            saveFiles.push_back(GenerateSaveFileWithId(highestId + next));
    }
    // Every menu finds a slot by its number, which is its place in the list: a slot numbered otherwise
    // (7, or a second 1) could never be chosen again, so each takes the number of its place.
    for (std::size_t place = 0; place < saveFiles.size(); ++place) {
        const auto number = static_cast<std::int32_t>(place + 1);
        if (saveFiles[place]->id == number) continue;
        Trace::Format("The save file in place {} was numbered {}; it is numbered {} again", number,
                      saveFiles[place]->id, number);
        saveFiles[place]->id = number;
    }
}

// The loop takes each pointer by reference, so the assignment changes the list itself; the id is
// read from the old slot before it is let go.
template <typename Pick>
void SaveObject::ReplaceFilesWhere(Pick inShouldWipe) {
    for (auto& file : saveFiles)
        if (inShouldWipe(*file)) file = GenerateSaveFileWithId(file->id);
}

// A slot stays only if its version parses and the game's own version is not greater. A missing or
// unparsable version counts as outdated.
void SaveObject::WipeFilesWithOldVersions() {
    ReplaceFilesWhere([](const SaveFile& inFile) {
        const auto version = VersionOf(inFile);
        if (version && !GameContext::VERSION().IsGreaterThan(*version)) return false;
        Trace::Format("Wiping file with outdated version: {}",
                      version ? version->ToFormattedString(true, nullptr) : "");
        return true;
    });
}

// Here a slot without a usable version stays, unlike in WipeFilesWithOldVersions, since nothing
// shows it to be alpha.
void SaveObject::WipeFilesCreatedInAlpha() {
    ReplaceFilesWhere([](const SaveFile& inFile) {
        const auto version = VersionOf(inFile);
        if (!version || !version->IsAlpha()) return false;
        Trace::Format("Wiping alpha file with outdated version: {}", version->ToFormattedString(true, nullptr));
        return true;
    });
}

// A slot not yet played is generated again, so it starts from what SaveFile::Init sets up now and
// not from what was stored.
void SaveObject::WipeAndReplaceNewFiles() {
    ReplaceFilesWhere([](const SaveFile& inFile) {
        if (!inFile.IsNew()) return false;
        Trace::Write("Wiping and replacing a file marked as 'new' ");
        return true;
    });
}

std::shared_ptr<SaveFile> SaveObject::GenerateSaveFileWithId(std::int32_t inId) const {
    auto file = std::make_shared<SaveFile>();
    file->id = inId;
    file->Init();
    return file;
}

// Null when no id is above -1. The comparison is strict, so the first of several slots sharing the
// highest id is returned.
std::shared_ptr<SaveFile> SaveObject::GetSaveFileWithHighestId() const {
    std::shared_ptr<SaveFile> highest;
    std::int32_t highestId = -1;
    for (const auto& file : saveFiles) {
        if (file->id > highestId) {
            highest = file;
            highestId = file->id;
        }
    }
    return highest;
}

std::vector<std::shared_ptr<SaveFile>> SaveObject::GetFilesWithPlaytime() const {
    std::vector<std::shared_ptr<SaveFile>> played;
    for (const auto& file : saveFiles)
        if (!file->IsNew()) played.push_back(file);
    return played;
}

// Compares addresses, not ids or content: a slot of another container is refused even if its id is
// the same.
bool SaveObject::IsValidSaveFile(const SaveFile& inFile) const {
    return std::any_of(saveFiles.begin(), saveFiles.end(), [&](const auto& file) { return file.get() == &inFile; });
}

std::shared_ptr<SaveFile> SaveObject::GetFile(std::int32_t inId) const {
    for (const auto& file : saveFiles)
        if (file->id == inId) return file;
    return nullptr;
}

std::shared_ptr<SaveFile> SaveObject::GetFirstEmptyFile() const {
    for (const auto& file : saveFiles)
        if (file->IsNew()) return file;
    return nullptr;
}

// The old object lives on while others hold it, but is no longer in the list. An unknown id
// changes nothing.
void SaveObject::DeleteFile(std::int32_t inId) {
    for (auto& file : saveFiles) {
        if (file->id == inId) {
            file = GenerateSaveFileWithId(inId);
            return;
        }
    }
}

// Finds the slot by address and returns null if it is not in this container.
std::shared_ptr<SaveFile> SaveObject::DeleteFileAndTransferAccountToNewOne(const SaveFile& inFile) {
    for (auto& file : saveFiles) {
        if (file.get() != &inFile) continue;
        std::shared_ptr<SaveFile> fresh = GenerateSaveFileWithId(inFile.id);
        // Must come before the assignment below: the list may be the last owner of inFile, which
        // would then be gone.
        fresh->TransferAccountDataFromOldFile(inFile);
        file = fresh;
        // Sent after the new slot is in the list, so that a listener looking it up finds the new
        // one. Without installed services or a bus, the restart still happens, unannounced.
        if (RuleServices::IsInstalled() && RuleServices::Current().bus)
            RuleServices::Current().Bus().BroadcastEvent(GlobalEvent::LOCAL_FILE_RESTARTED_AS_NEW);
        return fresh;
    }
    return nullptr;
}

// Ignores a null file and a slot out of range: with three slots, 3 means index 2, while 4 means
// index 3 and is refused. The object itself is stored, not a copy, and takes the slot's number as
// its id.
void SaveObject::OverwriteSlotWithFile(std::int32_t inSlot, std::shared_ptr<SaveFile> inFile) {
    if (!inFile || inSlot < 1 || static_cast<std::size_t>(inSlot - 1) >= saveFiles.size()) return;
    inFile->id = inSlot;
    saveFiles[static_cast<std::size_t>(inSlot - 1)] = std::move(inFile);
}

// Not const, because each slot first gets its OnBeforeWrite call, ahead of the writer going
// through the container.
std::vector<std::uint8_t> SaveObject::ToBytes() {
    for (const auto& file : saveFiles) file->OnBeforeWrite();
    return persist::ArchiveWriter::Write(*this);
}

std::shared_ptr<SaveObject> SaveObject::FromBytes(std::span<const std::uint8_t> inBytes) {
    auto container = std::make_shared<SaveObject>();
    persist::ArchiveReader::Read(inBytes, *container);
    for (const auto& file : container->saveFiles) {
        // The other methods follow slot pointers unchecked, so a null one has to be refused here.
        // OnAfterRead runs only once the whole container has been read.
        if (!file) throw std::invalid_argument("Unusable save data: an empty slot record");
        file->OnAfterRead();
    }
    return container;
}

}  // namespace brim
