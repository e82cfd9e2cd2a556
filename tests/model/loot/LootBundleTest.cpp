/*
 * Checks how a LootBundle merges, parses, removes, copies and prints its entries. The tests build
 * bundles by hand or from a data string and compare the resulting entries, totals or item copies.
 * The fixture switches tracing on and collects each traced line, so the parser's complaints can be
 * counted along with what it returns. Trace's flag and sink are shared static state, so both are
 * saved before each test and put back after it.
 */
#include <gmock/gmock.h>

#include "base/Trace.h"
#include "model/items/ItemFixture.h"
#include "model/loot/LootBundle.h"

namespace brim::test {
namespace {

using ::testing::HasSubstr;

class LootBundleTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // The old flag has to be read before the next line overwrites it, or TearDown would
        // restore true whatever the state was.
        wasEnabled = Trace::IsEnabled();
        Trace::SetEnabled(true);
        // The sink captures this fixture, so it may not stay installed after the fixture is
        // destroyed; a later trace would write into a dead vector.
        previousSink = Trace::SetSink([this](std::string_view inLine) { traced.emplace_back(inLine); });
    }
    void TearDown() override {
        Trace::SetSink(previousSink);
        Trace::SetEnabled(wasEnabled);
    }

    std::vector<std::string> traced;
    // Holds the sink that SetSink handed back when it installed ours.
    Trace::Sink previousSink;
    bool wasEnabled = false;
};

TEST_F(LootBundleTest, MergesEntriesOfTheSameTypeAndId) {
    LootBundle merging;
    merging.AddGold(5);
    merging.AddGold(7);
    merging.AddLoot(LootType::ITEM, "GOLD", 1);  // an item entry is another entry
    ASSERT_EQ(merging.loot().size(), 2u);
    EXPECT_EQ(merging.GetGold(), 12);

    LootBundle apart;
    // With condensing off each call appends an entry. GetGold then answers 5, the first entry, not
    // the sum of 12.
    apart.condenseLootTypes = false;
    apart.AddGold(5);
    apart.AddGold(7);
    EXPECT_EQ(apart.loot().size(), 2u);
    EXPECT_EQ(apart.GetGold(), 5);

    merging.AddGold(-3);  // a negative currency gift is ignored
    EXPECT_EQ(merging.GetGold(), 12);
    // AddLoot has no guard against negative amounts, unlike AddGold, so the total falls from 12 to
    // 9.
    merging.AddLoot(LootType::CURRENCY, "GOLD", -3);  // an entry of its own lowers it
    EXPECT_EQ(merging.GetGold(), 9);
}

TEST_F(LootBundleTest, EnforcedMaximaClampOnlyEntriesThatHaveOne) {
    LootBundle bundle;
    bundle.enforceMaxQuantities = true;
    bundle.AddLoot(Loot(LootType::ITEM, "116", 50, 10));  // the maximum is not carried over
    EXPECT_EQ(bundle.GetItemQuantity("116"), 50);
    // A Loot clamps itself when asked: 50 with a maximum of 10 becomes 10. The bundle above kept
    // 50 although its flag was set.
    Loot capped(LootType::ITEM, "117", 50, 10);
    capped.EnforceMaxQuantity();
    EXPECT_EQ(capped.quantity, 10);
}

