#include "progression/fountain/EssenceConversion.h"
#include "progression/save/FileFixture.h"

namespace brim::test {
namespace {

using EssenceConversionTest = FileTest;
namespace EC = EssenceConversion;

TEST_F(EssenceConversionTest, TheAmountStaysBetweenOneAndWhatTheGoldBuysAndWraps) {
    struct Case {
        std::int64_t gold;
        std::int64_t requested;
        std::int64_t shown;
    };
    const Case cases[] = {
        {.gold = 20'999, .requested = -1, .shown = 2},  // opening: the most the gold buys
        {.gold = 20'999, .requested = 3, .shown = 1},   // up from the top wraps to 1
        {.gold = 20'999, .requested = 0, .shown = 2},   // down from 1 wraps to the top
        {.gold = 20'999, .requested = 1, .shown = 1},
        {.gold = 6'999, .requested = -1, .shown = 1},  // too poor for one still shows one
        {.gold = 6'999, .requested = 2, .shown = 1},
        {.gold = 7'000, .requested = -1, .shown = 1},
    };
    for (const Case& c : cases) {
        file->gold = BigInteger(c.gold);
        EXPECT_EQ(EC::ClampRequest(*file, BigInteger(c.requested)), BigInteger(c.shown))
            << c.gold << " " << c.requested;
    }
    // Gold past any 64-bit number still divides exactly.
    file->gold = BigInteger::FromString("700000000000000000000000");
    EXPECT_EQ(EC::MaxEssence(*file), BigInteger::FromString("100000000000000000000"));
}

TEST_F(EssenceConversionTest, ConvertingPaysSevenThousandAnEssenceAndRefusesTheShort) {
    file->gold = BigInteger(20'999);
    file->essence = BigInteger(5);
    EXPECT_EQ(EC::Check(*file, BigInteger(3)), Refusal{"NOT_ENOUGH_GOLD"});
    EXPECT_EQ(EC::Convert(*file, BigInteger(3)), Refusal{"NOT_ENOUGH_GOLD"});
    EXPECT_EQ(file->GetGold(), BigInteger(20'999));
    EXPECT_THROW(EC::Check(*file, BigInteger(0)), std::logic_error);

    log.events.clear();
    ASSERT_EQ(EC::Check(*file, BigInteger(2)), std::nullopt);
    EXPECT_EQ(EC::Convert(*file, BigInteger(2)), std::nullopt);
    EXPECT_EQ(file->GetGold(), BigInteger(6'999));
    EXPECT_EQ(file->GetEssence(), BigInteger(7));
    // The essence arrives before the gold leaves, as the counters that follow them expect.
    std::vector<std::string> money;
    for (const std::string& each : log.events)
        if (each.starts_with("ESSENCE_EARNED") || each.starts_with("GOLD_SPENT")) money.push_back(each.substr(0, 6));
    EXPECT_EQ(money, (std::vector<std::string>{"ESSENC", "GOLD_S"}));
    EXPECT_EQ(EC::Check(*file, BigInteger(1)), Refusal{"NOT_ENOUGH_GOLD"});
}

}  // namespace
}  // namespace brim::test
