#pragma once
// Filling a slot with what a player would have gathered by a later point of the game.

#include <cstdint>

namespace brim {

class SaveFile;

// Every class record of the file gains inAmt mastery experience, its level and bonuses follow, and
// each relic its mastery has now earned is added unless the file has it already.
void AddMasteryXPToEachClassInFile(SaveFile& inFile, double inAmt);

}  // namespace brim
