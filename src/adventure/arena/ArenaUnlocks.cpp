/*
 * Opens arena challenges and ranks by comparing a file's highest completed castle level with the
 * challenge's minimum.
 */
#include "adventure/arena/ArenaUnlocks.h"

#include "core/ids/DungeonId.h"
#include "persistence/save/SaveFile.h"

namespace brim {

bool HasUnlockedArenaChallenge(const SaveFile& inFile, const ArenaChallenge& inChallenge) {
    return inFile.GetHighestLevelCompleted(DungeonId::CASTLE) >= BigInteger(inChallenge.minDungeonLevelRequirement());
}

bool HasUnlockedArenaRank(const SaveFile& inFile, ArenaRank inRank) {
    const std::vector<ArenaChallenge>& challenges = ArenaChallenge::GetChallengesForRank(inRank);
    // A rank without challenges stays locked, and front() needs a non-empty list.
    return !challenges.empty() && HasUnlockedArenaChallenge(inFile, challenges.front());
}

}  // namespace brim
