/*
 * Runs Item::AutoEquipCharacter on a small set of slots and checks which held items and gems end
 * up in them. A call fills the slots it is given from the file's items and raises equipCount on
 * what it uses. A later call with the same items therefore sees only the copies still free, unless
 * the test resets the counts or refills the list. The cases cover equipping without preferences,
 * characters whose weapon slot stays empty, and preferences for an item and its gem.
 */
#include "model/characters/ClassEquipmentPreference.h"
#include "model/items/EnhancedItem.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/ItemFixture.h"

namespace brim::test {
namespace {

class AutoEquipTest : public ItemTest {
protected:
    // The order matters, as the tests read slots[0] as the weapon and slots[1] as the shield. The
    // number counts within a type and forms ids such as WEAPON_1, which the preferences name.
    std::vector<EquipmentSlot> Slots() {
        return {EquipmentSlot(ItemType::WEAPON, 1), EquipmentSlot(ItemType::SHIELD, 1),
                EquipmentSlot(ItemType::ACCESSORY, 1), EquipmentSlot(ItemType::ACCESSORY, 2)};
    }
    static std::vector<std::string> Equipped(const std::vector<EquipmentSlot>& inSlots) {
        std::vector<std::string> ids;
        for (const EquipmentSlot& slot : inSlots) ids.push_back(slot.equipmentId());
        return ids;
    }
    // The number becomes the last part of the id: base 12, plating 9 and number 2 give 12_e_9_2.
    // The file and the caller share the same object.
    std::shared_ptr<EnhancedItem> GivePlated(std::string_view inBaseId, std::string_view inPlating, int inNumber) {
        auto plated = Item::GetLeveledItem(inBaseId, 10).GetEnhancedCopy(inPlating, inNumber);
        plated->SetPlating(std::string(inPlating), 1);
        file.items.push_back(plated);
        return plated;
    }
};

TEST_F(AutoEquipTest, WithoutPreferencesTheBestOfEachGoesOnAndAnItemHeldOnceIsUsedOnce) {
    for (std::string_view id : {"3", "12", "4", "13", "97", "10", "96", "20"}) file.Give(id);
    auto slots = Slots();
    Item::AutoEquipCharacter("knight", slots, file.items, nullptr, file);
    EXPECT_EQ(Equipped(slots), (std::vector<std::string>{"12", "13", "96", "10"}));
    EXPECT_EQ(slots[0].gemIds(), (std::vector<std::string>{"20", "", "", ""}));
    // The fake file merely counts calls to UpdateEquipCounts, so these counts were raised during
    // the equipping itself.
    EXPECT_EQ(file.FindItem("12")->equipCount, 1);
    EXPECT_EQ(file.FindItem("20")->equipCount, 1);
    EXPECT_EQ(file.FindItem("3")->equipCount, 0);
    EXPECT_EQ(file.equipCountUpdates, 1);

    // A second adventurer gets what is left.
    auto second = Slots();
    Item::AutoEquipCharacter("knight", second, file.items, nullptr, file);
    // The first call took 96 and 10, so 97 is the last accessory and the second accessory slot
    // stays empty.
    EXPECT_EQ(Equipped(second), (std::vector<std::string>{"3", "4", "97", ""}));
}

TEST_F(AutoEquipTest, TheChefAndTheUnarmedDarkLordKeepTheirWeaponSlotEmpty) {
    // The counts are not reset between the cases. All eight cases wear a shield, so eight copies
    // are just enough and a further case needs more.
    file.Give("12", 8);
    file.Give("13", 8);
    struct Case {
        std::string character;
        bool gaveSword;
        std::string weapon;
    };
    // The flag changes the outcome for dark_lord alone: chef has no weapon and knight has 12 with
    // it or without it.
    for (const Case& c : std::vector<Case>{{"chef", false, ""},
                                           {"chef", true, ""},
                                           {"dark_lord", false, ""},
                                           {"dark_lord", true, "12"},
                                           {"knight", false, "12"},
                                           {"knight", true, "12"},
                                           {"huntress", false, "12"},
                                           {"nectar_junkie", true, "12"}}) {
        file.flags.clear();
        if (c.gaveSword) file.flags.insert(Flag::DARK_LORD_GAVE_SWORD);
        auto slots = Slots();
        Item::AutoEquipCharacter(c.character, slots, file.items, nullptr, file);
        EXPECT_EQ(slots[0].equipmentId(), c.weapon) << c.character;
        EXPECT_EQ(slots[1].equipmentId(), "13") << c.character;
    }
}

TEST_F(AutoEquipTest, APreferredPlatedSwordFallsBackStepByStep) {
    const std::vector<ClassEquipmentPreference> preferences = {
        {.slotId = "WEAPON_1", .equipmentId = "12_e_9_5", .gemId = ""}};
    file.Give("3");
    auto slots = Slots();
    Item::AutoEquipCharacter("knight", slots, file.items, &preferences, file);
    EXPECT_EQ(slots[0].equipmentId(), "3");  // nothing of its base: the best for the slot's stat

    file.items.clear();
    file.Give("3");
    file.Give("12_2");
    file.Give("12_6");
    slots = Slots();
    Item::AutoEquipCharacter("knight", slots, file.items, &preferences, file);
    EXPECT_EQ(slots[0].equipmentId(), "12_6");  // the best of the base id

    // This sword has the higher number, 8 against 2, yet loses below because the plating is
    // matched before the number counts.
    GivePlated("12", "31", 8);
    GivePlated("12", "9", 2);
    slots = Slots();
    // 12_6 still counts as worn from the last call. With its count back at 0 it loses by
    // preference and not for want of a free copy.
    for (auto& item : file.items) item->equipCount = 0;
    Item::AutoEquipCharacter("knight", slots, file.items, &preferences, file);
    EXPECT_EQ(slots[0].equipmentId(), "12_e_9_2");  // the same base and plating

    GivePlated("12", "9", 5);
    slots = Slots();
    for (auto& item : file.items) item->equipCount = 0;
    Item::AutoEquipCharacter("knight", slots, file.items, &preferences, file);
    EXPECT_EQ(slots[0].equipmentId(), "12_e_9_5");  // the very one
}

TEST_F(AutoEquipTest, GemsFollowThePreference) {
    file.Give("12");
    file.Give("20");
    auto noGem = Slots();
    const std::vector<ClassEquipmentPreference> withoutGem = {{.slotId = "WEAPON_1", .equipmentId = "12", .gemId = ""}};
    Item::AutoEquipCharacter("knight", noGem, file.items, &withoutGem, file);
    EXPECT_EQ(noGem[0].equipmentId(), "12");
    // An empty gem id in a preference leaves the socket empty, although a free 20 is held.
    EXPECT_EQ(noGem[0].gemIds()[0], "");
    EXPECT_EQ(file.FindItem("20")->equipCount, 0);

    // One 12 is held and the call above used it, so it has to be freed first.
    file.FindItem("12")->equipCount = 0;
    auto withGem = Slots();
    // The last preference for a slot counts.
    const std::vector<ClassEquipmentPreference> gemmed = {{.slotId = "WEAPON_1", .equipmentId = "3", .gemId = ""},
                                                          {.slotId = "WEAPON_1", .equipmentId = "12", .gemId = "20"}};
    Item::AutoEquipCharacter("knight", withGem, file.items, &gemmed, file);
    EXPECT_EQ(withGem[0].equipmentId(), "12");
    // No 3 is held, so either entry would end at 12; the gem tells which entry was used.
    EXPECT_EQ(withGem[0].gemIds()[0], "20");
    EXPECT_EQ(file.FindItem("20")->equipCount, 1);
}

}  // namespace
}  // namespace brim::test
