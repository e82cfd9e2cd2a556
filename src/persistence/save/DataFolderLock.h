#pragma once
// DataFolderLock: one running copy of the game per data folder. Two copies that shared a folder would
// each write the whole save-data file over the other's, so the second is refused. The lock is an
// exclusive lock on a file in the folder, which the system releases whenever the holder ends, even by
// a crash, so a stale lock never keeps the player out.

#include <filesystem>
#include <string>

namespace brim {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "brimhold.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // True when this copy now holds the folder; otherwise error() says why not.
    bool Acquire(const std::filesystem::path& inFolder);
    void Release();
    bool IsHeld() const { return descriptor >= 0; }
    const std::string& error() const { return failure; }

private:
    int descriptor = -1;
    std::string failure;
};

}  // namespace brim
