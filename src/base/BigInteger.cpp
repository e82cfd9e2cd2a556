/*
 * Does the number's work beyond plain 64-bit steps, and turns numbers into text, doubles and
 * 32-bit words and back. A slow step loads its operands as GMP values, computes the exact result
 * and hands it to Impl::Store, which returns to the in-place form whenever the value fits 64 bits.
 * CompareSlow depends on this, since it takes a number in the GMP form to lie further from zero
 * than one held in place. Code that sets a result's small directly first makes sure that the value
 * fits.
 */
#include "base/BigInteger.h"

#include <gmpxx.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace brim {

namespace {

constexpr bool kLongIs64 = sizeof(long) == sizeof(std::int64_t);

// Negates in unsigned arithmetic because -INT64_MIN overflows a signed 64-bit value; here it gives
// 2^63.
std::uint64_t Magnitude(std::int64_t inValue) {
    return inValue < 0 ? 0 - static_cast<std::uint64_t>(inValue) : static_cast<std::uint64_t>(inValue);
}

void SetInt64(mpz_class& outValue, std::int64_t inValue) {
    if constexpr (kLongIs64) {
        mpz_set_si(outValue.get_mpz_t(), static_cast<long>(inValue));
    } else {
        // mpz_class has no 64-bit constructor on every platform; go through the string-free path.
        const std::uint64_t magnitude = Magnitude(inValue);
        mpz_import(outValue.get_mpz_t(), 1, 1, sizeof(magnitude), 0, 0, &magnitude);
        if (inValue < 0) mpz_neg(outValue.get_mpz_t(), outValue.get_mpz_t());
    }
}

// The value when it fits 64 bits.
std::optional<std::int64_t> GetInt64(const mpz_class& inValue) {
    if constexpr (kLongIs64) {
        if (!mpz_fits_slong_p(inValue.get_mpz_t())) return std::nullopt;
        return static_cast<std::int64_t>(mpz_get_si(inValue.get_mpz_t()));
    } else {
        // More than 64 bits would not fit the one word that the export below writes to.
        if (mpz_sizeinbase(inValue.get_mpz_t(), 2) > 64) return std::nullopt;
        std::uint64_t magnitude = 0;
        mpz_export(&magnitude, nullptr, 1, sizeof(magnitude), 0, 0, inValue.get_mpz_t());
        if (sgn(inValue) < 0) {
            // The negative side reaches one further than the positive: -2^63 fits, 2^63 does not.
            if (magnitude > (std::uint64_t{1} << 63)) return std::nullopt;
            return static_cast<std::int64_t>(0 - magnitude);
        }
        if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(magnitude);
    }
}

}  // namespace

struct BigInteger::Impl {
    mpz_class value;

    static mpz_class Load(const BigInteger& inNumber) {
        if (inNumber.big) return inNumber.big->value;
        mpz_class value;
        SetInt64(value, inNumber.small);
        return value;
    }
    // Takes the exact result of a step: in place when it fits 64 bits, else in the GMP form.
    static void Store(BigInteger& outNumber, mpz_class&& inValue) {
        if (auto fits = GetInt64(inValue)) {
            outNumber.small = *fits;
            if (outNumber.big) outNumber.FreeBig();
        } else if (outNumber.big) {
            outNumber.big->value = std::move(inValue);
        } else {
            outNumber.big = new Impl{std::move(inValue)};
        }
    }
};

void BigInteger::CopyBig(const BigInteger& inOther) { big = new Impl(*inOther.big); }
void BigInteger::FreeBig() {
    delete big;
    big = nullptr;
}
// Reuses the GMP object this number already owns, and otherwise clones the other's, so two numbers
// never share one Impl.
BigInteger& BigInteger::AssignSlow(const BigInteger& inOther) {
    small = inOther.small;
    if (!inOther.big)
        FreeBig();
    else if (big)
        big->value = inOther.big->value;
    else
        CopyBig(inOther);
    return *this;
}

