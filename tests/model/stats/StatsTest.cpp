/*
 * Checks the stat keys, the Stats container with its arithmetic and limits, the parsing of data
 * cells, and the coloured texts made from stats. Values are held as doubles, but several
 * operations work on whole numbers, and many expected values exist to show which do. The
 * arithmetic tests need only the default stats built in SetUp, while the text tests use ModelTest.
 * Most tests build their sets with Make and compare whole sets, so a key created by accident also
 * fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/ModelFixture.h"
#include "model/stats/Stat.h"
#include "model/stats/Stats.h"

namespace brim::test {
namespace {

class StatsTest : public ::testing::Test {
protected:
    void SetUp() override { Stats::BuildDefaultStats(); }
};

// Sets the values one by one as doubles, so fractions survive and a zero is stored as a key of its
// own.
Stats Make(std::initializer_list<std::pair<std::string_view, double>> inValues) {
    Stats stats;
    for (auto [key, value] : inValues) stats.Set(key, value);
    return stats;
}

TEST_F(StatsTest, KeyTablesHoldEveryKeyWithItsFlags) {
    EXPECT_EQ(Stat::ALL.size(), 38u);
    for (std::string_view key : Stat::ALL) EXPECT_TRUE(Stats::IsStatKey(key)) << key;
    // Keys are case-sensitive.
    EXPECT_FALSE(Stats::IsStatKey("HP"));
    // Five of the 38 keys count as basic.
    EXPECT_EQ(Stats::NonbasicKeys().size(), 33u);
    EXPECT_EQ(Stats::NonbasicKeys().front(), "spd");
    EXPECT_EQ(Stats::PercentageBasedKeys().size(), 23u);
    EXPECT_EQ(Stats::WholePartyKeys().size(), 11u);
    // Whole-party without being a percentage, and the reverse.
    EXPECT_TRUE(Stats::IsWholePartyStat("item_find"));
    EXPECT_FALSE(Stats::IsPercentageBasedStat("item_find"));
    EXPECT_TRUE(Stats::IsPercentageBasedStat("evade"));
    EXPECT_FALSE(Stats::IsWholePartyStat("evade"));
    EXPECT_TRUE(Stats::IsPercentageBasedStat("withering") && Stats::IsWholePartyStat("withering"));
}

// A key found from a text while the program runs is the key of the same literal and constant. A text
// that is no stat key still serves as one: it keeps one number of its own and is listed by its text.
TEST_F(StatsTest, KeysFromTextsLiteralsAndConstantsAgree) {
    for (std::size_t i = 0; i < Stat::ALL.size(); ++i) {
        const std::string text(Stat::ALL[i]);  // no literal: found when the program runs
        // A key's index is its position in Stat::ALL, so reordering that table changes the
        // indices.
        EXPECT_EQ(StatKey(text).index(), i) << text;
        EXPECT_EQ(StatKey(text).name(), Stat::ALL[i]);
    }
    EXPECT_EQ(StatKey(std::string("enemy_stat_multiplier")), Stat::ENEMY_STAT_MULTIPLIER);
    EXPECT_EQ(StatKey("hp_regen"), Stat::HP_REGEN);

    Stats stats;
    stats.Set(std::string("gold_find"), 4.0);
    EXPECT_EQ(stats.Get("gold_find"), 4);
    EXPECT_EQ(stats.Get(Stat::GOLD_FIND), 4);
    // The beginning of a known key is not taken for the key.
    EXPECT_FALSE(stats.Has(std::string("gold")));

    const StatKey odd(std::string("not_a_stat"));
    // Texts outside the table get an index behind the known keys, so they cannot collide with one.
    EXPECT_GE(odd.index(), Stat::ALL.size());
    EXPECT_EQ(StatKey(std::string_view("not_a_stat")), odd);
    EXPECT_NE(StatKey(std::string("not_a_stat_either")), odd);
    EXPECT_EQ(odd.name(), "not_a_stat");
    stats.Set(odd, 2.5);
    EXPECT_EQ(stats.GetAsDouble(std::string("not_a_stat")), 2.5);
    EXPECT_EQ(stats.GetKeys(), (std::vector<std::string_view>{"gold_find", "not_a_stat"}));
    EXPECT_EQ(stats.ToString(), "gold_find:4, not_a_stat:2.5");
}

TEST_F(StatsTest, ReadsDoNotCreateKeysAndIntegerViewsTruncate) {
    Stats stats;
    // Asking for an absent key gives 0 without storing it; the two checks that follow would fail
    // if the read inserted an entry.
    EXPECT_EQ(stats.Get("atk"), 0);
    EXPECT_FALSE(stats.Has("atk"));
    EXPECT_TRUE(stats.IsEmpty());

    stats.Set("atk", 10.7);
    stats.Set("hp", -3.9);
    // Far beyond 64 bits, so Get answers with the largest value it can return.
    stats.Set("max_hp", 1e30);
    // Fits 64 bits but not 32, which makes GetAsInt stop at 2147483647.
    stats.Set("mp", 3'000'000'000.5);
    EXPECT_EQ(stats.Get("atk"), 10);
    // Truncation goes toward zero: -3.9 becomes -3, not -4.
    EXPECT_EQ(stats.Get("hp"), -3);
    EXPECT_EQ(stats.Get("max_hp"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(stats.GetAsInt("mp"), 2147483647);
    EXPECT_EQ(stats.GetAsInt("hp"), -3);
    EXPECT_DOUBLE_EQ(stats.GetAsDouble("atk"), 10.7);
    EXPECT_EQ(stats.GetKeys(), (std::vector<std::string_view>{"atk", "hp", "max_hp", "mp"}));
}

TEST_F(StatsTest, WholeAndFractionalAugment) {
    Stats stats = Make({{"atk", 10.7}, {"spd", 10.7}});
    // The argument's type picks the behaviour. A whole 5 drops the stored fraction first, 10 + 5 =
    // 15, while 5.0 keeps it and gives 15.7.
    stats.Augment("atk", 5);
    stats.Augment("spd", 5.0);
    // An absent key starts from 0.
    stats.Augment("evade", 3);
    EXPECT_DOUBLE_EQ(stats.GetAsDouble("atk"), 15.0);
    EXPECT_DOUBLE_EQ(stats.GetAsDouble("spd"), 15.7);
    EXPECT_EQ(stats.Get("evade"), 3);
}

TEST_F(StatsTest, SetArithmetic) {
    Stats mine = Make({{"evade", 10}, {"atk", 4}});
    Stats other = Make({{"atk", 2.5}, {"hp", 7}});

    Stats added = mine;
    added.Add(other);
    EXPECT_EQ(added, Make({{"evade", 10}, {"atk", 6.5}, {"hp", 7}}));

    Stats subtracted = mine;
    subtracted.Subtract(other);
    // A key found only in the other set counts as 0 here, so hp ends at 0 - 7 = -7.
    EXPECT_EQ(subtracted, Make({{"evade", 10}, {"atk", 1.5}, {"hp", -7}}));

    Stats copied = mine;
    copied.CopyFrom(other);  // an overlay: evade stays
    EXPECT_EQ(copied, Make({{"evade", 10}, {"atk", 2.5}, {"hp", 7}}));

    Stats boosted = mine;
    // The 3.9 is cut to 3 before it is multiplied: 4 + 3 * 2 = 10.
    boosted.BoostBy(Make({{"atk", 3.9}, {"hp", 100}}), 2);  // whole numbers; hp is not added
    EXPECT_EQ(boosted, Make({{"evade", 10}, {"atk", 10}}));

    Stats crits = Make({{"crit_chance", 12.5}, {"crit_bonus", 50}, {"atk", 9}});
    // Only crit stats take part, so atk keeps its 9. The result is a whole number: 12.5 less 2.9
    // gives 10, not 9.6.
    crits.SubtractCritStatsFrom(Make({{"crit_chance", 2.9}, {"atk", 5}}));
    EXPECT_EQ(crits, Make({{"crit_chance", 10}, {"crit_bonus", 50}, {"atk", 9}}));

    // The result is B minus A and keeps just the gains. atk gives 8 - 5 = 3; hp comes to 0 and mp
    // to -1, so both are dropped, and spd is left out because A lacks it.
    EXPECT_EQ(Stats::SubtractStatsAFromStatsB(Make({{"atk", 5}, {"hp", 9}, {"mp", 1}}),
                                              Make({{"atk", 8}, {"hp", 9}, {"spd", 100}, {"mp", 0}})),
              Make({{"atk", 3}}));

    // Crit stats are left out, and the fractions are added before the cut: 2.6 + 0.6 = 3.2 gives
    // 3. Cutting each value first would give 2.
    EXPECT_EQ(Make({{"atk", 2.6}, {"crit_chance", 50}, {"crit_bonus", 50}, {"hp", 0.6}}).GetCumulativeValue(), 3);
}

TEST_F(StatsTest, AllowableAugment) {
    struct Case {
        std::string_view key;
        double current;
        std::int64_t attempt;
        std::int64_t expected;
    };
    // The answer is the change that keeps the stat at its floor, 10 for spd and 0 for atk. From
    // spd 25 an attempt of -20 may take only 15. A value already under the floor is lifted to it,
    // so spd 5 answers +5 and atk -4 answers +4, although a loss was asked for.
    const Case cases[] = {
        {"spd", 40, -20, -20}, {"spd", 25, -20, -15}, {"spd", 5, -20, 5},    {"spd", 5, 30, 30},
        {"atk", 3, -20, -3},   {"atk", -4, -1, 4},    {"atk", 30, -20, -20},
    };
    for (const Case& c : cases) {
        Stats stats = Make({{c.key, c.current}});
        EXPECT_EQ(stats.GetAllowableAugmentAmountForStat(c.key, c.attempt), c.expected)
            << c.key << " " << c.current << " " << c.attempt;
    }
}

TEST_F(StatsTest, Boosts) {
    Stats stats = Make({{"atk", 7}, {"hp", -10}, {"mp", 9e18}});
    // 7 raised by half is 10.5, read as 10.
    stats.BoostStatByPercent("atk", 50);
    stats.BoostStatByPercent("hp", 50);   // a negative result becomes the largest value
    // 9e18 still fits 64 bits, but doubled it does not.
    stats.BoostStatByPercent("mp", 100);  // so does one beyond the range
    EXPECT_EQ(stats.Get("atk"), 10);
    EXPECT_EQ(stats.Get("hp"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(stats.Get("mp"), std::numeric_limits<std::int64_t>::max());

    Stats all = Make({{"atk", 100},
                      {"crit_chance", 10},
                      {"gold_find", 5},
                      {"spd", 100},
                      {"max_hp", 50},
                      {"max_mp", 50},
                      {"ore_bust", 3},
                      {"all_stat_boost", 10}});
    // Percentages, too, grow by a tenth of their own value, 10 to 11, and fractions are kept, 5 to
    // 5.5. Speed, the two maxima, ore_bust and all_stat_boost itself must stay as they were.
    all.BoostAllStandardStatsByPercent(10);
    EXPECT_EQ(all, Make({{"atk", 110},
                         {"crit_chance", 11},
                         {"gold_find", 5.5},
                         {"spd", 100},
                         {"max_hp", 50},
                         {"max_mp", 50},
                         {"ore_bust", 3},
                         {"all_stat_boost", 10}}));
}

TEST_F(StatsTest, Limits) {
    struct Case {
        Stats in;
        Stats out;
    };
    // hp and mp are held to their maximum only where the set has one, and hp then has a floor of 0
    // as well. evade and dmg_reduction stop at 90.
    const Case cases[] = {
        {Make({{"hp", 120}, {"max_hp", 100}}), Make({{"hp", 100}, {"max_hp", 100}})},
        {Make({{"hp", -3}, {"max_hp", 100}}), Make({{"hp", 0}, {"max_hp", 100}})},
        {Make({{"hp", -3}}), Make({{"hp", -3}})},  // no maximum, no clamping
        {Make({{"hp", 1}, {"mp", 30}, {"max_mp", 20}}), Make({{"hp", 1}, {"mp", 20}, {"max_mp", 20}})},
        {Make({{"hp", 1}, {"evade", 95}}), Make({{"hp", 1}, {"evade", 90}})},
        {Make({{"hp", 1}, {"dmg_reduction", 97}}), Make({{"hp", 1}, {"dmg_reduction", 90}})},
    };
    for (const Case& c : cases) {
        Stats stats = c.in;
        stats.EnforceLimits(nullptr);
        // Prints the input, since the working copy has been changed by now.
        EXPECT_EQ(stats, c.out) << c.in.ToString();
    }
    // A set without hp is refused, which is why even the rows about mp and evade above carry an hp
    // value.
    Stats noHp = Make({{"atk", 1}});
    EXPECT_THROW(noHp.EnforceLimits(nullptr), std::logic_error);

    Stats team = Make({{"withering", 95}, {"chance_for_dungeon_keys", 91}, {"evade", 99}});
    // The team version caps team stats at 90 and leaves evade to EnforceLimits, so 99 stays.
    team.EnforceTeamLimits();
    EXPECT_EQ(team, Make({{"withering", 90}, {"chance_for_dungeon_keys", 90}, {"evade", 99}}));

    Stats negatives = Make({{"atk", -2}, {"mp", -1}});
    std::string_view keys[] = {"atk", "spd"};
    // Only listed keys are raised to 0: mp is negative but not listed, and spd is listed but
    // absent, so it is not created.
    negatives.EnforceNonzeroForKeys(keys);
    EXPECT_EQ(negatives, Make({{"atk", 0}, {"mp", -1}}));
}

TEST_F(StatsTest, ParsingDataCells) {
    Stats stats;
    // Cells are read in order and a later one wins, so atk ends at 14. The word default stands for
    // 95 in the case of spd, text that is no number reads as 0, and blanks around a number are
    // ignored.
    std::vector<std::string> cells = {"spd=default", "atk=12", "hp=lots", "evade=2.5", "atk=14", "mp= 3 "};
    Stats::ParseArrayIntoStatObject(cells, stats);
    EXPECT_EQ(stats, Make({{"spd", 95}, {"atk", 14}, {"hp", 0}, {"evade", 2.5}, {"mp", 3}}));

    std::vector<std::string> unknown = {"atk=1", "attack=3"};
    try {
        Stats::ParseArrayIntoStatObject(unknown, stats);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Tried to parse non-existent stat: attack");
    }
    // A cell without an equals sign is refused, while a bad number after one is not.
    std::vector<std::string> noEquals = {"atk"};
    EXPECT_THROW(Stats::ParseArrayIntoStatObject(noEquals, stats), std::invalid_argument);
}

TEST_F(StatsTest, PoolingEmptiesTheSet) {
    Stats stats = Make({{"atk", 3}});
    stats.ActivateForPool();
    EXPECT_TRUE(stats.IsActiveInPool());
    // Handing the set back clears it, so the next user does not start with old values.
    stats.DeactivateForPool();
    EXPECT_FALSE(stats.IsActiveInPool());
    EXPECT_TRUE(stats.IsEmpty());
}

// Printing needs stat names and the separator of the current language, hence ModelTest instead of
// the plain fixture above.
class StatsTextTest : public ModelTest {};

TEST_F(StatsTextTest, SingleStats) {
    struct Case {
        std::string_view key;
        double value;
        std::string text;
    };
    // Positive values get a plus and green, negative ones red and their own minus, and zero green
    // without a sign. atk 12.9 loses its fraction, yet values of zero or less show a decimal even
    // when whole, as in -3.0. Longer fractions are rounded to two places: 0.125 reads 0.13.
    const Case cases[] = {
        {"crit_chance", 0.5, "+<color=#5cb874>0.5</color>% Crit Chance"},
        {"atk", 12.9, "+<color=#5cb874>12</color> Attack"},
        {"atk", -3, "<color=#e0584f>-3.0</color> Attack"},
        {"spd", -0.5, "<color=#e0584f>-0.5</color> Speed"},
        {"atk", 0, "<color=#5cb874>0.0</color> Attack"},
        {"gold_multiplier", 2, "+<color=#5cb874>2.0</color> Gold Multiplier"},
        {"gold_find", 0.125, "+<color=#5cb874>0.13</color>% Gold Find"},
        {"chance_to_burn", 25, "+<color=#5cb874></color>Burn"},
        {"chance_to_freeze", 25, "+<color=#5cb874>25</color>% Freeze"},
    };
    for (const Case& c : cases) EXPECT_EQ(Stats::PrintSingleStatToString(c.key, c.value), c.text) << c.key << c.value;
}

TEST_F(StatsTextTest, DecimalsTakeTheLanguagesSeparator) {
    struct Case {
        Language language;
        double value;
        std::string number;
    };
    // The angle brackets belong to the colour tags around the number, so a match covers all of it
    // and not just some digits.
    const Case cases[] = {
        {Language::DE, 0.25, ">0,25<"}, {Language::RU, 0.25, ">0,25<"}, {Language::FR, -3, ">-3,0<"},
        {Language::PT, 0, ">0,0<"},     {Language::EN, 0.25, ">0.25<"}, {Language::ZH, 0.5, ">0.5<"},
    };
    StandaloneRuleServices game(1, {SourceDir()});  // the game's own tables, in every language
    for (const Case& c : cases) {
        game.locale.SetLanguage(c.language);
        const std::string text = Stats::PrintSingleStatToString("crit_chance", c.value);
        EXPECT_NE(text.find(c.number), std::string::npos) << EnumName(c.language) << ": " << text;
    }
}

TEST_F(StatsTextTest, WholeSets) {
    EXPECT_EQ(Stats().ToStringFormatted(false, false, false), "");
    // With the second flag set, speed is told as its distance from 100; at exactly 100 nothing is
    // left to print.
    EXPECT_EQ(Make({{"spd", 100}}).ToStringFormatted(false, true, false), "");

    Stats stats = Make({{"hp", 5}, {"spd", 110}, {"crit_chance", 3}, {"evade", 2}});
    EXPECT_EQ(stats.ToStringFormatted(false, false, false),
              "+<color=#5cb874>5</color> HP, +<color=#5cb874>110</color> Speed, "
              "+<color=#5cb874>3</color>% Crit Chance, +<color=#5cb874>2</color>% Evasion.");
    // With all three flags on, hp and crit_chance drop out and speed 110 reads as 10.
    EXPECT_EQ(stats.ToStringFormatted(true, true, true),
              "+<color=#5cb874>10</color> Speed, +<color=#5cb874>2</color>% Evasion.");
    // The plain form uses raw keys and no language texts or colours.
    EXPECT_EQ(Make({{"atk", 2}, {"evade", 0.5}}).ToString(), "atk:2, evade:0.5");
    // The common speed of 95, told against 100, is a loss and reads as one.
    EXPECT_EQ(Make({{"spd", 95}, {"evade", -2}}).ToStringFormatted(true, true, false),
              "<color=#e0584f>-5.0</color> Speed, <color=#e0584f>-2.0</color>% Evasion.");
}

}  // namespace
}  // namespace brim::test
