// The blacksmith's trade on a real save file: what each check refuses, and that what it allows changes
// the file whole.

#include <gtest/gtest.h>

#include <functional>

#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/ids/GameStat.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/EnhancedItem.h"
#include "model/items/ItemFixture.h"
#include "model/items/ItemTransactions.h"
#include "model/structures/StructureData.h"
#include "persistence/save/SaveFile.h"
#include "progression/guild/GuildReward.h"
#include "progression/purchases/Purchasable.h"

namespace brim::test {

namespace {

namespace IT = ItemTransactions;

// Gives a test a fresh save on top of the catalogue that ItemTest loads. The purchasables,
// structures and guild rewards are static tables built before the save, so that checks such as the
// forge requirement have their data.
class ItemTransactionsTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        Purchasable::CreatePurchasables();
        StructureData::CreateStructures();
        GuildReward::CreateGuildRewards();
        save = std::make_shared<SaveFile>();
        // The bits get their full length, with nothing seen, before UpdateLists runs and before a
        // test adds items.
        save->seenItems.bits.assign(SaveFile::NUM_SEEN_BITS, false);
        save->UpdateLists();
    }

    // A member wearing one sword.
    EquipmentSlot& Wear(std::string_view inId) {
        // A call adds a new party member, so calling twice gives two wearers. The equip counts
        // come from the slots of the party, which is why they are refreshed only after the member
        // has joined it. The returned reference points into the member's slot vector, so it is
        // good only while that member lives and the vector does not grow.
        auto member = std::make_shared<PlayerCharacterData>();
        member->equipmentSlots().emplace_back(ItemType::WEAPON, 1);
        member->equipmentSlots().back().SetEquipment(std::string(inId));
        save->party.push_back(member);
        save->UpdateEquipCounts();
        return member->equipmentSlots().back();
    }

    // Works on a copy so that the catalogue's own item keeps its rarity and value. The pointer
    // returned is the same object that lies in the inventory, so a test can read from it what a
    // purchase left in stock.
    std::shared_ptr<Item> Stock(std::string_view inId, std::int32_t inQuantity, Rarity inRarity, std::int64_t inValue) {
        std::shared_ptr<Item> stock = Item::GetItem(inId).GetCopy();
        stock->quantity = inQuantity;
        stock->SetRarity(inRarity);
        stock->value = inValue;
        save->blacksmithInventory.push_back(stock);
        return stock;
    }

    std::shared_ptr<SaveFile> save;
};

TEST_F(ItemTransactionsTest, TheBlacksmithAsksByRarityAndWhetherTheItemLevels) {
    struct Case {
        const char* id;
        Rarity rarity;
        std::int64_t multiplier;
    };
    // Rarity alone does not settle the multiplier: UNCOMMON gives 1 for item 20 but 25 for item
    // 12, which has levels, and COMMON gives 1 for item 8 but 10 for item 12.
    const Case cases[] = {
        {.id = "20", .rarity = Rarity::UNCOMMON, .multiplier = 1},
        {.id = "12", .rarity = Rarity::UNCOMMON, .multiplier = 25},
        {.id = "20", .rarity = Rarity::RARE, .multiplier = 50},
        {.id = "12", .rarity = Rarity::COMMON, .multiplier = 10},
        {.id = "8", .rarity = Rarity::COMMON, .multiplier = 1},
        {.id = "10", .rarity = Rarity::LEGENDARY, .multiplier = 100},
        {.id = "97", .rarity = Rarity::MYTHIC, .multiplier = 250},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Item> item = Item::GetItem(c.id).GetCopy();
        item->SetRarity(c.rarity);
        EXPECT_EQ(IT::BlacksmithPriceMultiplier(*item), c.multiplier) << c.id << " " << EnumName(c.rarity);
    }
    std::shared_ptr<Item> rare = Item::GetItem("20").GetCopy();
    rare->SetRarity(Rarity::RARE);
    rare->value = 40;
    // The price is value times multiplier times quantity: 40 * 50 * 12 = 24000.
    EXPECT_EQ(IT::BlacksmithPrice(*rare, 12).GetGold(), BigInteger(24000));
}

