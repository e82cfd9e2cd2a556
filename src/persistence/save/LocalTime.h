#pragma once
// Moments as the save file keeps them: the local date and time of the device, as 100-nanosecond ticks
// since the first day of year 1, read from the rule services' clock so that tests can move it.

#include <chrono>
#include <cstdint>

#include "base/Clock.h"
#include "persistence/nrbf/StoredTypes.h"

namespace brim {

using SaveDateTime = persist::DateTime;
using SaveDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline constexpr std::uint8_t kLocalDateKind = 2;

// The local moment of inTime on inClock.
SaveDateTime LocalDateTime(const Clock& inClock, WallTime inTime);
// Now, by the installed rule services' clock.
SaveDateTime LocalNow();
// inTime moved by inBy.
SaveDateTime AddDuration(SaveDateTime inTime, SaveDuration inBy);
// inLater minus inEarlier.
SaveDuration Elapsed(SaveDateTime inEarlier, SaveDateTime inLater);
// From inTime until now.
SaveDuration ElapsedSince(SaveDateTime inTime);

}  // namespace brim
