/*
 * Finds the baked assets by trying the override, then the environment variable, then places
 * relative to the executable, and throws if the chosen path is not a directory. Get repeats the
 * search on each call, so a later Override takes effect at once.
 */
#include "engine/platform/AssetFolder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

#include "engine/assets/AssetError.h"

namespace brim {

namespace {
std::filesystem::path& OverrideSlot() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

std::filesystem::path AssetFolder::ProgramFolder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the working directory stands in for the program's folder.
    return error ? std::filesystem::current_path() : program.parent_path();
}

void AssetFolder::Override(std::filesystem::path inFolder) { OverrideSlot() = std::move(inFolder); }

std::filesystem::path AssetFolder::Get() {
    std::filesystem::path folder = OverrideSlot();
    const char* fromEnvironment = std::getenv("BRIMHOLD_ASSETS");
    if (folder.empty() && fromEnvironment != nullptr && *fromEnvironment != '\0') folder = fromEnvironment;
    std::error_code error;
    if (folder.empty()) {
        // Beside the program in a build folder; under share/brimhold once installed.
        folder = ProgramFolder() / "assets";
        const std::filesystem::path installed = ProgramFolder().parent_path() / "share" / "brimhold" / "assets";
        // The installed path is taken only if it exists, so when both are absent the error names
        // the build path.
        if (!std::filesystem::is_directory(folder, error) && std::filesystem::is_directory(installed, error))
            folder = installed;
    }
    if (!std::filesystem::is_directory(folder, error)) {
        throw AssetError(
            fmt::format("No baked assets at {} (build the game, or point BRIMHOLD_ASSETS at them)", folder.string()));
    }
    return folder;
}

}  // namespace brim
