#include "persistence/save/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace brim {

DataFolderLock::~DataFolderLock() { Release(); }

bool DataFolderLock::Acquire(const std::filesystem::path& inFolder) {
    if (IsHeld()) return true;
    failure.clear();
    std::error_code ignored;
    std::filesystem::create_directories(inFolder, ignored);
    const std::filesystem::path path = inFolder / FILE_NAME;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = "Cannot open " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        failure = error == EWOULDBLOCK
                      ? "Another copy of Brimhold is already running with the data folder " + inFolder.string() +
                            "; close it first, or give this one another folder with --data-dir."
                      : "Cannot lock " + path.string() + ": " + std::strerror(error);
        return false;
    }
    descriptor = fd;
    return true;
}

void DataFolderLock::Release() {
    if (descriptor < 0) return;
    ::flock(descriptor, LOCK_UN);
    ::close(descriptor);
    descriptor = -1;
}

}  // namespace brim
