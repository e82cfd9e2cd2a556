#pragma once
// Arithmetic on amounts that clamps instead of overflowing. Amounts are whole numbers that do not go
// negative, so an overflow either way gives the largest value; conversions clamp to the target's range.

#include <cstdint>

#include "base/BigInteger.h"
#include "base/Clock.h"

namespace brim {

// The exact result when it fits in 32 bits, otherwise 2147483647, whichever way it overflowed.
std::int32_t AddWithOverflowCheck(std::int32_t a, std::int32_t b);
std::int32_t MultiplyWithOverflowCheck(std::int32_t a, std::int32_t b);

// The value, at most 2147483647 (and at least the smallest 32-bit value). Reals are truncated toward
// zero; NaN gives 0.
std::int32_t AsInt(const BigInteger& inValue);
std::int32_t AsInt(double inValue);
std::int32_t AsInt(std::int64_t inValue);
std::int32_t AsInt(std::uint64_t inValue);
// 0 for a negative value, at most 18446744073709551615.
std::uint64_t AsUlong(const BigInteger& inValue);
// At most 9223372036854775807.
std::int64_t AsLong(std::uint64_t inValue);
// The exact value, above 9223372036854775807 too.
BigInteger AsBig(std::uint64_t inValue);

// Whole minutes from inTime to now, truncated toward zero, clamped to 32 bits.
std::int32_t MinutesElapsedSince(WallTime inTime, const Clock& inClock);

}  // namespace brim
