#pragma once
// DataFolderLock: one running copy of the game per data folder. Two copies that shared a folder would
// each write the whole save-data file over the other's, so the second is refused. The lock is an
// exclusive lock on the folder itself, which no copy can unlink away from under another, and which the
// system releases whenever the holder ends, even by a crash, so a stale lock never keeps the player out.
// A folder this copy cannot write to is refused too, and said to be what it is.

#include <filesystem>
#include <string>

namespace brim {

class DataFolderLock {
public:
    // A file kept in the folder, which copies of earlier builds lock; it is opened to learn whether the
    // folder can be written to, and locked as well, so that such a copy and this one exclude each other.
    static constexpr const char* FILE_NAME = "brimhold.lock";

    enum class Refusal { NONE, IN_USE, READ_ONLY, UNUSABLE };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // True when this copy now holds the folder; otherwise refusal() and error() say why not.
    bool Acquire(const std::filesystem::path& inFolder);
    void Release();
    bool IsHeld() const { return folderDescriptor >= 0; }
    Refusal refusal() const { return why; }
    const std::string& error() const { return failure; }

    // Lets tests fail the opening of the lock file with this errno, as a read-only folder would; 0 for none.
    static inline int simulatedOpenError = 0;

private:
    bool Refuse(Refusal inWhy, std::string inMessage);

    int folderDescriptor = -1;
    int fileDescriptor = -1;
    Refusal why = Refusal::NONE;
    std::string failure;
};

}  // namespace brim
