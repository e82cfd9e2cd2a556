/*
 * Checks a class's mastery record and what its level opens up. XP goes in through
 * IncreaseMasteryXp; CalculateMasteryLevelAndStatBoost, or OnDeserialized after loading, turns it
 * into a level and summed stat bonuses, and the unlock and wardrobe checks go by that level. The
 * rewards are static data which SetUp creates before a test builds a record. The record also keeps
 * a class's preferred loadout, menu and looks, copied from a character.
 */
#include <gtest/gtest.h>

#include "model/ModelFixture.h"
#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/Wardrobe.h"

namespace brim::test {
namespace {

class ClassDataTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        MasteryReward::CreateClassRewards();
    }

    // Gives the record exactly the XP at which inLevel starts, plus inExtra, then works out the
    // level. Below the top level inExtra must stay smaller than the gap to the next level, or a
    // higher one comes out. AtLevel("miner", 2, 12.5) holds 37.5 XP.
    static ClassData AtLevel(std::string inClass, std::int32_t inLevel, double inExtra = 0) {
        ClassData record(std::move(inClass));
        record.IncreaseMasteryXp(MasteryReward::GetXPRequiredForLevel(inLevel) + inExtra);
        record.CalculateMasteryLevelAndStatBoost();
        return record;
    }
};

TEST_F(ClassDataTest, NewRecords) {
    ClassData record("miner");
    EXPECT_EQ(record.masteryLevel(), 1);
    EXPECT_TRUE(record.masteryBonusStats().IsEmpty());
    // -1 means that no custom script is chosen, and unsetting one returns to it.
    EXPECT_EQ(record.customNectarScriptId(), -1);
    EXPECT_EQ(record.chefMenuChoices(), nullptr);
    EXPECT_EQ(record.skin, 0);
    record.SetCustomNectarScriptId(4);
    record.UnsetCustomNectarScriptId();
    EXPECT_EQ(record.customNectarScriptId(), -1);
    record.IncrementUseCount();
    EXPECT_EQ(record.useCount(), 1u);
}

TEST_F(ClassDataTest, BonusesAddUpPerStat) {
    // Levels 2 and 6 both give atk 1; levels 3 and 7 hp 2; 4 and 8 mp 2; 9 dmg_reduction 1.
    ClassData record = AtLevel("carpenter", 9);
    EXPECT_EQ(record.masteryLevel(), 9);
    Stats expected;
    expected.Set("atk", 2);
    expected.Set("hp", 4);
    expected.Set("mp", 4);
    expected.Set("dmg_reduction", 1);
    // Comparing whole Stats objects also catches a bonus on a stat that is not listed above.
    EXPECT_EQ(record.masteryBonusStats(), expected);

    // Between levels.
    ClassData between = AtLevel("miner", 2, 12.5);  // 25 + 12.5 of the 25 to level 3
    EXPECT_FLOAT_EQ(between.GetPercentProgressToNextMasteryLevel(), 0.5f);
    // The count is in whole XP: of the 12.5 still needed, 13 are reported, not 12.
    EXPECT_EQ(between.GetXPUntilNextLevel(), 50 - 37);
}

TEST_F(ClassDataTest, TheTopLevel) {
    // A million XP past the last threshold must not push the level above 50. Progress stays at 1,
    // and the texts have no next level to mention.
    ClassData record = AtLevel("darkmage", 50, 1e6);
    EXPECT_EQ(record.masteryLevel(), 50);
    EXPECT_EQ(record.GetPercentProgressToNextMasteryLevel(), 1.f);
    EXPECT_EQ(record.PrintAbridgedMasteryDataToString(), "");
    EXPECT_EQ(record.PrintMasteryDataToString(true, false), "Mastery level 50\n");
    const Stats& bonus = record.masteryBonusStats();
    struct Sum {
        std::string_view key;
        std::int64_t value;
    };
    const Sum sums[] = {{"hp", 50},        {"atk", 18},        {"mp", 13},           {"dmg_reduction", 7},
                        {"crit_bonus", 7}, {"crit_chance", 2}, {"status_resist", 2}, {"hp_regen", 6},
                        {"hp_boost", 9},   {"gold_find", 2},   {"item_find", 1},     {"atk_boost", 9},
                        {"phys_boost", 5}, {"essence_find", 3}};
    for (const Sum& sum : sums) EXPECT_EQ(bonus.Get(sum.key), sum.value) << sum.key;
    // The loop only proves the listed stats. The count makes the list complete: a fifteenth stat
    // would pass every check above and fail here.
    EXPECT_EQ(bonus.Count(), std::size(sums));
}

TEST_F(ClassDataTest, Texts) {
    // Level 3 starts at 50 XP, so 5 more make 55; level 4 starts at 95, which leaves 40.
    ClassData record = AtLevel("nurse", 3, 5);  // 55 of 95
    EXPECT_EQ(record.PrintAbridgedMasteryDataToString(), "40 XP until next level");
    EXPECT_EQ(record.PrintMasteryDataToString(true, true), "Mastery level 3\n55 total XP\n40 XP until next level");
}

