/*
 * Answers the arena entrance's questions from the save file and the challenge, changing neither:
 * what is shown, what is unlocked, how long to wait and why entry is refused.
 */
#include "adventure/arena/ArenaEntrance.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/locale/Locale.h"
#include "persistence/save/SaveFile.h"

namespace brim::ArenaEntrance {

bool HasUnlockedChallenge(const SaveFile& inFile, const ArenaChallenge& inChallenge) {
    return inFile.GetHighestLevelCompleted(DungeonId::CASTLE) >= BigInteger(inChallenge.minDungeonLevelRequirement());
}

// Only the first challenge is tested, so the rank opens at castle level 20 for the competitor and
// 250 for the warrior.
bool HasUnlockedRank(const SaveFile& inFile, ArenaRank inRank) {
    const auto& challenges = ArenaChallenge::GetChallengesForRank(inRank);
    return !challenges.empty() && HasUnlockedChallenge(inFile, challenges.front());
}

// Being shown is separate from being unlocked; the boss rush appears from dimension 11.
std::vector<ArenaRank> RanksShown(const SaveFile& inFile) {
    std::vector<ArenaRank> ranks = {ArenaRank::COMPETITOR, ArenaRank::WARRIOR};
    if (inFile.GetCurDimension() > 10) ranks.push_back(ArenaRank::BOSS_RUSH);
    return ranks;
}

std::string WaitMessage(const SaveFile& inFile, const Locale& inTexts) {
    using namespace std::chrono;
    // Held at zero, so a wait already over reads 00:00:00 rather than a negative time.
    const auto left =
        std::max(duration_cast<seconds>(WAIT - inFile.GetElapsedTimeSinceLastArenaEntrance()), seconds(0));
    // Hours are not wrapped into days; 3725 seconds give 01:02:05.
    const auto h = duration_cast<hours>(left).count();
    const auto m = duration_cast<minutes>(left % hours(1)).count();
    const auto s = (left % minutes(1)).count();
    return inTexts.Get("ARENA_IN_X", {fmt::format("{:02}:{:02}:{:02}", h, m, s)});
}

// The first failing test decides the refusal: level, then wait, then party size. An oversized
// party is left to TeamTooLarge.
Verdict Check(const SaveFile& inFile, const ArenaChallenge& inChallenge) {
    if (!HasUnlockedChallenge(inFile, inChallenge))
        return Refusal{"ARENA_REQUIRES_LEVEL_X", {std::to_string(inChallenge.minDungeonLevelRequirement())}};
    if (!inFile.ArenaIsAvailable()) return Refusal{"ARENA_IN_X"};
    if (inFile.GetPartySize() < inChallenge.minTeamSize())
        return Refusal{"ARENA_TEAM_TOO_SMALL", {std::to_string(inChallenge.minTeamSize())}, inChallenge.minTeamSize()};
    return std::nullopt;
}

bool TeamTooLarge(const SaveFile& inFile, const ArenaChallenge& inChallenge) {
    return inFile.GetPartySize() > inChallenge.maxTeamSize();
}

}  // namespace brim::ArenaEntrance
