#pragma once
// The battle credits that accrue while the player is away, and their collection: the one place that
// decides how many wait for the player, how many the hub offers (the plain amount, and twice that for watching an
// advert, both cut to the room left below the largest count a file can hold) and that moves them into the file.

#include <cstdint>

#include "core/rules/Refusal.h"
#include "persistence/save/LocalTime.h"

namespace brim {

class SaveFile;

struct BattleCreditOffer {
    std::int32_t withoutAd = 0;
    std::int32_t withAd = 0;
};

// A credit for every minute since the file was last active, once the wizard's shop stands and more than
// the shortest wait has passed; they wait uncollected, at most a day's worth. The file is active from
// inNow on. The game checks every minute of play and whenever the town loads.
void AccrueBattleCredits(SaveFile& ioFile, SaveDateTime inNow);

// "MAX_CREDITS" when the file already holds the largest count: nothing can be added.
Verdict CheckCollectBattleCredits(const SaveFile& inFile);
BattleCreditOffer OfferUncollectedBattleCredits(const SaveFile& inFile);
// Adds inAmount (saturating) and empties the waiting credits; the file is not saved here.
void CollectBattleCredits(SaveFile& ioFile, std::int32_t inAmount);

}  // namespace brim
