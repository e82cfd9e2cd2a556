// What a slot names is checked against the catalogues when it is read, and its amounts against the
// ranges play keeps them in: a name outside any record of its own is dropped or put back to its
// default, a record that names nothing playable refuses the slot, and an amount out of range is
// brought back into it.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/ids/PurchaseCategory.h"
#include "model/characters/EnemyCharacterData.h"
#include "persistence/save/SaveFixture.h"
#include "progression/story/StorySegment.h"

namespace brim::test {
namespace {

class ReadCatalogueTest : public SaveTest {
protected:
    // The rich slot with one change, stored and read back.
    std::shared_ptr<SaveFile> ReadBack(const std::function<void(SaveFile&)>& inChange) {
        auto file = MakeRichFile();
        inChange(*file);
        return SaveFile::FromBytes(file->ToBytes());
    }
};

TEST_F(ReadCatalogueTest, NamesOutsideARecordThatNameNothingAreDroppedOrPutBack) {
    // A slot marked new is entered as it stands, so it is mended as a played one is.
    for (const bool markedNew : {false, true}) {
        SCOPED_TRACE(markedNew ? "marked new" : "played");
        auto read = ReadBack([&](SaveFile& f) {
            f.isNew = markedNew;
            f.craftingRecipesEarned.push_back("NOPE");
            f.mailMessages.front()->giftBundle()->AddLoot(LootType::ITEM, "NOPE", 1);
            f.mailMessages.front()->giftBundle()->AddLoot(LootType::CRAFTING_RECIPE, "NOPE", 1);
            f.mailMessages.front()->giftBundle()->AddLoot(LootType::CURRENCY, "SHELLS", 1);
            f.GetTeamLoadout(2)->members[1] = std::make_shared<ClassEquipmentPreferences>("NOPE");
            f.townCustomizationSettings[0] = "NOPE";
            f.tavernCustomizationSettings[3] = "NOPE";
        });
        EXPECT_EQ(read->craftingRecipesEarned, std::vector<std::string>{"12"});
        const auto& gifts = read->GetMailMessages().front()->giftBundle()->loot();
        ASSERT_EQ(gifts.size(), 2u);  // the gold and the item of the letter as sent
        EXPECT_EQ(gifts[0].id(), "GOLD");
        EXPECT_EQ(gifts[1].id(), "12");
        EXPECT_EQ(read->GetTeamLoadout(2)->members[0]->classId, "carpenter");
        EXPECT_EQ(read->GetTeamLoadout(2)->members[1], nullptr);
        EXPECT_EQ(read->townCustomizationSettings[0], SaveFile::defaultTownCustomizations[0]);
        EXPECT_EQ(read->tavernCustomizationSettings[3], SaveFile::defaultTavernCustomizations[3]);
        EXPECT_EQ(read->IsNew(), markedNew);
        if (markedNew) {
            EXPECT_NO_THROW(read->StartFresh());
        }
    }
}

TEST_F(ReadCatalogueTest, TheStoryStandsAtASegmentItHasAndQuestsKeepTheirOwnTasks) {
    auto read = ReadBack([](SaveFile& f) {
        f.curStorySegment = 13;
        f.completedStorySegments.push_back(13);
        f.GetQuest(21).tasks().front() = QuestTask(QuestTaskType::FETCH_ITEM, "NOPE", 1);
    });
    EXPECT_EQ(read->GetCurStorySegment(), StorySegment::INTRO);
    EXPECT_EQ(read->completedStorySegments, std::vector<std::int32_t>{StorySegment::FIRST_EQUIPMENT});
    EXPECT_EQ(read->GetQuest(21).tasks(), Quest::GetQuest(21).tasks());

    read = ReadBack([](SaveFile& f) { f.curStorySegment = 1'000'000; });
    EXPECT_EQ(read->GetCurStorySegment(), StorySegment::segments().back());
}

TEST_F(ReadCatalogueTest, ARecordThatNamesNothingPlayableRefusesTheSlot) {
    // A creature has a character record, but no class record, looks or skills to be hired with.
    EnemyCharacterData::LoadFromJsonText(
        R"({"enemy_characters": [{"id": "7:tunneler", "area": "caverns", "rank": "NORM", "size": "SM",
            "base_stats": ["hp=40", "max_hp=40", "atk=6", "spd=default"], "spawn_rate": 1,
            "area_spawn_range": "0-100", "drop_rate": "default", "drops": "7", "fps": 6, "frames": 4,
            "shadow_size": 8, "shadow_offset": "0,-3", "fly_height": 0, "fly_speed": 0, "fade_amt": 0,
            "projectile_spawn_offset": "10,4", "flags": "", "variable_target_preference": 1, "skills": "BITE"}]})",
        "enemies.json");
    const std::function<void(SaveFile&)> changes[] = {
        [](SaveFile& f) { f.party[1]->SetId("tunneler"); },
        [](SaveFile& f) {
            EquipmentSlot& weapon = f.party[0]->equipmentSlots().front();
            ASSERT_TRUE(weapon.HasGemSlots());
            weapon.SetGem(0, "NOPE", f);
        },
        [](SaveFile& f) {
            EquipmentSlot& weapon = f.party[0]->equipmentSlots().front();
            f.RemoveItem("20", 2);
            weapon.SetGem(0, "20", f);  // a gem the slot no longer holds
        },
        [](SaveFile& f) { f.classData.front()->hair = 9999; },  // hair the wardrobe has not
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        auto file = MakeRichFile();
        changes[i](*file);
        const auto bytes = file->ToBytes();
        EXPECT_THROW(SaveFile::FromBytes(bytes), std::invalid_argument) << "change " << i;
    }
}

