#pragma once
// Whether a save file from outside may replace a local one: the one check, headless, that the imported
// save browser asks before it offers the overwrite. It refuses with the locale id to show.

#include <optional>
#include <string_view>

namespace brim {

class SaveFile;

struct ImportRefusal {
    std::string_view localeId;
};

// Files of builds before this one stored no trustworthy format version and count as format 4.
inline constexpr int FIRST_BUILD_WITH_FILE_VERSION = 72;
inline constexpr int LEGACY_FILE_VERSION = 4;
inline constexpr int LOWEST_ACCEPTED_FILE_VERSION_LIMIT = 5;

// The format version the file was written in, by the rule above; nullopt when its build string
// cannot be read.
std::optional<int> ImportedFormatVersion(const SaveFile& inFile);

// Refuses a file whose build string cannot be read, one from an alpha build (the next start would wipe
// it), one of a newer format than max(inFileVersion, 5), and one that the save reader would refuse.
std::optional<ImportRefusal> CheckImportedFile(const SaveFile& inFile, int inFileVersion);

}  // namespace brim
