/*
 * Clamps amounts at the ends of their integer types. Sums and products rely on the compiler's
 * overflow builtins, while narrowing goes through SaturatingCast. BigInteger values pass through
 * signed 64 bits, in two halves when they lie above that range.
 */
#include "core/util/AmountMath.h"

#include <chrono>
#include <limits>
#include <string>

#include "base/Saturating.h"

namespace brim {

namespace {
constexpr std::int32_t INT_TOP = std::numeric_limits<std::int32_t>::max();
}

std::int32_t AddWithOverflowCheck(std::int32_t a, std::int32_t b) {
    std::int32_t result = 0;
    // The builtin returns true when the exact sum does not fit, so -2147483648 + -1 gives
    // 2147483647 too.
    return __builtin_add_overflow(a, b, &result) ? INT_TOP : result;
}

std::int32_t MultiplyWithOverflowCheck(std::int32_t a, std::int32_t b) {
    std::int32_t result = 0;
    return __builtin_mul_overflow(a, b, &result) ? INT_TOP : result;
}

// Clamps twice: a value beyond 64 bits stops at that end first, then at the matching 32-bit end.
std::int32_t AsInt(const BigInteger& inValue) { return SaturatingCast<std::int32_t>(inValue.ToInt64Saturated()); }
std::int32_t AsInt(double inValue) { return SaturatingCast<std::int32_t>(inValue); }
std::int32_t AsInt(std::int64_t inValue) { return SaturatingCast<std::int32_t>(inValue); }
std::int32_t AsInt(std::uint64_t inValue) { return SaturatingCast<std::int32_t>(inValue); }

std::uint64_t AsUlong(const BigInteger& inValue) {
    if (inValue.Sign() < 0) return 0;
    static const BigInteger top = BigInteger::FromString("18446744073709551615");
    if (inValue >= top) return std::numeric_limits<std::uint64_t>::max();
    if (inValue.FitsInt64()) return static_cast<std::uint64_t>(inValue.ToInt64Saturated());
    // Between 2^63 and 2^64: split off the top half.
    static const BigInteger half = BigInteger::Pow(BigInteger(2), 32);
    // For 2^63 + 5, high is 2147483648 and low is 5; both fit a signed 64-bit integer, so neither
    // saturates.
    const auto high = static_cast<std::uint64_t>((inValue / half).ToInt64Saturated());
    const auto low = static_cast<std::uint64_t>((inValue % half).ToInt64Saturated());
    return (high << 32) | low;
}

std::int64_t AsLong(std::uint64_t inValue) { return SaturatingCast<std::int64_t>(inValue); }

BigInteger AsBig(std::uint64_t inValue) {
    if (inValue <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return BigInteger(static_cast<std::int64_t>(inValue));
    // A cast to signed would turn these values negative, so they go through decimal text.
    return BigInteger::FromString(std::to_string(inValue));
}

std::int32_t MinutesElapsedSince(WallTime inTime, const Clock& inClock) {
    // An inTime 90 seconds ahead of the clock gives -1, not -2.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(inClock.Now() - inTime).count();
    return SaturatingCast<std::int32_t>(static_cast<std::int64_t>(minutes));
}

}  // namespace brim
