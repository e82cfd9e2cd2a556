#pragma once
// The achievement rules: which achievements a file has earned by now and lacks, each family in the
// fixed order it is checked. They only answer; the quest and achievement keeper unlocks what they name,
// reports it to the platform and tells the town, and the simulated player unlocks the very same.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brim {

class Adventure;
class LootBundle;
class SaveFile;

namespace AchievementRules {

// The shop categories whose purchases decorate the tavern.
std::span<const std::string> TavernDecorationCategories();

// On entering the town: the first visit, the dimensions reached, the tide's warning ignored, the castle's
// ten thousandth floor.
std::vector<std::int32_t> OnEnteringTown(const SaveFile& inFile);
// Quests completed: ten, thirty, and a first fetch quest.
std::vector<std::int32_t> OnQuests(const SaveFile& inFile);
// More than four pieces of tavern decor, from the shop categories given.
std::vector<std::int32_t> OnPurchases(const SaveFile& inFile, std::span<const std::string> inDecorationCategories);
// A first crafted item, and twenty-five.
std::vector<std::int32_t> OnBlacksmith(const SaveFile& inFile);
// A liquidation worth a quarter of a million.
std::vector<std::int32_t> OnLiquidation(const SaveFile& inFile);
// The tavern owner's warning about the tide, unheeded.
std::vector<std::int32_t> OnQuestFailed(const SaveFile& inFile);
// What a finished trip and the file's records now show: ambushes, fairies, statuses resisted, floors
// mopped, enemies slain, a rare find, the bestiary, the arena, mastery and the trip's own feats.
std::vector<std::int32_t> AfterTrip(const SaveFile& inFile, const Adventure& inTrip, const LootBundle& inLoot);

}  // namespace AchievementRules

}  // namespace brim
