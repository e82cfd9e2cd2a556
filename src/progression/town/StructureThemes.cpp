/*
 * Works out which looks a structure may wear, whether the shop still holds one back, and which
 * look to start on. AvailableThemes builds the offer from fixed looks, earned guild rewards and a
 * file flag. IsLocked is a separate question, answered through the purchase id that LinkedPurchase
 * forms, so a look can be offered and still be locked.
 */
#include "progression/town/StructureThemes.h"

#include <algorithm>
#include <cctype>

#include "core/ids/Flag.h"
#include "core/ids/VisualTheme.h"
#include "persistence/save/SaveFile.h"
#include "progression/guild/GuildReward.h"
#include "progression/purchases/Purchasable.h"

namespace brim::StructureThemes {

std::vector<std::string> AvailableThemes(const SaveFile& inFile, std::string_view inStructureId) {
    std::vector<std::string> themes = {std::string(VisualTheme::DEFAULT), std::string(VisualTheme::RUINED),
                                       std::string(VisualTheme::LOW_REZ), std::string(VisualTheme::LOWEST_REZ)};
    // The bar ends the id, so "TAVERN" matches a reward "TAVERN|GOLD" and adds "GOLD", but does
    // not match "TAVERN_2|GOLD".
    const std::string prefix = std::string(inStructureId) + "|";
    for (const GuildReward* reward :
         GuildReward::GetEarnedRewardsOfTypeForFile(GuildRewardType::STRUCTURE_THEME, inFile))
        if (reward->rewardValue().starts_with(prefix)) themes.push_back(reward->rewardValue().substr(prefix.size()));
    if (inFile.FlagIsSet(Flag::LOGGED_IN_DURING_ANNIVERSARY)) themes.emplace_back(VisualTheme::DARK_LORD);
    return themes;
}

std::optional<std::string> LinkedPurchase(std::string_view inStructureId, std::string_view inTheme) {
    std::string id = std::string(inStructureId) + "_" + std::string(inTheme);
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (!Purchasable::PurchasableExists(id)) return std::nullopt;
    return id;
}

bool IsLocked(const SaveFile& inFile, std::string_view inStructureId, std::string_view inTheme) {
    const std::optional<std::string> linked = LinkedPurchase(inStructureId, inTheme);
    // A look with no shop row is never locked; one with a row stays locked until that purchase is
    // maxed.
    return linked && !inFile.PurchaseIsMaxed(*linked);
}

// Empty stored text counts as the plain look. The lock is not consulted, so a stored look that is
// offered but locked is still returned.
std::string OpeningTheme(const SaveFile& inFile, std::string_view inStructureId, std::string_view inStoredTheme) {
    const std::string stored = inStoredTheme.empty() ? std::string(VisualTheme::DEFAULT) : std::string(inStoredTheme);
    const std::vector<std::string> offered = AvailableThemes(inFile, inStructureId);
    return std::ranges::find(offered, stored) != offered.end() ? stored : std::string(VisualTheme::DEFAULT);
}

}  // namespace brim::StructureThemes
