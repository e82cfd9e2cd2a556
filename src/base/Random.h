#pragma once
// Random: a small, fast, seedable generator with the game's range conventions. The integer range
// excludes its upper bound (equal bounds give the lower one); the real range includes both bounds.
// Rules and visuals each own one, so a seed gives the same trip whether or not it is watched.

#include <cstdint>

namespace brim {

class Random {
public:
    explicit Random(std::uint64_t inSeed = 0x5eed) { Seed(inSeed); }

    void Seed(std::uint64_t inSeed);
    std::uint32_t NextU32();
    std::uint64_t NextU64() { return (std::uint64_t{NextU32()} << 32) | NextU32(); }

    // A whole number from inMin up to, not including, inMax; inMin when inMax <= inMin.
    int Range(int inMin, int inMax);
    std::int64_t Range64(std::int64_t inMin, std::int64_t inMax);
    // A real number from inMin to inMax, both included.
    float Range(float inMin, float inMax);
    // A real number in [0, 1].
    float Value() { return Range(0.f, 1.f); }

    struct State {
        std::uint64_t state;
        std::uint64_t increment;
        friend bool operator==(const State&, const State&) = default;
    };
    State GetState() const { return {state, increment}; }
    void SetState(State inState) { state = inState.state, increment = inState.increment; }

private:
    std::uint64_t state = 0;
    std::uint64_t increment = 0;
};

}  // namespace brim
