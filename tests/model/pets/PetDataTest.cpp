/*
 * Checks the pet catalogue and how experience turns into a level and a stat bonus. A pet gathers
 * experience first, and a separate calculation then sets level and stats from it; loading goes the
 * same way. The tests change copies or fresh pets and leave the static catalogue as SetUp filled
 * it.
 */
#include <gtest/gtest.h>

#include "model/ModelFixture.h"
#include "model/pets/PetData.h"

namespace brim::test {
namespace {

class PetDataTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        PetData::CreatePets();
    }

    // Works on a copy so that the shared catalogue entry keeps its level. The calculation has to
    // come after the increase, which by itself leaves the level alone.
    static PetData WithXp(std::string_view inId, std::uint32_t inXp) {
        PetData pet = PetData::GetPet(inId).GetCopy();
        pet.IncreaseXp(inXp);
        pet.CalculateLevelAndStatBoost();
        return pet;
    }
};

TEST_F(PetDataTest, CatalogueRows) {
    const auto& pets = PetData::pets();
    ASSERT_EQ(pets.size(), 13u);
    EXPECT_EQ(pets[0].id(), "FERRET");
    EXPECT_EQ(pets[12].id(), "ANGEL");
    int legacy = 0, party = 0;
    for (const PetData& pet : pets) {
        // Each flag counts as 0 or 1, so the sums are the number of pets that have it.
        legacy += pet.isLegacyPet();
        party += pet.onlyAppliesToParty();
    }
    EXPECT_EQ(legacy, 3);
    EXPECT_EQ(party, 3);  // PUG, CAT and FAIRY
    EXPECT_EQ(PetData::GetPet("PUG").boostPerLevel(), 2.f);
    EXPECT_EQ(PetData::GetDefaultPetId(), "WHALE");
    EXPECT_TRUE(PetData::GetPet("ROCK").IsGroundedPet());
    EXPECT_FALSE(PetData::GetPet("CAT").IsGroundedPet());
    EXPECT_EQ(PetData::GetPet("HEDGEHOG").GetBaseSprite(), (SpriteRef{"adventure", "pet_hedgehog_1"}));
    try {
        PetData::GetPet("DRAGON");
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Tried to retrieve non-existant pet 'DRAGON'");
    }
}

TEST_F(PetDataTest, LevelFollowsExperience) {
    struct Case {
        std::uint32_t xp;
        std::int32_t level;
    };
    // The pairs sit on both sides of a threshold: 99 is still level 1 and 100 is level 2. Level 8
    // is the top, and the last value needs the full unsigned range, since it would be negative as
    // a signed 32-bit number.
    const Case cases[] = {{0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 3}, {9999, 7}, {10000, 8}, {4000000000u, 8}};
    for (const Case& c : cases) EXPECT_EQ(WithXp("WHALE", c.xp).level(), c.level) << c.xp;
}

TEST_F(PetDataTest, BonusIsPerLevel) {
    // 250 experience is level 3, at 5 hp per level: 15. The next line has level 8 at 2 per level:
    // 16.
    EXPECT_EQ(WithXp("TURTLE", 250).stats().Get("hp"), 15);
    EXPECT_EQ(WithXp("PUG", 10000).stats().Get("gold_find"), 16);
    EXPECT_EQ(WithXp("ANGEL", 0).stats().Get("magic_boost"), 1);
}

TEST_F(PetDataTest, ExperienceAloneDoesNotLevel) {
    PetData pet = PetData::GetPet("SHARK").GetCopy();
    pet.IncreaseXp(600);
    // Level and stats still show the old state, 1 and 5, until the calculation brings them to 4
    // and 20.
    EXPECT_EQ(pet.level(), 1);
    EXPECT_EQ(pet.stats().Get("atk"), 5);
    pet.CalculateLevelAndStatBoost();
    EXPECT_EQ(pet.level(), 4);
    EXPECT_EQ(pet.stats().Get("atk"), 20);
}

TEST_F(PetDataTest, LoadingTakesTheLevelItsExperienceGives) {
    PetData loaded;
    // Only id and experience are given; the target stat and the bonus per level have to come from
    // the catalogue.
    loaded.SetId("TURTLE");
    loaded.IncreaseXp(500);  // level 4, whatever level the file claimed
    loaded.OnDeserialized();
    EXPECT_EQ(loaded.level(), 4);
    EXPECT_EQ(loaded.targetStat(), "hp");
    EXPECT_EQ(loaded.stats().Get("hp"), 20);
}

TEST_F(PetDataTest, Texts) {
    // Level 3 starts at 250, so 250 - 180 = 70 are left.
    EXPECT_EQ(WithXp("TURTLE", 180).GetNextLevelInfo(), "70 battles until the next level");
    EXPECT_EQ(WithXp("TURTLE", 20000).GetNextLevelInfo(), "Max level");
    EXPECT_EQ(WithXp("TURTLE", 250).GetBonusDescription(), "+<color=#5cb874>15</color> HP.");
    EXPECT_EQ(PetData::GetPet("TURTLE").GetDescription(), "+<color=#5cb874>5</color> HP per level");
    EXPECT_EQ(PetData::GetPet("CAT").GetDescription(), "+<color=#5cb874>1</color> Item Find per level for the party");
    EXPECT_EQ(PetData::GetPet("TURTLE").name(), "Turtle");
}

}  // namespace
}  // namespace brim::test
