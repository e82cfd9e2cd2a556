#include <gtest/gtest.h>

#include <map>

#include "base/BigInteger.h"
#include "base/EnumNames.h"
#include "base/Random.h"
#include "base/Saturating.h"

namespace brim {

BRIM_ENUM(TestItemType, int, NONE, WEAPON = 1, SHIELD = 2, ARMOR = 4, RING = 1 << 4, NEXT, HEX = 0x40)

namespace {

TEST(EnumNames, BothWaysWithExplicitAndCountedValues) {
    EXPECT_EQ(EnumName(TestItemType::NONE), "NONE");
    EXPECT_EQ(static_cast<int>(TestItemType::NEXT), 17);
    EXPECT_EQ(EnumName(TestItemType::NEXT), "NEXT");
    EXPECT_EQ(EnumFromName<TestItemType>("RING"), TestItemType::RING);
    EXPECT_EQ(EnumFromName<TestItemType>("HEX"), TestItemType::HEX);
    EXPECT_EQ(EnumFromName<TestItemType>("ring"), std::nullopt);
    EXPECT_EQ(EnumCount<TestItemType>(), 7u);
    EXPECT_EQ(EnumName(static_cast<TestItemType>(3)), "3");
    EXPECT_THROW(EnumFromNameOrThrow<TestItemType>("SWORD", "item type"), std::invalid_argument);
    EXPECT_THROW(enums::ParseMembers("Bad", "A = B | C"), std::logic_error);
}

TEST(BigInteger, ArithmeticAndText) {
    BigInteger huge = BigInteger::FromString("123456789012345678901234567890");
    EXPECT_EQ((huge * 10 + 5).ToString(), "1234567890123456789012345678905");
    EXPECT_EQ(huge.DigitCount(), 30u);
    EXPECT_EQ(BigInteger(-7) / 2, BigInteger(-3));
    EXPECT_LT(BigInteger(-1), BigInteger(0));
    EXPECT_FALSE(BigInteger::Parse("12a"));
    EXPECT_FALSE(BigInteger::Parse("-"));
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
    EXPECT_EQ(huge, BigInteger(0));  // NOLINT: a moved-from amount stays usable
}

TEST(Saturating, ClampsInsteadOfWrapping) {
    EXPECT_EQ(SaturatingCast<int>(3.9), 3);
    EXPECT_EQ(SaturatingCast<int>(-3.9f), -3);
    EXPECT_EQ(SaturatingCast<int>(1e20), INT32_MAX);
    EXPECT_EQ(SaturatingCast<int>(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd<int>(INT32_MAX, 1), INT32_MAX);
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
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    bool sawTop = false, sawBottom = false;
    for (int i = 0; i < 200000 && !(sawTop && sawBottom); ++i) {
        float f = a.Range(0.f, 1.f);
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 1.f);
        sawTop |= f == 1.f;
        sawBottom |= f == 0.f;
    }
    auto state = a.GetState();
    auto next = a.NextU32();
    a.SetState(state);
    EXPECT_EQ(a.NextU32(), next);
}

}  // namespace
}  // namespace brim
