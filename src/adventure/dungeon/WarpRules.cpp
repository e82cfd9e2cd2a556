/*
 * Works out the levels a trip may start from, how the player steps through them, and what a start
 * costs. HighestWarpLevel gives the top level, which sets the strides on offer and the point where
 * Step wraps. CheckStart and CommitStart share one price from Cost, and CommitStart runs the check
 * itself before it touches the save file or the order.
 */
#include "adventure/dungeon/WarpRules.h"

#include <algorithm>

#include "core/context/GameContext.h"
#include "core/ids/PurchaseId.h"
#include "persistence/save/SaveFile.h"

namespace brim::WarpRules {

namespace {
constexpr std::int32_t kSmallestStride = 10;
}

Option StepOptionFor(DungeonId inDungeon) {
    return inDungeon == DungeonId::CASTLE ? Option::WARP_LEVEL_CHANGE_AMOUNT : Option::D2_WARP_LEVEL_CHANGE_AMOUNT;
}

// Integer division drops the last digit: a best of 37 gives 31, and a best of 40 gives 41.
std::int64_t HighestWarpLevel(const SaveFile& inFile, DungeonId inDungeon) {
    const std::int64_t best = inFile.GetHighestLevelCompleted(inDungeon).ToInt64Saturated();
    return best / 10 * 10 + 1;
}

// The strides must stay in ascending order, because ClampIncrement takes the first and last as its
// bounds.
std::vector<std::int32_t> AllowedIncrements(std::int64_t inTopLevel) {
    std::vector<std::int32_t> strides{kSmallestStride};
    if (inTopLevel < 500) return strides;
    strides.push_back(100);
    if (inTopLevel < 2000) return strides;
    strides.push_back(1000);
    if (inTopLevel < 20000) return strides;
    strides.push_back(10000);
    return strides;
}

// Only the range is enforced: with 10 and 100 on offer, 1000 becomes 100 but 50 stays 50, and
// NextIncrement then returns nothing for it.
std::int32_t ClampIncrement(std::int32_t inStored, const std::vector<std::int32_t>& inAllowed) {
    if (inAllowed.empty()) return inStored;
    return std::clamp(inStored, inAllowed.front(), inAllowed.back());
}

std::optional<std::int32_t> NextIncrement(std::int32_t inStored, const std::vector<std::int32_t>& inAllowed) {
    const auto found = std::find(inAllowed.begin(), inAllowed.end(), inStored);
    if (found == inAllowed.end()) return std::nullopt;
    return std::next(found) == inAllowed.end() ? inAllowed.front() : *std::next(found);
}

// With a top of 541 and a stride of 100, going up from 501 gives 601 and wraps to 1, while going
// down from 1 gives -99 and wraps to 541.
std::int64_t Step(std::int64_t inLevel, std::int32_t inStride, std::int64_t inTopLevel, bool inHigher) {
    const std::int64_t stride = std::max(inStride, kSmallestStride);
    const std::int64_t candidate = inHigher ? inLevel + stride : inLevel - stride;
    if (candidate <= 0) return inTopLevel;
    if (candidate > inTopLevel) return 1;
    return candidate;
}

bool FreeWarpsActive(const SaveFile& inFile) { return inFile.PurchaseIsActive(PurchaseId::ODDITY_FREE_WARPS); }

std::int64_t Cost(const SaveFile& inFile, std::int64_t inLevel) {
    return FreeWarpsActive(inFile) ? 0 : std::max<std::int64_t>(inLevel - 1, 0);
}

// Gold is checked first, so its refusal is the one shown when both apply. A best of 30 offers
// level 31 as the top, yet a quick battle there is refused because 31 itself is not completed.
Verdict CheckStart(const SaveFile& inFile, DungeonId inDungeon, std::int64_t inLevel, bool inQuickBattle) {
    if (!inFile.CanAffordGold(Cost(inFile, inLevel))) return Refusal{"NOT_ENOUGH_GOLD"};
    if (inQuickBattle && inFile.GetHighestLevelCompleted(inDungeon) < BigInteger(inLevel))
        return Refusal{"LEVEL_MUST_BE_COMPLETED_WITHOUT_CREDITS"};
    return std::nullopt;
}

Verdict CommitStart(SaveFile& inFile, DungeonId inDungeon, std::int64_t inLevel, bool inQuickBattle,
                    TripOrder& ioOrder) {
    // Nothing is written before this check passes, so a refusal leaves the gold and the order as
    // they were.
    if (Verdict refused = CheckStart(inFile, inDungeon, inLevel, inQuickBattle)) return refused;
    const std::int64_t cost = Cost(inFile, inLevel);
    if (cost > 0) inFile.SpendGold(cost);
    ioOrder.startBattle = BigInteger(inLevel);
    ioOrder.dungeon = inDungeon;
    return std::nullopt;
}

}  // namespace brim::WarpRules
