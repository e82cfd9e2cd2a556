// Instances of every catalogue's rows: a new one carries each value its row sets, and play changes it
// without touching the row, which every file and every other instance share.

#include <gtest/gtest.h>

#include <functional>

#include "model/characters/EnemyCharacterData.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/save/FileFixture.h"

namespace brim::test {
namespace {

// The base set-up runs first, then the skills are registered, and enemies.json is read last, so
// that the skills already exist when the enemy rows load. Keep a new skill that a fixture row
// needs above that load.
class RowInstanceTest : public FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        for (const char* skill : {"STRIKE", "DEFEND", "BITE", "MEGA_CLAW"}) RegisterSkill(skill);
        RegisterSkill("HEAL", false, 1);
        RegisterSkill("DARK_FLAME", false, 10);
        EnemyCharacterData::LoadFromJsonText(Read(FixtureDir() / "enemies.json"), "enemies.json");
    }
};

// One catalogue's check as a closure that captures nothing and finds its own row, so the cases
// share no state and can be reordered or dropped freely.
struct Case {
    const char* catalogue;
    // Makes an instance of one row, checks that it carries the row's values, changes it in every way play
    // does, and checks the row again.
    std::function<void()> check;
};

// Each check follows the same steps: take the row by const reference, keep its values, make a
// copy, compare the two, change the copy, then read the row again. A copy that shared storage with
// its row would pass the comparisons and fail only in that last reading.
TEST_F(RowInstanceTest, AnInstanceCarriesItsRowAndChangesAlone) {
    const Case cases[] = {
        {"item",
         [] {
             const Item& row = Item::GetItem("12");
             // Held by value on purpose. Comparing the row with its copy after the change would
             // prove nothing if both read the same stats, whereas this snapshot stays at the old
             // values.
             const Stats stats = row.baseStats();
             std::shared_ptr<Item> copy = row.GetCopy();
             EXPECT_EQ(copy->id(), row.id());
             EXPECT_EQ(copy->baseId(), row.baseId());
             EXPECT_EQ(copy->storageId(), row.storageId());
             EXPECT_EQ(copy->itemType(), row.itemType());
             EXPECT_EQ(copy->rarity(), row.rarity());
             EXPECT_EQ(copy->level(), row.level());
             EXPECT_EQ(copy->spawnRate(), row.spawnRate());
             EXPECT_EQ(copy->spawnAreas(), row.spawnAreas());
             EXPECT_EQ(copy->GetPurchasePrice(), row.GetPurchasePrice());
             EXPECT_EQ(copy->baseStats(), stats);
             EXPECT_EQ(copy->attachedSkillIds, row.attachedSkillIds);
             EXPECT_EQ(copy->slotPositions, row.slotPositions);
             // Compared with a literal and not with the row: a new instance starts as a single
             // piece.
             EXPECT_EQ(copy->quantity, 1);
             copy->quantity = 9;
             // The row's own hp must not be 999, or this change would be invisible to the
             // comparison with the snapshot below.
             copy->baseStats().Set("hp", 999);
             copy->SetFlags(ItemFlags::CANT_BE_SOLD);
             EXPECT_EQ(row.baseStats(), stats);
             EXPECT_FALSE(row.FlagIsSet(ItemFlags::CANT_BE_SOLD));
         }},
        {"adventurer",
         [] {
             const auto& row = PlayerCharacterData::GetPlayerData("nectar_junkie");
             const Stats stats = row.baseStats();
             auto copy = row.GetPlayerCopy();
             EXPECT_EQ(copy->id(), row.id());
             EXPECT_EQ(copy->species(), row.species());
             EXPECT_EQ(copy->baseFaction(), row.baseFaction());
             EXPECT_EQ(copy->baseStats(), stats);
             EXPECT_EQ(copy->GetBaseSkills(), row.GetBaseSkills());
             EXPECT_EQ(copy->hireCost, row.hireCost);
             EXPECT_EQ(copy->hair, row.hair);
             EXPECT_EQ(copy->GetSkinColor(), row.GetSkinColor());
             copy->baseStats().Set("hp", 999);
             // Taking the row's value plus one gives a different number whatever the fixture
             // holds. If the two shared the field, both would move together and the EXPECT_NE
             // below would fail.
             copy->hair = row.hair + 1;
             copy->SetFlags(CharacterFlags::MINABLE);
             EXPECT_EQ(row.baseStats(), stats);
             EXPECT_NE(row.hair, copy->hair);
             EXPECT_FALSE(row.isOre());
         }},
        {"enemy",
         [] {
             const auto& row = EnemyCharacterData::GetEnemyData("cave_bat");
             const Stats stats = row.baseStats();
             auto copy = row.GetEnemyCopy();
             EXPECT_EQ(copy->id(), row.id());
             EXPECT_EQ(copy->baseStats(), stats);
             EXPECT_EQ(copy->GetBaseSkills(), row.GetBaseSkills());
             EXPECT_EQ(copy->rank, row.rank);
             EXPECT_EQ(copy->size, row.size);
             EXPECT_EQ(copy->dropRate, row.dropRate);
             EXPECT_EQ(copy->itemDrops, row.itemDrops);
             copy->baseStats().Set("hp", 999);
             // Derived from the row for the same reason as the adventurer's hair, so editing the
             // fixture's drop rate can't turn the check into a comparison of equal values.
             copy->dropRate = row.dropRate + 1;
             EXPECT_EQ(row.baseStats(), stats);
             EXPECT_NE(row.dropRate, copy->dropRate);
         }},
        {"relic",
         [] {
             const Relic& row = Relic::GetRelic("9");
             Relic copy = row.GetCopy();
             EXPECT_EQ(copy.id(), row.id());
             EXPECT_EQ(copy.maxLevel(), row.maxLevel());
             EXPECT_EQ(copy.boostPerLevel(), row.boostPerLevel());
             EXPECT_EQ(copy.collectionNum(), row.collectionNum());
             EXPECT_EQ(copy.targetStat(), row.targetStat());
             // The level is the one value that differs from the start: the row stays at 0 while
             // its instance begins at 1, so it can't be compared with the row as the values above
             // are.
             EXPECT_EQ(copy.level(), 1);
             copy.LevelUp(20);
             EXPECT_EQ(row.level(), 0);
             // Levelling the copy must leave the row's investment at zero as well as its level,
             // since a later copy is taken from this same row.
             EXPECT_EQ(row.amountInvested(), BigInteger(0));
         }},
        {"pet",
         [] {
             const PetData& row = PetData::GetPet("PUG");
             PetData copy = row.GetCopy();
             EXPECT_EQ(copy.id(), row.id());
             EXPECT_EQ(copy.targetStat(), row.targetStat());
             EXPECT_EQ(copy.boostPerLevel(), row.boostPerLevel());
             EXPECT_EQ(copy.isLegacyPet(), row.isLegacyPet());
             copy.IncreaseXp(600);
             // The xp is added first and the level worked out from it afterwards. The check asks
             // only for a level above 1, so it doesn't depend on the exact xp curve. Unlike a
             // relic's row, a pet's row itself stands at level 1.
             copy.CalculateLevelAndStatBoost();
             EXPECT_GT(copy.level(), 1);
             EXPECT_EQ(row.level(), 1);
         }},
        {"structure",
         [] {
             const StructureData& row = StructureData::GetStructure("MAILBOX");
             StructureData copy = row.GetCopy();
             EXPECT_EQ(copy.id(), row.id());
             EXPECT_EQ(copy.type(), row.type());
             EXPECT_EQ(copy.owner(), row.owner());
             copy.theme = "changed";
             EXPECT_NE(row.theme, "changed");
         }},
        {"upgrade",
         [] {
             const Purchasable& row = Purchasable::GetPurchasable("STOOLS");
             auto copy = row.GetCopy();
             EXPECT_EQ(copy->id(), row.id());
             EXPECT_EQ(copy->category(), row.category());
             EXPECT_EQ(copy->canBeToggled(), row.canBeToggled());
             EXPECT_EQ(copy->maxLevel(), row.maxLevel());
             EXPECT_EQ(copy->capsMaxOutCost(), row.capsMaxOutCost());
             EXPECT_EQ(copy->dialogueRequirement(), row.dialogueRequirement());
             EXPECT_EQ(copy->questCompletionRequirement(), row.questCompletionRequirement());
             EXPECT_EQ(copy->mailRequirement(), row.mailRequirement());
             copy->LevelUp();
             // Set to the opposite of the row's state, so the two must differ afterwards whichever
             // way the row is set.
             copy->SetActive(!row.isActive());
             EXPECT_EQ(row.level(), 0);
             EXPECT_NE(row.isActive(), copy->isActive());
         }},
        {"quest",
         [] {
             const Quest& row = Quest::GetQuest(27);
             const LootBundle reward = row.rewardBundle();
             auto copy = row.GetCopy();
             EXPECT_EQ(copy->id(), row.id());
             EXPECT_EQ(copy->rewardBundle(), reward);
             EXPECT_EQ(copy->uniqueRewards(), row.uniqueRewards());
             // A failed ASSERT returns from the function it stands in, here the lambda, which must
             // therefore return void. It ends this check without ending the test's loop.
             ASSERT_EQ(copy->tasks().size(), row.tasks().size());
             // Completion changes the tasks and claiming changes the quest itself, so the row is
             // read again for both: its claim mark and each of its tasks.
             copy->ForceCompletion();
             copy->MarkAsClaimed();
             EXPECT_EQ(row.rewardBundle(), reward);
             EXPECT_FALSE(row.rewardClaimed());
             for (const QuestTask& task : row.tasks()) EXPECT_FALSE(task.isComplete());
         }},
    };
    for (const Case& c : cases) {
        // The trace lasts until the end of this pass and adds the catalogue's name to a failure
        // inside the lambda, whose own line wouldn't say which pass it was.
        SCOPED_TRACE(c.catalogue);
        c.check();
    }
}

}  // namespace
}  // namespace brim::test
