/*
 * Checks buying upgrades with gold, one level at a time, and with caps, all remaining levels at
 * once. CheckPurchase gives the verdict without buying; MakePurchase takes the payment, raises the
 * level and logs the event.
 */
#include <algorithm>

#include "progression/purchases/PurchaseTransaction.h"
#include "progression/save/FileFixture.h"

namespace brim::test {
namespace {

using PurchaseTransactionTest = FileTest;

TEST_F(PurchaseTransactionTest, GoldBuysTheNextLevel) {
    // The first level costs 5, so 4 gold is one short. Adding 11 makes 15: the first level leaves
    // 10, and the second costs exactly that.
    file->AddGold(4);
    EXPECT_EQ(CheckPurchase(*file, "STOOLS", PaidWith::GOLD), Refusal{"NOT_ENOUGH_GOLD"});
    file->AddGold(11);
    ASSERT_EQ(CheckPurchase(*file, "STOOLS", PaidWith::GOLD), std::nullopt);
    MakePurchase(*file, "STOOLS", PaidWith::GOLD);
    EXPECT_EQ(file->GetPurchaseLevel("STOOLS"), 1);
    EXPECT_EQ(file->GetGold(), BigInteger(10));
    MakePurchase(*file, "STOOLS", PaidWith::GOLD);
    EXPECT_EQ(file->GetPurchaseLevel("STOOLS"), 2);
    EXPECT_EQ(file->GetGold(), BigInteger(0));
    EXPECT_EQ(std::ranges::count(log.events, std::string("PURCHASE_MADE:STOOLS")), 2);
    EXPECT_EQ(CheckPurchase(*file, "STOOLS", PaidWith::GOLD), Refusal{"NOT_ENOUGH_GOLD"});
}

TEST_F(PurchaseTransactionTest, ItemsAreWantedBesidesTheGold) {
    file->AddGold(10'000);
    MakePurchase(*file, "KITCHEN", PaidWith::GOLD);
    // The first level took 500 and 9,500 gold remains, yet the second is refused for its items.
    EXPECT_EQ(CheckPurchase(*file, "KITCHEN", PaidWith::GOLD), Refusal{"NOT_ENOUGH_REQUIRED_ITEMS"});
    EXPECT_EQ(file->GetPurchaseLevel("KITCHEN"), 1);
    EXPECT_EQ(file->GetGold(), BigInteger(9'500));
}

TEST_F(PurchaseTransactionTest, CapsBuyEveryLevelLeft) {
    EXPECT_EQ(CheckPurchase(*file, "TABLES", PaidWith::CAPS), Refusal{"NOT_ENOUGH_CAPS"});
    file->AddCaps(150);
    // Every level together costs 100 caps, leaving 50 of the 150.
    MakePurchase(*file, "TABLES", PaidWith::CAPS);
    EXPECT_TRUE(file->PurchaseIsMaxed("TABLES"));
    EXPECT_EQ(file->GetCaps(), 50);
    EXPECT_EQ(CheckPurchase(*file, "TABLES", PaidWith::GOLD), Refusal{"PURCHASE_AT_LAST_LEVEL"});
    // Requests that make no sense for the row throw, whereas a player merely short of something
    // gets a refusal.
    EXPECT_THROW(CheckPurchase(*file, "TAVERN", PaidWith::CAPS), std::logic_error);
    EXPECT_THROW(CheckPurchase(*file, "POWER_WARP", PaidWith::GOLD), std::out_of_range);
}

}  // namespace
}  // namespace brim::test
