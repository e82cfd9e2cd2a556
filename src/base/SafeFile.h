#pragma once
// Whole-file reads and crash-safe replacement. ReplaceFile writes a sibling temporary file, checks
// every write, syncs and closes it, and only then renames it over the target and syncs the folder,
// so that a crash or a full disk leaves either the old file or the new one, never a mix.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brim {

struct FileResult {
    bool ok = true;
    std::string error;  // what failed, for the trace and the player's message
    explicit operator bool() const { return ok; }
    static FileResult Failure(std::string inError) { return {false, std::move(inError)}; }
};

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& inPath);
std::optional<std::string> ReadTextFile(const std::filesystem::path& inPath);

FileResult ReplaceFile(const std::filesystem::path& inPath, std::span<const std::uint8_t> inBytes);
FileResult ReplaceFile(const std::filesystem::path& inPath, std::string_view inText);

// Removes the temporary files ReplaceFile leaves in inFolder when its process is killed mid-write:
// "NAME.writing-PID" whose PID is no live process, or this process, which at the call writes nothing.
// Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& inFolder);

// A path beside inPath that does not exist yet: "name.tag", "name.tag.1", ...
std::filesystem::path UnusedSiblingPath(const std::filesystem::path& inPath, std::string_view inTag);

// Lets tests fail the n-th low-level step of ReplaceFile (open, write, sync, close, rename, dir sync),
// counted from 1 across calls, to prove the old or the new file survives each failure.
struct FileFaults {
    static void FailStep(int inStep);  // 0 switches faults off
    static int StepsTaken();           // steps taken since the last FailStep
};

}  // namespace brim
