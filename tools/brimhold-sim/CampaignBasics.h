#pragma once
// What the parts of the simulated campaign player share: the turn at which a battle that cannot end is
// stopped, the number the primal land goes by, and the shape of one line of its account.

#include <cstdint>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace brim::sim {

// A battle that has not ended after this many turns is stopped: the two sides cannot hurt each other.
inline constexpr int kTurnLimit = 100'000;
inline constexpr std::int32_t kPrimalLand = 11;

inline std::string Line(std::string_view inVerb, std::string_view inWhat) {
    return fmt::format("  {} {}", inVerb, inWhat);
}

}  // namespace brim::sim
