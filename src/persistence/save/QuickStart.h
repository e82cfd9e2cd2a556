#pragma once
// Filling a slot with what a player would have gathered by a later point of the game.

#include <cstdint>

namespace brim {

class SaveFile;

// Every class record of the file gains inAmt mastery experience, its level and bonuses follow, and
// each relic its mastery has now earned is added unless the file has it already.
void AddMasteryXPToEachClassInFile(SaveFile& inFile, double inAmt);

// Gives a file what a player who has just reached inDimension would hold: the town and its first
// nectars, the lessons learnt, the story and dialogues up to the dimension's start, gold, essence, the
// first relics of both collections and the mail of every dimension before. A mastery experience or a
// relic level of 0 leaves those as they are; otherwise each is at least what the dimension implies.
// A new file is started first, as entering it would: a played file is kept when the game starts again,
// where a new one would be wiped and made afresh.
void SetDimensionInFile(SaveFile& inFile, std::int32_t inDimension, std::int32_t inRelicsLevel, double inMasteryXp);

}  // namespace brim
