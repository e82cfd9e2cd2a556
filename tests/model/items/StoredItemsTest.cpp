/*
 * Writes a record of items, loot, a structure and equipment slots into archive bytes, reads them
 * into a second record and compares the two. Writing and reading both go through the record's
 * Persist. The items and the structure then get OnDeserialized before their values are compared.
 */
#include "model/items/EnhancedItem.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/ItemFixture.h"
#include "model/structures/StructureData.h"
#include "persistence/nrbf/Archive.h"

namespace brim::test {
namespace {

// A record holding one of each stored kind of this part of the model, as a save file would.
struct StoredThings {
    static constexpr std::string_view kStoredName = "Brimhold.StoredThings";
    Item::List items;
    LootBundle gift;
    StructureData structure;
    std::vector<EquipmentSlot> slots;

    template <typename A>
    void Persist(A& a) {
        // One template serves both directions, so a field has the same name and type when written
        // and when read.
        a.Field("items", items);
        a.Field("gift", gift);
        a.Field("structure", structure);
        a.Field("slots", slots);
    }
};

TEST_F(ItemTest, StoredThingsComeBackAsTheyWere) {
    StructureData::CreateStructures();
    StoredThings before;
    before.items.push_back(Item::GetItem("12_4").GetCopy());
    before.items.back()->quantity = 7;
    auto plated = Item::GetLeveledItem("12", 10).GetEnhancedCopy("31", 7);
    plated->SetPlating("31", 1);
    before.items.push_back(plated);
    before.items.push_back(before.items.front());  // one object, referred to twice
    before.gift = LootBundle::FromDataString("G:0:500,I:116:3");
    // Thirty digits do not fit in 64 bits, so the amount survives only if it is stored as a big
    // integer.
    before.gift.AddLoot(LootType::CURRENCY, "ESSENCE", BigInteger::FromString("123456789012345678901234567890"));
    before.gift.enforceMaxQuantities = true;
    before.structure = StructureData::GetStructure("WIZARD_SHOP").GetCopy();
    before.structure.townIndex = 3;
    before.structure.theme = "GOTHIC";
    before.slots.emplace_back(ItemType::WEAPON, 1);
    before.slots.back().SetEquipment("12");
    before.slots.emplace_back(ItemType::ACCESSORY, 1);

    const std::vector<std::uint8_t> bytes = persist::ArchiveWriter::Write(before);
    StoredThings after;
    persist::ArchiveReader::Read(bytes, after);

    ASSERT_EQ(after.items.size(), 3u);
    // Compares pointers, not contents: the object listed twice must come back as one object, not
    // as two equal copies.
    EXPECT_EQ(after.items[0], after.items[2]);
    EXPECT_EQ(after.items[0]->StoredName(), "Brimhold.Item");
    ASSERT_EQ(after.items[1]->StoredName(), "Brimhold.EnhancedItem");
    // The first and third entries are one object, so it is expanded twice, and the second time
    // must change nothing.
    for (const auto& item : after.items) item->OnDeserialized();
    EXPECT_EQ(after.items[0]->id(), "12_4");
    EXPECT_EQ(after.items[0]->quantity, 7);
    EXPECT_EQ(after.items[0]->stats(), before.items[0]->stats());
    // The stored name asserted above makes this cast valid.
    const auto& loadedPlated = static_cast<const EnhancedItem&>(*after.items[1]);
    EXPECT_EQ(loadedPlated.id(), "12_e_31_7");
    EXPECT_EQ(loadedPlated.platingType(), "31");
    EXPECT_EQ(loadedPlated.platingAmt(), 1);
    EXPECT_EQ(loadedPlated.level(), 11);
    EXPECT_EQ(loadedPlated.stats(), plated->stats());

    EXPECT_EQ(after.gift, before.gift);
    after.structure.OnDeserialized();
    EXPECT_EQ(after.structure, before.structure);
    EXPECT_EQ(after.slots, before.slots);
}

}  // namespace
}  // namespace brim::test
