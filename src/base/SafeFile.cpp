/*
 * Reads whole files, and replaces a file so that its path holds either the old bytes or the
 * complete new ones. ReplaceFile writes a temporary file beside the target, syncs and closes it,
 * renames it over the target and then syncs the folder; that order keeps a half-written file from
 * reaching the real name. The temporary name ends in the process id, which
 * RemoveStaleTemporaryFiles reads to tell leftovers from writes still under way. Faulted counts
 * the steps in globals shared by the whole process.
 */
#include "base/SafeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>

namespace brim {

namespace {

constexpr std::string_view kWritingTag = ".writing-";

int failStep = 0;
int stepsTaken = 0;

// True when this step is the one a test asked to fail.
bool Faulted() {
    ++stepsTaken;
    return failStep != 0 && stepsTaken == failStep;
}

std::string Describe(const char* inWhat, const std::filesystem::path& inPath, int inErrno) {
    return std::string(inWhat) + " " + inPath.string() + ": " + std::strerror(inErrno);
}

}  // namespace

// 0 turns faults off. The count restarts here, and a file written in a single piece takes six
// steps: create, write, sync, close, rename, open folder; so 3 fails the sync.
void FileFaults::FailStep(int inStep) {
    failStep = inStep;
    stepsTaken = 0;
}
int FileFaults::StepsTaken() { return stepsTaken; }

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& inPath) {
    std::ifstream in(inPath, std::ios::binary);
    if (!in) return std::nullopt;
    // In large pieces, not a character at a time: an atlas page is megabytes, read while a frame waits.
    constexpr std::size_t PIECE = 1 << 16;
    std::vector<std::uint8_t> bytes;
    std::error_code sizeUnknown;
    const auto size = std::filesystem::file_size(inPath, sizeUnknown);
    // The extra piece leaves room for the last resize, which reaches up to PIECE past the bytes
    // read, so the buffer need not move.
    if (!sizeUnknown) bytes.reserve(static_cast<std::size_t>(size) + PIECE);
    std::size_t filled = 0;
    while (in) {
        bytes.resize(filled + PIECE);
        in.read(reinterpret_cast<char*>(bytes.data() + filled), static_cast<std::streamsize>(PIECE));
        filled += static_cast<std::size_t>(in.gcount());
    }
    // Reaching the end sets the eof and fail bits, so only bad tells of a real read error.
    if (in.bad()) return std::nullopt;
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& inPath) {
    auto bytes = ReadWholeFile(inPath);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

FileResult ReplaceFile(const std::filesystem::path& inPath, std::string_view inText) {
    return ReplaceFile(inPath, std::span(reinterpret_cast<const std::uint8_t*>(inText.data()), inText.size()));
}

FileResult ReplaceFile(const std::filesystem::path& inPath, std::span<const std::uint8_t> inBytes) {
    std::filesystem::path folder = inPath.parent_path();
    if (folder.empty()) folder = ".";
    std::filesystem::path temporary = inPath;
    temporary += std::string(kWritingTag) + std::to_string(::getpid());

    int fd =
        Faulted() ? (errno = EACCES, -1) : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FileResult::Failure(Describe("cannot create", temporary, errno));

    // inErrno is taken before close and unlink run, as both may change errno.
    auto abandon = [&](const char* inWhat, int inErrno) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return FileResult::Failure(Describe(inWhat, temporary, inErrno));
    };

    std::size_t written = 0;
    // Sends an empty file through the loop once, so it too counts a write step.
    bool firstWrite = true;
    while (written < inBytes.size() || firstWrite) {
        if (Faulted()) return abandon("cannot write", ENOSPC);
        firstWrite = false;
        if (inBytes.empty()) break;
        ssize_t n = ::write(fd, inBytes.data() + written, inBytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write", errno);
        }
        written += static_cast<std::size_t>(n);
    }
    // The bytes must reach the disk before the rename, or a crash could leave the real name on a
    // file with its contents missing.
    if (Faulted() || ::fsync(fd) != 0) return abandon("cannot sync", errno ? errno : EIO);
    const bool closeFailed = Faulted() || ::close(fd) != 0;
    // Keeps abandon from closing the same number again, which might by then belong to another open
    // file.
    fd = -1;
    if (closeFailed) return abandon("cannot close", errno ? errno : EIO);
    if (Faulted() || ::rename(temporary.c_str(), inPath.c_str()) != 0)
        return abandon("cannot rename", errno ? errno : EIO);

    // The rename is durable only once the folder is synced; the new file is already whole either way.
    int dir = Faulted() ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here the new bytes already stand under the real name, so a failure means only that the
    // rename may not survive a crash.
    if (dir < 0) return FileResult::Failure(Describe("cannot sync folder", folder, errno ? errno : EIO));
    const bool dirSyncFailed = ::fsync(dir) != 0;
    const int dirErrno = errno;
    ::close(dir);
    if (dirSyncFailed) return FileResult::Failure(Describe("cannot sync folder", folder, dirErrno));
    return {};
}

// Files bearing this process's own id count as stale, so this must not run while ReplaceFile is at
// work in the same folder here.
int RemoveStaleTemporaryFiles(const std::filesystem::path& inFolder) {
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(inFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::size_t tag = name.rfind(kWritingTag);
        if (tag == std::string::npos || tag == 0) continue;
        const char* first = name.data() + tag + kWritingTag.size();
        const char* last = name.data() + name.size();
        pid_t pid = 0;
        const auto [parsedTo, parseError] = std::from_chars(first, last, pid);
        // The whole rest of the name must be a positive number: ".writing-12x" is left alone, and
        // 0 or less would make kill address process groups.
        if (parseError != std::errc() || parsedTo != last || first == last || pid <= 0) continue;
        std::error_code kindUnknown;
        if (!entry->is_regular_file(kindUnknown)) continue;
        // A live process other than this one may be mid-write; kill answers EPERM for one not ours.
        const bool alive = pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
        if (alive) continue;
        std::error_code notRemoved;
        if (std::filesystem::remove(entry->path(), notRemoved)) ++removed;
    }
    return removed;
}

// Tries path.tag, then path.tag.1, path.tag.2 and so on. Nothing is created, so the name is free
// only until someone takes it.
std::filesystem::path UnusedSiblingPath(const std::filesystem::path& inPath, std::string_view inTag) {
    std::filesystem::path candidate = inPath;
    candidate += "." + std::string(inTag);
    std::error_code ignored;
    for (int n = 1; std::filesystem::exists(candidate, ignored); ++n) {
        candidate = inPath;
        candidate += "." + std::string(inTag) + "." + std::to_string(n);
    }
    return candidate;
}

}  // namespace brim
