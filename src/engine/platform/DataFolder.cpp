/*
 * Chooses the folder for written data, from the override or else the XDG and HOME variables, and
 * creates it on each Get if needed. Default only computes a path and does not touch the disk.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace brim {

namespace {
std::filesystem::path& OverrideSlot() {
    static std::filesystem::path folder;
    return folder;
}

// The XDG rules ignore relative values.
std::filesystem::path AbsoluteFromEnvironment(const char* inName) {
    const char* value = std::getenv(inName);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path{};
}
}  // namespace

std::filesystem::path DataFolder::Default() {
    std::filesystem::path base = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) {
        std::filesystem::path home = AbsoluteFromEnvironment("HOME");
        // An unset, empty or relative HOME ends up here alike, since the helper returns an empty
        // path for all three.
        if (home.empty()) throw std::runtime_error("No data folder: neither XDG_DATA_HOME nor HOME is set");
        base = home / ".local" / "share";
    }
    return base / "brimhold";
}

void DataFolder::Override(std::filesystem::path inFolder) { OverrideSlot() = std::move(inFolder); }

std::filesystem::path DataFolder::Get() {
    // Default runs only without an override, so an overridden process needs neither variable.
    std::filesystem::path folder = OverrideSlot().empty() ? Default() : OverrideSlot();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("Could not create the data folder " + folder.string() + ": " + error.message());
    return folder;
}

}  // namespace brim
