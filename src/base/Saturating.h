#pragma once
// Conversions and arithmetic that clamp instead of overflowing. Amounts in this game never wrap.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace brim {

// A real number to a whole one, truncated toward zero, clamped to the target's range; NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To SaturatingCast(From inValue) {
    if (std::isnan(inValue)) return 0;
    if (inValue <= static_cast<From>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (inValue >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(inValue);
}

template <std::integral To, std::integral From>
constexpr To SaturatingCast(From inValue) {
    if (std::cmp_less(inValue, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(inValue, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(inValue);
}

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
    T result{};
    if (__builtin_add_overflow(a, b, &result))
        return (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return result;
}

template <std::integral T>
constexpr T SaturatingMul(T a, T b) {
    T result{};
    if (__builtin_mul_overflow(a, b, &result))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return result;
}

}  // namespace brim
