/*
 * Turns draws from a Random into yes-or-no results, signs and indexes. Range leaves out its upper
 * bound, which fixes the odds of each roll. The forms without dice look up the installed ones at
 * every call, and throw std::logic_error when there are none.
 */
#include "core/util/Chance.h"

#include "core/services/RuleServices.h"

namespace brim {

Random& RuleDice() { return RuleServices::Current().Dice(); }

bool FlipCoin(Random& inDice) { return inDice.Range(0, 100) < 50; }
bool FlipCoin() { return FlipCoin(RuleDice()); }

int RandomSign(Random& inDice) { return inDice.Range(0, 100) < 50 ? 1 : -1; }
int RandomSign() { return RandomSign(RuleDice()); }

bool OneIn(int inChance, Random& inDice) { return inDice.Range(1, inChance) == 1; }
bool OneIn(int inChance) { return OneIn(inChance, RuleDice()); }

bool PercentageChance(int inPercent, Random& inDice) { return inDice.Range(1, 100) < inPercent; }
bool PercentageChance(int inPercent) { return PercentageChance(inPercent, RuleDice()); }

std::size_t GetRandomIndex(std::size_t inCount, Random& inDice) {
    if (inCount == 0) throw std::invalid_argument("A random pick from an empty collection");
    // The excluded end keeps the index at most inCount - 1.
    return static_cast<std::size_t>(inDice.Range64(0, static_cast<std::int64_t>(inCount)));
}

}  // namespace brim
