/*
 * Pins the numbers and spellings of the id tables that saves and data files rely on, so that a
 * careless edit to an enum or id list fails here. Enum members are compared by their cast value
 * against literals, options through defaultOptions and OptionIsOn, and string ids against their
 * exact text. The cases are independent and share no state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ids/CharId.h"
#include "core/ids/EnemyId.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/GlobalEvent.h"
#include "core/ids/ItemId.h"
#include "core/ids/NPCDialogueId.h"
#include "core/ids/Option.h"
#include "core/ids/QuestId.h"
#include "core/ids/SkillId.h"

namespace brim::test {
namespace {

// Saves index these by number: a renumbered member would silently move a player's progress.
TEST(IdTables, IntegerIdsKeepTheirNumbers) {
    struct Row {
        long long actual, expected;
    };
    // Two kinds of row share the table: the number of a single member, and how many members an
    // enum lists. The two differ where numbers are skipped: GameStat lists 80 members although
    // PREFERRED_DUNGEON is number 82.
    const Row rows[] = {
        {static_cast<int>(GameStat::TIMES_ENTERED_TOWN), 0},
        {static_cast<int>(GameStat::REWARD_ADS_BATTLE_CREDITS_COMPLETED), 72},
        {static_cast<int>(GameStat::REWARD_ADS_ARENA_UNLOCK_COMPLETED), 76},
        {static_cast<int>(GameStat::PREFERRED_DUNGEON), 82},
        {static_cast<int>(Flag::SEEN_AUTOCOMBAT_TIP), 31},
        {static_cast<int>(Flag::SEEN_ARENA), 34},
        {static_cast<int>(Flag::LOGGED_IN_DURING_ANNIVERSARY), 45},
        {static_cast<int>(Flag::PLAYED_DUNGEON_2_BETA), 47},
        {static_cast<int>(Flag::DARK_LORD_GAVE_SWORD), 61},
        {static_cast<int>(QuestId::CARPENTER_FISHING_1), 49},
        {static_cast<int>(NPCDialogueId::OWNER_INTRO_1), 1},
        {static_cast<int>(NPCDialogueId::DARK_LORD_FOR_HIRE), 154},
        {static_cast<int>(NPCDialogueId::JANITOR_PRIMAL_1), 210},
        {static_cast<long long>(EnumCount<GameStat>()), 80},
        {static_cast<long long>(EnumCount<Flag>()), 59},
        {static_cast<long long>(EnumCount<NPCDialogueId>()), 210},
    };
    for (const auto& row : rows) EXPECT_EQ(row.actual, row.expected);
    // The count constants bound the numbers, not the members: 83 for 80 stats and 63 for 59 flags.
    // The loops below hold each member's number under its constant, as an array of that length
    // needs.
    EXPECT_EQ(GAME_STAT_COUNT, 83);
    EXPECT_EQ(FLAG_COUNT, 63);
    for (auto stat : EnumValues<GameStat>()) EXPECT_LT(static_cast<int>(stat), GAME_STAT_COUNT);
    for (auto flag : EnumValues<Flag>()) EXPECT_LT(static_cast<int>(flag), FLAG_COUNT);
}

TEST(IdTables, NewFileOptionsAndWhatReadsAsOn) {
    // defaultOptions is indexed by the option's number, so an option that moves without its
    // default shows up here.
    EXPECT_EQ(defaultOptions[static_cast<int>(Option::AUTO_COMBAT)], 0);
    EXPECT_EQ(defaultOptions[static_cast<int>(Option::AUTO_EQUIP)], 1);
    EXPECT_EQ(defaultOptions[static_cast<int>(Option::FLASH_EFFECTS)], 1);
    EXPECT_EQ(defaultOptions[static_cast<int>(Option::WARP_LEVEL_CHANGE_AMOUNT)], 10);
    EXPECT_EQ(defaultOptions[static_cast<int>(Option::D2_WARP_LEVEL_CHANGE_AMOUNT)], 10);
    EXPECT_EQ(defaultOptions[static_cast<int>(Option::LIQUIDATE_KEEP_NUM_RESOURCE)], 99);

    // OptionIsOn needs the option as well as the value, because the same stored number can mean on
    // for one option and not for another.
    EXPECT_FALSE(OptionIsOn(Option::AUTO_COMBAT, defaultOptions[0]));
    EXPECT_TRUE(OptionIsOn(Option::AUTO_EQUIP, defaultOptions[1]));
    // AD_GOLD_BOOST starts at NO, which does not mean on for it; only ON does.
    EXPECT_FALSE(OptionIsOn(Option::AD_GOLD_BOOST, defaultOptions[10]));
    EXPECT_TRUE(OptionIsOn(Option::AD_GOLD_BOOST, static_cast<int>(OptionValue::ON)));
    // A YES setting is not on when it holds ON.
    EXPECT_FALSE(OptionIsOn(Option::ALLOW_SCREEN_SLEEP, static_cast<int>(OptionValue::ON)));
    EXPECT_TRUE(OptionIsOn(Option::ALLOW_SCREEN_SLEEP, static_cast<int>(OptionValue::YES)));
    // A plain number never reads as on.
    EXPECT_FALSE(OptionIsOn(Option::RUN_IN_BACKGROUND, static_cast<int>(OptionValue::YES)));
    EXPECT_FALSE(OptionIsOn(Option::WARP_LEVEL_CHANGE_AMOUNT, 1));
}

TEST(IdTables, StringIdsAreWhatTheDataFilesUse) {
    EXPECT_EQ(ItemId::BOTTLE, "1");
    EXPECT_EQ(ItemId::STOOL, "2");
    EXPECT_EQ(ItemId::GREEN_CRYSTAL, "119");
    EXPECT_EQ(ItemId::PLATINUM_GEM, "257");
    EXPECT_EQ(ItemId::validIds.size(), 257u);
    // The item ids run in order and without a gap: index 0 holds "1" and index 256 holds "257".
    for (std::size_t i = 0; i < ItemId::validIds.size(); ++i) EXPECT_EQ(ItemId::validIds[i], std::to_string(i + 1));
    EXPECT_EQ(CharId::NECTAR_JUNKIE, "nectar_junkie");
    EXPECT_EQ(EnemyId::THE_DARKEST_ONE, "the_darkest_one");
    EXPECT_EQ(GlobalEvent::MENU_WITHDRAWN.text(), "MENU_WITHDRAWN");
    // A set drops repeats, so its size falls short of the list's as soon as an id appears twice.
    const std::set<std::string_view> skills(SkillId::validIds.begin(), SkillId::validIds.end());
    EXPECT_EQ(skills.size(), SkillId::validIds.size()) << "a skill id is declared twice";
    const std::set<std::string_view> events(GlobalEvent::validIds.begin(), GlobalEvent::validIds.end());
    EXPECT_EQ(events.size(), GlobalEvent::validIds.size());
}

TEST(IdTables, ItemAndSkillIdChecksAndSuffixes) {
    struct Row {
        std::string_view id;
        bool valid;
        std::string_view base;
        bool enhanced;
        std::string_view plating;
    };
    // A suffixed id keeps its base but is not valid itself: "12_e_FIRE_4" yields base "12" and
    // plating "FIRE", yet IsValid refuses it, so the base has to be extracted before the check.
    // "0" and "258" sit just outside the 257 ids and, like the empty string, come back unchanged
    // as their own base.
    const Row rows[] = {
        {"119", true, "119", false, ""},
        {"119_2", false, "119", false, "2"},
        {"12_e_FIRE_4", false, "12", true, "FIRE"},
        {"258", false, "258", false, ""},
        {"", false, "", false, ""},
        {"0", false, "0", false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.id));
        EXPECT_EQ(ItemId::IsValid(row.id), row.valid);
        EXPECT_EQ(ItemId::ExtractBaseId(row.id), row.base);
        EXPECT_EQ(ItemId::IsEnhancedItemId(row.id), row.enhanced);
        if (row.enhanced) {
            EXPECT_EQ(ItemId::ExtractPlatingTypeFromEnhancedItemId(row.id), row.plating);
        }
    }
    // The check is case-sensitive, unlike a text look-up in Locale.
    EXPECT_TRUE(SkillId::IsValid("STRIKE"));
    EXPECT_TRUE(SkillId::IsValid("REGRESS"));
    EXPECT_FALSE(SkillId::IsValid("strike"));
}

}  // namespace
}  // namespace brim::test
