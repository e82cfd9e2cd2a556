#include "base/Random.h"

namespace brim {

// A permuted linear congruential generator: 64-bit state, 32-bit output by xorshift and rotation.
void Random::Seed(std::uint64_t inSeed) {
    state = 0;
    increment = (inSeed << 1u) | 1u;
    NextU32();
    state += inSeed ^ 0x853c49e6748fea9bULL;
    NextU32();
}

std::uint32_t Random::NextU32() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((0u - rotation) & 31u));
}

int Random::Range(int inMin, int inMax) { return static_cast<int>(Range64(inMin, inMax)); }

std::int64_t Random::Range64(std::int64_t inMin, std::int64_t inMax) {
    if (inMax <= inMin) return inMin;
    const std::uint64_t span = static_cast<std::uint64_t>(inMax) - static_cast<std::uint64_t>(inMin);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = NextU64();
    while (draw >= limit) draw = NextU64();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(inMin) + draw % span);
}

float Random::Range(float inMin, float inMax) {
    // 24 random bits over 2^24 - 1 steps so that both ends can come up.
    const float unit = static_cast<float>(NextU32() >> 8u) / 16777215.0f;
    return inMin + (inMax - inMin) * unit;
}

}  // namespace brim
