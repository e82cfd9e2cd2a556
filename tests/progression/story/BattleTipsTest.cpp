// The tips a battle stops for: which one a moment of the battle is owed on a file, one at a time and in
// order, and that taking it marks it given so that it never comes again.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "progression/save/FileFixture.h"
#include "progression/story/BattleTips.h"

namespace brim::test {
namespace {

class BattleTipsTest : public FileTest {};

using enum StatusEffectType;

TEST_F(BattleTipsTest, TheFirstTipOwedAtTheMomentIsDue) {
    const struct {
        const char* what;
        BattleMoment moment;
        std::vector<Flag> given = {};
        bool wonOnAutomatic = false;
        std::optional<Flag> due = std::nullopt;
    } cases[] = {
        {.what = "a quiet first battle", .moment = {.battleNum = 1, .partySize = 1}},
        {.what = "a burning party", .moment = {.battleNum = 1, .partyStatuses = {BURN}}, .due = Flag::SEEN_BURN},
        {.what = "a status the battle does not explain", .moment = {.partyStatuses = {CONFUSION}}},
        {.what = "the status tips in their own order",
         .moment = {.partyStatuses = {SLEEP, BURN, SPEED_DOWN}},
         .due = Flag::SEEN_SPEED_DOWN},
        {.what = "a status before the ore",
         .moment = {.oreAmongFoes = true, .partyStatuses = {POISON}},
         .due = Flag::SEEN_POISON},
        {.what = "a status explained already",
         .moment = {.oreAmongFoes = true, .partyStatuses = {POISON}},
         .given = {Flag::SEEN_POISON},
         .due = Flag::SEEN_ORE},
        {.what = "the hundred-and-first battle before the ore",
         .moment = {.battleNum = 101, .oreAmongFoes = true},
         .wonOnAutomatic = true,
         .due = Flag::SEEN_LV_101},
        {.what = "four in the party", .moment = {.battleNum = 2, .partySize = 4}, .due = Flag::SEEN_BACK_ATTACK},
        {.what = "three in the party", .moment = {.battleNum = 2, .partySize = 3}},
        {.what = "an ambush", .moment = {.battleNum = 2, .ambush = true}, .due = Flag::SEEN_AMBUSH},
        {.what = "essence", .moment = {.battleNum = 2, .essenceAmongFoes = true}, .due = Flag::SEEN_ESSENCE},
        {.what = "a soul orb", .moment = {.battleNum = 2, .soulOrbsCaptured = 1}, .due = Flag::SEEN_SOUL_ORB},
        {.what = "the eleventh battle by hand", .moment = {.battleNum = 11}, .due = Flag::SEEN_AUTOCOMBAT_TIP},
        {.what = "the tenth battle by hand", .moment = {.battleNum = 10}},
        {.what = "the eleventh after a win on automatic", .moment = {.battleNum = 11}, .wonOnAutomatic = true},
        {.what = "everything owed but all given",
         .moment = {.battleNum = 101, .oreAmongFoes = true, .partySize = 4},
         .given = {Flag::SEEN_LV_101, Flag::SEEN_ORE, Flag::SEEN_BACK_ATTACK, Flag::SEEN_AUTOCOMBAT_TIP}},
        {.what = "the opening's scripted trip",
         .moment = {.battleNum = 11, .oreAmongFoes = true, .partyStatuses = {BURN}, .scripted = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        file = std::make_shared<SaveFile>();
        file->Init();
        for (Flag flag : c.given) file->SetFlag(flag, true);
        if (c.wonOnAutomatic) file->SetGameStat(GameStat::BATTLES_WON_WITH_AC, 1);
        const std::optional<BattleTip> tip = DueBattleTip(*file, c.moment);
        EXPECT_EQ(tip ? std::optional<Flag>(tip->flag) : std::nullopt, c.due);
        if (tip) {
            EXPECT_FALSE(file->FlagIsSet(tip->flag)) << "asking gave the tip";
        }
    }
}

// Taking a tip marks it given: the same moment then owes the next tip, and at last none.
TEST_F(BattleTipsTest, ATakenTipIsMarkedGivenAndTheNextOneFollows) {
    const BattleMoment moment{.battleNum = 3, .oreAmongFoes = true, .partySize = 5, .partyStatuses = {STONE}};
    std::vector<Flag> taken;
    while (const std::optional<BattleTip> tip = TakeBattleTip(*file, moment)) {
        EXPECT_TRUE(file->FlagIsSet(tip->flag));
        taken.push_back(tip->flag);
        ASSERT_LE(taken.size(), 4u);
    }
    EXPECT_EQ(taken, (std::vector<Flag>{Flag::SEEN_STONE, Flag::SEEN_ORE, Flag::SEEN_BACK_ATTACK}));
}

// What each tip shows: its lines, the back attack's multiplier as the blow deals it, and the ore's tip
// alone taking the battle out of automatic play.
TEST_F(BattleTipsTest, EachTipNamesItsLines) {
    const std::vector<BattleTip> tips = EveryBattleTip();
    ASSERT_EQ(tips.size(), 12u);
    EXPECT_EQ(tips.front().lines, std::vector<std::string>{"DIALOG_STATUS_SPEED_DOWN"});
    for (const BattleTip& tip : tips) {
        SCOPED_TRACE(EnumName(tip.flag));
        EXPECT_FALSE(tip.lines.empty());
        EXPECT_EQ(tip.stopsAutomaticPlay, tip.flag == Flag::SEEN_ORE);
        EXPECT_EQ(tip.params,
                  tip.flag == Flag::SEEN_BACK_ATTACK ? std::vector<std::string>{"1.5"} : std::vector<std::string>{});
    }
}

// The first alternative paths stop the trip for their tip once a file, out of automatic play.
TEST_F(BattleTipsTest, TheAltPathsTipIsDueOnceAndTakesTheTripOutOfAutomaticPlay) {
    const std::optional<BattleTip> due = DueAltPathTip(*file);
    ASSERT_TRUE(due);
    EXPECT_EQ(due->flag, Flag::SEEN_ALT_PATH);
    EXPECT_EQ(due->lines, (std::vector<std::string>{"DIALOG_ALT_PATH_1", "DIALOG_ALT_PATH_2"}));
    EXPECT_TRUE(due->stopsAutomaticPlay);
    EXPECT_FALSE(file->FlagIsSet(Flag::SEEN_ALT_PATH)) << "asking gave the tip";

    ASSERT_TRUE(TakeAltPathTip(*file));
    EXPECT_TRUE(file->FlagIsSet(Flag::SEEN_ALT_PATH));
    EXPECT_FALSE(TakeAltPathTip(*file)) << "given once";
    EXPECT_FALSE(DueAltPathTip(*file));
}

}  // namespace
}  // namespace brim::test
