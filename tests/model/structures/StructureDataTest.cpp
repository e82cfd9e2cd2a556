/*
 * Checks the fixed table of town structures: which ids it holds and in what order, their type,
 * owner and name, and how a loaded record fills itself from it. SetUp calls CreateStructures after
 * the item fixture is ready, and lookups go through GetStructure by id.
 */
#include "model/items/ItemFixture.h"
#include "model/structures/StructureData.h"

namespace brim::test {
namespace {

class StructureDataTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        StructureData::CreateStructures();
    }
};

TEST_F(StructureDataTest, TheTownsStructures) {
    std::vector<std::string> ids;
    for (const StructureData& structure : StructureData::structures()) ids.push_back(structure.id());
    EXPECT_EQ(ids, (std::vector<std::string>{"TAVERN", "PORTAL", "CARPENTER_SHOP", "BLACKSMITH_SHOP", "WIZARD_SHOP",
                                             "ARENA", "STABLES", "ADVENTURE_GUILD", "MAILBOX", "MAGIC_FOUNTAIN"}));
    // Compares two booleans, so it holds both ways: these two ids are MINOR and none of the other
    // eight is.
    for (const StructureData& structure : StructureData::structures())
        EXPECT_EQ(structure.type() == TownStructureType::MINOR,
                  structure.id() == "MAILBOX" || structure.id() == "MAGIC_FOUNTAIN")
            << structure.id();
    EXPECT_FALSE(StructureData::GetStructure("PORTAL").hasOwner());
    EXPECT_EQ(StructureData::GetStructure("TAVERN").owner(), "tavern_owner");
    EXPECT_EQ(StructureData::GetStructure("BLACKSMITH_SHOP").owner(), "blacksmith");
    EXPECT_EQ(StructureData::GetStructure("WIZARD_SHOP").name(), "Wizard's Tower");
    try {
        StructureData::GetStructure("KITCHEN");
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Tried to retrieve non-existant structure 'KITCHEN'");
    }
}

TEST_F(StructureDataTest, ALoadedRecordComesBackFromTheTable) {
    StructureData loaded;
    loaded.SetId("WIZARD_SHOP");
    loaded.townIndex = 2;
    // Only the id and townIndex were set. The call looks the id up and fills in type and owner,
    // while townIndex, which belongs to the record, stays 2.
    loaded.OnDeserialized();
    EXPECT_EQ(loaded.type(), TownStructureType::MAJOR);
    EXPECT_EQ(loaded.owner(), "wizard");
    EXPECT_EQ(loaded.theme, "DEFAULT");
    EXPECT_EQ(loaded.townIndex, 2);

    StructureData themed = StructureData::GetStructure("MAILBOX").GetCopy();
    EXPECT_EQ(themed.townIndex, 0);
    EXPECT_EQ(themed.theme, "");
    // A theme that is already set survives the refill; one left unset, as above, becomes DEFAULT.
    themed.theme = "WINTER";
    themed.OnDeserialized();
    EXPECT_EQ(themed.theme, "WINTER");
    EXPECT_EQ(themed.type(), TownStructureType::MINOR);
}

}  // namespace
}  // namespace brim::test