// The divisor must not be zero for DIV and MOD; the two operators throw before they call this.
BigInteger& BigInteger::ApplySlow(Op inOp, const BigInteger& inOther) {
    // Both operands are copied before the result is stored, so x *= x works even though inOther is
    // then *this.
    mpz_class a = Impl::Load(*this);
    const mpz_class b = Impl::Load(inOther);
    switch (inOp) {
        case Op::ADD:
            a += b;
            break;
        case Op::SUB:
            a -= b;
            break;
        case Op::MUL:
            a *= b;
            break;
        case Op::DIV:
            mpz_tdiv_q(a.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
            break;
        case Op::MOD:
            mpz_tdiv_r(a.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
            break;
    }
    Impl::Store(*this, std::move(a));
    return *this;
}

BigInteger& BigInteger::NegateSlow() {
    mpz_class value = Impl::Load(*this);
    mpz_neg(value.get_mpz_t(), value.get_mpz_t());
    Impl::Store(*this, std::move(value));
    return *this;
}

int BigInteger::BigSign() const { return sgn(big->value); }

// At least one of the two is beyond 64 bits, so it is further from zero than the other unless both are.
int BigInteger::CompareSlow(const BigInteger& a, const BigInteger& b) {
    if (a.big && b.big) {
        const int order = cmp(a.big->value, b.big->value);
        return (order > 0) - (order < 0);
    }
    // A lone big operand decides by its sign: -2^70 against 5 gives -1, and 5 against -2^70 gives
    // 1.
    return a.big ? a.BigSign() : -b.BigSign();
}

// Checks the text itself, so spaces, a plus sign and a lone minus are refused before GMP sees
// them.
std::optional<BigInteger> BigInteger::Parse(std::string_view inText) {
    const std::size_t start = (!inText.empty() && inText[0] == '-') ? 1 : 0;
    if (inText.size() == start) return std::nullopt;
    for (std::size_t i = start; i < inText.size(); ++i)
        if (inText[i] < '0' || inText[i] > '9') return std::nullopt;
    BigInteger result;
    if (inText.size() - start <= 18) {  // below 10^18, well inside 64 bits
        std::int64_t magnitude = 0;
        for (std::size_t i = start; i < inText.size(); ++i) magnitude = magnitude * 10 + (inText[i] - '0');
        result.small = start ? -magnitude : magnitude;
        return result;
    }
    mpz_class value(std::string(inText), 10);
    // Nineteen digits or more may still be a small number, such as one with leading zeros, and
    // Store then keeps it in place.
    Impl::Store(result, std::move(value));
    return result;
}

BigInteger BigInteger::FromString(std::string_view inText) {
    auto parsed = Parse(inText);
    if (!parsed) throw std::invalid_argument("Not a whole number: '" + std::string(inText) + "'");
    return *parsed;
}

BigInteger BigInteger::FromDouble(double inValue) {
    BigInteger result;
    // Infinities give 0 as well as NaN.
    if (!std::isfinite(inValue)) return result;
    const double whole = std::trunc(inValue);
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // 2^63 is exact as a double while INT64_MAX is not, so the upper bound is tested with < and
    // the lower, which fits, with >=.
    if (whole >= -kTwoTo63 && whole < kTwoTo63) {
        result.small = static_cast<std::int64_t>(whole);
        return result;
    }
    Impl::Store(result, mpz_class(whole));
    return result;
}

std::string BigInteger::ToString() const {
    if (big) return big->value.get_str(10);
    return std::to_string(small);
}

double BigInteger::ToDouble() const {
    if (big) return big->value.get_d();
    // As GMP converts: toward zero where the double cannot hold the value exactly.
    const std::uint64_t magnitude = Magnitude(small);
    double result = static_cast<double>(magnitude);
    constexpr double kTwoTo64 = 18446744073709551616.0;
    // The cast rounds to nearest, so a result above the magnitude steps back one double: 2^53 + 3
    // becomes 2^53 + 4 and then 2^53 + 2.
    if (result >= kTwoTo64 || static_cast<std::uint64_t>(result) > magnitude) result = std::nextafter(result, 0.0);
    return small < 0 ? -result : result;
}

std::size_t BigInteger::DigitCount() const {
    if (big) {
        const std::string digits = big->value.get_str(10);
        return digits.size() - (digits[0] == '-' ? 1 : 0);
    }
    std::size_t count = 1;
    for (std::uint64_t rest = Magnitude(small); rest >= 10; rest /= 10) ++count;
    return count;
}

BigInteger& BigInteger::operator/=(const BigInteger& inOther) {
    if (inOther.IsZero()) throw std::domain_error("BigInteger division by zero");
    // INT64_MIN / -1 is 2^63, one past the range, so that single pair goes to GMP.
    if (!big && !inOther.big && !(small == INT64_MIN && inOther.small == -1)) {
        small /= inOther.small;  // C++ truncates toward zero, as GMP's tdiv does
        return *this;
    }
    return ApplySlow(Op::DIV, inOther);
}

BigInteger& BigInteger::operator%=(const BigInteger& inOther) {
    if (inOther.IsZero()) throw std::domain_error("BigInteger division by zero");
    if (!big && !inOther.big) {
        // Any remainder by -1 is 0, and working it out for INT64_MIN would overflow in the
        // division behind it.
        small = inOther.small == -1 ? 0 : small % inOther.small;  // the sign of the dividend, as tdiv
        return *this;
    }
    return ApplySlow(Op::MOD, inOther);
}

// The sign is not in the words, so a caller that wants the number back must keep it and pass it to
// FromMagnitudeWords.
std::vector<std::uint32_t> BigInteger::MagnitudeWords() const {
    if (!big) {
        const std::uint64_t magnitude = Magnitude(small);
        std::vector<std::uint32_t> words;
        // The low word goes in even when it is 0, to keep its place: 2^32 gives {0, 1}.
        if (magnitude != 0) words.push_back(static_cast<std::uint32_t>(magnitude));
        if (magnitude >> 32 != 0) words.push_back(static_cast<std::uint32_t>(magnitude >> 32));
        return words;
    }
    std::size_t count = 0;
    std::vector<std::uint32_t> words((mpz_sizeinbase(big->value.get_mpz_t(), 2) + 31) / 32);
    mpz_export(words.data(), &count, -1, sizeof(std::uint32_t), 0, 0, big->value.get_mpz_t());
    words.resize(count);
    return words;
}

BigInteger BigInteger::FromMagnitudeWords(std::span<const std::uint32_t> inWords, bool inNegative) {
    BigInteger result;
    if (inWords.size() <= 2) {
        std::uint64_t magnitude = 0;
        for (std::size_t i = inWords.size(); i-- > 0;) magnitude = magnitude << 32 | inWords[i];
        if (!inNegative && magnitude <= static_cast<std::uint64_t>(INT64_MAX)) {
            result.small = static_cast<std::int64_t>(magnitude);
            return result;
        }
        // Covers INT64_MIN: for a magnitude of 2^63 the unsigned subtraction gives 2^63 again,
        // whose bits are that value.
        if (inNegative && magnitude <= std::uint64_t{1} << 63) {
            result.small = static_cast<std::int64_t>(0 - magnitude);
            return result;
        }
    }
    mpz_class value;
    mpz_import(value.get_mpz_t(), inWords.size(), -1, sizeof(std::uint32_t), 0, 0, inWords.data());
    if (inNegative) mpz_neg(value.get_mpz_t(), value.get_mpz_t());
    Impl::Store(result, std::move(value));
    return result;
}

// Squares and multiplies over the exponent's bits: 3^5 multiplies by 3, squares to 9 and 81, then
// multiplies by 81 for 243. An exponent of 0 gives 1.
BigInteger BigInteger::Pow(const BigInteger& inBase, unsigned inExponent) {
    if (!inBase.big) {
        std::int64_t result = 1, factor = inBase.small;
        bool fits = true;
        for (unsigned rest = inExponent; fits;) {
            if (rest & 1) fits = !__builtin_mul_overflow(result, factor, &result);
            rest >>= 1;
            // Leaves before squaring a factor that no bit will use; otherwise 10^16 would overflow
            // at 10^32 and go to GMP for nothing.
            if (rest == 0) break;
            fits = fits && !__builtin_mul_overflow(factor, factor, &factor);
        }
        if (fits) return BigInteger(result);
    }
    mpz_class value;
    const mpz_class base = Impl::Load(inBase);
    mpz_pow_ui(value.get_mpz_t(), base.get_mpz_t(), inExponent);
    BigInteger result;
    Impl::Store(result, std::move(value));
    return result;
}

}  // namespace brim
