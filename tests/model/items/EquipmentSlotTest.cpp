/*
 * Checks slots and item records that are built by hand instead of read from a data file. The slot
 * tests need no fixture, while the item tests run on ModelTest. The last test fills the static
 * catalogue itself: it clears it, registers one prototype and then works on a copy of it.
 */
#include <gtest/gtest.h>

#include "model/ModelFixture.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/Item.h"

namespace brim::test {
namespace {

TEST(EquipmentSlot, NewSlotsByType) {
    EquipmentSlot shield(ItemType::SHIELD, 2);
    EXPECT_EQ(shield.id(), "SHIELD_2");
    EXPECT_EQ(shield.preferredStat(), "hp");
    EXPECT_TRUE(shield.IsEmpty());
    EXPECT_TRUE(shield.HasGemSlots());
    // The list has four entries however many sockets an item has; an empty string marks an empty
    // one.
    EXPECT_EQ(shield.gemIds(), (std::vector<std::string>(4, "")));

    EquipmentSlot accessory(ItemType::ACCESSORY, 1);
    EXPECT_EQ(accessory.id(), "ACCESSORY_1");
    EXPECT_EQ(accessory.preferredStat(), "atk");
    EXPECT_FALSE(accessory.HasGemSlots());
    EXPECT_EQ(EquipmentSlot(ItemType::WEAPON, 1).preferredStat(), "atk");
    EXPECT_EQ(EquipmentSlot(ItemType::GEM, 1).preferredStat(), "");
}

TEST(EquipmentSlot, EmptyingKeepsOrDropsGems) {
    EquipmentSlot slot(ItemType::WEAPON, 1);
    slot.SetEquipment("12_3");
    EXPECT_FALSE(slot.IsEmpty());
    slot.RemoveEquipment();
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.gemIds(), (std::vector<std::string>(4, "")));
}

class ItemRecordTest : public ModelTest {};

TEST_F(ItemRecordTest, TypesFlagsAndPrevention) {
    Item item;
    item.SetId("233_4");
    EXPECT_EQ(item.baseId(), "233");
    // The level suffix is cut off first, so 233_4 and 233 share the storage id 233.
    EXPECT_EQ(item.storageId(), 233);
    item.SetType(ItemType::SHIELD);
    // One shared type bit is enough for IsType.
    EXPECT_TRUE(item.IsType(ItemType::SHIELD | ItemType::WEAPON));
    EXPECT_TRUE(item.IsType(ItemType::ALL));
    EXPECT_FALSE(item.IsType(ItemType::WEAPON));
    // No flag was set, so this comes from the base id and holds for the level 4 variant too.
    EXPECT_TRUE(item.PreventsStatusEffect(StatusEffectType::FROZEN));  // 233 wards off everything

    Item boots;
    boots.SetId("40");
    boots.SetFlags(ItemFlags::PREVENTS_SLEEP | ItemFlags::HAS_CAPE);
    EXPECT_TRUE(boots.PreventsStatusEffect(StatusEffectType::SLEEP));
    EXPECT_FALSE(boots.PreventsStatusEffect(StatusEffectType::BURN));
    EXPECT_FALSE(boots.PreventsStatusEffect(StatusEffectType::FROZEN));  // nothing prevents freezing
    EXPECT_TRUE(boots.FlagIsSet(ItemFlags::HAS_CAPE));
    boots.UnsetFlags(ItemFlags::HAS_CAPE);
    // The sleep flag is still set, but FlagIsSet wants all the given bits, unlike IsType.
    EXPECT_FALSE(boots.FlagIsSet(ItemFlags::HAS_CAPE | ItemFlags::PREVENTS_SLEEP));
}

TEST_F(ItemRecordTest, CopiesAndCatalogue) {
    // The catalogue is static. A 12 left in it would make the first AddPrototype throw, and a 13
    // would spoil the lookup that has to fail.
    Item::ClearCatalogue();
    auto sword = std::make_shared<Item>();
    sword->SetId("12");
    sword->SetType(ItemType::WEAPON);
    sword->baseStats().Set("atk", 10);
    sword->attachedSkillIds = {"HEAL"};
    sword->slotPositions = {{1, 2}};
    sword->value = 160;
    Item::AddPrototype(sword);
    EXPECT_THROW(Item::AddPrototype(sword), std::invalid_argument);
    EXPECT_THROW(Item::GetItem("13"), std::out_of_range);

    auto copy = Item::GetItem("12").GetCopy();
    EXPECT_EQ(copy->id(), "12");
    EXPECT_EQ(copy->quantity, 1);
    EXPECT_EQ(copy->stats().Get("atk"), 10);
    EXPECT_TRUE(copy->HasAGemSlot());
    EXPECT_TRUE(copy->DealsBluntDamage());
    // The resale price is 60 percent of the value: 160 x 0.6 = 96.
    EXPECT_EQ(copy->GetResalePrice(), 96);
    copy->value = 1;
    // 1 x 0.6 is below one, yet the price comes out as 1 and not 0.
    EXPECT_EQ(copy->GetResalePrice(), 1);
}

}  // namespace
}  // namespace brim::test
