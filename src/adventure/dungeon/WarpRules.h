#pragma once
// Warping: where a trip may start and what that start costs. A player who owns the wizard shop may
// begin any trip at a level of the form 10k + 1, up to just past the best level he has completed in
// that dungeon, stepping through the levels in strides that grow with his record. The price is one gold
// a level skipped, nothing once free warps are switched on. A quick battle paid with battle credits may
// only start where the party has already won without them.
//
// Starting is checked, then committed: the check refuses with the locale id to show and changes
// nothing; the commit spends the gold and only then writes the two hand-off fields the next trip reads,
// so a refused start never leaves a stale start level behind for the next trip or the next file.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/context/TripOrder.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Option.h"
#include "core/rules/Refusal.h"

namespace brim {

class SaveFile;

namespace WarpRules {

// The stride option of a dungeon: the castle has its own, every other dungeon shares the second one.
Option StepOptionFor(DungeonId inDungeon);
// The top start level: the best completed level rounded down to ten, plus one (best 0 gives 1).
std::int64_t HighestWarpLevel(const SaveFile& inFile, DungeonId inDungeon);
// The strides on offer for a top level: 10, then 100 from 500, 1000 from 2000, 10000 from 20000.
std::vector<std::int32_t> AllowedIncrements(std::int64_t inTopLevel);
// A stored stride held inside the list's range.
std::int32_t ClampIncrement(std::int32_t inStored, const std::vector<std::int32_t>& inAllowed);
// The stride after the stored one, wrapping; none when the stored one is not on the list.
std::optional<std::int32_t> NextIncrement(std::int32_t inStored, const std::vector<std::int32_t>& inAllowed);
// One stride up or down; below 1 wraps to the top, past the top wraps to 1. A stride under 10 steps 10.
std::int64_t Step(std::int64_t inLevel, std::int32_t inStride, std::int64_t inTopLevel, bool inHigher);
bool FreeWarpsActive(const SaveFile& inFile);
// One gold per level skipped, 0 with free warps.
std::int64_t Cost(const SaveFile& inFile, std::int64_t inLevel);

// "NOT_ENOUGH_GOLD" when the file cannot pay; for a quick battle
// "LEVEL_MUST_BE_COMPLETED_WITHOUT_CREDITS" when the dungeon's best is below the start level.
Verdict CheckStart(const SaveFile& inFile, DungeonId inDungeon, std::int64_t inLevel, bool inQuickBattle);
// Refuses as CheckStart does and changes nothing; else spends the price (when above 0) and writes the
// dungeon and the start level into the order of the trip about to start.
Verdict CommitStart(SaveFile& inFile, DungeonId inDungeon, std::int64_t inLevel, bool inQuickBattle,
                    TripOrder& ioOrder);

}  // namespace WarpRules

}  // namespace brim
