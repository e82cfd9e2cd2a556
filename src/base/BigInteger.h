#pragma once
// BigInteger: the arbitrary-precision whole number behind gold, essence, quantities and experience.
// A value type; the GMP representation stays out of this header so that it costs nothing to include.

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brim {

class BigInteger {
public:
    BigInteger();
    BigInteger(std::int64_t inValue);  // NOLINT: implicit on purpose, amounts mix freely with literals
    BigInteger(const BigInteger& inOther);
    BigInteger(BigInteger&& inOther) noexcept;
    BigInteger& operator=(const BigInteger& inOther);
    BigInteger& operator=(BigInteger&& inOther) noexcept;
    ~BigInteger();

    // Decimal digits with an optional leading minus; nullopt for anything else.
    static std::optional<BigInteger> Parse(std::string_view inText);
    // Like Parse, but throws std::invalid_argument naming the text.
    static BigInteger FromString(std::string_view inText);
    static BigInteger FromDouble(double inValue);  // truncated toward zero; NaN gives 0

    std::string ToString() const;
    double ToDouble() const;
    int Sign() const;
    bool IsZero() const { return Sign() == 0; }
    std::size_t DigitCount() const;  // of the magnitude; 1 for zero
    bool FitsInt64() const;
    std::int64_t ToInt64Saturated() const;

    BigInteger& operator+=(const BigInteger& inOther);
    BigInteger& operator-=(const BigInteger& inOther);
    BigInteger& operator*=(const BigInteger& inOther);
    BigInteger& operator/=(const BigInteger& inOther);  // truncates toward zero; throws on zero
    BigInteger& operator%=(const BigInteger& inOther);
    BigInteger operator-() const;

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
    static int Compare(const BigInteger& a, const BigInteger& b);

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace brim
