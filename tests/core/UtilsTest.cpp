/*
 * Pins the exact results of the small helpers for dice rolls, number text, capped arithmetic,
 * colours, flag names, sentence joining and links. Where many inputs share one rule, a test walks
 * a table of inputs and expected results and names the failing row. The dice tests pass in their
 * own seeded generators, so a run repeats roll for roll. Two generators with the same seed can
 * check each other only while both make the same draws in the same order. The tests share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "core/util/AmountMath.h"
#include "core/util/Chance.h"
#include "core/util/Color.h"
#include "core/util/FlagParsing.h"
#include "core/util/Links.h"
#include "core/util/NumberFormat.h"
#include "core/util/TextUtils.h"

namespace brim::test {

// Each kind is a bit of its own, so kinds combine without clashing: WEAPON with SHIELD is 1 | 2 =
// 3, a value that has no name in the enum.
BRIM_ENUM(TestItemKind, int, NONE = 0, WEAPON = 1, SHIELD = 2, ARMOR = 4, ACCESSORY = 8)

namespace {

// The odds over many rolls: near enough to the game's own to tell them from the textbook ones.
TEST(Chance, RollsKeepTheirOddOdds) {
    // FlipCoin takes no argument; its row holds 0 only to fill the column.
    struct Row {
        const char* roll;
        int argument;
        int successes;  // out of 9900 rolls
    };
    // The counts follow from draws that leave out the upper end. OneIn(n) wins on a 1 among 1 to
    // n-1, so OneIn(6) wins 9900 / 5 = 1980 times and OneIn(2) wins every time.
    // PercentageChance(p) wins when a draw from 1 to 99 is below p, so 50 gives 49 of 99, or 4900,
    // and 1 never wins. 9900 divides evenly by all these odds.
    const Row rows[] = {
        {"OneIn", 1, 9900},
        {"OneIn", 2, 9900},
        {"OneIn", 3, 4950},
        {"OneIn", 6, 1980},
        {"PercentageChance", 1, 0},
        {"PercentageChance", 0, 0},
        {"PercentageChance", 50, 4900},
        {"PercentageChance", 100, 9900},
        {"PercentageChance", 150, 9900},
        {"FlipCoin", 0, 4950},
    };
    // The allowed spread is a twelfth of the expected count. For OneIn(6) that is 165, so 1815 to
    // 2145 passes, while one in six would give about 1650 and fail.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.roll) + " " + std::to_string(row.argument));
        // A new generator for each row keeps its count independent of the rows before it; adding
        // or moving a row changes no other result.
        Random dice(7);
        int successes = 0;
        for (int i = 0; i < 9900; ++i) {
            const std::string roll = row.roll;
            if (roll == "OneIn") successes += OneIn(row.argument, dice);
            if (roll == "PercentageChance") successes += PercentageChance(row.argument, dice);
            if (roll == "FlipCoin") successes += FlipCoin(dice);
        }
        // Allow the spread of a fair sample; textbook odds would fall outside it for OneIn (OneIn(3) at
        // one in three would give 3300). The twin-generator test below pins PercentageChance exactly.
        if (row.successes == 0 || row.successes == 9900)
            EXPECT_EQ(successes, row.successes);
        else
            EXPECT_NEAR(successes, row.successes, row.successes / 12);
    }
}

TEST(Chance, PercentageChanceOfFiftyIsFortyNineInNinetyNine) {
    // Roll for roll against a twin generator: the roll is exactly the stated rule on the same draw.
    Random dice(11), mirror(11);
    // The twins stay in step only if PercentageChance draws exactly once per call. A second draw,
    // or a skipped one, would shift every later comparison.
    for (int i = 0; i < 2000; ++i) {
        const int draw = mirror.Range(1, 100);
        EXPECT_EQ(PercentageChance(50, dice), draw < 50);
    }
    // The same check for OneIn: the draw of Range(1, 6) is one of 1 to 5, and only a 1 wins.
    Random a(3), b(3);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(OneIn(6, a), b.Range(1, 6) == 1);
}

TEST(Chance, ShuffleAndPicksUseTheGivenDice) {
    std::vector<int> one = {42};
    Random dice(5);
    // The state is taken before the shuffle, because an unchanged order of one element could not
    // show whether a draw was spent.
    const auto before = dice.GetState();
    Shuffle(one, dice);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(dice.GetState(), before) << "a one-element shuffle draws nothing";

    std::vector<int> a = {1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    Random d1(9), d2(9);
    Shuffle(a, d1);
    Shuffle(b, d2);
    EXPECT_EQ(a, b) << "the same seed gives the same order";
    // Sorting a copy shows that the shuffle only reorders: a lost or doubled element would leave a
    // different list.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    struct Point {
        float x, y;
    };
    // The area is centred on the given point and the sizes are full widths: 4 wide around 10 gives
    // x from 8 to 12, and 2 high around -5 gives y from -6 to -4.
    for (int i = 0; i < 200; ++i) {
        const Point p = GetRandomInsideOf(Point{10.f, -5.f}, 4.f, 2.f, dice);
        EXPECT_TRUE(p.x >= 8.f && p.x <= 12.f && p.y >= -6.f && p.y <= -4.f) << p.x << "," << p.y;
    }

    std::array<int, 3> picks = {10, 20, 30};
    EXPECT_NO_THROW(GetRandomElement(picks, dice));
    std::vector<int> empty;
    // An empty range has no valid index, so asking for one must throw instead of returning 0.
    EXPECT_THROW(GetRandomIndex(empty.size(), dice), std::invalid_argument);
}

TEST(NumberFormat, BigNumbersAreCutNotRounded) {
    struct Row {
        const char* number;
        const char* shown;
    };
    // One decimal is kept and the rest cut: 1099 is 1.099 K, cut to 1.0, and the zero is dropped.
    // Numbers below 1000, negative ones included, stay as they are. From 10^36 on the suffix
    // becomes an exponent in steps of three, and there the ".0" stays; 4.56 * 10^40 shows as 45.6
    // e39.
    const Row rows[] = {
        {"0", "0"},
        {"-5000", "-5000"},
        {"999", "999"},
        {"1000", "1 K"},
        {"1050", "1 K"},
        {"1099", "1 K"},
        {"1100", "1.1 K"},
        {"1234", "1.2 K"},
        {"12345", "12.3 K"},
        {"123456", "123.4 K"},
        {"999999", "999.9 K"},
        {"1234567", "1.2 M"},
        {"1000000000", "1 B"},
        {"999999999999999999999999999999999999", "999.9 d"},
        {"1000000000000000000000000000000000000", "1.0 e36"},
        {"1200000000000000000000000000000000000000", "1.2 e39"},
        {"45600000000000000000000000000000000000000", "45.6 e39"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FormatBigInt(BigInteger::FromString(row.number), "."), row.shown) << row.number;
    // With the third argument on, the unit is wrapped in a size tag and the fourth argument is the
    // amount it shrinks by.
    EXPECT_EQ(FormatBigInt(BigInteger(2500000), ".", true, 4), "2.5 <size=-4>M</size>");
    EXPECT_EQ(FormatBigInt(BigInteger(2500000), ","), "2,5 M");
}

TEST(NumberFormat, DigitGroups) {
    EXPECT_EQ(CommaFormatStringNumber("999", ","), "999");
    EXPECT_EQ(CommaFormatStringNumber("1234", ","), "1,234");
    EXPECT_EQ(CommaFormatStringNumber("123456", ","), "123,456");
    EXPECT_EQ(CommaFormatStringNumber("1000000", "."), "1.000.000");
    EXPECT_EQ(CommaFormatStringNumber("1000000", " "), "1 000 000");
    // The sign is not counted as a digit; the groups are counted from the right.
    EXPECT_EQ(CommaFormatStringNumber("-1000", ","), "-1,000");
}

TEST(AmountMath, OverflowGivesTheLargestValue) {
    EXPECT_EQ(AddWithOverflowCheck(2147483647, 1), 2147483647);
    // Falling below the smallest int gives the largest value too, not the smallest, so callers
    // cannot tell the direction from the result.
    EXPECT_EQ(AddWithOverflowCheck(-2147483647 - 1, -1), 2147483647);
    EXPECT_EQ(AddWithOverflowCheck(20, 22), 42);
    // 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits.
    EXPECT_EQ(MultiplyWithOverflowCheck(65536, 65536), 2147483647);
    EXPECT_EQ(MultiplyWithOverflowCheck(-65536, 65536), 2147483647);
    EXPECT_EQ(MultiplyWithOverflowCheck(6, 7), 42);

    EXPECT_EQ(AsInt(BigInteger::FromString("99999999999999999999")), 2147483647);
    EXPECT_EQ(AsInt(BigInteger(1234)), 1234);
    // Fractions are cut, not rounded; values beyond the range stop at its end.
    EXPECT_EQ(AsInt(3.9), 3);
    EXPECT_EQ(AsInt(1e12), 2147483647);
    EXPECT_EQ(AsInt(std::int64_t{5'000'000'000}), 2147483647);
    EXPECT_EQ(AsInt(std::uint64_t{18'000'000'000'000'000'000u}), 2147483647);
    // An unsigned result has no room for negatives, so they become 0 instead of wrapping to a huge
    // number.
    EXPECT_EQ(AsUlong(BigInteger(-3)), 0u);
    EXPECT_EQ(AsUlong(BigInteger::FromString("18446744073709551614")), 18446744073709551614u);
    // 2^63 is one more than a signed 64-bit number can hold, so this fails if the conversion
    // passes through one.
    EXPECT_EQ(AsUlong(BigInteger::FromString("9223372036854775808")), 9223372036854775808u);
    EXPECT_EQ(AsUlong(BigInteger::FromString("99999999999999999999999")), 18446744073709551615u);
    EXPECT_EQ(AsLong(std::uint64_t{18446744073709551615u}), 9223372036854775807);
    EXPECT_EQ(AsLong(std::uint64_t{12}), 12);

    ManualClock clock;
    const auto then = clock.Now();
    clock.Advance(std::chrono::seconds(179));
    // 179 seconds are 2 minutes and 59 seconds, and only whole minutes count.
    EXPECT_EQ(MinutesElapsedSince(then, clock), 2);
    EXPECT_EQ(MinutesElapsedSince(clock.Now() + std::chrono::seconds(179), clock), -2) << "truncated toward zero";
}

TEST(Colours, HexBothWays) {
    const Rgba orange = HexToColor("ff8000");
    EXPECT_FLOAT_EQ(orange.r, 1.f);
    // The hex pair 80 is 128, and each channel is divided by 255. Six digits leave the alpha at 1,
    // and ColorToHex writes it as the fourth pair.
    EXPECT_FLOAT_EQ(orange.g, 128.f / 255.f);
    EXPECT_FLOAT_EQ(orange.b, 0.f);
    EXPECT_FLOAT_EQ(orange.a, 1.f);
    EXPECT_EQ(ColorToHex(orange), "FF8000FF");
    EXPECT_EQ(ColorToHex(ModifyColorAlpha(orange, 0.f)), "FF800000");
    EXPECT_EQ(HexToColor("FF8000"), orange);
    EXPECT_THROW(HexToColor("ff80"), std::invalid_argument);
    EXPECT_THROW(HexToColor("gg8000"), std::invalid_argument);
}

TEST(FlagParsing, NamesCombineWithOr) {
    // Case and surrounding blanks do not matter.
    EXPECT_EQ(ParseStringToFlagEnum<TestItemKind>(" weapon | shield ", '|'), static_cast<TestItemKind>(3));
    EXPECT_EQ(ParseStringToFlagEnum<TestItemKind>("", '|'), TestItemKind::NONE);
    // Empty pieces between separators are skipped, but an unknown name throws, so a misspelt flag
    // cannot vanish unnoticed.
    EXPECT_EQ(ParseStringToFlagEnum<TestItemKind>("ARMOR||", '|'), TestItemKind::ARMOR);
    EXPECT_THROW(ParseStringToFlagEnum<TestItemKind>("weapon|sword", '|'), std::invalid_argument);
}

TEST(TextUtils, SmallHelpers) {
    EXPECT_EQ(CapitalizeFirstLetter("goblin"), "Goblin");
    EXPECT_EQ(CapitalizeFirstLetter(""), "");
    struct Join {
        std::string text, piece, joined;
    };
    // Blanks at the joint are trimmed, then one is put back unless the text ends in a full-width
    // mark. A piece of blanks alone adds nothing.
    const Join joins[] = {
        {"Heals 5.", "Costs 2 MP.", "Heals 5. Costs 2 MP."},
        {"Heals 5. ", " Costs 2 MP.", "Heals 5. Costs 2 MP."},
        {"", "Costs 2 MP.", "Costs 2 MP."},
        {"Heals 5.", "  ", "Heals 5."},
        {"恢复5点。", "消耗2法力。", "恢复5点。消耗2法力。"},  // no blank after a full-width mark
        {"真的吗？", "是的！", "真的吗？是的！"},
        {"（最高：9）", "好", "（最高：9）好"},
        {"恢复5点。 ", "消耗", "恢复5点。消耗"},
        {"5 회복.", "2 소모.", "5 회복. 2 소모."},  // Korean spaces its sentences
        {"«Удар»", "1×", "«Удар» 1×"},
    };
    for (const Join& join : joins) {
        std::string text = join.text;
        AppendSentence(text, join.piece);
        EXPECT_EQ(text, join.joined) << join.text << " + " << join.piece;
    }
    // The separator follows the last element as well.
    EXPECT_EQ(PrintList(std::vector<int>{1, 2}), "printing array with 2 elements\n1, 2, ");
    // 10000 is no multiple of 64: 156 * 64 is 9984, and the last 16 characters must arrive too.
    std::istringstream in(std::string(10000, 'x'));
    std::ostringstream out;
    CopyTo(in, out, 64);
    EXPECT_EQ(out.str().size(), 10000u);
}

TEST(Links, OnlyWebPagesAndOurOwnMailOpen) {
    const std::string support = "help@brimhold.example";
    struct Row {
        std::string url;
        bool openable;
    };
    // Schemes and mail field names match in any case. A web link needs a host and may hold no user
    // part, blank or line break. Mail must go to the support address and may carry only plain
    // subject and body fields, so an escaped name such as %63c, which decodes to cc, is refused.
    const Row rows[] = {
        {"https://brimhold.example/news", true},
        {"http://brimhold.example", true},
        {"HTTPS://brimhold.example", true},
        {"mailto:help@brimhold.example?subject=Hi", true},
        {"mailto:someone@else.example", false},
        {"mailto:help@brimhold.example?subject=x&cc=spam@else.example", false},
        {"mailto:help@brimhold.example?bcc=spam@else.example", false},
        {"mailto:help@brimhold.example?subject=x&CC=spam@else.example", false},
        {"mailto:help@brimhold.example?%63c=spam@else.example", false},
        {"mailto:help@brimhold.example?subject=x&", false},
        {"mailto:help@brimhold.example?Subject=x&BODY=y", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://user@evil.example", false},
        {"https://brimhold.example/a b", false},
        {"https://brimhold.example/\r\nHeader: x", false},
        {"steam://run/1", false},
        {"", false},
    };
    for (const auto& row : rows) EXPECT_EQ(IsOpenableUrl(row.url, support), row.openable) << row.url;
    EXPECT_FALSE(IsOpenableUrl("mailto:", ""));
}

TEST(Links, TheFeedbackMailKeepsEachFieldInItsPlace) {
    // The é is two bytes in UTF-8, C3 and A9, and each is escaped by itself.
    EXPECT_EQ(PercentEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
    // A player id that tries to add a recipient stays inside the body.
    const std::string link = FeedbackMailLink("help@brimhold.example", "x&cc=spam@else.example", "dev 1");
    EXPECT_TRUE(IsOpenableUrl(link, "help@brimhold.example")) << link;
    // The & and = of the id must arrive as %26 and %3D; left bare they would start a new mail
    // field. %0D%0A is the line break between the body's lines.
    EXPECT_NE(link.find("Player%20ID%3A%20x%26cc%3Dspam%40else.example%0D%0ADevice%20Id%3A%20dev%201%0D%0A"),
              std::string::npos)
        << link;
    EXPECT_NE(FeedbackMailLink("help@brimhold.example", "", "d").find("Player%20ID%3A%20n%2Fa"), std::string::npos);
    std::string nineBreaks;
    for (int i = 0; i < 9; ++i) nineBreaks += "%0D%0A";
    EXPECT_TRUE(link.ends_with("below%20this%20line%3A" + nineBreaks)) << link;
}

}  // namespace
}  // namespace brim::test
