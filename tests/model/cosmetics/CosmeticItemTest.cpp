/*
 * Checks how cosmetic rows are parsed, when a save file unlocks them, which ones a class is
 * offered, and how sprites and sorting weights are worked out. The catalogue is reached through
 * static functions and is loaded again before each test. The tests then change the fixture's save
 * file step by step, so the order of statements matters: an expectation relies on the changes made
 * above it. The last test feeds the loader faulty rows and checks that the error says where the
 * fault lies.
 */
#include <gmock/gmock.h>

#include "model/cosmetics/CosmeticItem.h"
#include "model/items/ItemFixture.h"

namespace brim::test {
namespace {

using ::testing::HasSubstr;

class CosmeticItemTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        CosmeticItem::LoadFromJsonText(services->dataFiles.Read("cosmetics"), "cosmetics.json");
    }

    // Ids are returned in the order the catalogue gives them, so comparisons with this list check
    // order as well as membership.
    std::vector<std::int32_t> Offered(CosmeticItemType inType, std::string_view inClass) {
        std::vector<std::int32_t> ids;
        for (const CosmeticItem* item : CosmeticItem::GetItemsOfTypeForClass(inType, inClass, &file))
            ids.push_back(item->id());
        return ids;
    }
};

TEST_F(CosmeticItemTest, ReadsRowsAndTheirUnlockConditions) {
    ASSERT_EQ(CosmeticItem::items().size(), 10u);
    // A lookup needs both id and type: 3 is found as HAIR, while the same id as EYES throws at the
    // end of this test.
    const CosmeticItem& hair = CosmeticItem::GetItem(3, CosmeticItemType::HAIR);
    EXPECT_EQ(hair.unlockCondition(), "dim");
    EXPECT_EQ(hair.unlockValue(), "5");
    // The condition value is kept as text, "5", and this accessor turns it into a number. The
    // limit is inclusive: dimension 4 fails below and dimension 5 passes.
    EXPECT_EQ(hair.GetRequiredDimension(), 5);
    EXPECT_EQ(hair.gender(), Gender::FEMALE);
    EXPECT_TRUE(hair.hasBackPiece());
    EXPECT_FALSE(hair.hasDefinedColor());
    file.curDimension = 4;
    EXPECT_FALSE(hair.UnlockConditionSatisfiedBySaveFile(file));
    file.curDimension = 5;
    EXPECT_TRUE(hair.UnlockConditionSatisfiedBySaveFile(file));

    const CosmeticItem& purchased = CosmeticItem::GetItem(11, CosmeticItemType::HAIR);
    // The purchase id is the type name and the item id joined by an underscore. The same key is
    // used for the file's purchases here and for its next-level costs in the sorting test.
    EXPECT_EQ(purchased.GetPurchaseId(), "HAIR_11");
    EXPECT_FALSE(purchased.UnlockConditionSatisfiedBySaveFile(file));
    file.purchases.insert("HAIR_11");
    EXPECT_TRUE(purchased.UnlockConditionSatisfiedBySaveFile(file));

    const CosmeticItem& guild = CosmeticItem::GetItem(41, CosmeticItemType::ACCESSORY);
    EXPECT_FALSE(guild.UnlockConditionSatisfiedBySaveFile(file));
    file.cosmeticGuildRewards.insert({CosmeticItemType::ACCESSORY, 41});
    EXPECT_TRUE(guild.UnlockConditionSatisfiedBySaveFile(file));
    // The exact message matters here, so the exception is caught by hand. ADD_FAILURE reports the
    // case where nothing is thrown.
    try {
        (void)guild.GetRequiredDimension();
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(
            error.what(),
            "tried to request required dimension for cosmetic ACCESSORY_41 but it has no such unlock condition");
    }
    // This hair unlocks by dimension, so asking it for a relic count is a logic error and does not
    // yield a default number.
    EXPECT_THROW((void)hair.GetRequiredNumPerfectRelics(), std::logic_error);
    try {
        CosmeticItem::GetItem(3, CosmeticItemType::EYES);
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Cosmetic item id 3 of type EYES does not exist");
    }
}

TEST_F(CosmeticItemTest, WhatAClassIsOffered) {
    // Relic pieces wait until they are earned; the rest show while still locked.
    EXPECT_EQ(Offered(CosmeticItemType::HAIR, "wizard"), (std::vector<std::int32_t>{3, 11}));
    file.classes.insert("wizard");
    // Hair 13 appears once the file has the wizard, even though the knight is the one asking. What
    // counts for it is the classes in the file, not the class being dressed.
    EXPECT_EQ(Offered(CosmeticItemType::HAIR, "knight"), (std::vector<std::int32_t>{3, 11, 13}));
    // Ten perfect relics earn hair 12, which was left out of the lists until now and then takes
    // its place between 11 and 13.
    file.perfectRelics = 10;
    EXPECT_EQ(Offered(CosmeticItemType::HAIR, "knight"), (std::vector<std::int32_t>{3, 11, 12, 13}));
    // The janitor's hair is his alone, whoever else the file has.
    file.classes.insert("janitor");
    EXPECT_EQ(Offered(CosmeticItemType::HAIR, "janitor"), (std::vector<std::int32_t>{3, 11, 12, 13, 14}));
    EXPECT_EQ(Offered(CosmeticItemType::HAIR, "knight"), (std::vector<std::int32_t>{3, 11, 12, 13}));
    // Id 5 comes before id 2, so callers must not expect the list to be sorted by id.
    EXPECT_EQ(Offered(CosmeticItemType::EYES, "knight"), (std::vector<std::int32_t>{5, 2}));
}

