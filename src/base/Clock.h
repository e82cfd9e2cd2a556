#pragma once
// The wall clock, injected: rules ask a Clock for the time so that tests and the simulated player can
// move it. Local time matters (daily schedules), so the clock also knows the local UTC offset.

#include <chrono>
#include <cstdint>

namespace brim {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime Now() const = 0;
    // Seconds to add to UTC for local time at inTime.
    virtual std::int64_t UtcOffsetSeconds(WallTime inTime) const = 0;
};

class SystemClock final : public Clock {
public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
    std::int64_t UtcOffsetSeconds(WallTime inTime) const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(WallTime inStart = WallTime{std::chrono::hours(24 * 365 * 56)}, std::int64_t inOffset = 0)
        : now(inStart), offset(inOffset) {}
    WallTime Now() const override { return now; }
    std::int64_t UtcOffsetSeconds(WallTime) const override { return offset; }
    void Set(WallTime inTime) { now = inTime; }
    void Advance(std::chrono::system_clock::duration inBy) { now += inBy; }
    void SetUtcOffset(std::int64_t inSeconds) { offset = inSeconds; }

private:
    WallTime now;
    std::int64_t offset;
};

}  // namespace brim
