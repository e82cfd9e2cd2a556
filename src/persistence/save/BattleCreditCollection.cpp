/*
 * Turns minutes away into waiting credits, offers them cut to the room left, and moves a chosen
 * amount into the file. The steps meet in battleCreditsEarnedButNotCollected: accrual adds to it,
 * the offer reads it and collection sets it to zero, so the offer has to be read before
 * collecting.
 */
#include "persistence/save/BattleCreditCollection.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "base/Saturating.h"
#include "core/context/GameContext.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {
constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
}

void AccrueBattleCredits(SaveFile& ioFile, SaveDateTime inNow) {
    if (ioFile.CanEarnBattleCredits()) {
        const double minutes =
            std::chrono::duration<double, std::ratio<60>>(Elapsed(ioFile.fileLastActiveAt, inNow)).count();
        if (minutes > GameContext::MIN_BATTLE_CREDIT_WAIT_MINUTES) {
            const std::int32_t earned = SaturatingCast<std::int32_t>(minutes);
            const std::int32_t sum = SaturatingAdd(ioFile.battleCreditsEarnedButNotCollected, earned);
            ioFile.battleCreditsEarnedButNotCollected =
                std::min(sum, GameContext::MAX_BATTLE_CREDITS_FROM_ONE_TIME_CYCLE);
        }
    }
    // Moved on even when nothing was earned, so waits too short to count are dropped instead of
    // adding up over several calls.
    ioFile.fileLastActiveAt = inNow;
}

Verdict CheckCollectBattleCredits(const SaveFile& inFile) {
    if (inFile.GetBattleCredits() >= kMost) return Refusal{"MAX_CREDITS"};
    return std::nullopt;
}

BattleCreditOffer OfferUncollectedBattleCredits(const SaveFile& inFile) {
    const std::int64_t waiting = std::max<std::int32_t>(inFile.battleCreditsEarnedButNotCollected, 0);
    const std::int64_t room = std::max<std::int64_t>(kMost - inFile.GetBattleCredits(), 0);
    // 64-bit arithmetic keeps the doubling from overflowing. With 100 waiting and room for 150,
    // the offer is 100 plain and 150 with the advert.
    const std::int64_t doubled = std::min(waiting * 2, kMost);
    return {.withoutAd = static_cast<std::int32_t>(std::min(waiting, room)),
            .withAd = static_cast<std::int32_t>(std::min(doubled, room))};
}

void CollectBattleCredits(SaveFile& ioFile, std::int32_t inAmount) {
    ioFile.AddBattleCredits(inAmount);
    ioFile.battleCreditsEarnedButNotCollected = 0;
}

}  // namespace brim
