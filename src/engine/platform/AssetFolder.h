#pragma once
// Where the baked assets are: the folder named by BRIMHOLD_ASSETS, or else "assets" beside the running
// program, as the build leaves it, or share/brimhold/assets beside its bin/ folder, as an install leaves it.
// A caller (a test, a tool) may name another.

#include <filesystem>

namespace brim {

class AssetFolder {
public:
    // The folder in use. Throws AssetError, naming where it looked, when there is no such folder.
    static std::filesystem::path Get();
    // Replaces the choice for the rest of the process; an empty path restores it.
    static void Override(std::filesystem::path inFolder);
    // The folder of the running program.
    static std::filesystem::path ProgramFolder();
};

}  // namespace brim