TEST_F(ReadCatalogueTest, AmountsComeBackIntoTheRangePlayKeepsThemIn) {
    const BigInteger huge = BigInteger::FromString("1000000000000000000000000000000");
    auto read = ReadBack([&](SaveFile& f) {
        f.gold = -huge;
        f.essence = -5;
        f.caps = -3;
        f.capsSpentOnPurchasesThatWillBeLostNextSoftReset = -9;
        f.battleCredits = -1;
        f.battleCreditsEarnedButNotCollected = 5000;
        f.curDimension = 0;
        f.GetItem("7")->quantity = -7;
        f.enemyKillCounts[0] = -2;
        f.highestLevelsCompleted[0] = -huge;
        f.relics.front()->SetLevelWithoutTrackingAmountInvested(-1'000'000);
        f.arenaLastEnteredAt.ticks = (std::int64_t{1} << 62) - 1;  // the most the stored form holds
        for (const auto& purchase : f.purchases) purchase->SetLevel(-1);
    });
    EXPECT_EQ(read->GetGold(), 0);
    EXPECT_EQ(read->GetEssence(), 0);
    EXPECT_EQ(read->GetCaps(), 0);
    EXPECT_EQ(read->capsSpentOnPurchasesThatWillBeLostNextSoftReset, 0);
    EXPECT_EQ(read->GetBattleCredits(), 0);
    EXPECT_EQ(read->battleCreditsEarnedButNotCollected, GameContext::MAX_BATTLE_CREDITS_FROM_ONE_TIME_CYCLE);
    EXPECT_EQ(read->GetCurDimension(), 1);
    EXPECT_EQ(read->GetNumItemOwned("7"), 0);
    EXPECT_EQ(read->GetEnemyKillCount(1), 0);
    EXPECT_EQ(read->GetHighestLevelCompleted(DungeonId::CASTLE), 0);
    EXPECT_EQ(read->relics.front()->level(), 1);
    EXPECT_EQ(read->arenaLastEnteredAt.ticks, 3'155'378'975'999'999'999);  // the end of year 9999
    ASSERT_FALSE(read->purchases.empty());
    for (const auto& purchase : read->purchases) {
        // The first pet is always owned again.
        EXPECT_EQ(purchase->level(), purchase->id() == PetData::GetDefaultPetId() ? 1 : 0) << purchase->id();
        if (!purchase->IsAtMaxLevel()) {
            EXPECT_NO_THROW(purchase->GetNextLevelRequirement()) << purchase->id();
        }
    }
    // A level past the last is the last, so a soft reset refunds no more than was bought.
    read = ReadBack([](SaveFile& f) {
        for (const auto& purchase : f.purchases) purchase->SetLevel(1'000'000);
    });
    for (const auto& purchase : read->purchases) EXPECT_TRUE(purchase->IsAtMaxLevel()) << purchase->id();

    // What play can reach stays as it was: gold has no ceiling, caps refunded by a soft reset may pass
    // the caps limit, and the last dimension is kept.
    read = ReadBack([&](SaveFile& f) {
        f.gold = huge;
        f.caps = std::numeric_limits<std::int32_t>::max();
        f.curDimension = GameContext::WARRIORS_DIMENSION;
    });
    EXPECT_EQ(read->GetGold(), huge);
    EXPECT_EQ(read->GetCaps(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(read->GetCurDimension(), GameContext::WARRIORS_DIMENSION);
    read = ReadBack([](SaveFile& f) { f.curDimension = 99; });
    EXPECT_EQ(read->GetCurDimension(), GameContext::WARRIORS_DIMENSION);
}

}  // namespace
}  // namespace brim::test
