/*
 * Pins the edge behaviour of the basic value helpers: enum names, big integers, saturating
 * arithmetic and the random generator. The big integer tests take the most room and centre on the
 * ends of the 64-bit range, where a result may need more than 64 bits or fit them again. They
 * check each result against exact text, so the arithmetic is not judged by itself. The remaining
 * tests fix what happens on unknown names, overflow, NaN, empty ranges and a restored generator
 * state.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "base/BigInteger.h"
#include "base/EnumNames.h"
#include "base/Random.h"
#include "base/Saturating.h"

namespace brim::test {

// Mixes the ways a member can get its value: NONE has none written and is 0, RING is a shift
// giving 16, NEXT counts on from it to 17, and HEX is 64. The gap at 3 is used below as a value
// without a name.
BRIM_ENUM(TestItemType, int, NONE, WEAPON = 1, SHIELD = 2, ARMOR = 4, RING = 1 << 4, NEXT, HEX = 0x40)

namespace {

TEST(EnumNames, BothWaysWithExplicitAndCountedValues) {
    EXPECT_EQ(EnumName(TestItemType::NONE), "NONE");
    EXPECT_EQ(static_cast<int>(TestItemType::NEXT), 17);
    EXPECT_EQ(EnumName(TestItemType::NEXT), "NEXT");
    EXPECT_EQ(EnumFromName<TestItemType>("RING"), TestItemType::RING);
    EXPECT_EQ(EnumFromName<TestItemType>("HEX"), TestItemType::HEX);
    // Names match by exact case, and an unknown one gives an empty result here, while the OrThrow
    // form below throws.
    EXPECT_EQ(EnumFromName<TestItemType>("ring"), std::nullopt);
    // Counts the members, NONE included; it is not the highest value plus one.
    EXPECT_EQ(EnumCount<TestItemType>(), 7u);
    // A value without a member turns into its number as text. It is not split into WEAPON and
    // SHIELD, although 1 + 2 makes 3.
    EXPECT_EQ(EnumName(static_cast<TestItemType>(3)), "3");
    EXPECT_THROW(EnumFromNameOrThrow<TestItemType>("SWORD", "item type"), std::invalid_argument);
    // Shifts are understood in a member's value but this operator is not, and the parser refuses
    // it instead of giving the member a wrong value.
    EXPECT_THROW(enums::ParseMembers("Bad", "A = B | C"), std::logic_error);
}

TEST(BigInteger, ArithmeticAndText) {
    BigInteger huge = BigInteger::FromString("123456789012345678901234567890");
    EXPECT_EQ((huge * 10 + 5).ToString(), "1234567890123456789012345678905");
    EXPECT_EQ(huge.DigitCount(), 30u);
    // Division drops the fraction toward zero, as built-in integers do: -3.5 becomes -3, not -4.
    EXPECT_EQ(BigInteger(-7) / 2, BigInteger(-3));
    EXPECT_LT(BigInteger(-1), BigInteger(0));
    EXPECT_FALSE(BigInteger::Parse("12a"));
    EXPECT_FALSE(BigInteger::Parse("-"));
    // The lowest 64-bit value has no positive counterpart in 64 bits, so turning it into text by
    // negating it as an int64 would overflow.
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(huge.ToInt64Saturated(), INT64_MAX);
    EXPECT_EQ(BigInteger(-42).ToInt64Saturated(), -42);
    // The 64-bit ends, and one past each, which saturate.
    EXPECT_EQ(BigInteger(INT64_MAX).ToString(), "9223372036854775807");
    EXPECT_EQ(BigInteger(INT64_MIN).ToInt64Saturated(), INT64_MIN);
    EXPECT_EQ(BigInteger(INT64_MAX).ToInt64Saturated(), INT64_MAX);
    EXPECT_EQ((BigInteger(INT64_MAX) + 1).ToInt64Saturated(), INT64_MAX);
    EXPECT_EQ((BigInteger(INT64_MIN) - 1).ToInt64Saturated(), INT64_MIN);
    EXPECT_EQ((-huge).ToInt64Saturated(), INT64_MIN);
    EXPECT_THROW(huge / 0, std::domain_error);
    BigInteger moved = std::move(huge);
    // The language promises no particular value for a moved-from object in general; this type is
    // held to zero.
    EXPECT_EQ(huge, BigInteger(0));  // NOLINT: a moved-from amount stays usable
}

// Each pair across the 64-bit ends, in both forms and mixed, against the exact results as text. A result
// that fits 64 bits must also equal the same number made directly from a 64-bit value.
TEST(BigInteger, ArithmeticAcrossThe64BitEnds) {
    // One pair of operands with its expected results. They are texts because many lie beyond any
    // built-in integer; order is the exact result of Compare(a, b): -1, 0 or 1.
    struct Case {
        const char *a, *b, *sum, *difference, *product, *quotient, *remainder;
        int order;
    };
    // Quotients go toward zero and the remainder takes the sign of a, so that quotient * b +
    // remainder gives a again: for -7 and 2, -3 * 2 - 1 = -7. The lowest 64-bit value divided by
    // -1 is here because its quotient, 2^63, no longer fits, and 4294967296 * 2147483648 because
    // two small factors reach that same 2^63.
    const Case cases[] = {
        // clang-format off
        {"9223372036854775807", "1", "9223372036854775808", "9223372036854775806", "9223372036854775807", "9223372036854775807", "0", 1},
        {"-9223372036854775808", "-1", "-9223372036854775809", "-9223372036854775807", "9223372036854775808", "9223372036854775808", "0", -1},
        {"-9223372036854775808", "1", "-9223372036854775807", "-9223372036854775809", "-9223372036854775808", "-9223372036854775808", "0", -1},
        {"9223372036854775808", "-1", "9223372036854775807", "9223372036854775809", "-9223372036854775808", "-9223372036854775808", "0", 1},
        {"9223372036854775807", "9223372036854775807", "18446744073709551614", "0", "85070591730234615847396907784232501249", "1", "0", 0},
        {"-9223372036854775808", "-9223372036854775808", "-18446744073709551616", "0", "85070591730234615865843651857942052864", "1", "0", 0},
        {"9223372036854775808", "-9223372036854775808", "0", "18446744073709551616", "-85070591730234615865843651857942052864", "-1", "0", 1},
        {"4294967296", "2147483648", "6442450944", "2147483648", "9223372036854775808", "2", "0", 1},
        {"-7", "2", "-5", "-9", "-14", "-3", "-1", -1},
        {"7", "-2", "5", "9", "-14", "-3", "1", 1},
        {"-9223372036854775808", "9223372036854775808", "0", "-18446744073709551616", "-85070591730234615865843651857942052864", "-1", "0", -1},
        {"1000000000000000000000000000007", "1000000000000000", "1000000000000001000000000000007", "999999999999999000000000000007", "1000000000000000000000000000007000000000000000", "1000000000000000", "7", 1},
        {"18446744073709551616", "9223372036854775808", "27670116110564327424", "9223372036854775808", "170141183460469231731687303715884105728", "2", "0", 1},
        {"3", "-9223372036854775809", "-9223372036854775806", "9223372036854775812", "-27670116110564327427", "0", "3", 1},
        {"0", "-1", "-1", "1", "0", "0", "0", 1},
        {"-9223372036854775808", "-9223372036854775809", "-18446744073709551617", "1", "85070591730234615875067023894796828672", "0", "-9223372036854775808", 1},
        // clang-format on
    };
    // Checks one result by its text, by equality with the same number parsed afresh, and by
    // whether it fits 64 bits. Equality matters as well as text: two objects could print alike and
    // still compare as different.
    const auto expectValue = [](const BigInteger& inValue, std::string_view inText, const std::string& inWhat) {
        SCOPED_TRACE(inWhat);
        EXPECT_EQ(inValue.ToString(), inText);
        EXPECT_EQ(inValue, BigInteger::FromString(inText));
        std::int64_t exact = 0;
        // from_chars reports an error when the text is out of range for int64, which gives a
        // verdict on the fit that does not depend on BigInteger. On such an error exact stays 0,
        // so it is used only when the number fits.
        const bool fits = std::from_chars(inText.data(), inText.data() + inText.size(), exact).ec == std::errc();
        EXPECT_EQ(inValue.FitsInt64(), fits);
        if (fits) {
            EXPECT_EQ(inValue, BigInteger(exact));
            EXPECT_EQ(inValue.ToInt64Saturated(), exact);
        }
    };
    for (const Case& c : cases) {
        const std::string pair = std::string(c.a) + " and " + c.b;
        const BigInteger a = BigInteger::FromString(c.a), b = BigInteger::FromString(c.b);
        expectValue(a + b, c.sum, pair + ": sum");
        expectValue(a - b, c.difference, pair + ": difference");
        expectValue(a * b, c.product, pair + ": product");
        expectValue(a / b, c.quotient, pair + ": quotient");
        expectValue(a % b, c.remainder, pair + ": remainder");
        // Builds the negated text by dropping or adding the minus. For zero that would give "-0",
        // hence the separate case on the next line.
        const std::string negated = c.a[0] == '-' ? std::string(c.a + 1) : "-" + std::string(c.a);
        expectValue(-a, a.IsZero() ? "0" : negated, pair + ": negation");
        EXPECT_EQ(BigInteger::Compare(a, b), c.order) << pair;
        EXPECT_EQ(BigInteger::Compare(b, a), -c.order) << pair;
        EXPECT_EQ(a < b, c.order < 0) << pair;
        BigInteger twice = a;
        // The right operand is the very object being changed, so the addition must not read digits
        // it has already overwritten.
        twice += twice;
        EXPECT_EQ(twice, a * 2) << pair;
    }
    expectValue(-BigInteger(0), "0", "negated zero");
}

// Texts, doubles, words and powers at and around 2^63.
TEST(BigInteger, ConversionsAt64Bits) {
    // Beside the 64-bit ends, the list crosses from 18 to 19 digits, at 999999999999999999 and the
    // number after it.
    for (std::string_view text :
         {"0", "999999999999999999", "-999999999999999999", "1000000000000000000", "9223372036854775807",
          "9223372036854775808", "-9223372036854775808", "-9223372036854775809", "18446744073709551616"}) {
        const BigInteger value = BigInteger::FromString(text);
        EXPECT_EQ(value.ToString(), text);
        EXPECT_EQ(value.DigitCount(), text.size() - (text[0] == '-' ? 1 : 0)) << text;
        EXPECT_EQ(BigInteger::FromMagnitudeWords(value.MagnitudeWords(), value.Sign() < 0), value) << text;
    }
    EXPECT_EQ(BigInteger::FromString("-0").ToString(), "0");
    EXPECT_EQ(BigInteger::FromString("000000000000000000000042"), BigInteger(42));
    // The text is far longer than a 64-bit number can be, yet its value fits. Leading zeros must
    // not decide the form.
    EXPECT_EQ(BigInteger::FromString("-00000000000000000009223372036854775808"), BigInteger(INT64_MIN));
    // Words are 32 bits each with the lowest first, so 2^63 is a zero word followed by 0x80000000.
    // The sign is not part of them.
    EXPECT_EQ(BigInteger(INT64_MIN).MagnitudeWords(), (std::vector<std::uint32_t>{0, 0x80000000u}));
    EXPECT_EQ(BigInteger(4294967296).MagnitudeWords(), (std::vector<std::uint32_t>{0, 1}));
    EXPECT_TRUE(BigInteger(0).MagnitudeWords().empty());
    // Zero words at the high end are dropped, and the negative flag has no effect on an empty
    // magnitude, so there is no negative zero.
    EXPECT_EQ(BigInteger::FromMagnitudeWords(std::vector<std::uint32_t>{7, 0, 0}, true), BigInteger(-7));
    EXPECT_EQ(BigInteger::FromMagnitudeWords({}, true), BigInteger(0));

    // Toward zero where a double cannot hold the value, as for the numbers beyond 64 bits.
    EXPECT_EQ(BigInteger(INT64_MAX).ToDouble(), 9223372036854774784.0);
    // Just below 2^63 doubles lie 1024 apart, so going toward zero gives 2^63 - 1024. A plain cast
    // would usually round to the nearest, which is 2^63 itself.
    EXPECT_EQ(BigInteger(-INT64_MAX).ToDouble(), -9223372036854774784.0);
    EXPECT_EQ(BigInteger(INT64_MIN).ToDouble(), -9223372036854775808.0);
    EXPECT_EQ(BigInteger((std::int64_t{1} << 53) + 1).ToDouble(), 9007199254740992.0);
    // This is 2^64 - 1, beyond 64 bits signed. Doubles there are 2048 apart, so the result is 2^64
    // - 2048.
    EXPECT_EQ((BigInteger(INT64_MAX) * 2 + 1).ToDouble(), 18446744073709549568.0);
    EXPECT_EQ(BigInteger::FromDouble(9223372036854775808.0).ToString(), "9223372036854775808");
    EXPECT_EQ(BigInteger::FromDouble(-9223372036854775808.0), BigInteger(INT64_MIN));
    EXPECT_EQ(BigInteger::FromDouble(-2.5e19).ToString(), "-25000000000000000000");
    EXPECT_EQ(BigInteger::FromDouble(-7.9), BigInteger(-7));

    EXPECT_EQ(BigInteger::Pow(2, 62), BigInteger(std::int64_t{1} << 62));
    EXPECT_EQ(BigInteger::Pow(2, 63).ToString(), "9223372036854775808");
    // The same power of 2 is one too large for 64 bits, but with the minus sign it is exactly the
    // lowest value that fits.
    EXPECT_EQ(BigInteger::Pow(-2, 63), BigInteger(INT64_MIN));
    EXPECT_EQ(BigInteger::Pow(10, 20).ToString(), "100000000000000000000");
    EXPECT_EQ(BigInteger::Pow(0, 0), BigInteger(1));
    EXPECT_EQ(BigInteger::Pow(-1, 1001), BigInteger(-1));
    EXPECT_EQ(BigInteger::Pow(BigInteger::Pow(2, 64), 2).ToString(), "340282366920938463463374607431768211456");
    EXPECT_THROW(BigInteger(INT64_MIN) % 0, std::domain_error);
}

TEST(Saturating, ClampsInsteadOfWrapping) {
    EXPECT_EQ(SaturatingCast<int>(3.9), 3);
    EXPECT_EQ(SaturatingCast<int>(-3.9f), -3);
    EXPECT_EQ(SaturatingCast<int>(1e20), INT32_MAX);
    // A plain cast of NaN to an integer is undefined behaviour, so the helper needs a fixed
    // answer, which is 0.
    EXPECT_EQ(SaturatingCast<int>(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd<int>(INT32_MAX, 1), INT32_MAX);
    // The product is 2^32, whose low 32 bits are all zero; wrapping would give 0 instead of the
    // maximum.
    EXPECT_EQ(SaturatingMul<int>(65536, 65536), INT32_MAX);
    EXPECT_EQ(SaturatingCast<std::uint8_t>(-5), 0);
}

TEST(Random, RangesAndDeterminism) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[a.Range(1, 4)];
    EXPECT_EQ(seen.size(), 3u);  // 1, 2, 3: the upper bound never comes up
    EXPECT_EQ(seen.begin()->first, 1);
    // An empty or reversed range gives its first argument instead of failing.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    bool sawTop = false, sawBottom = false;
    for (int i = 0; i < 200000 && !(sawTop && sawBottom); ++i) {
        // Unlike the whole-number form, the float form may return its upper bound, so the checks
        // below accept both ends.
        float f = a.Range(0.f, 1.f);
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 1.f);
        sawTop |= f == 1.f;
        sawBottom |= f == 0.f;
    }
    // Putting a saved state back replays the draws from that point, so the next number comes out a
    // second time.
    auto state = a.GetState();
    auto next = a.NextU32();
    a.SetState(state);
    EXPECT_EQ(a.NextU32(), next);
}

}  // namespace
}  // namespace brim::test
