#pragma once
// Which arena challenges a file may enter: a challenge opens once the file has completed its minimum castle
// level, and a rank opens with its first challenge. The arena menus ask these to lock what is not open yet.

#include "adventure/arena/ArenaChallenge.h"

namespace brim {

class SaveFile;

bool HasUnlockedArenaChallenge(const SaveFile& inFile, const ArenaChallenge& inChallenge);
bool HasUnlockedArenaRank(const SaveFile& inFile, ArenaRank inRank);

}  // namespace brim
