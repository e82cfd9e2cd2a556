// The slot's own rules, each where it is easy to get wrong: currency limits, the inventory, the party
// and its special items, records, the dungeon schedule, mail, purchases, structures, the soft reset and
// the liquidator.

#include <gtest/gtest.h>

#include <chrono>

#include "core/ids/GameStat.h"
#include "core/ids/PurchaseCategory.h"
#include "core/ids/PurchaseId.h"
#include "persistence/save/BattleCreditCollection.h"
#include "persistence/save/Liquidator.h"
#include "persistence/save/QuickStart.h"
#include "persistence/save/SaveFixture.h"

namespace brim::test {
namespace {

// Each test drives a save slot through its own calls and reads back the outcome, so a rule that
// slips shows as a wrong number, a missing throw or a stale record. SetUp hands every test a slot
// in `file` that has just been started; several tests that run a table of cases make a slot of
// their own per row, so that no row sees what another left. Steps within a test build on one
// another and cannot be reordered freely. Time moves only when a test advances the clock in
// `services`, which lets waits be checked to the minute.
class SaveFileRulesTest : public SaveTest {
protected:
    // The base SetUp goes first, because it creates the services and builds the catalogues that
    // the slot is then made from.
    void SetUp() override {
        SaveTest::SetUp();
        file = MakeNewFile();
        file->StartFresh();
    }
    std::shared_ptr<SaveFile> file;
};

TEST_F(SaveFileRulesTest, Currencies) {
    // The field is set directly to stand just under the limit: 999,999,998 + 5 would be
    // 1,000,000,003 and is held at 1,000,000,000. The next addition would bring the sum to
    // 3,147,483,000, past what 32 bits can hold, so adding before checking the limit could turn
    // the caps negative.
    file->caps = 999'999'998;
    file->AddCaps(5);
    EXPECT_EQ(file->GetCaps(), 1'000'000'000);
    file->AddCaps(2'147'483'000);
    EXPECT_EQ(file->GetCaps(), 1'000'000'000);

    // Gold and essence differ when overspent. Spending 50 of 20 gold stops at 0, yet the statistic
    // counts the full 50 that was asked for, while the same spending takes essence below zero, to
    // -30.
    file->AddGold(20);
    file->SpendGold(50);
    EXPECT_EQ(file->GetGold(), 0);
    EXPECT_EQ(file->GetGameStat(GameStat::TOTAL_GOLD_SPENT), 50u);
    file->AddEssence(20);
    file->SpendEssence(50);
    EXPECT_EQ(file->GetEssence(), -30);

    // Battle credits have no round limit like that of the caps. 2,147,483,000 + 1000 is 353 more
    // than a signed 32-bit number holds, so the sum stays at the largest value instead of
    // wrapping.
    file->battleCredits = 2'147'483'000;
    file->AddBattleCredits(1000);
    EXPECT_EQ(file->GetBattleCredits(), 2'147'483'647);
}

TEST_F(SaveFileRulesTest, Inventory) {
    file->AddItem("7", 3);
    EXPECT_EQ(file->GetNumItemOwned("7"), 3);
    EXPECT_TRUE(file->HasSeenItem(7));
    // Adding none of an item still creates its entry, with a quantity of 0. An entry being present
    // therefore does not prove that a copy is owned.
    file->AddItem("44", 0);
    ASSERT_TRUE(file->GetItem("44"));
    EXPECT_EQ(file->GetItem("44")->quantity, 0);

    file->AddItem("12", 3);
    // With two of the three copies equipped only one is spare, so removing two must throw rather
    // than take a copy off somebody.
    file->GetItem("12")->equipCount = 2;
    EXPECT_THROW(file->RemoveItem("12", 2), std::invalid_argument);
    // Removing the last copy drops the whole entry instead of leaving a quantity of 0, and a
    // further removal then throws because there is nothing to take from.
    file->RemoveItem("7", 3);
    EXPECT_FALSE(file->GetItem("7"));
    EXPECT_THROW(file->RemoveItem("7", 1), std::invalid_argument);

    // Ids just outside the range are ignored quietly, both when marking and when asking; neither
    // call may throw or touch a neighbouring record.
    for (std::int32_t outside : {0, 501}) {
        file->MarkItemAsSeen(outside);
        EXPECT_FALSE(file->HasSeenItem(outside));
    }
}

TEST_F(SaveFileRulesTest, APriceIsMetWholeOrNotAtAll) {
    LootBundle price;
    price.AddGold(100);
    price.AddLoot(LootType::ITEM, "7", 2);
    file->AddGold(100);
    // The gold is there in full but only one of the two items, so the whole price counts as unmet.
    // The second copy tips it, and the deduction then takes both parts, leaving 0 gold and no
    // entry for the item.
    file->AddItem("7", 1);
    EXPECT_FALSE(file->CanSatisfyLootBundleContents(price));
    file->AddItem("7", 1);
    ASSERT_TRUE(file->CanSatisfyLootBundleContents(price));
    file->DeductLootBundleFromInventory(price);
    EXPECT_EQ(file->GetGold(), 0);
    EXPECT_FALSE(file->GetItem("7"));
}

TEST_F(SaveFileRulesTest, TheFreeRefill) {
    // The amounts are rolled, so the test pins their bounds and not a value: with a record of 250
    // each of the three piles holds from 667 to 698 gold.
    file->highestLevelsCompleted[0] = 250;
    LootBundle bag = file->RollAndCollectRefillReward();
    ASSERT_EQ(bag.loot().size(), 3u);
    for (const Loot& pile : bag.loot()) {
        EXPECT_EQ(pile.id(), "GOLD");
        EXPECT_GE(pile.quantity, 667);
        EXPECT_LE(pile.quantity, 666 + 32);
    }
    // Collecting the reward is what starts the wait, and an hour on the test clock ends it.
    EXPECT_FALSE(file->FreeRefillIsAvailable());
    services->clock.Advance(std::chrono::minutes(60));
    EXPECT_TRUE(file->FreeRefillIsAvailable());

    file->curDimension = 2;
    file->highestLevelsCompleted[0] = 1250;
    file->AddPurchase("CASK");
    bag = file->RollAndCollectRefillReward();
    int goldPiles = 0;
    // Piles are told apart by id and not by position, since the order in which they are rolled is
    // not part of the rule. Whatever else the bag holds, exactly two piles must be gold.
    for (const Loot& pile : bag.loot()) {
        if (pile.id() == "ESSENCE") {
            EXPECT_EQ(pile.quantity, 48);
        } else {
            ++goldPiles;
            EXPECT_GE(pile.quantity, 12'001);
            EXPECT_LE(pile.quantity, 12'599);
        }
    }
    EXPECT_EQ(goldPiles, 2);
}

TEST_F(SaveFileRulesTest, PartyAndSpecialItems) {
    // The party holds six, and several members may share a class: five leave room, the sixth fills
    // it and a seventh throws.
    for (int i = 0; i < 5; ++i) file->AddPartyMember(PlayerCharacterData::GetPlayerData("janitor").GetPlayerCopy());
    EXPECT_FALSE(file->PartyIsFull());
    file->AddPartyMember(PlayerCharacterData::GetPlayerData("janitor").GetPlayerCopy());
    EXPECT_TRUE(file->PartyIsFull());
    EXPECT_THROW(file->AddPartyMember(PlayerCharacterData::GetPlayerData("janitor").GetPlayerCopy()),
                 std::length_error);
    // The party is emptied here because the dark lord could not join a full one below.
    file->DeleteParty();

    // Item "99" leaves with the dark lord unless the flag says he gave it away. The case without
    // the flag runs first and ends with none owned, so the second pass starts from zero and its
    // count of 1 can only be the copy added in that pass.
    for (bool swordGiven : {false, true}) {
        file->SetFlag(Flag::DARK_LORD_GAVE_SWORD, swordGiven);
        auto lord = PlayerCharacterData::GetPlayerData("dark_lord").GetPlayerCopy();
        file->AddPartyMember(lord);
        file->AddItem("99", 1);
        file->RemovePartyMember(*lord);
        EXPECT_EQ(file->GetNumItemOwned("99"), swordGiven ? 1 : 0);
    }

    file->highestLevelsCompleted[0] = 301;
    EXPECT_EQ(file->GetTavernRefreshCostForPartySize(4), 620);
}

TEST_F(SaveFileRulesTest, LoadoutsAndScripts) {
    auto first = std::make_shared<TeamLoadout>();
    file->SetTeamLoadout(1, first);
    // Asking for loadout 0 or 9 gives the one stored as 1, so a number out of place yields a
    // usable loadout rather than null.
    EXPECT_EQ(file->GetTeamLoadout(0), first);
    EXPECT_EQ(file->GetTeamLoadout(9), first);
    // After all three calls only flag 38 may be set among 37 to 40. Slots 1 and 6 lie at the
    // edges, and unlocking them must not spill into the flags of the slots between.
    file->UnlockTeamLoadoutSlot(1);
    file->UnlockTeamLoadoutSlot(6);
    file->UnlockTeamLoadoutSlot(3);
    for (std::int32_t flag = 37; flag <= 40; ++flag) EXPECT_EQ(file->FlagIsSet(flag), flag == 38);

    auto script = file->AddNewNectarScriptWithName("Both");
    file->AddClassData("carpenter");
    // Two classes share the script, so a deletion that stopped at the first class using it would
    // leave the other pointing at an id that no longer exists. Both must go back to -1, which
    // stands for no script.
    file->GetClassData("nectar_junkie")->SetCustomNectarScriptId(script->id);
    file->GetClassData("carpenter")->SetCustomNectarScriptId(script->id);
    file->DeleteNectarScript(*script);
    EXPECT_EQ(file->GetClassData("nectar_junkie")->customNectarScriptId(), -1);
    EXPECT_EQ(file->GetClassData("carpenter")->customNectarScriptId(), -1);
    EXPECT_TRUE(file->GetNectarScripts().empty());
}

TEST_F(SaveFileRulesTest, Records) {
    file->options[0] = 0;
    file->ToggleOption(Option::AUTO_COMBAT);
    EXPECT_EQ(file->GetOption(Option::AUTO_COMBAT), 1);
    file->SetOption(Option::LIQUIDATE_KEEP_NUM_GEM, 12);
    // Toggling flips an option that is on or off, but must leave one that holds an amount alone;
    // otherwise the 12 to keep would be lost.
    file->ToggleOption(Option::LIQUIDATE_KEEP_NUM_GEM);
    EXPECT_EQ(file->GetOption(Option::LIQUIDATE_KEEP_NUM_GEM), 12);

    EXPECT_THROW(file->GetGameStat(83), std::out_of_range);
    EXPECT_THROW(file->FlagIsSet(-1), std::out_of_range);
    // Statistics wrap where the currencies stop at a limit: the largest unsigned 64-bit value plus
    // 2 comes round to 1.
    file->SetGameStat(GameStat::CRITS, ~std::uint64_t{0});
    file->AugmentGameStat(GameStat::CRITS, 2);
    EXPECT_EQ(file->GetGameStat(GameStat::CRITS), 1u);

    // Enemy ids count from 1 and the array from 0, so enemy 500 is stored at index 499. Id 501 has
    // no place in the array and must be passed over without a throw.
    file->IncrementEnemyKillCount(500);
    EXPECT_EQ(file->enemyKillCounts[499], 1);
    file->IncrementEnemyKillCount(501);
}

TEST_F(SaveFileRulesTest, TheDungeonSchedule) {
    file->curDimension = 3;
    file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
    // At a record of 250 the dark lord is in the castle and battle 300 is his, so the janitor, who
    // does fight at 200, must stay away from it. Once the record reaches 300 the dark lord is gone
    // and the janitor takes that battle over.
    file->highestLevelsCompleted[0] = 250;
    EXPECT_TRUE(file->DarkLordIsInDungeon(DungeonId::CASTLE));
    EXPECT_TRUE(file->DarkLordIsAtBattle(81, DungeonId::CASTLE));
    EXPECT_TRUE(file->DarkLordIsAtBattle(281, DungeonId::CASTLE));
    EXPECT_FALSE(file->DarkLordIsAtBattle(280, DungeonId::CASTLE));
    EXPECT_TRUE(file->DarkLordFightsAtBattle(300, DungeonId::CASTLE));
    EXPECT_TRUE(file->JanitorFightsAtBattle(200, DungeonId::CASTLE));
    EXPECT_FALSE(file->JanitorFightsAtBattle(300, DungeonId::CASTLE));
    file->highestLevelsCompleted[0] = 300;
    EXPECT_FALSE(file->DarkLordIsInDungeon(DungeonId::CASTLE));
    EXPECT_TRUE(file->JanitorFightsAtBattle(300, DungeonId::CASTLE));
    EXPECT_FALSE(file->JanitorFightsAtBattle(400, DungeonId::CASTLE));

    // The two sides need not exclude each other here: in the primal dungeon battle 300 has both a
    // boss and the janitor, while 400 has neither.
    file->curDimension = 4;
    EXPECT_EQ(file->GetPrimalBossForBattle(300), std::optional<std::string_view>("primal_boss_3"));
    EXPECT_FALSE(file->GetPrimalBossForBattle(400));
    EXPECT_TRUE(file->JanitorFightsAtBattle(300, DungeonId::PRIMAL));
    EXPECT_FALSE(file->JanitorFightsAtBattle(400, DungeonId::PRIMAL));
    file->curDimension = 12;
    EXPECT_TRUE(file->JanitorFightsAtBattle(1200, DungeonId::CASTLE));
    EXPECT_FALSE(file->JanitorFightsAtBattle(20000, DungeonId::CASTLE));
    file->curDimension = 7;
    EXPECT_EQ(file->GetCurDarkLordName(), "dark_lord");

    // The statistic alone unlocks nothing; the check has to be run after it changes. 9,999 is one
    // short and 10,000 is enough, so the bound is inclusive.
    file->SetGameStat(GameStat::JANITOR_ELITES_SLAIN, 9999);
    file->CheckForJanitorUnlock();
    EXPECT_FALSE(file->HasClassData("janitor"));
    file->SetGameStat(GameStat::JANITOR_ELITES_SLAIN, 10000);
    file->CheckForJanitorUnlock();
    EXPECT_TRUE(file->HasClassData("janitor"));
}

TEST_F(SaveFileRulesTest, Mail) {
    // `numbersUsed` is how far the mail counter moves. A line of unknown kind or without a body is
    // turned away before it takes a number, whereas "G#Z:1:1" takes one and is refused afterwards
    // for its gift. A line with two gifts still makes one message and uses one number.
    struct Case {
        const char* line;
        bool added;
        int numbersUsed;
    };
    for (const Case& c :
         {Case{"X#G:x:5", false, 0}, Case{"G", false, 0}, Case{"G#Z:1:1", false, 1}, Case{"G#G:x:500", true, 1},
          Case{"G#I:12:2,E:x:30", true, 1}, Case{"P#ANNIVUNLOCK", true, 1}}) {
        SCOPED_TRACE(c.line);
        // Both starting values are read anew for each row, because the rows share one slot and its
        // mail and counter keep growing.
        const auto counter = file->serverMailIdCounter;
        const auto count = file->GetMailMessages().size();
        EXPECT_EQ(file->ParseServerMailMessage(c.line), c.added);
        EXPECT_EQ(file->serverMailIdCounter - counter, c.numbersUsed);
        EXPECT_EQ(file->GetMailMessages().size(), count + (c.added ? 1 : 0));
    }
    EXPECT_EQ(file->GetMailMessages()[0]->id(), "S1_G");  // the refused line still used number 0
    EXPECT_TRUE(file->FlagIsSet(Flag::LOGGED_IN_DURING_ANNIVERSARY));
    EXPECT_FALSE(file->GetMailMessages().back()->hasGifts());

    file->AttemptSendLocalMailMessage(1);
    auto local = file->GetMailMessages().back();
    // Deleting a local message must not make it due again: the second attempt adds nothing, so the
    // last message in the list is some other one.
    file->DeleteMail(*local);
    file->AttemptSendLocalMailMessage(1);
    EXPECT_NE(file->GetMailMessages().back()->id(), "L1");

    auto letter = std::make_shared<MailMessage>("S9_R", true);
    file->AddMail(letter);
    // Whole days left, truncated: one day left is not expired, less than one is.
    services->clock.Advance(std::chrono::hours(24 * 29));
    // After 29 days one whole day is left. Another 23 hours leave a single hour, which truncates
    // to zero days, and the letter is expired.
    EXPECT_FALSE(letter->IsExpired());
    services->clock.Advance(std::chrono::hours(23));
    EXPECT_TRUE(letter->IsExpired());
    file->DeleteExpiredMail();
    EXPECT_EQ(std::count(file->GetMailMessages().begin(), file->GetMailMessages().end(), letter), 0);
}

TEST_F(SaveFileRulesTest, PurchasesAndStructures) {
    services->clock.Advance(std::chrono::hours(3));
    EXPECT_FALSE(file->TeamReviveIsAvailable());  // not without the carpenter, whatever the time
    // The mailbox has a single level, so buying it again neither raises the level nor adds a
    // second entry to the structures counted below.
    file->AddPurchase("MAILBOX");
    file->AddPurchase("MAILBOX");
    EXPECT_EQ(file->GetPurchaseLevel("MAILBOX"), 1);
    EXPECT_EQ(file->GetPurchasesOfType(PurchaseCategory::STRUCTURE).size(), 3u);

    // Three majors at 0, 1, 2 (tavern, portal and the carpenter): a fourth lands in the middle.
    file->AddPurchase("CARPENTER_SHOP");
    file->AddPurchase("WIZARD_SHOP");
    EXPECT_EQ(file->GetNumStructuresOfType(TownStructureType::MAJOR), 4);
    // The newest structure is last in the list although its place in town is 1, so the order of
    // the list must not be read as the order of the town.
    EXPECT_EQ(file->structureData.back()->townIndex, 1);

    EXPECT_TRUE(file->ArenaIsAvailable());  // open at once in a new slot
    // The wait is measured from this moment: 119 minutes are too few, and the 120th opens the
    // arena again.
    file->arenaLastEnteredAt = LocalNow();
    services->clock.Advance(std::chrono::minutes(119));
    EXPECT_FALSE(file->ArenaIsAvailable());
    services->clock.Advance(std::chrono::minutes(1));
    EXPECT_TRUE(file->ArenaIsAvailable());
    EXPECT_TRUE(file->TeamReviveIsAvailable());  // the carpenter is in, and hours have passed
    EXPECT_THROW(file->SetPurchaseActiveState("ROCK", true), std::invalid_argument);
    EXPECT_THROW(file->GetTownCustomizationSetting("TAVERN_FLOOR"), std::invalid_argument);
}

TEST_F(SaveFileRulesTest, TheSoftReset) {
    file->curDimension = 2;
    file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
    file->AddGold(5000);
    file->AddItem("12", 4);
    file->AddItem("7", 10);
    file->AddPurchase("NECTAR_CARPENTER");
    // These caps are only noted as spent, not owned. The reset pays them back, which is why the
    // slot ends with exactly 30.
    file->MarkCapsAsSpentOnPurchaseLostOnSoftReset(30);
    file->AddPurchase("INHERITANCE");
    file->AddPartyMember(PlayerCharacterData::GetPlayerData("janitor").GetPlayerCopy());
    const auto guid = file->guid;
    file->SoftReset();
    EXPECT_EQ(file->GetGold(), 1000);
    EXPECT_TRUE(file->GetParty().empty());
    // The purchase that brought in the carpenter is lost while the class record stays, so what a
    // purchase unlocked can outlast the purchase itself.
    EXPECT_FALSE(file->HasPurchase("NECTAR_CARPENTER"));
    EXPECT_TRUE(file->HasClassData("carpenter"));
    EXPECT_EQ(file->GetCaps(), 30);
    EXPECT_EQ(file->GetNumItemOwned("1"), 1);
    EXPECT_EQ(file->GetNumItemOwned("2"), 1);
    EXPECT_FALSE(file->GetItem("12"));
    // The guid survives because the slot is still the same one after a reset, only its progress
    // starts over.
    EXPECT_EQ(file->guid, guid);
    EXPECT_EQ(file->GetHighestLevelCompleted(DungeonId::CASTLE), 0);
}

// The start level after the reset, the blacksmith's quest ruby and the refunded caps, each where a
// slip would show: the dark lord's ceiling, an open quest that needs the ruby it just lost, and a refund
// that would run past what the caps can hold.
TEST_F(SaveFileRulesTest, WhatTheSoftResetGivesBack) {
    // Each warp level is worth 100 battles. Level 5 asks for a start at 500, but once the intro
    // has been seen the start is held at 190, short of the dark lord at 200. Level 1 gives 100,
    // which is below the ceiling and stands, and without the intro there is no ceiling, so 500
    // stands too.
    struct Case {
        const char* name;
        bool introSeen;
        std::int32_t warpLevel;
        std::int64_t startLevel;
    };
    for (const Case& c : {Case{"the dark lord waits at 200", true, 5, 190}, Case{"below his battle", true, 1, 100},
                          Case{"no dark lord before the intro", false, 5, 500}}) {
        SCOPED_TRACE(c.name);
        auto owner = MakeNewFile();
        owner->StartFresh();
        owner->curDimension = 2;
        owner->SetFlag(Flag::SEEN_INTRO_CUTSCENE, c.introSeen);
        // The shop sells no warp of its own; a slot that holds one still starts where it says.
        auto warp = Purchasable::GetPurchasable("INHERITANCE").GetCopy();
        warp->SetId(std::string(PurchaseId::POWER_WARP));
        for (std::int32_t i = 0; i < c.warpLevel; ++i) warp->LevelUp();
        // The warp goes straight into the list because there is no shop row from which buying by
        // id could make it.
        owner->purchases.push_back(warp);
        owner->SoftReset();
        EXPECT_EQ(owner->GetHighestLevelCompleted(DungeonId::CASTLE), c.startLevel);
        EXPECT_EQ(owner->GetHighestLevelCompleted(DungeonId::PRIMAL), c.startLevel);
    }

    for (bool questOpen : {true, false}) {
        SCOPED_TRACE(questOpen ? "the quest still needs its ruby" : "no quest asks for it");
        auto owner = MakeNewFile();
        owner->StartFresh();
        if (questOpen) owner->GiveQuest(21);
        // Three are owned so that the outcomes differ: a reset that kept the pile would show 3,
        // while the open quest brings back just the one it needs.
        owner->AddItem("44", 3);
        owner->SoftReset();
        EXPECT_EQ(owner->GetNumItemOwned("44"), questOpen ? 1 : 0);
    }

    // The refund would make 3,000,000,000 and stops at the largest 32-bit value. That is above the
    // limit AddCaps keeps, so a refund is not cut to 1,000,000,000. The noted amount returns to 0,
    // or the next reset would pay it again.
    file->caps = 1'000'000'000;
    file->MarkCapsAsSpentOnPurchaseLostOnSoftReset(2'000'000'000);
    file->SoftReset();
    EXPECT_EQ(file->GetCaps(), 2'147'483'647);
    EXPECT_EQ(file->capsSpentOnPurchasesThatWillBeLostNextSoftReset, 0);
}

// A look chosen in the wardrobe reaches those already hired, the skin as well as the rest.
TEST_F(SaveFileRulesTest, HiredMembersWearTheirClassLook) {
    file->AddClassData("carpenter");
    auto member = PlayerCharacterData::GetPlayerData("carpenter").GetPlayerCopy();
    file->AddPartyMember(member);
    // A reference, so that the edits land in the slot's own record. The member is shared with the
    // party in the same way, and the sync below can be read back through `member`.
    ClassData& record = *file->GetClassData("carpenter");
    record.skin = 2;  // a skin with a colour of its own
    record.hair = 3;
    file->SyncCosmeticItemsForParty();
    EXPECT_EQ(member->skinColorHex(), "F1C9A5FF");
    EXPECT_EQ(member->hair, 3);
    // Bonuses exist only for a class the slot has a record of; the chef was never added.
    ASSERT_TRUE(file->GetMasteryStatBonusesForClass("carpenter"));
    EXPECT_FALSE(file->GetMasteryStatBonusesForClass("chef"));
}

TEST_F(SaveFileRulesTest, TheLiquidator) {
    // Every row owns one "12_2" and three "12", and the number to keep counts across both levels,
    // highest first. Keeping 2 holds back the "12_2" and one "12", so two are sold. An equipped
    // copy fills a place among those kept, which is why keeping 1 with the "12_2" equipped still
    // sells all three "12".
    struct Case {
        const char* name;
        std::int32_t keep;
        std::int32_t equippedHigh;
        std::int64_t soldHigh;
        std::int64_t soldLow;
    };
    for (const Case& c : {Case{"equipped copies stay", 1, 1, 0, 3}, Case{"the highest levels stay", 2, 0, 0, 2},
                          Case{"keep none", 0, 0, 1, 3}}) {
        SCOPED_TRACE(c.name);
        auto owner = MakeNewFile();
        owner->AddItem("12_2", 1);
        owner->AddItem("12", 3);
        owner->AddItem("99", 2);  // never sold
        owner->GetItem("12_2")->equipCount = c.equippedHigh;
        owner->SetOption(Option::LIQUIDATE_KEEP_NUM_EQUIPMENT, c.keep);
        Liquidator liquidator(*owner);
        liquidator.CalculateLiquidateValue();
        // Copied into a map so that an item missing from the sale reads as 0. Indexing inserts the
        // key, which is why "99" is looked up with count instead.
        std::map<std::string, std::int32_t> sold(liquidator.liquidatedQuantities().begin(),
                                                 liquidator.liquidatedQuantities().end());
        EXPECT_EQ(sold["12_2"], c.soldHigh);
        EXPECT_EQ(sold["12"], c.soldLow);
        EXPECT_EQ(sold.count("99"), 0u);
        const BigInteger value = liquidator.GetLiquidateValue();
        liquidator.EnactLiquidation();
        // Comparing the whole purse with the value works because the slot had no gold before the
        // sale.
        EXPECT_EQ(owner->GetGold(), value);
        EXPECT_EQ(owner->GetNumItemOwned("12"), 3 - c.soldLow);
        EXPECT_EQ(owner->GetNumItemOwned("99"), 2);
    }
}

TEST_F(SaveFileRulesTest, ALiquidationKeepsTheRecordsOfItsSaleAndOfTheBestOne) {
    file->SetOption(Option::LIQUIDATE_KEEP_NUM_EQUIPMENT, 0);
    file->AddItem("12", 3);
    const BigInteger goldBefore = file->GetGold();
    Liquidator big(*file);
    big.CalculateLiquidateValue();
    const BigInteger first = big.Liquidate();
    ASSERT_GT(first, BigInteger(0));
    EXPECT_EQ(file->GetGold(), goldBefore + first);
    EXPECT_EQ(file->GetGameStat(GameStat::ITEMS_SOLD), 3u);
    EXPECT_EQ(file->GetGameStat(GameStat::TIMES_LIQUIDATED), 1u);
    // The gold has no fixed size but the statistic has 64 bits, so a sale too large for it is
    // recorded at the limit.
    EXPECT_EQ(file->GetGameStat(GameStat::HIGHEST_LIQUIDATE), static_cast<std::uint64_t>(first.ToInt64Saturated()));

    // A smaller sale counts, but the best stays; a sale of nothing records nothing at all.
    file->AddItem("12", 1);
    Liquidator small(*file);
    small.CalculateLiquidateValue();
    ASSERT_GT(small.Liquidate(), BigInteger(0));
    // The value is worked out again so that the second sale starts from what is left, which is
    // nothing. It returns 0 and leaves both counters alone: 3 + 1 items in two sales.
    small.CalculateLiquidateValue();
    EXPECT_EQ(small.Liquidate(), BigInteger(0));
    EXPECT_EQ(file->GetGameStat(GameStat::ITEMS_SOLD), 4u);
    EXPECT_EQ(file->GetGameStat(GameStat::TIMES_LIQUIDATED), 2u);
    EXPECT_EQ(file->GetGameStat(GameStat::HIGHEST_LIQUIDATE), static_cast<std::uint64_t>(first.ToInt64Saturated()));
}

TEST_F(SaveFileRulesTest, BattleCreditsAccrueByTheMinuteAwayOnceTheWizardIsInTown) {
    using std::chrono::minutes;
    // Past the shortest wait the whole time counts, not just the part beyond it: 5 minutes earn 0
    // but 6 earn 6. Waiting credits are added to, 10 + 90 making 100, and three days, 4,320
    // minutes, pay 1,440.
    struct Case {
        const char* name;
        bool wizard;
        minutes away;
        std::int32_t waiting;  // already uncollected
        std::int32_t after;
    };
    for (const Case& c :
         {Case{"no wizard's shop", false, minutes(60), 0, 0},
          Case{"the shortest wait earns nothing", true, minutes(5), 0, 0},
          Case{"a credit a minute", true, minutes(6), 0, 6}, Case{"added to what waits", true, minutes(90), 10, 100},
          Case{"a day's worth at most", true, minutes(3 * 1440), 0, 1440}}) {
        SCOPED_TRACE(c.name);
        auto away = MakeNewFile();
        if (c.wizard) away->AddPurchase("WIZARD_SHOP");
        away->battleCreditsEarnedButNotCollected = c.waiting;
        // The moment is reckoned from the slot's own stamp and passed in, so the length of the
        // absence is exact and the test clock need not move.
        const SaveDateTime now = AddDuration(away->fileLastActiveAt, c.away);
        AccrueBattleCredits(*away, now);
        // The stamp checked next moves in every row, even where nothing was earned, so five unpaid
        // minutes are not carried into the next wait.
        EXPECT_EQ(away->battleCreditsEarnedButNotCollected, c.after);
        EXPECT_EQ(away->fileLastActiveAt, now);  // the next wait counts from here
    }
}

TEST_F(SaveFileRulesTest, MasteryForEveryClassBringsItsRelicsOnce) {
    file->AddClassData("carpenter");
    // Enough experience to take every class to its highest level in one go, passing all the levels
    // that bring relics.
    AddMasteryXPToEachClassInFile(*file, 1e9);
    for (const auto& record : file->GetAllClassData()) {
        EXPECT_EQ(record->masteryLevel(), MasteryReward::GetMaxLevel());
        for (const MasteryReward& reward : record->GetEarnedRewards(MasteryRewardType::RELIC))
            EXPECT_TRUE(file->HasRelic(reward.id()));
    }
    const auto relics = file->GetRelics().size();
    // One more point at the highest level must not hand out the relics again, so their number
    // stays the same.
    AddMasteryXPToEachClassInFile(*file, 1);
    EXPECT_EQ(file->GetRelics().size(), relics);
}

}  // namespace
}  // namespace brim::test
