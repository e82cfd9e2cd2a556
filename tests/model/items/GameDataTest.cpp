// The game's own data files, read whole by the same loaders the game uses.

#include "core/ids/ItemId.h"
#include "core/util/DataFiles.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/items/ItemFixture.h"

namespace brim::test {
namespace {

TEST_F(ItemTest, TheItemDataFileHoldsEveryItem) {
    const DataFiles gameData({SourceDir()});
    if (!gameData.Find(Item::DATA_FILE)) GTEST_SKIP() << "no item data in this tree yet";
    Item::LoadDataFiles(gameData);
    // The total counts base items without their level variants. Equal numbers, together with the
    // loop below, mean that no valid id lacks its row and no row is left over.
    ASSERT_EQ(Item::GetTotalNumItemsInGame(), static_cast<std::int32_t>(ItemId::validIds.size()));
    for (std::string_view id : ItemId::validIds) EXPECT_TRUE(Item::Exists(id)) << id;
    for (const auto& item : Item::itemCollectionList()) {
        // An EquipmentSlot stores four gem ids, so a fifth socket would have no place to keep its
        // gem.
        EXPECT_LE(item->numSlots(), 4) << item->id();
        // The list also holds the generated variants, so this checks which types were given
        // levels.
        if (item->level() > 1) {
            EXPECT_TRUE(item->IsTypeThatLevelsUp()) << item->id();
        }
    }
}

TEST_F(ItemTest, TheCosmeticDataFileReads) {
    const DataFiles gameData({SourceDir()});
    if (!gameData.Find(CosmeticItem::DATA_FILE)) GTEST_SKIP() << "no cosmetic data in this tree yet";
    CosmeticItem::LoadDataFiles(gameData);
    EXPECT_FALSE(CosmeticItem::items().empty());
    for (const CosmeticItem& item : CosmeticItem::items()) {
        // A cosmetic unlocked by dimension has to state which one, so 0 counts as a missing
        // number.
        if (item.unlockCondition() == CosmeticItem::DIMENSION) {
            EXPECT_GT(item.GetRequiredDimension(), 0);
        }
        if (item.unlockCondition() == CosmeticItem::PERFECT_RELICS) {
            EXPECT_GT(item.GetRequiredNumPerfectRelics(), 0);
        }
    }
}

}  // namespace
}  // namespace brim::test
