/*
 * Lists, gates and applies the pieces that restyle the town and the tavern. The group picks the
 * categories and also which of the file's two sets of settings is read or written. Opening a
 * category is tested against a small table of purchase levels; listing its pieces filters out
 * unearned guild rewards and may add free ones to the file. Preview writes the setting first and
 * then broadcasts the matching event.
 */
#include "progression/town/Customisation.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/events/GlobalEventQueue.h"
#include "core/services/RuleServices.h"
#include "persistence/save/SaveFile.h"
#include "progression/guild/GuildReward.h"
#include "progression/purchases/Purchasable.h"

namespace brim::Customisation {

namespace {

constexpr std::array<std::string_view, 7> kTownCategories = {
    "TOWN_SKY",     "TOWN_CLOUDS", "TOWN_MOUNTAINS_FAR", "TOWN_MOUNTAINS_NEAR",
    "TOWN_DUNGEON", "TOWN_TREES",  "TOWN_GROUND"};
constexpr std::array<std::string_view, 4> kTavernCategories = {"TAVERN_STOOLS", "TAVERN_TABLES", "TAVERN_COUNTER",
                                                               "TAVERN_FLOOR"};

// One row closes a category until the named purchase reaches the level; the level is also the
// number put into the refusal's text.
struct Gate {
    std::string_view category;
    std::string_view purchase;
    std::int32_t level;
    std::string_view refusal;
};
// A category without a row here is open from the start.
constexpr std::array<Gate, 2> kGates = {{
    {.category = "TAVERN_STOOLS", .purchase = "STOOLS", .level = 5, .refusal = "NEED_MORE_STOOLS_TO_CUSTOMIZE"},
    {.category = "TAVERN_TABLES", .purchase = "TABLES", .level = 3, .refusal = "NEED_MORE_TABLES_TO_CUSTOMIZE"},
}};

// A reward counts when both its type and its value match what the piece asks for; another earned
// reward of the same type is not enough.
bool Earned(const SaveFile& inFile, const Purchasable& inPiece) {
    for (const GuildReward* reward :
         GuildReward::GetEarnedRewardsOfTypeForFile(inPiece.guildRewardTypeRequirement(), inFile))
        if (reward->rewardValue() == inPiece.guildRewardValueRequirement()) return true;
    return false;
}

}  // namespace

// The span looks into arrays that live as long as the program, so callers may keep it.
std::span<const std::string_view> Categories(std::string_view inGroup) {
    if (inGroup == GROUP_TOWN) return kTownCategories;
    if (inGroup == GROUP_TAVERN) return kTavernCategories;
    throw std::invalid_argument("This menu cannot be set up for " + std::string(inGroup));
}

bool IsTownGroup(std::string_view inGroup) {
    // Called for its exception alone: without it an unknown group would answer false and be
    // treated as the tavern.
    Categories(inGroup);
    return inGroup == GROUP_TOWN;
}

Verdict CheckOpenCategory(const SaveFile& inFile, std::string_view inCategory) {
    // With four stools the category is refused and the text gets "5"; with five it opens.
    for (const Gate& gate : kGates)
        if (gate.category == inCategory && inFile.GetPurchaseLevel(gate.purchase) < gate.level)
            return Refusal{std::string(gate.refusal), {std::to_string(gate.level)}};
    return std::nullopt;
}

// Takes the file as changeable because listing can add purchases to it. The HasPurchase test keeps
// a second listing from adding the same piece again.
std::vector<std::shared_ptr<const Purchasable>> ListCategory(SaveFile& ioFile, std::string_view inCategory) {
    std::vector<std::shared_ptr<const Purchasable>> listed;
    for (const auto& piece : Purchasable::GetPurchasablesFromCategory(inCategory)) {
        if (piece->hasGuildRewardRequirement()) {
            if (!Earned(ioFile, *piece)) continue;
            // A reward's piece is the guild's gift: it is the file's from the moment it is seen.
            if (!ioFile.HasPurchase(piece->id()) && piece->GetNextLevelRequirement().isConsideredFree())
                ioFile.AddPurchase(piece->id());
        }
        listed.push_back(piece);
    }
    return listed;
}

const std::string& CurrentSetting(const SaveFile& inFile, std::string_view inGroup, std::string_view inCategory) {
    return IsTownGroup(inGroup) ? inFile.GetTownCustomizationSetting(inCategory)
                                : inFile.GetTavernCustomizationSetting(inCategory);
}

void Preview(SaveFile& ioFile, std::string_view inGroup, std::string_view inCategory, const std::string& inPurchaseId) {
    // Settles the group before anything is written, so an unknown one throws and leaves the
    // settings alone.
    const bool town = IsTownGroup(inGroup);
    if (town)
        ioFile.SetTownCustomizationSetting(inCategory, inPurchaseId);
    else
        ioFile.SetTavernCustomizationSetting(inCategory, inPurchaseId);
    RuleServices::Current().Bus().BroadcastEvent(
        town ? GlobalEvent::TOWN_CUSTOMIZATION_UPDATED : GlobalEvent::TAVERN_CUSTOMIZATION_UPDATED, nullptr, {});
}

}  // namespace brim::Customisation
