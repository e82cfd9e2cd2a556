#pragma once
// Levelling an owned relic: the essence offer, whose stride the player picks, and the fixed caps offer
// of five levels for 100 caps. Strides up to a thousand levels are priced exactly, one level at a time;
// the "as many as I can afford" stride, offered once the primal land is past level 100,000, is priced
// by the continuous estimate, since summing billions of levels one by one would never finish.
//
// An offer is made, checked and committed: the check refuses with the locale id to show; the commit asks
// the same check, and raises the relic and spends exactly the price that was shown.

#include <cstdint>
#include <vector>

#include "base/BigInteger.h"
#include "core/ids/Currency.h"
#include "core/rules/Refusal.h"

namespace brim {

class Relic;
class SaveFile;

namespace RelicLevelling {

// The stride that stands for "as many levels as the essence buys".
inline constexpr std::int32_t MAX_STEP = 2147483647;
inline constexpr std::int32_t CAPS_LEVELS = 5;
inline constexpr std::int32_t CAPS_PRICE = 100;

struct Offer {
    Currency currency = Currency::ESSENCE;
    std::int32_t levels = 1;
    BigInteger price;
    bool estimated = false;  // priced by the estimate, committed in one jump
};

// 1, 5, 10, 25, 100 and 1,000 levels, then MAX for a file past primal level 100,000.
std::vector<std::int32_t> EssenceSteps(const SaveFile& inFile);
// The stride one place along (inDirection -1 or +1), wrapping; an unknown stride counts as the first.
std::int32_t StepAlong(const std::vector<std::int32_t>& inSteps, std::int32_t inCurrent, int inDirection);
Offer EssenceOffer(const Relic& inRelic, const SaveFile& inFile, std::int32_t inStep);
Offer CapsOffer();
// A relic with a maximum too close for five more levels is not offered the caps levels.
bool OffersCapsLevels(const Relic& inRelic);

// "RELIC_AT_MAX_LEVEL" at the top; "NOT_ENOUGH_ESSENCE" or "NOT_ENOUGH_CAPS" when the file is short.
Verdict Check(const SaveFile& inFile, const Relic& inRelic, const Offer& inOffer);
// Refuses as Check does and changes nothing; else raises the relic (exactly, or in one estimated jump) and
// spends the offer's price.
Verdict Commit(SaveFile& inFile, Relic& inRelic, const Offer& inOffer);

}  // namespace RelicLevelling

}  // namespace brim
