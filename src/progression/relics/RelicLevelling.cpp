/*
 * Prices relic levels, checks an offer against relic and file, and carries it out. A stride from
 * the list becomes an offer holding levels, price and a flag for estimated pricing; the same offer
 * then goes through the check and the commit, so what was shown is what is charged.
 */
#include "progression/relics/RelicLevelling.h"

#include <algorithm>

#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"

namespace brim::RelicLevelling {

namespace {
constexpr std::int64_t kMaxStepFromPrimalLevel = 100'000;
}

std::vector<std::int32_t> EssenceSteps(const SaveFile& inFile) {
    std::vector<std::int32_t> steps{1, 5, 10, 25, 100, 1000};
    // The comparison is strict: completing level 100,000 exactly does not yet add the last stride.
    if (inFile.GetHighestLevelCompleted(DungeonId::PRIMAL) > BigInteger(kMaxStepFromPrimalLevel))
        steps.push_back(MAX_STEP);
    return steps;
}

std::int32_t StepAlong(const std::vector<std::int32_t>& inSteps, std::int32_t inCurrent, int inDirection) {
    if (inSteps.empty()) return inCurrent;
    const auto found = std::find(inSteps.begin(), inSteps.end(), inCurrent);
    const std::int64_t size = static_cast<std::int64_t>(inSteps.size());
    const std::int64_t at = found == inSteps.end() ? 0 : found - inSteps.begin();
    // The remainder of a negative number is negative in C++, so the size is added before the
    // second remainder. With six strides, going -1 from index 0 gives -1, then 5, which is the
    // stride of 1,000.
    const std::int64_t next = ((at + inDirection) % size + size) % size;
    return inSteps[static_cast<std::size_t>(next)];
}

Offer EssenceOffer(const Relic& inRelic, const SaveFile& inFile, std::int32_t inStep) {
    if (inStep == MAX_STEP) {
        const std::int32_t levels = inRelic.CalculateEstimatedMaximumIncrement(inFile.GetEssence());
        return {.currency = Currency::ESSENCE,
                .levels = levels,
                .price = inRelic.CalculateEstimatedCost(levels),
                .estimated = true};
    }
    return {.currency = Currency::ESSENCE, .levels = inStep, .price = inRelic.GetEssenceLevelUpCost(inStep)};
}

Offer CapsOffer() { return {.currency = Currency::CAPS, .levels = CAPS_LEVELS, .price = BigInteger(CAPS_PRICE)}; }

bool OffersCapsLevels(const Relic& inRelic) {
    // Widened to 64 bits so the sum cannot overflow. With a maximum of 20, a relic at level 15 is
    // offered the five levels and one at 16 is not.
    return !inRelic.hasMaxLevel() || std::int64_t{inRelic.level()} + CAPS_LEVELS <= inRelic.maxLevel();
}

Verdict Check(const SaveFile& inFile, const Relic& inRelic, const Offer& inOffer) {
    if (inRelic.IsAtMaxLevel()) return Refusal{"RELIC_AT_MAX_LEVEL"};
    // The estimated jump is all or nothing: one that would pass the top would be paid for and not given.
    if (inOffer.estimated && std::int64_t{inRelic.level()} + inOffer.levels > inRelic.GetInternalMaxLevel())
        return Refusal{"RELIC_AT_MAX_LEVEL"};
    if (inOffer.currency == Currency::CAPS) {
        if (!inFile.CanAffordCaps(static_cast<std::int32_t>(inOffer.price.ToInt64Saturated())))
            return Refusal{"NOT_ENOUGH_CAPS"};
    } else if (!inFile.CanAffordEssence(inOffer.price)) {
        return Refusal{"NOT_ENOUGH_ESSENCE"};
    }
    return std::nullopt;
}

Verdict Commit(SaveFile& inFile, Relic& inRelic, const Offer& inOffer) {
    // Checked again here because the relic or the file may have changed since the offer was made.
    if (Verdict refused = Check(inFile, inRelic, inOffer)) return refused;
    // The flag picks the levelling method that matches how the price was worked out.
    if (inOffer.estimated)
        inRelic.LevelUpUsingEstimation(inOffer.levels);
    else
        inRelic.LevelUp(inOffer.levels);
    if (inOffer.currency == Currency::CAPS)
        inFile.SpendCaps(static_cast<std::int32_t>(inOffer.price.ToInt64Saturated()));
    else
        inFile.SpendEssence(inOffer.price);
    return std::nullopt;
}

}  // namespace brim::RelicLevelling
