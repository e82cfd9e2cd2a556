#include "online/backend/ImportCheck.h"

#include <algorithm>
#include <stdexcept>

#include "base/Trace.h"
#include "core/context/VersionInfo.h"
#include "persistence/nrbf/Archive.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {
std::optional<VersionInfo> BuildOf(const SaveFile& inFile) {
    try {
        return VersionInfo(inFile.gameVersion);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}
}  // namespace

std::optional<int> ImportedFormatVersion(const SaveFile& inFile) {
    const auto build = BuildOf(inFile);
    if (!build) return std::nullopt;
    return build->build() >= FIRST_BUILD_WITH_FILE_VERSION ? inFile.GetStoredFileVersion() : LEGACY_FILE_VERSION;
}

std::optional<ImportRefusal> CheckImportedFile(const SaveFile& inFile, int inFileVersion) {
    const auto build = BuildOf(inFile);
    if (!build) return ImportRefusal{"IMPORTED_FILE_VERSION_UNREADABLE"};
    if (build->IsAlpha()) return ImportRefusal{"IMPORTED_FILE_IS_ALPHA"};
    if (*ImportedFormatVersion(inFile) > std::max(inFileVersion, LOWEST_ACCEPTED_FILE_VERSION_LIMIT))
        return ImportRefusal{"IMPORTED_FILE_IS_NEWER"};
    // The file must pass every check a slot passes when it is read, on a copy: what it holds may have
    // come from anywhere since, and nothing is overwritten until it has.
    try {
        SaveFile::FromBytes(persist::ArchiveWriter::Write(inFile));
    } catch (const std::exception& refusal) {
        Trace::Format("the imported file is refused: {}", refusal.what());
        return ImportRefusal{"IMPORTED_FILE_UNUSABLE"};
    }
    return std::nullopt;
}

}  // namespace brim
