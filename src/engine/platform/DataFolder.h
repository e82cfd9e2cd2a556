#pragma once
// Where the game keeps what it writes: the save data, the device id, settings. By default the user's
// XDG data home (or ~/.local/share) followed by "brimhold"; the command line may point it elsewhere, and
// tests always do. The folder is created on first use.

#include <filesystem>

namespace brim {

class DataFolder {
public:
    // The folder in use, created if it does not exist yet. Throws when it cannot be created.
    static std::filesystem::path Get();
    // Replaces the default for the rest of the process; an empty path restores it.
    static void Override(std::filesystem::path inFolder);
    // The default without any override: $XDG_DATA_HOME/brimhold, else $HOME/.local/share/brimhold.
    static std::filesystem::path Default();
};

}  // namespace brim