TEST_F(LootBundleTest, ReadsTheDataStringAndSkipsWhatItCannotTrust) {
    struct Case {
        std::string text;
        std::vector<Loot> loot;
        // How many elements are reported: an unknown letter, a refused item id, an unreadable or
        // too large number and a negative quantity cost one line each. Empty elements and those
        // without exactly three parts are dropped silently.
        int traceLines;
    };
    const std::vector<Case> cases = {
        {"G:x:100,I:116:3,I:116:2", {Loot(LootType::CURRENCY, "GOLD", 100), Loot(LootType::ITEM, "116", 5)}, 0},
        {"G:0:500,E:0:20,C::3,B:whatever:1",
         {Loot(LootType::CURRENCY, "GOLD", 500), Loot(LootType::CURRENCY, "ESSENCE", 20),
          Loot(LootType::CURRENCY, "CAPS", 3), Loot(LootType::CURRENCY, "BATTLE_CREDITS", 1)},
         0},
        {"X:1:1,I:116:2", {Loot(LootType::ITEM, "116", 2)}, 1},
        {"I:nope:1,I:12_3:1,I:12:1", {Loot(LootType::ITEM, "12", 1)}, 2},
        {"G:500,I:116:1:9,I:116:4", {Loot(LootType::ITEM, "116", 4)}, 0},
        {"G:0:lots,G:0:99999999999,G:0:7", {Loot(LootType::CURRENCY, "GOLD", 7)}, 2},
        // A gift never takes anything away.
        {"G:0:-500,I:116:-3,E:0:5", {Loot(LootType::CURRENCY, "ESSENCE", 5)}, 2},
        {"I:116:-3,I:116:3", {Loot(LootType::ITEM, "116", 3)}, 1},
        {"", {}, 0},
        {",,,", {}, 0},
    };
    for (const Case& c : cases) {
        // Lines left from the previous case would spoil the count.
        traced.clear();
        const LootBundle bundle = LootBundle::FromDataString(c.text);
        EXPECT_EQ(bundle.loot(), c.loot) << c.text;
        EXPECT_EQ(static_cast<int>(traced.size()), c.traceLines) << c.text;
        for (const std::string& line : traced) EXPECT_THAT(line, HasSubstr("could not parse loot bundle: ")) << c.text;
    }
    traced.clear();
    // The returned bundle is of no interest here; the one traced line has to name the refused id.
    LootBundle::FromDataString("I:1000:1");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_THAT(traced[0], HasSubstr("Invalid item id encountered while parsing loot: 1000"));
}

TEST_F(LootBundleTest, RemovesFromTheLastEntryOfAnItem) {
    struct Case {
        int removed;
        std::vector<Loot> left;
    };
    // Starting from 3 pieces, taking 2 leaves 1, taking 3 drops the entry, and taking 9 also just
    // drops it instead of going below zero.
    const std::vector<Case> cases = {
        {3, {Loot(LootType::CURRENCY, "GOLD", 1)}},
        {2, {Loot(LootType::CURRENCY, "GOLD", 1), Loot(LootType::ITEM, "116", 1)}},
        {9, {Loot(LootType::CURRENCY, "GOLD", 1)}},
    };
    for (const Case& c : cases) {
        LootBundle bundle;
        bundle.AddGold(1);
        bundle.AddLoot(LootType::ITEM, "116", 3);
        bundle.RemoveItem("116", c.removed);
        // Removing an item the bundle does not hold must leave it unchanged.
        bundle.RemoveItem("117", 1);
        EXPECT_EQ(bundle.loot(), c.left) << c.removed;
    }
    LootBundle apart;
    apart.condenseLootTypes = false;
    apart.AddLoot(LootType::ITEM, "116", 2);
    apart.AddLoot(LootType::ITEM, "116", 5);
    // The entries stay separate, 2 and 5, and the last one pays: 5 becomes 4.
    apart.RemoveItem("116", 1);
    EXPECT_EQ(apart.loot(), (std::vector<Loot>{Loot(LootType::ITEM, "116", 2), Loot(LootType::ITEM, "116", 4)}));
}

TEST_F(LootBundleTest, QueriesOfAPriceOrAPrize) {
    // Free means exactly one entry here, with a quantity of zero. A second zero entry ends it, and
    // an empty bundle does not count as free.
    LootBundle free;
    free.AddGold(0);
    EXPECT_TRUE(free.IsConsideredFree());
    free.AddEssence(0);
    EXPECT_FALSE(free.IsConsideredFree());
    EXPECT_FALSE(LootBundle().IsConsideredFree());

    LootBundle prize;
    prize.AddLoot(LootType::ITEM, "14", 1);  // legendary
    EXPECT_TRUE(prize.ContainsAnItem());
    // The rare query matches that one rarity, so a legendary item does not satisfy it.
    EXPECT_FALSE(prize.ContainsARareItem());
    prize.AddLoot(LootType::ITEM, "13", 1);  // rare
    EXPECT_TRUE(prize.ContainsARareItem());
    EXPECT_FALSE(prize.ContainsGold());
    EXPECT_FALSE(prize.ContainsACraftingRecipe());
    prize.AddLoot(LootType::CRAFTING_RECIPE, "130", 1);
    EXPECT_TRUE(prize.ContainsACraftingRecipe());
    EXPECT_TRUE(prize.ContainsItem("13"));
    // The recipe with id 130 is no item; the lookup goes by type as well as by id.
    EXPECT_FALSE(prize.ContainsItem("130"));

    LootBundle huge;
    // 3,000,000,000 does not fit a 32-bit int. GetItemQuantity answers with the largest int,
    // whereas ToItemList throws rather than build an item with a wrong quantity.
    huge.AddLoot(LootType::ITEM, "116", BigInteger::FromString("3000000000"));
    EXPECT_EQ(huge.GetItemQuantity("116"), 2147483647);
    EXPECT_EQ(huge.GetItemQuantity("117"), 0);
    EXPECT_THROW(huge.ToItemList(), std::overflow_error);
}