// A bag holds 99 of item 20. With 80 owned, 19 of the 40 in stock fit, so 19 * 20 * 50 = 19000
// gold is paid and 21 stay with the blacksmith.
TEST_F(ItemTransactionsTest, BuyingAllTakesWhatFitsAndPaysOnlyForThat) {
    std::shared_ptr<Item> gems = Stock("20", 40, Rarity::RARE, 20);
    save->AddItem("20", 80);
    save->gold = 100000;
    // A Verdict is empty when the trade is allowed and holds the Refusal otherwise, so the false
    // case is the good one throughout these tests.
    ASSERT_FALSE(IT::CheckBuy(*save, *gems, IT::ALL));
    EXPECT_EQ(IT::Buy(*save, *gems, IT::ALL).bought, 19);
    EXPECT_EQ(save->GetNumItemOwned("20"), BigInteger(99));
    EXPECT_EQ(save->GetGold(), BigInteger(100000 - 50 * 20 * 19));
    EXPECT_EQ(gems->quantity, 21);
    EXPECT_EQ(save->GetGameStat(GameStat::ITEMS_BOUGHT), 19u);

    // Full now: refused, and nothing is paid.
    EXPECT_EQ(IT::CheckBuy(*save, *gems, 1), Refusal{"CANT_CARRY_ANY_MORE"});
    std::shared_ptr<Item> swords = Stock("12", 3, Rarity::COMMON, 1000);
    // One sword costs 1000 * 10 = 10000, so this is a single gold piece too little.
    save->gold = 9999;
    EXPECT_EQ(IT::CheckBuy(*save, *swords, 1), Refusal{"NOT_ENOUGH_GOLD"});
}

TEST_F(ItemTransactionsTest, SellingPaysTheResaleAndRefusesWhatIsWornOrUnsellable) {
    save->AddItem("12", 1);
    Wear("12");
    // The only copy owned is the one being worn, which leaves none to sell.
    EXPECT_EQ(IT::CheckSell(*save, *save->GetItem("12")), Refusal{"CANT_SELL_EQUIPPED_ITEM"});
    EXPECT_EQ(IT::CheckSell(*save, Item::GetItem("99")), Refusal{"CANT_SELL_ITEM"});

    // A second copy makes one spare: two owned, one worn. The sale may take the spare, and the
    // worn one must still be owned afterwards.
    save->AddItem("12", 1);
    save->UpdateEquipCounts();
    // Holding the pointer keeps the item readable after the sale, when its resale price is
    // compared with the gold. The save starts without gold, so the balance is the price itself.
    std::shared_ptr<Item> sword = save->GetItem("12");
    ASSERT_FALSE(IT::CheckSell(*save, *sword));
    IT::Sell(*save, *sword);
    EXPECT_EQ(save->GetGold(), BigInteger(sword->GetResalePrice()));
    EXPECT_EQ(save->GetNumItemOwned("12"), BigInteger(1));
    EXPECT_EQ(save->GetGameStat(GameStat::ITEMS_SOLD), 1u);
}

