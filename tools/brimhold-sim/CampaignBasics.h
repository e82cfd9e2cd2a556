#pragma once
// What the parts of the simulated campaign player share: the turn at which a battle that cannot end is
// stopped and the watch that stops it, and the shape of one line of its account.

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "adventure/adventure/Adventure.h"
#include "base/Signal.h"

namespace brim::sim {

// A battle that has not ended after this many turns is stopped: the two sides cannot hurt each other.
inline constexpr int kTurnLimit = 100'000;

// Watches a trip for a battle that runs past kTurnLimit turns and pauses the trip there; whoever runs the
// trip then ends it early when stalled() says so.
class StallWatch {
public:
    explicit StallWatch(Adventure& ioTrip) {
        listening += ioTrip.EBattleStarted.Connect([this](Adventure&) { turns = 0; });
        listening += ioTrip.ECharacterActivated.Connect([this](Adventure& a, CharacterData&) {
            if (++turns <= kTurnLimit) return;
            isStalled = true;
            a.Pause(true);
        });
    }
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;
    bool stalled() const { return isStalled; }

private:
    int turns = 0;
    bool isStalled = false;
    ConnectionSet listening;
};

inline std::string Line(std::string_view inVerb, std::string_view inWhat) {
    return fmt::format("  {} {}", inVerb, inWhat);
}

}  // namespace brim::sim
