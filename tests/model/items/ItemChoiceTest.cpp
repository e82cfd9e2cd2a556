/*
 * Covers the choices made among held items, the blacksmith's daily stock, the gems in a slot, and
 * the names, sprites and tooltips shown to the player. The choosing functions look through a list
 * and give back one of its own items, or null if none is free or fits. The stock is written into
 * the fake save file, which the tooltip also reads for its owned and sold counts. Expected values
 * come from the fixture's items, so a change to that data can break these tests.
 */
#include <gmock/gmock.h>

#include "model/items/EnhancedItem.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/ItemFixture.h"

namespace brim::test {
namespace {

using ::testing::HasSubstr;

TEST_F(ItemTest, ChoosesOnlyWhatIsNotAlreadyEquipped) {
    auto sword = file.Give("12_5", 2);
    sword->equipCount = 1;
    // One of the two copies is worn, so one is still free. Once the count reaches the quantity,
    // the item is passed over as if it were not held.
    EXPECT_EQ(Item::GetBestItemOfBaseId("12", file.items), sword);
    EXPECT_EQ(Item::GetExactItem("12_5", file.items), sword);
    sword->equipCount = 2;
    EXPECT_EQ(Item::GetBestItemOfBaseId("12", file.items), nullptr);
    EXPECT_EQ(Item::GetExactItem("12_5", file.items), nullptr);
    // An exact lookup does not fall back to another level of the same base item.
    EXPECT_EQ(Item::GetExactItem("12_6", file.items), nullptr);

    auto low = file.Give("12_2");
    auto plated = Item::GetLeveledItem("12", 10).GetEnhancedCopy("9", 1);
    plated->SetPlating("9", 1);
    file.items.push_back(plated);
    // The unplated 12_2 is free as well, so this is a real choice between the two.
    EXPECT_EQ(Item::GetBestItemOfBaseId("12", file.items), plated);  // level 11 comes first
    EXPECT_EQ(Item::GetBestItemOfBaseIdAndPlatingType("12", "9", file.items), plated);
    EXPECT_EQ(Item::GetBestItemOfBaseIdAndPlatingType("12", "31", file.items), nullptr);
    // Base id and plating must both match; a plated sword is no answer for a shield.
    EXPECT_EQ(Item::GetBestItemOfBaseIdAndPlatingType("13", "9", file.items), nullptr);
}

TEST_F(ItemTest, BestForAStatPrefersMoreGemSlotsThenTheEarliest) {
    auto plain = Item::GetItem("3").GetCopy();
    plain->baseStats().Set("atk", 20);
    auto socketed = Item::GetItem("3").GetCopy();
    socketed->baseStats().Set("atk", 20);
    socketed->slotPositions.push_back({});
    // Both have 20 attack and the socketed one stands second, so its gem slot decides and not its
    // place.
    EXPECT_EQ(Item::GetBestItemForStatAndType("atk", ItemType::WEAPON, {plain, socketed}), socketed);
    socketed->slotPositions.clear();
    // Without the slot the two are equal, and the one earlier in the list is kept.
    EXPECT_EQ(Item::GetBestItemForStatAndType("atk", ItemType::WEAPON, {plain, socketed}), plain);
    auto stronger = Item::GetItem("3").GetCopy();
    stronger->baseStats().Set("atk", 21);
    // Attack is compared first: 21 beats 20 even from the last place.
    EXPECT_EQ(Item::GetBestItemForStatAndType("atk", ItemType::WEAPON, {plain, socketed, stronger}), stronger);
    // The type must match exactly.
    EXPECT_EQ(Item::GetBestItemForStatAndType("atk", ItemType::WEAPON | ItemType::SHIELD, {plain}), nullptr);
    EXPECT_EQ(Item::GetBestItemByValueForType(
                  ItemType::ACCESSORY,
                  {Item::GetItem("97").GetCopy(), Item::GetItem("10").GetCopy(), Item::GetItem("96").GetCopy()})
                  ->id(),
              "96");
}

TEST_F(ItemTest, TheBlacksmithRestocksAndAddsWhatHeFound) {
    file.Give("12");
    file.blacksmith.push_back(Item::GetItem("13").GetCopy());  // yesterday's stock goes
    Item::List found = {Item::GetItem("98").GetCopy(), Item::GetItem("20").GetCopy()};
    // The regular stock has 5 of item 98. The 3 found are added to that stack, which makes the 8
    // checked below, and do not form a second entry.
    found[0]->quantity = 3;
    Item::GenerateBlacksmithInventoryForFile(file, found, services->dice);
    const Item::List& stock = file.blacksmith;
    std::vector<std::string> ids;
    for (const auto& item : stock) ids.push_back(item->id());
    // Item 96 is stocked by chance. The test reads what was drawn and then expects it in its fixed
    // place, between 98 and 116.
    const bool sight = std::find(ids.begin(), ids.end(), "96") != ids.end();
    std::vector<std::string> expected = {"3", "4", "97", "98"};
    if (sight) expected.push_back("96");
    for (std::string id : {"116", "8", "20"}) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(file.GetNumItemStockedByBlacksmith("98"), 8);
    EXPECT_EQ(file.GetNumItemStockedByBlacksmith("3"), 4);
    const int crystals = file.GetNumItemStockedByBlacksmith("116");
    // Crystal and ore amounts are rolled too, so the limits are checked and not one number.
    EXPECT_GE(crystals, 100);
    EXPECT_LE(crystals, 149);
    const int ore = file.GetNumItemStockedByBlacksmith("8");
    EXPECT_GE(ore, 3);
    EXPECT_LE(ore, 24);
    // An item not yet in stock is appended as the same object and not as a copy, so the caller's
    // list and the stock share it from here on.
    EXPECT_EQ(stock.back(), found[1]);  // what was found goes in as it is
}

TEST_F(ItemTest, SettingGemsNeedsAnEquippedItemWithThatSlot) {
    EquipmentSlot slot(ItemType::WEAPON, 1);
    try {
        slot.SetGem(0, "20", file);
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot set a gem for a slot with no item");
    }
    file.Give("3");
    slot.SetEquipment("3");
    EXPECT_THROW(slot.SetGem(0, "20", file), std::logic_error);  // the wooden sword has no gem slot
    file.Give("12");
    slot.SetEquipment("12");
    // The gem was never given to the file, so SetGem does not ask whether it is owned.
    slot.SetGem(0, "20", file);
    EXPECT_EQ(slot.gemIds()[0], "20");
    try {
        // The sword has one socket, so index 0 is its last. The slot's list has room for four ids,
        // but the limit comes from the item.
        slot.SetGem(1, "20", file);
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Tried to slot a gem into invalid slot (1) for item 12");
    }
    slot.RemoveGem(0, file);
    EXPECT_EQ(slot.gemIds()[0], "");
    slot.SetGem(0, "20", file);
    // The argument is a count of sockets to keep, not an index: 1 keeps the gem at index 0.
    slot.RemoveGemsAfterSlotNumber(1);
    EXPECT_EQ(slot.gemIds(), (std::vector<std::string>{"20", "", "", ""}));
    // Gems leave with the equipment, or they would carry over into whatever is equipped next.
    slot.RemoveEquipment();
    EXPECT_EQ(slot.gemIds(), (std::vector<std::string>(4, "")));
}

TEST_F(ItemTest, NamesAndSprites) {
    EXPECT_EQ(Item::GetItem("12").name(), "Iron Sword");
    EXPECT_EQ(Item::GetItem("12_3").name(), "Iron Sword Lv. 3");
    EXPECT_EQ(Item::GetItem("12_3").baseName(), "Iron Sword");
    EXPECT_EQ(Item::GetItem("12").description(), "Plain and honest.");
    EXPECT_EQ(Item::GetItem("13").description(), "");
    EXPECT_EQ(Item::GetItem("13").GetRarityDescription(), "Rare Shield");
    EXPECT_EQ(Item::GetName(ItemType::WEAPON), "Weapon");
    EXPECT_EQ(Item::GetLocalizedName(AdventureArea::CAVERNS), "The Caverns");

    // Sprites go by the base id, so all levels share one picture. The gender is added for item 14
    // but not for the sword, and it comes before the attack suffix.
    EXPECT_EQ(Item::GetItem("12_4").GetBaseSprite(Gender::MALE, &file), "i12");
    EXPECT_EQ(Item::GetItem("14").GetBaseSprite(Gender::FEMALE, &file), "i14_female");
    EXPECT_EQ(Item::GetItem("14").GetAtk1Sprite(Gender::UNISEX), "i14_unisex_atk1");
    EXPECT_EQ(Item::GetItem("12").GetAtk2Sprite(Gender::MALE), "i12_atk2");
    EXPECT_EQ(Item::GetItem("14").GetCapeAtk1Sprite(), "i14_cape_atk1");
    EXPECT_EQ(Item::GetItem("99").GetBaseSprite(Gender::MALE, nullptr), "i99");
    // The default skin adds nothing, and neither does a missing save file. Another skin changes
    // item 99 alone; the sword keeps its sprite.
    file.darkLordSkin = "dark_lord";
    EXPECT_EQ(Item::GetItem("99").GetBaseSprite(Gender::MALE, &file), "i99");
    file.darkLordSkin = "vacation_lord";
    EXPECT_EQ(Item::GetItem("99").GetBaseSprite(Gender::MALE, &file), "i99_vacation_lord");
    EXPECT_EQ(Item::GetItem("12").GetBaseSprite(Gender::MALE, &file), "i12");
}

TEST_F(ItemTest, TooltipsListWhatTheItemDoes) {
    // Stands in for the real skill texts, so the expected strings do not depend on them.
    const auto describe = [](std::string_view inSkill) { return "Skill " + std::string(inSkill) + "."; };
    // The accessory: prevents two statuses and back attacks, grants a skill, is unique and never drops.
    const Item& eye = Item::GetItem("10");
    EXPECT_EQ(eye.GetNonbasicStatsAndDescription(true, false, nullptr, describe),
              "Prevents Burn, Sleep. Prevents back attack bonus. Grants: <color=yellow>Skill HEAL.</color> "
              "<color=red>Unique</color>");
    // Without colour the words stay the same and the tags alone are gone.
    EXPECT_EQ(eye.GetNonbasicStatsAndDescription(false, false, nullptr, describe),
              "Prevents Burn, Sleep. Prevents back attack bonus. Grants: Skill HEAL. Unique");

    const Item& sword = Item::GetItem("12");
    // Give does not apply the limit of 99, which allows an amount large enough to show the
    // thousands separator.
    file.Give("12", 1234);
    file.blacksmith.push_back(Item::GetItem("12").GetCopy());
    const std::string text = sword.GetNonbasicStatsAndDescription(true, true, &file, describe);
    EXPECT_THAT(text, HasSubstr("<color=#5cb874>5</color>% crit for <color=#5cb874>50</color>%. "));
    EXPECT_THAT(text, HasSubstr("Plain and honest. Has a gem slot. The blacksmith sells 1. Owned: 1,234."));
    // One blank between sentences, wherever a piece ends with its own or is empty.
    EXPECT_THAT(text, ::testing::Not(HasSubstr("  ")));
    EXPECT_THAT(text, ::testing::Not(HasSubstr("Crit")));

    // An iron bar never drops and the blacksmith knows how to make it; a crystal does drop.
    EXPECT_EQ(Item::GetItem("9").GetNonbasicStatsAndDescription(true, false, nullptr, describe),
              "Can only be crafted.");
    EXPECT_EQ(Item::GetItem("116").GetNonbasicStatsAndDescription(true, false, nullptr, describe), "");
}

}  // namespace
}  // namespace brim::test