TEST_F(LootBundleTest, ItemListsAreCopiesWithTheirQuantities) {
    LootBundle bundle;
    bundle.AddGold(10);
    bundle.AddLoot(LootType::ITEM, "12_3", 2);
    bundle.AddLoot(LootType::ITEM, "116", 40);
    const auto items = bundle.ToItemList();
    // Three entries give two items, because the gold is left out of the list.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->id(), "12_3");
    EXPECT_EQ(items[0]->quantity, 2);
    EXPECT_EQ(items[1]->quantity, 40);
    EXPECT_EQ(Item::GetItem("116").quantity, 1);  // the catalogue is never written
}

TEST_F(LootBundleTest, CopyingMergesIntoTheOtherBundle) {
    LootBundle from;
    from.AddGold(3);
    from.AddLoot(LootType::ITEM, "116", 2);
    LootBundle into;
    into.AddGold(4);
    from.CopyInto(into);
    EXPECT_EQ(into.GetGold(), 7);
    EXPECT_EQ(from.GetGold(), 3);
    // The gold and the items arrive a second time: gold goes from 7 to 10 and item 116 from 2 to
    // 4.
    from.EmptyInto(into);
    EXPECT_TRUE(from.isEmpty());
    EXPECT_EQ(into.GetItemQuantity("116"), 4);
    // Source and target are the same list here, so the copy must cope with entries that change
    // while it reads them. Gold goes from 10 to 20.
    into.CopyInto(into);  // doubling itself is well defined
    EXPECT_EQ(into.GetGold(), 20);
}

TEST_F(LootBundleTest, TextAndPoolProtocol) {
    LootBundle bundle;
    EXPECT_EQ(bundle.ToString(), "");
    bundle.AddGold(1500);
    bundle.AddLoot(LootType::ITEM, "12_3", 1);
    EXPECT_THAT(bundle.ToString(), HasSubstr("Gold, Iron Sword Lv. 3"));
    bundle.AddLoot(LootType::CRAFTING_RECIPE, "130", 1);
    // A crafting recipe has no text form, so one such entry makes the whole call throw.
    EXPECT_THROW(bundle.ToString(), std::logic_error);

    // Both flags are set against the values activation should give, so the checks below prove that
    // it resets them.
    bundle.enforceMaxQuantities = true;
    bundle.condenseLootTypes = false;
    bundle.ActivateForPool();
    EXPECT_TRUE(bundle.IsActiveInPool());
    EXPECT_TRUE(bundle.condenseLootTypes);
    EXPECT_FALSE(bundle.enforceMaxQuantities);
    bundle.DeactivateForPool();
    EXPECT_FALSE(bundle.IsActiveInPool());
    EXPECT_TRUE(bundle.isEmpty());
}

TEST_F(LootBundleTest, ShuffleKeepsEveryEntry) {
    LootBundle bundle;
    // Condensing would merge the eight gifts into one entry and leave nothing to shuffle.
    bundle.condenseLootTypes = false;
    for (int i = 1; i <= 8; ++i) bundle.AddGold(i);
    bundle.ShuffleContents(services->dice);
    BigInteger total = 0;
    for (const Loot& entry : bundle.loot()) total += entry.quantity;
    EXPECT_EQ(bundle.loot().size(), 8u);
    // The order is random and not checked; the sum 1 + 2 + … + 8 = 36 shows that no entry was lost
    // or doubled.
    EXPECT_EQ(total, 36);
}

}  // namespace
}  // namespace brim::test
