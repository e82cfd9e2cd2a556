#pragma once
// BigInteger: the arbitrary-precision whole number behind gold, essence, quantities and experience.
// A value type. A value that fits 64 bits is held in place, with no allocation, and its arithmetic is done
// here; only a value beyond that range, or a step whose exact result leaves it, goes to the GMP form, which
// stays out of this header so that it costs nothing to include. Every value that fits 64 bits is held in
// place, whatever made it, so the two forms never hold the same number.

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brim {

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(std::int64_t inValue) : small(inValue) {}  // NOLINT: implicit on purpose, amounts mix with literals
    BigInteger(const BigInteger& inOther) : small(inOther.small) {
        if (inOther.big) CopyBig(inOther);
    }
    // A moved-from amount stays a valid zero: callers keep using them.
    BigInteger(BigInteger&& inOther) noexcept
        : small(std::exchange(inOther.small, 0)), big(std::exchange(inOther.big, nullptr)) {}
    BigInteger& operator=(const BigInteger& inOther) {
        if (this == &inOther) return *this;
        if (big || inOther.big) return AssignSlow(inOther);
        small = inOther.small;
        return *this;
    }
    BigInteger& operator=(BigInteger&& inOther) noexcept {
        std::swap(small, inOther.small);
        std::swap(big, inOther.big);
        return *this;
    }
    ~BigInteger() {
        if (big) FreeBig();
    }

    // Decimal digits with an optional leading minus; nullopt for anything else.
    static std::optional<BigInteger> Parse(std::string_view inText);
    // Like Parse, but throws std::invalid_argument naming the text.
    static BigInteger FromString(std::string_view inText);
    static BigInteger FromDouble(double inValue);  // truncated toward zero; NaN gives 0

    std::string ToString() const;
    double ToDouble() const;  // truncated toward zero where the double cannot hold the value
    int Sign() const {
        if (big) return BigSign();
        return (small > 0) - (small < 0);
    }
    bool IsZero() const { return !big && small == 0; }
    std::size_t DigitCount() const;  // of the magnitude; 1 for zero
    bool FitsInt64() const { return !big; }
    std::int64_t ToInt64Saturated() const {
        if (big) return BigSign() < 0 ? INT64_MIN : INT64_MAX;
        return small;
    }

    BigInteger& operator+=(const BigInteger& inOther) {
        std::int64_t result;
        if (!big && !inOther.big && !__builtin_add_overflow(small, inOther.small, &result)) {
            small = result;
            return *this;
        }
        return ApplySlow(Op::ADD, inOther);
    }
    BigInteger& operator-=(const BigInteger& inOther) {
        std::int64_t result;
        if (!big && !inOther.big && !__builtin_sub_overflow(small, inOther.small, &result)) {
            small = result;
            return *this;
        }
        return ApplySlow(Op::SUB, inOther);
    }
    BigInteger& operator*=(const BigInteger& inOther) {
        std::int64_t result;
        if (!big && !inOther.big && !__builtin_mul_overflow(small, inOther.small, &result)) {
            small = result;
            return *this;
        }
        return ApplySlow(Op::MUL, inOther);
    }
    BigInteger& operator/=(const BigInteger& inOther);  // truncates toward zero; throws on zero
    BigInteger& operator%=(const BigInteger& inOther);  // the sign of the dividend; throws on zero
    BigInteger operator-() const {
        BigInteger result(*this);
        if (result.big || result.small == INT64_MIN) return result.NegateSlow();
        result.small = -result.small;
        return result;
    }

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <=> 0; }

    // The magnitude as 32-bit words, least significant first (empty for zero), and back.
    std::vector<std::uint32_t> MagnitudeWords() const;
    static BigInteger FromMagnitudeWords(std::span<const std::uint32_t> inWords, bool inNegative);

    static BigInteger Pow(const BigInteger& inBase, unsigned inExponent);
    static BigInteger Max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }
    static BigInteger Min(const BigInteger& a, const BigInteger& b) { return a < b ? a : b; }
    static int Compare(const BigInteger& a, const BigInteger& b) {
        if (!a.big && !b.big) return (a.small > b.small) - (a.small < b.small);
        return CompareSlow(a, b);
    }

    struct Impl;

private:
    enum class Op { ADD, SUB, MUL, DIV, MOD };

    void CopyBig(const BigInteger& inOther);
    void FreeBig();
    BigInteger& AssignSlow(const BigInteger& inOther);
    BigInteger& ApplySlow(Op inOp, const BigInteger& inOther);
    BigInteger& NegateSlow();
    int BigSign() const;
    static int CompareSlow(const BigInteger& a, const BigInteger& b);

    // The value while it fits 64 bits (big is then null); unused while big holds it.
    std::int64_t small = 0;
    Impl* big = nullptr;
};

}  // namespace brim