// Every commit of the trade checks its own verdict: a call that the menu would have refused is refused
// by the commit with the same refusal, and leaves the gold, the inventory, the stock and the counts as
// they were, the stored file to the byte.
TEST_F(ItemTransactionsTest, ATradeItsCheckRefusesIsRefusedAndChangesNothing) {
    GameContext::SetVersion(VersionInfo("r_1.0.0_100"));  // the stored file carries the version
    save->AddItem("20", 99);
    save->AddItem("12", 1);
    Wear("12");
    save->AddItem("12_10", 1);  // at the top of its levels
    save->AddItem("12_4", 1);   // the next level needs the second forge
    save->AddItem("12_2", 1);   // the next level needs crystals
    save->AddItem("10", 1);     // unique, and owned
    save->AddItem("8", 6);      // two shields' worth
    save->AddEnhancedItem(Item::GetItem("12_10").GetEnhancedCopy("9", save->GetNextEnchantedItemId()));
    // The piece just added is the last entry of the list. Its id carries a number given out by the
    // save, so it is taken from here rather than written out.
    const std::shared_ptr<Item> wornPlated = save->GetItemList().back();
    Wear(wornPlated->id());
    // The recipes are set so that one thing stands in the way of each. The charm has its
    // ingredient but is already owned; the sword wants 200 of item 20 where 99 are held; the
    // shield takes 3 of item 8, so the 6 held make two and a request for three fails.
    CraftingRecipe charm("10", 10);
    charm.AddIngredient("8", 1);
    CraftingRecipe sword("12", 100);
    sword.AddIngredient("20", 200);
    CraftingRecipe shield("13", 10);
    shield.AddIngredient("8", 3);
    // The commit is stored as a function so that it runs inside the loop, after the state before
    // it has been recorded.
    struct Case {
        const char* what;
        std::function<Verdict()> commit;
        Refusal refusal;
    };
    // These three stocks fail for different reasons: 99 of item 20 are already carried, one sword
    // at 1000 * 10 costs more than the gold set below, and the last stock has quantity 0.
    std::shared_ptr<Item> fullGems = Stock("20", 40, Rarity::RARE, 20);
    std::shared_ptr<Item> dearSwords = Stock("12", 3, Rarity::COMMON, 1000);
    std::shared_ptr<Item> noneLeft = Stock("8", 0, Rarity::COMMON, 1);
    // Looks the piece up by id when the case runs, and casts it because Dismantle takes an
    // EnhancedItem.
    const auto plated = [&] { return std::dynamic_pointer_cast<EnhancedItem>(save->GetItem(wornPlated->id())); };
    const Case cases[] = {
        {"buying into a full bag", [&] { return IT::Buy(*save, *fullGems, 1).refusal; }, {"CANT_CARRY_ANY_MORE"}},
        {"buying too dear", [&] { return IT::Buy(*save, *dearSwords, 1).refusal; }, {"NOT_ENOUGH_GOLD"}},
        {"buying from an empty stock",
         [&] { return IT::Buy(*save, *noneLeft, 1).refusal; },
         {"NO_ITEMS_IN_BLACKSMITH_INVENTORY"}},
        {"selling the worn copy", [&] { return IT::Sell(*save, *save->GetItem("12")); }, {"CANT_SELL_EQUIPPED_ITEM"}},
        {"selling an unsellable item", [&] { return IT::Sell(*save, Item::GetItem("99")); }, {"CANT_SELL_ITEM"}},
        {"levelling the top level",
         [&] { return IT::LevelUp(*save, *save->GetItem("12_10")).refusal; },
         {"ITEM_IS_MAX_LEVEL"}},
        {"levelling without the second forge",
         [&] { return IT::LevelUp(*save, *save->GetItem("12_4")).refusal; },
         {"REQUIRES_X", {Purchasable::GetPurchasable("FORGE_2").name()}}},
        {"levelling without the crystals",
         [&] { return IT::LevelUp(*save, *save->GetItem("12_2")).refusal; },
         {"NOT_ENOUGH_REQUIRED_ITEMS"}},
        {"crafting a second unique piece", [&] { return IT::Craft(*save, charm); }, {"CAN_ONLY_OWN_ONE"}},
        {"crafting without the ingredients", [&] { return IT::Craft(*save, sword); }, {"NOT_ENOUGH_REQUIRED_ITEMS"}},
        {"crafting more than the ingredients make",
         [&] { return IT::CraftMany(*save, shield, 3); },
         {"CANT_CRAFT_ALL"}},
        {"crafting none", [&] { return IT::CraftMany(*save, shield, 0); }, {"CANT_CRAFT_ALL"}},
        {"crafting all of a unique piece", [&] { return IT::CraftMany(*save, charm, 1); }, {"CANT_CRAFT_ALL"}},
        {"plating below the top level",
         [&] { return IT::Plate(*save, *save->GetItem("12_4"), "9").refusal; },
         {"NOT_ENOUGH_REQUIRED_ITEMS"}},
        {"plating without the price",
         [&] { return IT::Plate(*save, *save->GetItem("12_10"), "9").refusal; },
         {"NOT_ENOUGH_ESSENCE"}},
        {"dismantling the worn piece",
         [&] { return IT::Dismantle(*save, *plated()).refusal; },
         {"CANT_DISMANTLE_EQUIPPED_ITEM"}},
    };
    // One short of the 10000 a sword costs, yet far above the recipes' prices, so the crafting
    // cases are not refused for gold.
    save->gold = 9999;
    for (const Case& c : cases) {
        // The state is recorded anew for each case, so a commit that wrongly went through is
        // reported under its own name. The byte comparison at the end covers whatever the file
        // stores; the single checks before it tell which value moved.
        const std::vector<std::uint8_t> stored = save->ToBytes();
        const BigInteger gold = save->GetGold();
        const std::size_t entries = save->GetItemList().size();
        const BigInteger gems = save->GetNumItemOwned("20");
        const BigInteger swords = save->GetNumItemOwned("12");
        const std::int32_t stock = fullGems->quantity + dearSwords->quantity + noneLeft->quantity;
        Verdict answer;
        EXPECT_NO_THROW(answer = c.commit()) << c.what;  // a refusal is an answer, not a fault
        EXPECT_EQ(answer, c.refusal) << c.what;
        EXPECT_EQ(save->GetGold(), gold) << c.what;
        EXPECT_EQ(save->GetItemList().size(), entries) << c.what;
        EXPECT_EQ(save->GetNumItemOwned("20"), gems) << c.what;
        EXPECT_EQ(save->GetNumItemOwned("12"), swords) << c.what;
        EXPECT_EQ(fullGems->quantity + dearSwords->quantity + noneLeft->quantity, stock) << c.what;
        // Compared with zero and not with a recorded value, because the setup adds its items
        // directly and makes no trades.
        for (GameStat counted : {GameStat::ITEMS_BOUGHT, GameStat::ITEMS_SOLD, GameStat::ITEM_LEVELS_BOUGHT,
                                 GameStat::ITEMS_CRAFTED, GameStat::ITEMS_PLATED})
            EXPECT_EQ(save->GetGameStat(counted), 0u) << c.what << " " << EnumName(counted);
        EXPECT_TRUE(save->ToBytes() == stored) << c.what;
    }
}

