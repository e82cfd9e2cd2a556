#include "base/BigInteger.h"

#include <gmpxx.h>

#include <cmath>
#include <stdexcept>

namespace brim {

struct BigInteger::Impl {
    mpz_class value;
};

BigInteger::BigInteger() : impl(std::make_unique<Impl>()) {}
BigInteger::BigInteger(std::int64_t inValue) : impl(std::make_unique<Impl>()) {
    if constexpr (sizeof(long) == sizeof(std::int64_t)) {
        mpz_set_si(impl->value.get_mpz_t(), static_cast<long>(inValue));
        return;
    }
    // mpz_class has no 64-bit constructor on every platform; go through the string-free path.
    const bool negative = inValue < 0;
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(inValue) : static_cast<std::uint64_t>(inValue);
    mpz_import(impl->value.get_mpz_t(), 1, 1, sizeof(magnitude), 0, 0, &magnitude);
    if (negative) impl->value = -impl->value;
}

BigInteger::BigInteger(const BigInteger& inOther) : impl(std::make_unique<Impl>(*inOther.impl)) {}
// A moved-from amount stays a valid zero: GMP values are cheap to swap, and callers keep using them.
BigInteger::BigInteger(BigInteger&& inOther) noexcept : impl(std::make_unique<Impl>()) {
    std::swap(impl, inOther.impl);
}
BigInteger& BigInteger::operator=(const BigInteger& inOther) {
    if (this != &inOther) {
        if (!impl) impl = std::make_unique<Impl>();
        impl->value = inOther.impl->value;
    }
    return *this;
}
BigInteger& BigInteger::operator=(BigInteger&& inOther) noexcept {
    std::swap(impl, inOther.impl);
    return *this;
}
BigInteger::~BigInteger() = default;

std::optional<BigInteger> BigInteger::Parse(std::string_view inText) {
    std::size_t start = (!inText.empty() && inText[0] == '-') ? 1 : 0;
    if (inText.size() == start) return std::nullopt;
    for (std::size_t i = start; i < inText.size(); ++i)
        if (inText[i] < '0' || inText[i] > '9') return std::nullopt;
    BigInteger result;
    result.impl->value.set_str(std::string(inText), 10);
    return result;
}

BigInteger BigInteger::FromString(std::string_view inText) {
    auto parsed = Parse(inText);
    if (!parsed) throw std::invalid_argument("Not a whole number: '" + std::string(inText) + "'");
    return *parsed;
}

BigInteger BigInteger::FromDouble(double inValue) {
    BigInteger result;
    if (std::isfinite(inValue)) result.impl->value = std::trunc(inValue);
    return result;
}

std::string BigInteger::ToString() const { return impl->value.get_str(10); }
double BigInteger::ToDouble() const { return impl->value.get_d(); }
int BigInteger::Sign() const { return sgn(impl->value); }
std::size_t BigInteger::DigitCount() const {
    if (Sign() == 0) return 1;
    std::string digits = impl->value.get_str(10);
    return digits.size() - (digits[0] == '-' ? 1 : 0);
}
bool BigInteger::FitsInt64() const {
    static const BigInteger lo(INT64_MIN), hi(INT64_MAX);
    return *this >= lo && *this <= hi;
}
std::int64_t BigInteger::ToInt64Saturated() const {
    if constexpr (sizeof(long) == sizeof(std::int64_t)) {
        if (mpz_fits_slong_p(impl->value.get_mpz_t())) return mpz_get_si(impl->value.get_mpz_t());
        return Sign() < 0 ? INT64_MIN : INT64_MAX;
    }
    if (!FitsInt64()) return Sign() < 0 ? INT64_MIN : INT64_MAX;
    std::uint64_t magnitude = 0;
    mpz_class absolute = abs(impl->value);
    mpz_export(&magnitude, nullptr, 1, sizeof(magnitude), 0, 0, absolute.get_mpz_t());
    return Sign() < 0 ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

BigInteger& BigInteger::operator+=(const BigInteger& inOther) {
    impl->value += inOther.impl->value;
    return *this;
}
BigInteger& BigInteger::operator-=(const BigInteger& inOther) {
    impl->value -= inOther.impl->value;
    return *this;
}
BigInteger& BigInteger::operator*=(const BigInteger& inOther) {
    impl->value *= inOther.impl->value;
    return *this;
}
BigInteger& BigInteger::operator/=(const BigInteger& inOther) {
    if (inOther.IsZero()) throw std::domain_error("BigInteger division by zero");
    mpz_tdiv_q(impl->value.get_mpz_t(), impl->value.get_mpz_t(), inOther.impl->value.get_mpz_t());
    return *this;
}
BigInteger& BigInteger::operator%=(const BigInteger& inOther) {
    if (inOther.IsZero()) throw std::domain_error("BigInteger division by zero");
    mpz_tdiv_r(impl->value.get_mpz_t(), impl->value.get_mpz_t(), inOther.impl->value.get_mpz_t());
    return *this;
}
BigInteger BigInteger::operator-() const {
    BigInteger result(*this);
    result.impl->value = -result.impl->value;
    return result;
}
std::vector<std::uint32_t> BigInteger::MagnitudeWords() const {
    std::size_t count = 0;
    std::vector<std::uint32_t> words((mpz_sizeinbase(impl->value.get_mpz_t(), 2) + 31) / 32);
    mpz_export(words.data(), &count, -1, sizeof(std::uint32_t), 0, 0, impl->value.get_mpz_t());
    words.resize(count);
    return words;
}

BigInteger BigInteger::FromMagnitudeWords(std::span<const std::uint32_t> inWords, bool inNegative) {
    BigInteger result;
    if (!inWords.empty())
        mpz_import(result.impl->value.get_mpz_t(), inWords.size(), -1, sizeof(std::uint32_t), 0, 0, inWords.data());
    if (inNegative) result.impl->value = -result.impl->value;
    return result;
}

BigInteger BigInteger::Pow(const BigInteger& inBase, unsigned inExponent) {
    BigInteger result;
    mpz_pow_ui(result.impl->value.get_mpz_t(), inBase.impl->value.get_mpz_t(), inExponent);
    return result;
}
int BigInteger::Compare(const BigInteger& a, const BigInteger& b) { return cmp(a.impl->value, b.impl->value); }

}  // namespace brim
