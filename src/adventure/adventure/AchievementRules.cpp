/*
 * Compares a save file's records with fixed thresholds and returns the ids of achievements newly
 * earned. Each function serves one moment of play: it reads dimensions, quests, purchases or
 * counters, passes rule after rule to an Earned collector, and returns the collected list. The
 * file is only read, so the same question gives the same ids until the caller unlocks them.
 */
#include "adventure/adventure/AchievementRules.h"

#include <algorithm>

#include "adventure/adventure/Adventure.h"
#include "adventure/dungeon/DungeonData.h"
#include "core/ids/DungeonId.h"
#include "core/ids/GameStat.h"
#include "model/characters/ClassData.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/loot/LootBundle.h"
#include "persistence/save/SaveFile.h"
#include "progression/purchases/Purchasable.h"

namespace brim::AchievementRules {

namespace {

// Collects, in order, the achievements whose rule holds and which the file lacks.
class Earned {
public:
    explicit Earned(const SaveFile& inFile) : file(inFile) {}
    // Only the file is checked for duplicates, not the list, so an id passed twice in one chain
    // would be returned twice.
    Earned& If(std::int32_t inId, bool inRuleHolds) {
        if (inRuleHolds && !file.HasUnlockedAchievement(inId)) ids.push_back(inId);
        return *this;
    }
    std::vector<std::int32_t> ids;

private:
    // Held by reference, so a collector must not outlive the file it was built from.
    const SaveFile& file;
};

}  // namespace

std::span<const std::string> TavernDecorationCategories() {
    // Static because the returned span points into this vector; a local one would leave callers
    // with a dangling view.
    static const std::vector<std::string> categories = {"TAVERN_FLOOR", "TAVERN_COUNTER", "TAVERN_STOOLS",
                                                        "TAVERN_TABLES"};
    return categories;
}

std::vector<std::int32_t> OnEnteringTown(const SaveFile& inFile) {
    const std::int32_t dimension = inFile.GetCurDimension();
    Earned earned(inFile);
    // The comparisons are strict. In dimension 5 a file lacking them all gets 1, 8, 9 and then 22
    // from below, while 10 still needs dimension 7.
    earned.If(1, true).If(8, dimension > 1).If(9, dimension > 4).If(10, dimension > 6).If(11, dimension > 8);
    earned.If(12, dimension > 10);
    // Beyond the tide the tavern owner's warning has been ignored, whether or not the quest was there to fail.
    earned.If(22, dimension > 3);
    earned.If(31, inFile.GetHighestLevelCompleted(DungeonId::CASTLE) >= BigInteger(std::int64_t{10'000}));
    return earned.ids;
}

std::vector<std::int32_t> OnQuests(const SaveFile& inFile) {
    int complete = 0, fetches = 0;
    for (const auto& quest : inFile.GetQuests()) {
        if (!quest->isComplete()) continue;
        ++complete;
        if (quest->IsFetchQuest()) ++fetches;
    }
    // The list is copied out before the temporary collector dies at the end of the statement.
    return Earned(inFile).If(20, complete >= 10).If(21, complete >= 30).If(19, fetches > 0).ids;
}

std::vector<std::int32_t> OnPurchases(const SaveFile& inFile, std::span<const std::string> inDecorationCategories) {
    // Spares the walk through the shop once the only achievement at stake is unlocked.
    if (inFile.HasUnlockedAchievement(24)) return {};
    int decorations = 0;
    // Counts per category given, so a category passed twice would count its purchases twice.
    for (const std::string& category : inDecorationCategories)
        for (const auto& purchasable : Purchasable::GetPurchasablesFromCategory(category))
            if (inFile.HasPurchase(purchasable->id())) ++decorations;
    return Earned(inFile).If(24, decorations > 4).ids;
}

std::vector<std::int32_t> OnBlacksmith(const SaveFile& inFile) {
    const std::uint64_t crafted = inFile.GetGameStat(GameStat::ITEMS_CRAFTED);
    return Earned(inFile).If(25, crafted > 0).If(26, crafted >= 25).ids;
}

std::vector<std::int32_t> OnLiquidation(const SaveFile& inFile) {
    return Earned(inFile).If(27, inFile.GetGameStat(GameStat::HIGHEST_LIQUIDATE) >= 250'000).ids;
}

// The call itself is the condition. OnEnteringTown can also give 22, and whichever is unlocked
// first silences the other.
std::vector<std::int32_t> OnQuestFailed(const SaveFile& inFile) { return Earned(inFile).If(22, true).ids; }

std::vector<std::int32_t> AfterTrip(const SaveFile& inFile, const Adventure& inTrip, const LootBundle& inLoot) {
    auto stat = [&inFile](GameStat inStat) { return inFile.GetGameStat(inStat); };
    std::int32_t bestMastery = 0;
    for (const auto& each : inFile.GetAllClassData()) bestMastery = std::max(bestMastery, each->masteryLevel());
    // The iterator equals end() when the skill was never used, so rule 18 tests for that before
    // reading the count.
    const auto burps = inTrip.skillUses().find("BURP");

    Earned earned(inFile);
    earned.If(2, stat(GameStat::TIMES_AMBUSHED) > 0);
    earned.If(3, stat(GameStat::HEALING_FAIRIES) > 0);
    earned.If(17, stat(GameStat::STATUSES_RESISTED) >= 100);
    earned.If(30, stat(GameStat::FLOORS_MOPPED) > 0);
    earned.If(5, stat(GameStat::TOTAL_ENEMIES_SLAIN) >= 500);
    earned.If(6, stat(GameStat::TOTAL_ENEMIES_SLAIN) >= 1000);
    earned.If(7, stat(GameStat::TOTAL_ENEMIES_SLAIN) >= 5000);
    earned.If(13, inLoot.ContainsARareItem());
    earned.If(14, inFile.GetBestiaryCompletionPercent(
                      static_cast<std::int32_t>(EnemyCharacterData::GetTotalNumEnemiesInGame())) >= 50);
    // Wins and losses add up, so 20 won and 5 lost are enough, but only after an arena trip.
    // dungeon() dereferences a pointer that the trip's Cleanup sets to null, so AfterTrip must run
    // before it.
    earned.If(4, inTrip.dungeon().IsAnArena() && stat(GameStat::ARENA_VICTORIES) + stat(GameStat::ARENA_LOSSES) >= 25);
    earned.If(28, bestMastery >= 25);
    earned.If(29, bestMastery >= 50);
    earned.If(23, inTrip.achievedUseNectarScript);
    earned.If(16, inTrip.trip.achievedTransmuteToGold);
    earned.If(15, inTrip.trip.achievedInflictStatuses);
    earned.If(18, burps != inTrip.skillUses().end() && burps->second >= 50);
    earned.If(32, inTrip.trip.achievedMinerSpecial);
    return earned.ids;
}

}  // namespace brim::AchievementRules
