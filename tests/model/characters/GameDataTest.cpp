// The game's own class and enemy tables, read whole once they are in the tree.

#include <gtest/gtest.h>

#include <set>

#include "core/ids/SkillId.h"
#include "core/util/DataFiles.h"
#include "model/ModelFixture.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"

namespace brim::test {
namespace {

class GameDataTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        BuildCodeCatalogues();
        // The battle rules register the real facts; here every skill is known, the passive ones as such.
        const std::set<std::string_view> passive = {"GREEDY",
                                                    "EXCAVATOR",
                                                    "SOUL_BOND",
                                                    "LEADER",
                                                    "MAGIC_INEPT",
                                                    "DUAL_WIELD",
                                                    "DARK_SAVIOR",
                                                    "PARTY_PROTECTION",
                                                    "INDEPENDENCE",
                                                    "PRECOGNITION",
                                                    "REVENGE",
                                                    "OFF_MY_FLOOR",
                                                    "TAVERN_UPGRADE_BOOST",
                                                    "ESSENCE_THIRST",
                                                    "HARDY",
                                                    "PROSPECTOR",
                                                    "MAGIC_MASTER",
                                                    "DARK_MOMENTUM"};
        for (std::string_view id : SkillId::validIds) RegisterSkill(std::string(id), passive.contains(id));
    }
};

TEST_F(GameDataTest, TheClassAndEnemyTablesRead) {
    const DataFiles gameData({SourceDir()});
    if (!gameData.Find(PlayerCharacterData::DATA_FILE) || !gameData.Find(EnemyCharacterData::DATA_FILE))
        GTEST_SKIP() << "no class or enemy data in this tree yet";
    PlayerCharacterData::LoadFromJson(gameData);
    EnemyCharacterData::LoadFromJson(gameData);

    // Every class relic's class is there, and every class can hold a weapon.
    for (const Relic& relic : Relic::relics()) {
        if (relic.type() == RelicType::CLASS) {
            EXPECT_TRUE(PlayerCharacterData::IsClass(relic.targetClass())) << relic.id();
        }
    }
    for (const auto& character : PlayerCharacterData::playerCollection()) {
        const auto& slots = character->equipmentSlots();
        EXPECT_LE(slots.size(), 5u) << character->id();
        EXPECT_TRUE(character->GetEquipmentSlot("WEAPON_1") != nullptr) << character->id();
    }
    // The first dark lord fights alone in the intro with these numbers.
    const Stats& lord = PlayerCharacterData::GetPlayerData("dark_lord").baseStats();
    EXPECT_EQ(lord.Get("hp"), 300);
    EXPECT_EQ(lord.Get("atk"), 5);
    EXPECT_EQ(lord.Get("spd"), 110);
    EXPECT_GT(EnemyCharacterData::GetTotalNumEnemiesInGame(), 0u);
}

}  // namespace
}  // namespace brim::test
