/*
 * Checks that the built catalogue has no item sets, and that a set made by hand recognises its
 * items through their levelled and plated ids.
 */
#include "model/items/EnhancedItem.h"
#include "model/items/ItemFixture.h"
#include "model/items/ItemSet.h"

namespace brim::test {
namespace {

TEST_F(ItemTest, TheGameHasNoItemSets) {
    ItemSet::CreateItemSets();
    EXPECT_TRUE(ItemSet::itemSets().empty());
    for (const auto& item : Item::itemCollectionList()) EXPECT_EQ(ItemSet::GetItemSetThatItemBelongsTo(*item), nullptr);
    try {
        ItemSet::GetItemSet("IRON");
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Could not find item set: IRON");
    }
}

TEST_F(ItemTest, ASetHoldsEveryFormOfItsItems) {
    ItemSet::CreateItemSets();
    ItemSet& iron = ItemSet::CreateSet("IRON", {"12", "13"});
    iron.AddStatBonus("hp", 10);
    EXPECT_EQ(ItemSet::GetItemSetThatItemBelongsTo(Item::GetItem("12_7")), &iron);
    auto plated = Item::GetLeveledItem("13", 10).GetEnhancedCopy("9", 1);
    EXPECT_TRUE(iron.ContainsItemOrEnchantedVariant(*plated));
    EXPECT_FALSE(iron.ContainsItemOrEnchantedVariant(Item::GetItem("14")));
    EXPECT_EQ(iron.statBonuses()->Get("hp"), 10);
    // The sets are static, so rebuilding them here keeps IRON from outlasting this test; the test
    // above shows that the rebuilt list is empty.
    ItemSet::CreateItemSets();
}

}  // namespace
}  // namespace brim::test
