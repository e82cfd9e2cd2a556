/*
 * Checks the behaviour all characters share, through EnemyCharacterData objects built by hand:
 * skill lists, flags, prototype copying, skin colours and stat limits. Skills take two steps:
 * SetBaseSkills resolves ids to skills, then RebuildSkillList joins them with STRIKE and DEFEND as
 * the flags permit, so a change of flags shows in skills() after the next rebuild. Prototypes go
 * into a static collection under their id and pass their values on to instances.
 */
#include <gtest/gtest.h>

#include "model/ModelFixture.h"
#include "model/characters/CharacterData.h"
#include "model/characters/EnemyCharacterData.h"

namespace brim::test {
namespace {

class CharacterDataTest : public ModelTest {
protected:
    // Compares by id instead of by pointer, so a failed expectation prints readable names. Order
    // and duplicates are kept, as the tests check both.
    std::vector<std::string> SkillIds(const std::vector<const SkillFacts*>& inSkills) {
        std::vector<std::string> ids;
        for (const SkillFacts* skill : inSkills) ids.push_back(skill->id);
        return ids;
    }
};

TEST_F(CharacterDataTest, SkillListsFollowTheFlags) {
    EnemyCharacterData character;
    character.SetBaseSkills({"BITE", "HARDY", " HEAL "});
    character.RebuildSkillList(nullptr);
    EXPECT_EQ(SkillIds(character.skills()), (std::vector<std::string>{"STRIKE", "DEFEND", "BITE", "HARDY", "HEAL"}));
    // HARDY stands in the full list above but not in this one: passive skills are filtered out
    // here.
    EXPECT_EQ(SkillIds(character.nonStaticSkills()), (std::vector<std::string>{"STRIKE", "DEFEND", "BITE", "HEAL"}));
    EXPECT_TRUE(character.HasSkill("HARDY"));
    EXPECT_FALSE(character.HasSkill("hardy"));

    character.SetFlags(CharacterFlags::CANT_DEFEND);
    character.RebuildSkillList(nullptr);  // rebuilt from scratch, nothing doubles
    EXPECT_EQ(SkillIds(character.skills()), (std::vector<std::string>{"STRIKE", "BITE", "HARDY", "HEAL"}));
    character.SetFlags(CharacterFlags::CANT_STRIKE);
    character.UnsetFlags(CharacterFlags::CANT_DEFEND);
    character.RebuildSkillList(nullptr);
    EXPECT_EQ(SkillIds(character.skills()), (std::vector<std::string>{"DEFEND", "BITE", "HARDY", "HEAL"}));
}

TEST_F(CharacterDataTest, BadSkillIdsAreNamedAsWritten) {
    EnemyCharacterData character;
    character.SetId("slime");
    try {
        character.SetBaseSkills({"BITE", " strike "});
        FAIL();
    } catch (const std::invalid_argument& error) {
        // The blanks around the id survive in the message. Ids are trimmed before the lookup, as "
        // HEAL " shows in the first test, but case counts, so "strike" is not STRIKE.
        EXPECT_STREQ(error.what(), "Could not parse skill id  strike  for character slime");
    }
    // A real skill id the battle rules never registered.
    EXPECT_THROW(character.SetBaseSkills({"ARMAGEDDON"}), std::out_of_range);
}

TEST_F(CharacterDataTest, FlagsNeedEveryBit) {
    EnemyCharacterData character;
    character.SetFlags(CharacterFlags::MINABLE);
    EXPECT_TRUE(character.FlagIsSet(CharacterFlags::MINABLE));
    EXPECT_FALSE(character.FlagIsSet(CharacterFlags::MINABLE | CharacterFlags::IN_GROUND));
    EXPECT_TRUE(character.isOre());
}

TEST_F(CharacterDataTest, CopyingOverlaysThePrototype) {
    auto prototype = std::make_shared<EnemyCharacterData>();
    prototype->SetId("slime");
    prototype->baseStats().Set("hp", 40);
    prototype->SetFlags(CharacterFlags::BLUNT_DMG);
    prototype->SetBaseSkills({"BITE"});
    CharacterData::AddToCollection(prototype);
    // An id can be added once; even the very same object is refused the second time.
    EXPECT_THROW(CharacterData::AddToCollection(prototype), std::invalid_argument);

    EnemyCharacterData instance;
    instance.SetId("slime");
    instance.baseStats().Set("evade", 10);
    instance.SetFlags(CharacterFlags::IN_GROUND);
    instance.SetBaseSkills({"HEAL"});
    prototype->CopyPrototypeValuesToInstance(instance);
    EXPECT_EQ(instance.baseStats().Get("evade"), 10);  // a key the prototype lacks stays
    EXPECT_EQ(instance.baseStats().Get("hp"), 40);
    // Flags are merged, so copying a prototype does not clear a flag the instance already had.
    EXPECT_EQ(instance.flags, CharacterFlags::BLUNT_DMG | CharacterFlags::IN_GROUND);
    // Base skills are replaced, not merged: the instance's HEAL is gone.
    EXPECT_EQ(SkillIds(instance.GetBaseSkills()), (std::vector<std::string>{"BITE"}));

    instance.stats().Set("atk", 99);
    instance.ResetStatsToBase();
    // The base has no atk, so the two are equal only if the reset drops the 99 altogether.
    EXPECT_EQ(instance.stats(), instance.baseStats());
    EXPECT_EQ(instance.name(), "Slime");
    instance.isDinnerBoy = true;
    EXPECT_EQ(instance.name(), "Dinner Boy");
    EXPECT_THROW(CharacterData::Get("goblin"), std::out_of_range);
}

TEST_F(CharacterDataTest, SkinColours) {
    EnemyCharacterData character;
    character.SetSkinColor(HexToColor("eb946d"));
    EXPECT_EQ(character.skinColorHex(), "EB946DFF");
    EXPECT_EQ(character.GetSkinColor(), HexToColor("eb946d"));
    character.SetId("dark_lady");
    // The dark_lady id wins over the colour set above, which would still give eb946d.
    EXPECT_EQ(character.GetSkinColor(), HexToColor("d66265"));
}

TEST_F(CharacterDataTest, RangesIncludeBothEnds) {
    EXPECT_TRUE(Range(25, 75).Contains(25));
    EXPECT_TRUE(Range(25, 75).Contains(75));
    EXPECT_FALSE(Range(25, 75).Contains(76));
}

TEST_F(CharacterDataTest, DamageLimitsKnowTheHardy) {
    EnemyCharacterData hardy, plain;
    hardy.SetBaseSkills({"HARDY"});
    hardy.RebuildSkillList(nullptr);
    plain.RebuildSkillList(nullptr);
    for (EnemyCharacterData* character : {&hardy, &plain}) {
        character->stats().Set("hp", 1);
        character->stats().Set("dmg_reduction", 97);
        character->stats().EnforceLimits(character);
    }
    // Both start at 97. HARDY lifts the ceiling from 90 to 95, so one loses 2 points and the other
    // 7.
    EXPECT_EQ(hardy.stats().Get("dmg_reduction"), 95);
    EXPECT_EQ(plain.stats().Get("dmg_reduction"), 90);
}

}  // namespace
}  // namespace brim::test
