#pragma once
// The magic fountain: gold thrown in comes back as essence at one fixed rate. The menu holds the amount
// wanted and steps it with its arrows; the amount always stays between 1 and what the file's gold buys,
// wrapping at both ends so that one arrow reaches every amount. The conversion checks once, then pays
// and grants whole.

#include "base/BigInteger.h"
#include "core/rules/Refusal.h"

namespace brim {

class SaveFile;

namespace EssenceConversion {

// Whole essence the file's gold buys, but never less than 1, so the menu always has an amount to show.
BigInteger MaxEssence(const SaveFile& inFile);
// The amount a request becomes: above the maximum wraps to 1, 0 or below wraps to the maximum.
BigInteger ClampRequest(const SaveFile& inFile, const BigInteger& inRequested);
BigInteger GoldCost(const BigInteger& inEssence);
// "NOT_ENOUGH_GOLD" when the file cannot pay for the amount; a non-positive amount is a programming error.
Verdict Check(const SaveFile& inFile, const BigInteger& inEssence);
// Refuses as Check does and changes nothing; else grants the essence ("ESSENCE_EARNED"), then takes the
// gold ("GOLD_SPENT").
Verdict Convert(SaveFile& ioFile, const BigInteger& inEssence);

}  // namespace EssenceConversion

}  // namespace brim
