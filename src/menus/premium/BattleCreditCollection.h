#pragma once
// Collecting the battle credits that accrued while the player was away: the one place that decides how
// many the hub offers (the plain amount, and twice that for watching an advert, both cut to the room left
// below the largest count a file can hold) and that moves them into the file.

#include <cstdint>

#include "core/rules/Refusal.h"

namespace brim {

class SaveFile;

struct BattleCreditOffer {
    std::int32_t withoutAd = 0;
    std::int32_t withAd = 0;
};

// "MAX_CREDITS" when the file already holds the largest count: nothing can be added.
Verdict CheckCollectBattleCredits(const SaveFile& inFile);
BattleCreditOffer OfferUncollectedBattleCredits(const SaveFile& inFile);
// Adds inAmount (saturating) and empties the waiting credits; the file is not saved here.
void CollectBattleCredits(SaveFile& ioFile, std::int32_t inAmount);

}  // namespace brim
