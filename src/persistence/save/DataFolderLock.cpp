/*
 * Holds a data folder for one copy of the game through flock on two descriptors, the folder's own
 * and that of a lock file inside it. Acquire makes the folder if needed, locks it, tests that it
 * can be written to, then opens and locks the file. Each refusal goes through Refuse, which gives
 * back what was taken and stores the reason. The folder's descriptor alone decides IsHeld.
 */
#include "persistence/save/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace brim {

namespace {

// What the system answers for a folder or file this copy may not write: a read-only disk or mount, or
// no permission.
bool MeansReadOnly(int inErrno) { return inErrno == EROFS || inErrno == EACCES || inErrno == EPERM; }

std::string ReadOnlyMessage(const std::filesystem::path& inFolder, int inErrno) {
    return "The data folder " + inFolder.string() + " cannot be written to (" + std::strerror(inErrno) +
           "); nothing could be saved, so this copy does not start.";
}

std::string InUseMessage(const std::filesystem::path& inFolder) {
    return "Another copy of Brimhold is already running with the data folder " + inFolder.string() +
           "; close it first, or give this one another folder with --data-dir.";
}

}  // namespace

DataFolderLock::~DataFolderLock() { Release(); }

// Releases first, so that after a refusal IsHeld is false and a later Acquire starts from nothing.
// Returns false so that Acquire can return the call itself.
bool DataFolderLock::Refuse(Refusal inWhy, std::string inMessage) {
    Release();
    why = inWhy;
    failure = std::move(inMessage);
    return false;
}

bool DataFolderLock::Acquire(const std::filesystem::path& inFolder) {
    if (IsHeld()) return true;
    why = Refusal::NONE;
    failure.clear();
    std::error_code notMade;
    std::filesystem::create_directories(inFolder, notMade);
    // Other errors are passed over here: a folder that could not be made fails to open just below
    // and is refused there.
    if (notMade && MeansReadOnly(notMade.value()))
        return Refuse(Refusal::READ_ONLY, ReadOnlyMessage(inFolder, notMade.value()));

    folderDescriptor = ::open(inFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0)
        return Refuse(Refusal::UNUSABLE,
                      "Cannot open the data folder " + inFolder.string() + ": " + std::strerror(errno));
    // LOCK_NB makes the call fail at once with EWOULDBLOCK when another copy holds the folder,
    // instead of waiting for that copy to end.
    if (::flock(folderDescriptor, LOCK_EX | LOCK_NB) != 0) {
        // Kept at once, since building the message and closing descriptors can change errno.
        const int error = errno;
        if (error == EWOULDBLOCK) return Refuse(Refusal::IN_USE, InUseMessage(inFolder));
        return Refuse(Refusal::UNUSABLE,
                      "Cannot lock the data folder " + inFolder.string() + ": " + std::strerror(error));
    }

    if (::access(inFolder.c_str(), W_OK) != 0 && MeansReadOnly(errno))
        return Refuse(Refusal::READ_ONLY, ReadOnlyMessage(inFolder, errno));
    const std::filesystem::path path = inFolder / FILE_NAME;
    fileDescriptor = simulatedOpenError != 0 ? (errno = simulatedOpenError, -1)
                                             : ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fileDescriptor < 0) {
        const int error = errno;
        if (MeansReadOnly(error)) return Refuse(Refusal::READ_ONLY, ReadOnlyMessage(inFolder, error));
        // A full disk cannot make the file; the folder's lock holds without it, and the game may still load.
        return true;
    }
    // Another error from flock is let pass, because the folder's own lock is already held.
    if (::flock(fileDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Refuse(Refusal::IN_USE, InUseMessage(inFolder));
    return true;
}

// Can be called repeatedly: a closed descriptor becomes -1 and is skipped the next time.
void DataFolderLock::Release() {
    for (int* fd : {&fileDescriptor, &folderDescriptor}) {
        if (*fd < 0) continue;
        ::flock(*fd, LOCK_UN);
        ::close(*fd);
        *fd = -1;
    }
}

}  // namespace brim