// Starts with two copies of item 12, one worn. Levelling one must split them into a worn 12_2 and
// a spare 12, not raise both or take the spare.
TEST_F(ItemTransactionsTest, LevellingRaisesTheWornCopyAndLeavesTheSpare) {
    save->AddItem("12", 2);
    EquipmentSlot& slot = Wear("12");
    save->gold = 1000000;
    save->AddItem("116", 50);
    // The cost is looked up by the level being reached, so 2 is the price of going from 12 to
    // 12_2. It is used below for both the crystals counted and the gold paid.
    const LootBundle& price = Item::GetItemLevelRequirement(2);

    ASSERT_FALSE(IT::CheckLevelUp(*save, *save->GetItem("12")));
    std::shared_ptr<Item> raised = IT::LevelUp(*save, *save->GetItem("12")).raised;
    EXPECT_EQ(raised->id(), "12_2");
    // The slot stores an id, so it has to be pointed at the new one; left at 12 it would claim the
    // spare.
    EXPECT_EQ(slot.equipmentId(), "12_2");
    EXPECT_EQ(save->GetItem("12_2")->equipCount, 1);
    EXPECT_EQ(save->GetItem("12")->quantity, 1);
    EXPECT_EQ(save->GetItem("12")->equipCount, 0);
    EXPECT_EQ(save->GetGameStat(GameStat::ITEM_LEVELS_BOUGHT), 1u);
    EXPECT_EQ(save->GetGameStat(GameStat::SMITHING_CRYSTALS_USED),
              static_cast<std::uint64_t>(IT::CountSmithingCrystals(price)));
    EXPECT_EQ(save->GetGold(), BigInteger(1000000) - price.GetGold());
}

TEST_F(ItemTransactionsTest, LevellingIsRefusedAtTheTopWithoutTheSecondForgeAndWhenTheNextIsFull) {
    // Gold and items 116 and 117 are plentiful, so that the refusals below come from the level,
    // the forge or the room and not from the price.
    save->gold = 1000000;
    save->AddItem("116", 500);
    save->AddItem("117", 500);
    save->AddItem("12_10", 1);
    save->AddItem("12_4", 1);
    save->AddItem("12_3", 1);
    EXPECT_EQ(IT::CheckLevelUp(*save, *save->GetItem("12_10")), Refusal{"ITEM_IS_MAX_LEVEL"});
    // Level 5 is where the second forge starts to be required. The refusal carries the forge's
    // name as a parameter for its text, so both parts are checked.
    const Verdict forge = IT::CheckLevelUp(*save, *save->GetItem("12_4"));
    ASSERT_TRUE(forge);
    EXPECT_EQ(forge->localeId, "REQUIRES_X");
    EXPECT_EQ(forge->params, std::vector<std::string>{Purchasable::GetPurchasable("FORGE_2").name()});
    // Going from level 3 to 4 needs no second forge, and the one 12_4 already held leaves room for
    // another.
    EXPECT_FALSE(IT::CheckLevelUp(*save, *save->GetItem("12_3")));
    // Now 1 + 98 = 99 of 12_4 are held. The full entry is that of the level to be reached, not of
    // the item being raised.
    save->AddItem("12_4", 98);
    EXPECT_EQ(IT::CheckLevelUp(*save, *save->GetItem("12_3")), Refusal{"CANT_CARRY_ANY_MORE"});
}

