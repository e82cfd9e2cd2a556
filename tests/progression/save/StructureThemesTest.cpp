/*
 * Checks which looks a structure offers on a given file, which of them are locked, and which one
 * its menu opens on. The offer grows with the file's state: dungeon level, purchases and flags
 * each add to the four basic looks. Each test starts from the fixture's file and changes it step
 * by step, so the order of the lines within a test matters.
 */
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "progression/save/FileFixture.h"
#include "progression/town/StructureThemes.h"

namespace brim::test {
namespace {

using StructureThemesTest = FileTest;
using Themes = std::vector<std::string>;

TEST_F(StructureThemesTest, EveryStructureOffersFourLooksAndTheGuildAndTheAnniversaryAddTheirs) {
    const Themes basic = {"DEFAULT", "RUINED", "LOW_REZ", "LOWEST_REZ"};
    EXPECT_EQ(StructureThemes::AvailableThemes(*file, "MAILBOX"), basic);

    // The level-500 reward is the mailbox's regal look; the guild must stand at its last level for it.
    file->SetGameStat(GameStat::HIGHEST_DUNGEON_LEVEL, 500);
    // Level 500 alone adds nothing; REGAL needs the guild purchase below as well.
    EXPECT_EQ(StructureThemes::AvailableThemes(*file, "MAILBOX"), basic);
    file->AddPurchase("ADVENTURE_GUILD", true);
    EXPECT_EQ(StructureThemes::AvailableThemes(*file, "MAILBOX"),
              (Themes{"DEFAULT", "RUINED", "LOW_REZ", "LOWEST_REZ", "REGAL"}));
    EXPECT_EQ(StructureThemes::AvailableThemes(*file, "ARENA"), basic);  // another building's reward is not its

    file->SetFlag(Flag::LOGGED_IN_DURING_ANNIVERSARY, true);
    // Only the last entry is checked, so the anniversary's look must stay at the end of the list.
    EXPECT_EQ(StructureThemes::AvailableThemes(*file, "ARENA").back(), "DARK_LORD");
}

TEST_F(StructureThemesTest, ALookIsLockedOnlyWhileTheShopSellsItUnbought) {
    EXPECT_FALSE(StructureThemes::IsLocked(*file, "TAVERN", "DEFAULT"));
    EXPECT_TRUE(StructureThemes::IsLocked(*file, "TAVERN", "RUINED"));
    EXPECT_EQ(StructureThemes::LinkedPurchase("TAVERN", "LOW_REZ"), "TAVERN_LOW_REZ");
    EXPECT_EQ(StructureThemes::LinkedPurchase("MAILBOX", "REGAL"), std::nullopt);
    // REGAL has no linked purchase, so there is nothing to buy and it isn't locked.
    EXPECT_FALSE(StructureThemes::IsLocked(*file, "MAILBOX", "REGAL"));
    file->AddPurchase("TAVERN_RUINED");
    EXPECT_FALSE(StructureThemes::IsLocked(*file, "TAVERN", "RUINED"));
}

TEST_F(StructureThemesTest, AStoredLookNoLongerOfferedOpensOnThePlainOne) {
    EXPECT_EQ(StructureThemes::OpeningTheme(*file, "TAVERN", "RUINED"), "RUINED");
    EXPECT_EQ(StructureThemes::OpeningTheme(*file, "TAVERN", ""), "DEFAULT");
    // DARK_LORD falls back to DEFAULT until the flag below puts it on offer.
    EXPECT_EQ(StructureThemes::OpeningTheme(*file, "TAVERN", "DARK_LORD"), "DEFAULT");
    file->SetFlag(Flag::LOGGED_IN_DURING_ANNIVERSARY, true);
    EXPECT_EQ(StructureThemes::OpeningTheme(*file, "TAVERN", "DARK_LORD"), "DARK_LORD");
}

}  // namespace
}  // namespace brim::test
