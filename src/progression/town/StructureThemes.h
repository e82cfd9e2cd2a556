#pragma once
// The looks a built structure can wear. Every structure offers its plain look, a ruined one and two
// pixelated ones; the guild adds the looks of its earned structure rewards, and the anniversary visitors
// keep the dark lord's. A look is locked while the shop sells it under the structure's id and the look
// ("TAVERN_RUINED") and the file has not bought it; a look the shop does not sell is free.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brim {

class SaveFile;

namespace StructureThemes {

// In the order the theme picker offers them.
std::vector<std::string> AvailableThemes(const SaveFile& inFile, std::string_view inStructureId);
// The shop row that sells the look, if the shop sells it.
std::optional<std::string> LinkedPurchase(std::string_view inStructureId, std::string_view inTheme);
bool IsLocked(const SaveFile& inFile, std::string_view inStructureId, std::string_view inTheme);
// The look the picker opens on: the stored one while it is still offered, else the plain look.
std::string OpeningTheme(const SaveFile& inFile, std::string_view inStructureId, std::string_view inStoredTheme);

}  // namespace StructureThemes

}  // namespace brim