TEST_F(CosmeticItemTest, SpritesAndSortingWeights) {
    EXPECT_EQ(CosmeticItem::GetItem(3, CosmeticItemType::HAIR).GetSprite(), "hair_3");
    // The sprite number need not be the item id: eyes 5 use eyes_1 and carry their own colour,
    // while eyes 2 use eyes_2.
    EXPECT_EQ(CosmeticItem::GetItem(5, CosmeticItemType::EYES).GetSprite(), "eyes_1");
    EXPECT_EQ(CosmeticItem::GetItem(5, CosmeticItemType::EYES).color(), HexToColor("3366ff"));
    EXPECT_EQ(CosmeticItem::GetItem(2, CosmeticItemType::EYES).GetSprite(), "eyes_2");
    EXPECT_EQ(CosmeticItem::GetItem(1, CosmeticItemType::SKIN).GetSprite(), "skin_1");

    // A price of 5000000000 does not fit in 32 bits, so the weight stops at 2147483647. Plain
    // truncation would give 705032704 and misplace the item. A price that fits, such as 250, is
    // used as it is.
    file.nextLevelCosts["HAIR_11"] = BigInteger::FromString("5000000000");
    EXPECT_EQ(CosmeticItem::GetItem(11, CosmeticItemType::HAIR).GetSortingWeight(file), 2147483647);
    file.nextLevelCosts["HAIR_11"] = 250;
    EXPECT_EQ(CosmeticItem::GetItem(11, CosmeticItemType::HAIR).GetSortingWeight(file), 250);
    EXPECT_EQ(CosmeticItem::GetItem(3, CosmeticItemType::HAIR).GetSortingWeight(file), 2);
    // The guild reward and the relic hair get the largest weight, the same as a price too big to
    // hold.
    EXPECT_EQ(CosmeticItem::GetItem(41, CosmeticItemType::ACCESSORY).GetSortingWeight(file), 2147483647);
    EXPECT_EQ(CosmeticItem::GetItem(12, CosmeticItemType::HAIR).GetSortingWeight(file), 2147483647);
    EXPECT_EQ(CosmeticItem::GetItem(1, CosmeticItemType::SKIN).GetSortingWeight(file), 1);
}

TEST_F(CosmeticItemTest, BadRowsNameTheirFileRowAndKey) {
    // A valid row comes first in each document, so the faulty one is row 1 counting from zero. It
    // also supplies the SKIN 1 that the last case repeats.
    const std::string good =
        R"({"id": 1, "type": "SKIN", "gender": "UNISEX", "has_back_piece": "", "color": "", "allowed_for_customization": "y",
            "class_restriction": "", "unlock_condition": "", "can_only_be_used_by_restricted_class": ""})";
    // Each case pairs a row with the text its error must contain. The last row lacks most keys yet
    // is faulted just for being a duplicate, so missing optional keys are accepted. Its gender
    // differs from the first row's, which shows that id and type alone decide what counts as a
    // repeat.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"id": 2, "type": "HAT", "gender": "MALE"})", "key \"type\""},
        {R"({"id": 2, "type": "HAIR", "gender": "OTHER"})", "key \"gender\""},
        {R"({"id": "2", "type": "HAIR", "gender": "MALE"})", "key \"id\""},
        {R"({"id": 2, "type": "HAIR", "gender": "MALE", "color": "red"})", "key \"color\""},
        {R"({"id": 2, "type": "HAIR", "gender": "MALE", "unlock_condition": "dim"})", "key \"unlock_condition\""},
        {R"({"id": 2, "type": "HAIR", "gender": "MALE", "unlock_condition": "quest_3"})", "key \"unlock_condition\""},
        {R"({"id": 2, "type": "HAIR", "gender": "MALE", "hue": "y"})", "key \"hue\""},
        {R"({"id": 1, "type": "SKIN", "gender": "MALE"})", "listed twice"},
    };
    for (const auto& [row, message] : cases) {
        try {
            CosmeticItem::LoadFromJsonText(R"({"cosmetic_items": [)" + good + ", " + row + "]}", "cosmetic_item_data");
            ADD_FAILURE() << row;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr("cosmetic_item_data, row 1")) << row;
            EXPECT_THAT(error.what(), HasSubstr(message)) << row;
        }
    }
}

}  // namespace
}  // namespace brim::test
