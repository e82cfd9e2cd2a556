/*
 * Asks localtime_r for the UTC offset at the given moment, so daylight saving counts.
 */
#include "base/Clock.h"

#include <ctime>

namespace brim {

std::int64_t SystemClock::UtcOffsetSeconds(WallTime inTime) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(inTime);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace brim
