// The looks the skills prefer, as their animations will find them.

#include <set>

#include "adventure/BattleFixture.h"
#include "adventure/skills/SkillLooks.h"

namespace brim::test {
namespace {

using SkillLooksTest = BattleTest;

// Checks the table of skill looks from two directions: one test walks the entries and ties each to
// a unique id, an existing skill that is not static and the lookup by id, the other pins the
// effects, tints and colours of chosen entries. A skill need not have a look; for BITE the lookup
// gives a null pointer.
TEST_F(SkillLooksTest, EveryLookBelongsToOneActiveSkill) {
    std::set<std::string_view> seen;
    for (const SkillLook& look : AllSkillLooks()) {
        SCOPED_TRACE(look.id);
        EXPECT_TRUE(seen.insert(look.id).second);
        ASSERT_TRUE(Skill::Exists(look.id));
        EXPECT_FALSE(Skill::GetSkill(look.id).IsStatic());
        // Compares addresses, so the lookup must return the table's own entry and not an equal
        // copy.
        EXPECT_EQ(FindSkillLook(look.id), &look);
    }
    EXPECT_EQ(FindSkillLook("BITE"), nullptr);
}

TEST_F(SkillLooksTest, TheStrikesFlashWhiteUnlessTheyAreBlueOrACrosscut) {
    const SkillLook& blue = *FindSkillLook("STRIKE_MEDIUM_BLUE");
    EXPECT_EQ(blue.hitFx, "slash_med");
    EXPECT_EQ(blue.soundFx, "slash_horizontal");
    EXPECT_EQ(blue.tint, HexToColor("5f81fd"));
    EXPECT_EQ(blue.postAnimationFade, 5);
    for (const char* id :
         {"STRIKE", "STRIKE_SWORD_SLASH", "STRIKE_HORIZONTAL_MEDIUM", "STRIKE_LARGE", "STRIKE_HORIZONTAL_LARGE"})
        EXPECT_EQ(FindSkillLook(id)->tint, (Rgba{1.f, 1.f, 1.f, 1.f})) << id;
    EXPECT_EQ(FindSkillLook("CROSSCUT")->tint, (Rgba{0.f, 1.f, 0.f, 1.f}));
    EXPECT_EQ(FindSkillLook("STRIKE_HORIZONTAL_LARGE")->postAnimationFade, 6);

    const auto burst = FindSkillLook("CHROMABURST")->Colors();
    ASSERT_EQ(burst.size(), 6u);
    EXPECT_EQ(burst.front(), (Rgba{1.f, 0.f, 0.f, 1.f}));
    // Channels are bytes divided by 255: 235 gives 0.92156863 and 4 gives 0.015686275.
    EXPECT_EQ(burst.back(), (Rgba{1.f, 0.92156863f, 0.015686275f, 1.f}));
    EXPECT_EQ(FindSkillLook("STOMP_2")->stompType, 2);
    EXPECT_EQ(FindSkillLook("FILTH_RAIN")->Colors().size(), 2u);
}

}  // namespace
}  // namespace brim::test