TEST_F(ClassDataTest, Unlocks) {
    EXPECT_EQ(ClassData("miner").GetLevelRequiredForMasteryRewardType(MasteryRewardType::CHANGE_EYE_COLOR), 5);
    // -1 means the class's mastery has no reward of this type. Compared directly with a level it
    // would look already reached, so it has to be checked first.
    EXPECT_EQ(ClassData("miner").GetLevelRequiredForMasteryRewardType(MasteryRewardType::COSMETIC_ITEM), -1);
    EXPECT_FALSE(AtLevel("miner", 4).HasUnlockedEyeCustomization());
    EXPECT_TRUE(AtLevel("miner", 5).HasUnlockedEyeCustomization());
    EXPECT_FALSE(AtLevel("miner", 9).HasUnlockedSkinCustomization());
    EXPECT_TRUE(AtLevel("miner", 10).HasUnlockedSkinCustomization());
    // The dark lord chooses whole skins instead of colours.
    ClassData lord = AtLevel("dark_lord", 50);
    EXPECT_FALSE(lord.HasUnlockedEyeCustomization());
    EXPECT_FALSE(lord.HasUnlockedSkinCustomization());
    EXPECT_TRUE(lord.HasUnlockedDarkLordSkinSelect());
    EXPECT_FALSE(AtLevel("miner", 50).HasUnlockedDarkLordSkinSelect());
}

// The wardrobe stays shut only for a class whose mastery grants it whole skins, and only until it has
// earned them; every other class opens it at any level.
TEST_F(ClassDataTest, OnlyAClassThatDressesInSkinsWaitsForItsWardrobe) {
    // Read from the rewards instead of written as a number, so the cases around the threshold move
    // with it.
    const std::int32_t skins =
        ClassData("dark_lord").GetLevelRequiredForMasteryRewardType(MasteryRewardType::CHANGE_DARK_LORD_SKIN);
    // At 1 or less, the "skins - 1" case below would ask for a level that does not exist.
    ASSERT_GT(skins, 1);
    const struct {
        const char* id;
        std::int32_t level;
        bool shut;
    } cases[] = {
        {"dark_lord", 1, true},      {"dark_lord", skins - 1, true},
        {"dark_lord", skins, false}, {"dark_lord", 50, false},
        {"miner", 1, false},         {"chef", 1, false},
    };
    for (const auto& c : cases) {
        // An empty verdict means the wardrobe opens; a filled one carries the locale id of the
        // reason it stays shut.
        const Verdict verdict = CheckOpenWardrobe(AtLevel(c.id, c.level));
        EXPECT_EQ(verdict.has_value(), c.shut) << c.id << " at " << c.level;
        if (verdict) {
            EXPECT_EQ(verdict->localeId, "DARK_LORD_CANT_CUSTOMIZE");
        }
    }
}

TEST_F(ClassDataTest, LoadoutsAndMenus) {
    PlayerCharacterData carpenter;
    carpenter.SetId("carpenter");
    carpenter.equipmentSlots() = {EquipmentSlot(ItemType::WEAPON, 1), EquipmentSlot(ItemType::ARMOR, 1)};
    carpenter.EquipSlot("ARMOR_1", "5");
    carpenter.chefMenuChoices() = {"MEAL_1"};
    carpenter.hair = 7;
    ClassData record("carpenter");
    record.CopyLoadoutPreferencesFromClass(carpenter);
    // Of the two slots only ARMOR_1 holds an item. The empty weapon slot leaves no entry.
    ASSERT_EQ(record.loadoutPreferences().size(), 1u);
    EXPECT_EQ(record.loadoutPreferences()[0].slotId, "ARMOR_1");
    EXPECT_EQ(record.chefMenuChoices(), nullptr);  // only the chef brings a menu
    record.CopyCosmeticsFromCharacterPrototype(carpenter);
    // A new record has skin 0, so this 1 shows that the copy reached the field, though the test
    // sets no skin itself.
    EXPECT_EQ(record.skin, 1);
    EXPECT_EQ(record.hair, 7);

    PlayerCharacterData chef;
    chef.SetId("chef");
    // MEAL_1 stands here twice on purpose: the menu is an ordered list and must come across with
    // its repeats.
    chef.chefMenuChoices() = {"MEAL_1", "MEAL_2", "MEAL_1", "MEAL_3"};
    ClassData chefRecord("chef");
    chefRecord.CopyLoadoutPreferencesFromClass(chef);
    ASSERT_NE(chefRecord.chefMenuChoices(), nullptr);
    EXPECT_EQ(*chefRecord.chefMenuChoices(), chef.chefMenuChoices());
    chefRecord.ClearLoadoutPreferences();
    // Clearing the loadout returns the menu to null, not to an empty list, as in a new record.
    EXPECT_EQ(chefRecord.chefMenuChoices(), nullptr);
    EXPECT_TRUE(chefRecord.loadoutPreferences().empty());
}

TEST_F(ClassDataTest, LoadingRecomputesTheLevel) {
    ClassData record = AtLevel("thief", 12);
    ClassData loaded("thief");
    // Only the XP is carried over. The level and bonuses must follow from it in OnDeserialized,
    // which is why they are compared with the source record.
    loaded.IncreaseMasteryXp(record.masteryXp());
    loaded.OnDeserialized();
    EXPECT_EQ(loaded.masteryLevel(), 12);
    EXPECT_EQ(loaded.masteryBonusStats(), record.masteryBonusStats());
}

}  // namespace
}  // namespace brim::test
