#pragma once
// The chance rolls on which the battle and the adventure rest, and random picks. The odd odds are the
// game's own and are kept exactly: OneIn(n) succeeds one time in n - 1 (OneIn(3) half the time, OneIn(2)
// always), and PercentageChance(p) with probability (p - 1) / 99 (never for 1, 49/99 for 50, always for 100).
//
// Each roll draws from the dice it is given; the forms without dice use the installed rule dice. Views
// pass their own generator, so that watching a trip does not change it.

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "base/Random.h"

namespace brim {

// Draws 0..99: true below 50.
bool FlipCoin(Random& inDice);
bool FlipCoin();
// Draws 0..99: +1 below 50, else -1.
int RandomSign(Random& inDice);
int RandomSign();
// Draws 1..inChance-1: true on 1.
bool OneIn(int inChance, Random& inDice);
bool OneIn(int inChance);
// Draws 1..99: true below inPercent.
bool PercentageChance(int inPercent, Random& inDice);
bool PercentageChance(int inPercent);

Random& RuleDice();

// A uniform index into a collection of inCount elements; throws std::invalid_argument when it is empty.
std::size_t GetRandomIndex(std::size_t inCount, Random& inDice);

template <typename Container>
auto& GetRandomElement(Container& inSource, Random& inDice) {
    return *std::next(std::begin(inSource), static_cast<std::ptrdiff_t>(GetRandomIndex(std::size(inSource), inDice)));
}
template <typename Container>
auto& GetRandomElement(Container& inSource) {
    return GetRandomElement(inSource, RuleDice());
}

// inOrigin moved by x from -inXRange/2..+inXRange/2, then y from -inYRange/2..+inYRange/2 (both ends
// included). Any point type with x and y will do.
template <typename Point>
Point GetRandomInsideOf(Point inOrigin, float inXRange, float inYRange, Random& inDice) {
    const float x = inDice.Range(-inXRange / 2.f, inXRange / 2.f);
    const float y = inDice.Range(-inYRange / 2.f, inYRange / 2.f);
    inOrigin.x += x;
    inOrigin.y += y;
    return inOrigin;
}

// Fisher-Yates from the end: while n > 1, draw k from 0..n-1, lower n, swap the elements at n and k.
// Fewer than two elements draw nothing.
template <typename Container>
void Shuffle(Container& inList, Random& inDice) {
    auto n = static_cast<int>(std::size(inList));
    auto first = std::begin(inList);
    while (n > 1) {
        const int k = inDice.Range(0, n);
        --n;
        using std::swap;
        swap(*std::next(first, n), *std::next(first, k));
    }
}
template <typename Container>
void Shuffle(Container& inList) {
    Shuffle(inList, RuleDice());
}

}  // namespace brim
