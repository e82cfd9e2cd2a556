/*
 * Converts clock readings to the save file's local ticks and does arithmetic on them. The present
 * is read through LocalNow, so ElapsedSince follows the installed clock as well.
 */
#include "persistence/save/LocalTime.h"

#include "core/services/RuleServices.h"

namespace brim {

namespace {
// Ticks from the first day of year 1 to the first day of 1970.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
}  // namespace

SaveDateTime LocalDateTime(const Clock& inClock, WallTime inTime) {
    const auto sinceEpoch = std::chrono::duration_cast<SaveDuration>(inTime.time_since_epoch()).count();
    // A second is 10,000,000 ticks, so an offset of 3,600 seconds adds 36,000,000,000.
    const std::int64_t offsetTicks = inClock.UtcOffsetSeconds(inTime) * 10'000'000;
    return {kUnixEpochTicks + sinceEpoch + offsetTicks, kLocalDateKind};
}

SaveDateTime LocalNow() {
    const Clock& clock = RuleServices::Current().WallClock();
    return LocalDateTime(clock, clock.Now());
}

SaveDateTime AddDuration(SaveDateTime inTime, SaveDuration inBy) {
    inTime.ticks += inBy.count();
    return inTime;
}

// Negative when inLater is in fact the earlier moment; the dates' kinds are not compared.
SaveDuration Elapsed(SaveDateTime inEarlier, SaveDateTime inLater) {
    return SaveDuration(inLater.ticks - inEarlier.ticks);
}

SaveDuration ElapsedSince(SaveDateTime inTime) { return Elapsed(inTime, LocalNow()); }

}  // namespace brim
