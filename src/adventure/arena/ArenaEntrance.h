#pragma once
// ArenaEntrance: who may step into the arena and when. A rank is open to a file whose best castle level
// has reached its first challenge's requirement; between two arena trips the file waits two hours unless
// the guild has lifted the wait; a party must bring at least a challenge's smallest team. A party above
// the largest team may still go, trimmed at the door, once the player agrees.

#include <chrono>
#include <string>
#include <vector>

#include "adventure/arena/ArenaChallenge.h"
#include "core/rules/Refusal.h"

namespace brim {

class Locale;
class SaveFile;

namespace ArenaEntrance {

inline constexpr std::chrono::minutes WAIT{120};

bool HasUnlockedChallenge(const SaveFile& inFile, const ArenaChallenge& inChallenge);
bool HasUnlockedRank(const SaveFile& inFile, ArenaRank inRank);
// The competitors and warriors always; the boss rush after the tenth dimension.
std::vector<ArenaRank> RanksShown(const SaveFile& inFile);
// "ARENA_IN_X" with the wait left as hours:minutes:seconds.
std::string WaitMessage(const SaveFile& inFile, const Locale& inTexts);
// In order: the level the challenge asks for ("ARENA_REQUIRES_LEVEL_X"), the wait (the wait message as
// it stands, under the id "ARENA_IN_X"), the smallest team ("ARENA_TEAM_TOO_SMALL").
Verdict Check(const SaveFile& inFile, const ArenaChallenge& inChallenge);
// More members than the challenge takes: the player is asked before the party is trimmed.
bool TeamTooLarge(const SaveFile& inFile, const ArenaChallenge& inChallenge);

}  // namespace ArenaEntrance

}  // namespace brim
