#pragma once
// Restyling the town backdrop and the tavern furniture: which categories a group offers, which pieces a
// category lists for a file, and the preview, which writes a piece as the category's setting straight
// away, owned or not, and tells the town or the tavern to redraw. The customisation shop keeps the
// player from leaving on a piece he has not bought (it offers it, then puts the last owned one back);
// buying goes through the shop's own purchase rule.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/Refusal.h"

namespace brim {

class Purchasable;
class SaveFile;

namespace Customisation {

inline constexpr std::string_view GROUP_TOWN = "GROUP_TOWN";
inline constexpr std::string_view GROUP_TAVERN = "GROUP_TAVERN";

// The categories of a group, in the order of their buttons; any other group raises std::invalid_argument
// "This menu cannot be set up for " + group.
std::span<const std::string_view> Categories(std::string_view inGroup);
bool IsTownGroup(std::string_view inGroup);

// The stools need five stools bought and the tables three before they can be restyled:
// "NEED_MORE_STOOLS_TO_CUSTOMIZE" ["5"], "NEED_MORE_TABLES_TO_CUSTOMIZE" ["3"].
Verdict CheckOpenCategory(const SaveFile& inFile, std::string_view inCategory);

// The pieces of a category in catalogue order. A guild-gated piece is listed only once its guild reward is
// earned, and if it costs nothing it is given to the file as it is listed.
std::vector<std::shared_ptr<const Purchasable>> ListCategory(SaveFile& ioFile, std::string_view inCategory);

const std::string& CurrentSetting(const SaveFile& inFile, std::string_view inGroup, std::string_view inCategory);
// Writes the piece as the category's setting and broadcasts "TOWN_CUSTOMIZATION_UPDATED" or
// "TAVERN_CUSTOMIZATION_UPDATED".
void Preview(SaveFile& ioFile, std::string_view inGroup, std::string_view inCategory, const std::string& inPurchaseId);

}  // namespace Customisation

}  // namespace brim