TEST_F(ItemTransactionsTest, CraftingAllIsLimitedByIngredientsGoldRoomAndUniqueness) {
    CraftingRecipe sword("12", 100);
    sword.AddIngredient("8", 2);
    save->AddItem("8", 14);  // enough for 7
    save->gold = 450;        // enough for 4
    // The smallest limit wins: 14 / 2 = 7 by ingredients, 450 / 100 = 4 by gold, so 4.
    EXPECT_EQ(IT::CountCraftAll(*save, sword).count, 4);

    save->gold = 100000;
    save->AddItem("12", 95);
    // Gold now allows 1000 and the ingredients still 7, but with 95 swords held only 99 - 95 = 4
    // fit.
    EXPECT_EQ(IT::CountCraftAll(*save, sword).count, 4);
    save->AddItem("12", 4);
    EXPECT_EQ(IT::CountCraftAll(*save, sword).refusal, Refusal{"CANT_CARRY_ANY_MORE"});
    EXPECT_EQ(IT::CheckCraft(*save, sword), Refusal{"CANT_CARRY_ANY_MORE"});

    CraftingRecipe charm("10", 10);
    charm.AddIngredient("8", 1);
    // The 14 of item 8 would make 14 charms; a unique piece is capped at one.
    EXPECT_EQ(IT::CountCraftAll(*save, charm).count, 1);
    save->AddItem("10", 1);
    // The two checks word the same state differently: counting says that not all can be crafted,
    // while the single craft names the reason.
    EXPECT_EQ(IT::CountCraftAll(*save, charm).refusal, Refusal{"CANT_CRAFT_ALL"});
    EXPECT_EQ(IT::CheckCraft(*save, charm), Refusal{"CAN_ONLY_OWN_ONE"});

    CraftingRecipe shield("13", 10);
    shield.AddIngredient("8", 3);
    // Counting and checking used nothing up, so all 14 of item 8 are still there. Four shields
    // take 4 * 3 = 12 and leave 2.
    IT::CraftMany(*save, shield, 4);
    EXPECT_EQ(save->GetNumItemOwned("13"), BigInteger(4));
    EXPECT_EQ(save->GetNumItemOwned("8"), BigInteger(2));
    EXPECT_EQ(save->GetGameStat(GameStat::ITEMS_CRAFTED), 4u);
}

// Adds the three things a plating is paid with, essence, item 119 and bars of item 9, in amounts
// that cover the platings made by the tests below.
class PlatingTransactionsTest : public ItemTransactionsTest {
protected:
    void SetUp() override {
        ItemTransactionsTest::SetUp();
        save->essence = BigInteger(100000000);
        save->AddItem("119", 900);
        save->AddItem("9", 900);
    }
};

