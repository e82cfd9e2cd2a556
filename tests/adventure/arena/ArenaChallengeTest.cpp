/*
 * Checks the arena's challenge table, the rules that open challenges and ranks, and the equipment
 * lists fighters are dressed from. The table and the item catalogue are static, so the fixture
 * rebuilds the one and empties the other before each test. Table rows are compared with expected
 * rows written out here, and the unlock test takes its level requirements from that same table.
 * The equipment test puts a few items into the empty catalogue, fills the lists on a copy of a
 * challenge and shows that the table's own entry stays as it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "adventure/AdventureFixture.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/arena/ArenaUnlocks.h"
#include "core/ids/Currency.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"

namespace brim::test {
namespace {

// Both the table and the catalogue outlive a single test, so what one test adds to them would
// reach the next without this set-up and tear-down.
class ArenaChallengeTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        ArenaChallenge::CreateChallenges();
        // With the catalogue empty, the equipment lists can hold only what a test adds itself and
        // the default ids the challenge supplies.
        Item::ClearCatalogue();
    }
    void TearDown() override { Item::ClearCatalogue(); }

    // Registers an item that differs from the others only in id, type, lowest spawn level and
    // areas, the four things the equipment test varies. The remaining spawn numbers are the same
    // for all of them.
    static void AddItem(std::string inId, ItemType inType, std::int32_t inMinLevel, AdventureArea inAreas) {
        auto item = std::make_shared<Item>();
        item->SetId(std::move(inId));
        item->SetType(inType);
        item->SetSpawnInfo(10, inMinLevel, 0, inAreas);
        Item::AddPrototype(item);
    }
};

// One expected row. Its place in the array gives the difficulty, counted from one, and the kind of
// reward is worked out from the reward's id, so neither has a field. What the rows of a rank
// share, such as the team size, is written in the check itself.
struct Expected {
    std::int32_t battles, minLevel;
    std::size_t classes;
    AdventureArea area;
    float scaling;
    std::string_view rewardId;
    std::int64_t reward;
};

// Order matters in the arrays below: moving a row changes the difficulty it is expected to have.
TEST_F(ArenaChallengeTest, EveryRowOfEveryRank) {
    const Expected competitor[] = {
        {.battles = 10,
         .minLevel = 20,
         .classes = 1,
         .area = AdventureArea::CAVERNS,
         .scaling = 1.f,
         .rewardId = STR_CURRENCY_GOLD,
         .reward = 500},
        {.battles = 10,
         .minLevel = 30,
         .classes = 2,
         .area = AdventureArea::JAIL,
         .scaling = 1.f,
         .rewardId = "116",
         .reward = 20},
        {.battles = 10,
         .minLevel = 50,
         .classes = 3,
         .area = AdventureArea::JAIL,
         .scaling = 1.f,
         .rewardId = STR_CURRENCY_GOLD,
         .reward = 2000},
        {.battles = 10,
         .minLevel = 70,
         .classes = 2,
         .area = AdventureArea::KITCHEN,
         .scaling = 1.f,
         .rewardId = "116",
         .reward = 50},
        {.battles = 10,
         .minLevel = 100,
         .classes = 3,
         .area = AdventureArea::KITCHEN,
         .scaling = 1.f,
         .rewardId = STR_CURRENCY_GOLD,
         .reward = 5000},
        {.battles = 10,
         .minLevel = 125,
         .classes = 3,
         .area = AdventureArea::ARMORY,
         .scaling = 1.f,
         .rewardId = STR_CURRENCY_ESSENCE,
         .reward = 15},
        {.battles = 10,
         .minLevel = 150,
         .classes = 3,
         .area = AdventureArea::ARMORY,
         .scaling = 1.f,
         .rewardId = STR_CURRENCY_ESSENCE,
         .reward = 30},
        {.battles = 10,
         .minLevel = 175,
         .classes = 4,
         .area = AdventureArea::THRONE_ROOM,
         .scaling = 1.f,
         .rewardId = STR_CURRENCY_ESSENCE,
         .reward = 45},
        {.battles = 10,
         .minLevel = 200,
         .classes = 4,
         .area = AdventureArea::THRONE_ROOM,
         .scaling = 1.f,
         .rewardId = STR_CURRENCY_ESSENCE,
         .reward = 60},
    };
    // Scaling is 2 through this rank except in the last row, which has 2.5.
    const Expected warrior[] = {
        {.battles = 15,
         .minLevel = 250,
         .classes = 1,
         .area = AdventureArea::CAVERNS,
         .scaling = 2.f,
         .rewardId = STR_CURRENCY_GOLD,
         .reward = 3000},
        {.battles = 15,
         .minLevel = 300,
         .classes = 2,
         .area = AdventureArea::JAIL,
         .scaling = 2.f,
         .rewardId = "116",
         .reward = 75},
        {.battles = 15,
         .minLevel = 350,
         .classes = 3,
         .area = AdventureArea::JAIL,
         .scaling = 2.f,
         .rewardId = "117",
         .reward = 15},
        {.battles = 15,
         .minLevel = 400,
         .classes = 3,
         .area = AdventureArea::KITCHEN,
         .scaling = 2.f,
         .rewardId = STR_CURRENCY_ESSENCE,
         .reward = 75},
        {.battles = 15,
         .minLevel = 450,
         .classes = 3,
         .area = AdventureArea::KITCHEN,
         .scaling = 2.f,
         .rewardId = "117",
         .reward = 25},
        {.battles = 15,
         .minLevel = 500,
         .classes = 4,
         .area = AdventureArea::ARMORY,
         .scaling = 2.f,
         .rewardId = "32",
         .reward = 1},
        {.battles = 15,
         .minLevel = 550,
         .classes = 4,
         .area = AdventureArea::ARMORY,
         .scaling = 2.f,
         .rewardId = STR_CURRENCY_ESSENCE,
         .reward = 100},
        {.battles = 15,
         .minLevel = 600,
         .classes = 4,
         .area = AdventureArea::THRONE_ROOM,
         .scaling = 2.f,
         .rewardId = STR_CURRENCY_GOLD,
         .reward = 6000},
        {.battles = 15,
         .minLevel = 650,
         .classes = 4,
         .area = AdventureArea::THRONE_ROOM,
         .scaling = 2.5f,
         .rewardId = STR_CURRENCY_ESSENCE,
         .reward = 150},
    };
    // Compares one rank with its rows. A failed ASSERT leaves only the lambda, so the other rank
    // is still checked; the macro also needs the lambda to return void.
    auto check = [](ArenaRank inRank, std::span<const Expected> inRows, Range inItemLevels) {
        const auto& challenges = ArenaChallenge::GetChallengesForRank(inRank);
        // The loop indexes the challenges by the number of expected rows, so a shorter table has
        // to stop here before it is read past its end.
        ASSERT_EQ(challenges.size(), inRows.size());
        for (std::size_t i = 0; i < inRows.size(); ++i) {
            const ArenaChallenge& c = challenges[i];
            // Adds the rank and the row, counted from one, to any failure below, which would
            // otherwise show only the differing values.
            SCOPED_TRACE(std::string(EnumName(inRank)) + " " + std::to_string(i + 1));
            EXPECT_EQ(c.difficulty(), static_cast<std::int32_t>(i) + 1);
            EXPECT_EQ(c.battleLimit(), inRows[i].battles);
            EXPECT_EQ(c.minDungeonLevelRequirement(), inRows[i].minLevel);
            EXPECT_EQ(c.allowedEnemyClasses().size(), inRows[i].classes);
            EXPECT_EQ(c.enemyEquipmentArea(), inRows[i].area);
            EXPECT_EQ(c.enemyEquipmentSpawnLevelRange(), inItemLevels);
            // Exact comparison of floats works here because 1, 2 and 2.5 have exact binary forms.
            EXPECT_EQ(c.enemyScaling(), inRows[i].scaling);
            EXPECT_EQ(c.minTeamSize(), 3);
            EXPECT_EQ(c.maxTeamSize(), 3);
            EXPECT_FALSE(c.isBossRush());
            // The single reward is read by index on the next line, so an empty bundle must end the
            // check first.
            ASSERT_EQ(c.rewardBundle().loot().size(), 1u);
            const Loot& reward = c.rewardBundle().loot()[0];
            EXPECT_EQ(reward.id(), inRows[i].rewardId);
            // The id's length tells the kinds apart: "116" and "32" have at most three characters
            // and are items, anything longer is taken for a currency. A row with a four-character
            // item id would need another rule.
            EXPECT_EQ(reward.lootType(), inRows[i].rewardId.size() > 3 ? LootType::CURRENCY : LootType::ITEM);
            EXPECT_EQ(reward.quantity, BigInteger(inRows[i].reward));
        }
    };
    // Item levels belong to the rank and not to the row. The two ranges meet without overlapping,
    // competitor gear ending at 99 and warrior gear starting at 100.
    check(ArenaRank::COMPETITOR, competitor, Range(0, 99));
    check(ArenaRank::WARRIOR, warrior, Range(100, 299));
    // The rows compare only the number of classes; this looks at the names and their order for the
    // sixth warrior challenge.
    EXPECT_EQ(ArenaChallenge::GetChallengesForRank(ArenaRank::WARRIOR)[5].allowedEnemyClasses(),
              (std::vector<std::string>{"nectar_junkie", "darkmage", "huntress", "dual_wield"}));

    // The boss rush is a rank with a single challenge and differs from the rows above on most
    // points: no battle limit, no reward, a negative scaling and teams of one to six instead of
    // exactly three.
    const auto& rush = ArenaChallenge::GetChallengesForRank(ArenaRank::BOSS_RUSH);
    ASSERT_EQ(rush.size(), 1u);
    EXPECT_TRUE(rush[0].isBossRush());
    EXPECT_EQ(rush[0].battleLimit(), 0);
    EXPECT_TRUE(rush[0].rewardBundle().isEmpty());
    EXPECT_EQ(rush[0].enemyScaling(), -0.5f);
    EXPECT_EQ(rush[0].minTeamSize(), 1);
    EXPECT_EQ(rush[0].maxTeamSize(), 6);

    // Building the table again replaces it rather than doubling it.
    ArenaChallenge::CreateChallenges();
    // Nine rows after the second build; appending would have left eighteen.
    EXPECT_EQ(ArenaChallenge::GetChallengesForRank(ArenaRank::COMPETITOR).size(), 9u);
}

TEST_F(ArenaChallengeTest, AChallengeOpensAtItsCastleLevelAndARankWithItsFirstChallenge) {
    SaveFile file;
    // This file is built without Init, so the list of highest levels is given its size here,
    // before the updates and unlock checks that use it.
    file.highestLevelsCompleted.assign(SaveFile::NUM_HIGHEST_LEVELS, BigInteger());
    const ArenaChallenge& first = ArenaChallenge::GetChallengesForRank(ArenaRank::COMPETITOR).front();
    const ArenaChallenge& second = ArenaChallenge::GetChallengesForRank(ArenaRank::COMPETITOR)[1];
    // The test later opens the first challenge and expects the second to stay shut, which needs a
    // gap between their levels; in the table they are 20 and 30.
    ASSERT_LT(first.minDungeonLevelRequirement(), second.minDungeonLevelRequirement());

    // A primal level of 1000 is above the requirements of both ranks, the highest being 650, so
    // counting it by mistake would open everything below.
    file.UpdateHighestLevelCompletedIfHigher(DungeonId::PRIMAL, 1000);  // only the castle counts
    file.UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, first.minDungeonLevelRequirement() - 1);
    EXPECT_FALSE(HasUnlockedArenaChallenge(file, first));
    EXPECT_FALSE(HasUnlockedArenaRank(file, ArenaRank::COMPETITOR));

    // The level itself is enough: 19 left the challenge shut, 20 opens it.
    file.UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, first.minDungeonLevelRequirement());
    EXPECT_TRUE(HasUnlockedArenaChallenge(file, first));
    EXPECT_FALSE(HasUnlockedArenaChallenge(file, second));
    EXPECT_TRUE(HasUnlockedArenaRank(file, ArenaRank::COMPETITOR));
    // Worked out from the table and not written as a constant. With today's rows it is 20 >= 250,
    // so the warrior rank is expected to be shut.
    EXPECT_EQ(HasUnlockedArenaRank(file, ArenaRank::WARRIOR),
              first.minDungeonLevelRequirement() >=
                  ArenaChallenge::GetChallengesForRank(ArenaRank::WARRIOR).front().minDungeonLevelRequirement());
}

// The boss rush already holds one challenge, so the added one gets difficulty 2. It starts with a
// scaling of 1 and no reward, unlike the table's own entry in that rank. The next SetUp rebuilds
// the table without it.
TEST_F(ArenaChallengeTest, NewChallengesCountOnFromTheirRank) {
    ArenaChallenge& added = ArenaChallenge::CreateNewChallengeForRank(ArenaRank::BOSS_RUSH, 5, 2, 4);
    EXPECT_EQ(added.difficulty(), 2);
    EXPECT_EQ(added.enemyScaling(), 1.f);
    EXPECT_TRUE(added.rewardBundle().isEmpty());
}

// The second competitor challenge is used, so an item fits if it shares the jail and its lowest
// level lies in 0 to 99.
TEST_F(ArenaChallengeTest, FightersAreDressedFromTheAreaAndLevels) {
    AddItem("40", ItemType::WEAPON, 50, AdventureArea::JAIL);
    AddItem("41", ItemType::WEAPON, 150, AdventureArea::JAIL);  // too good for a competitor
    // Two edges in one item: 99 is the last level that fits, and sharing one of its two areas is
    // enough.
    AddItem("42", ItemType::ARMOR, 99, AdventureArea::JAIL | AdventureArea::KITCHEN);
    // Level 0 is the lower edge and still counts as inside the range.
    AddItem("43", ItemType::ACCESSORY, 0, AdventureArea::JAIL);
    AddItem("44", ItemType::SHIELD, 10, AdventureArea::CAVERNS);  // of another area
    AddItem("45", ItemType::GEM, 10, AdventureArea::JAIL);        // not worn

    // A copy, not a reference, so that filling its lists leaves the shared table alone.
    ArenaChallenge challenge = ArenaChallenge::GetChallengesForRank(ArenaRank::COMPETITOR)[1];
    EXPECT_FALSE(challenge.allowedEquipment());
    challenge.FillAllowedItemLists();
    ASSERT_TRUE(challenge.allowedEquipment());
    const ArenaEquipment& allowed = *challenge.allowedEquipment();
    EXPECT_EQ(allowed.weapons, (std::vector<std::string>{"40"}));
    EXPECT_EQ(allowed.armors, (std::vector<std::string>{"42"}));
    // The only shield in the catalogue belongs to the caverns, so the default "2" takes its place.
    EXPECT_EQ(allowed.shields, (std::vector<std::string>{"2"}));
    // The default accessory stands first even when others fit, whereas the default weapon and
    // armour appear only when nothing else does.
    EXPECT_EQ(allowed.accessories, (std::vector<std::string>{"97", "43"}));
    challenge.ClearAllowedItemLists();
    EXPECT_FALSE(challenge.allowedEquipment());
    // The table's own challenge is untouched by the trip's copy.
    EXPECT_FALSE(ArenaChallenge::GetChallengesForRank(ArenaRank::COMPETITOR)[1].allowedEquipment());

    // This challenge wants the caverns at levels 100 to 299. The shield 44 has the area but not
    // the level, and the weapon 41 the level but not the area, so each list comes down to its
    // default.
    ArenaChallenge bare = ArenaChallenge::GetChallengesForRank(ArenaRank::WARRIOR)[0];
    bare.FillAllowedItemLists();
    EXPECT_EQ(bare.allowedEquipment()->weapons, (std::vector<std::string>{"1"}));
    EXPECT_EQ(bare.allowedEquipment()->shields, (std::vector<std::string>{"2"}));
    EXPECT_EQ(bare.allowedEquipment()->armors, (std::vector<std::string>{"5"}));
    EXPECT_EQ(bare.allowedEquipment()->accessories, (std::vector<std::string>{"97"}));
}

}  // namespace
}  // namespace brim::test