TEST_F(PlatingTransactionsTest, TwoPlatingsMakeTwoEntriesNumberedInTurnUntilTheLimit) {
    save->AddItem("12_10", 2);
    EquipmentSlot& slot = Wear("12_10");
    ASSERT_FALSE(IT::CheckPlate(*save, *save->GetItem("12_10"), "9"));
    // Both calls look up 12_10 again, since the first plating takes one of the two copies. The
    // second takes the last one, after which the entry itself is gone.
    std::shared_ptr<EnhancedItem> first = IT::Plate(*save, *save->GetItem("12_10"), "9").plated;
    std::shared_ptr<EnhancedItem> second = IT::Plate(*save, *save->GetItem("12_10"), "9").plated;
    EXPECT_EQ(first->id(), "12_e_9_0");
    EXPECT_EQ(second->id(), "12_e_9_1");
    EXPECT_EQ(slot.equipmentId(), "12_e_9_0");  // the worn copy went first
    EXPECT_EQ(save->GetNumPlatedItems(), 2);
    EXPECT_FALSE(save->GetItem("12_10"));
    EXPECT_EQ(save->GetGameStat(GameStat::ITEMS_PLATED), 2u);

    // Fills the remaining slots directly, without paying. The id is asked for on every pass
    // because it depends on the pieces already added.
    while (save->GetNumPlatedItems() < save->GetMaxPlatedItemSlots())
        save->AddEnhancedItem(Item::GetItem("12_10").GetEnhancedCopy("9", save->GetNextEnchantedItemId()));
    // A level ten item has to be owned here, so that the limit is what refuses the plating and not
    // a missing item.
    save->AddItem("12_10", 1);
    const std::int32_t count = save->GetNumPlatedItems();
    // The refusal holds the number of plated items twice, as text for the message and as a number.
    EXPECT_EQ(IT::CheckPlate(*save, *save->GetItem("12_10"), "9"),
              (Refusal{"CANT_PLATE_ANY_MORE", {std::to_string(count)}, count}));
}

TEST_F(PlatingTransactionsTest, DismantlingGivesBackTheItemAndHalfTheBars) {
    save->AddItem("12_10", 1);
    std::shared_ptr<EnhancedItem> plated = IT::Plate(*save, *save->GetItem("12_10"), "9").plated;
    // The price depends on rarity, so the bars paid are read from the table for this piece's own
    // rarity.
    const std::int32_t paid = PlatingData::GetPlatingRequirement("9", plated->rarity()).GetItemQuantity("9");
    // Counted after the plating was paid, so only what dismantling returns can raise it.
    const BigInteger barsBefore = save->GetNumItemOwned("9");

    Wear(plated->id());
    EXPECT_EQ(IT::CheckDismantle(*save, *plated), Refusal{"CANT_DISMANTLE_EQUIPPED_ITEM"});
    // Taking the wearer away is not enough: the item keeps its old equip count until the counts
    // are refreshed, and would still be refused.
    save->party.clear();
    save->UpdateEquipCounts();

    ASSERT_FALSE(IT::CheckDismantle(*save, *plated));
    const IT::DismantleYield yield = IT::Dismantle(*save, *plated).yield;
    // Half is rounded down but never below one bar: 25 paid give 12 back, 5 give 2, and 1 gives 1.
    EXPECT_EQ(yield.bars, paid < 2 ? 1 : paid / 2);
    EXPECT_EQ(save->GetNumItemOwned("9"), barsBefore + BigInteger(yield.bars));
    EXPECT_EQ(save->GetNumItemOwned("12_10"), BigInteger(1));
    EXPECT_EQ(save->GetNumPlatedItems(), 0);
}

// A file that has reached the guild's resource reward without the guild to grant it holds 999 bars at
// most: the bars that would not fit are refused, not lost, and nothing changes.
TEST_F(PlatingTransactionsTest, DismantlingChecksTheRoomUnderTheLimitInForce) {
    save->SetGameStat(GameStat::HIGHEST_DUNGEON_LEVEL, 100000000);
    ASSERT_TRUE(save->QualifiesForResourceLimitIncreaseReward());
    save->AddItem("12_10", 1);
    std::shared_ptr<EnhancedItem> plated = IT::Plate(*save, *save->GetItem("12_10"), "9").plated;
    // Adding stops at the limit in force. What is left of the 900 bars plus 999 would be far more,
    // yet the save holds exactly 999, so not one returned bar fits.
    save->AddItem("9", 999);
    ASSERT_EQ(save->GetNumItemOwned("9"), BigInteger(999));

    const Verdict full = IT::CheckDismantle(*save, *plated);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->localeId, "CANT_CARRY_ANY_MORE_X");
    EXPECT_EQ(save->GetNumPlatedItems(), 1);

    // With the guild at its top the limit is 9,999, and the same dismantle goes through.
    save->AddPurchase("ADVENTURE_GUILD", true);
    ASSERT_FALSE(IT::CheckDismantle(*save, *plated));
    const IT::DismantleYield yield = IT::Dismantle(*save, *plated).yield;
    // The whole yield now lies above the old limit, which shows that none of it was cut off.
    EXPECT_EQ(save->GetNumItemOwned("9"), BigInteger(999 + yield.bars));
}

}  // namespace

}  // namespace brim::test
