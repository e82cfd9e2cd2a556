// The creature: its frame order, which atlas it comes from, its flight, alpha pulse and what stops them,
// and where its projectiles leave.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "presentation/characters/CharacterFixture.h"
#include "presentation/characters/CreatureSprite.h"

namespace brim::test {
namespace {

// Checks creature figures by shaping a copied rat record, asking the fixture for a figure built on
// it, and reading the sprite's colour, frame or height after stepping. Frame order and atlas
// choice are plain functions, so those tests need no figure. Record values such as fade, flight
// and projectile offset are set before Request, while a status effect put on the record later must
// still reach the sprite.
class CreatureSpriteTest : public CharacterFixture {
protected:
    // A copy of the rat with the values the test needs.
    std::shared_ptr<EnemyCharacterData> Rat() { return Enemy("rat"); }
};

TEST(CreatureFrameOrder, ThreeFramesRockBackAndOtherCountsGoRound) {
    // With three frames the middle one comes twice, 0, 1, 2, 1, so the loop never jumps from the
    // last frame to the first.
    EXPECT_EQ(CreatureSprite::FrameOrderFor(1), (std::vector<int>{0}));
    EXPECT_EQ(CreatureSprite::FrameOrderFor(3), (std::vector<int>{0, 1, 2, 1}));
    EXPECT_EQ(CreatureSprite::FrameOrderFor(6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_THROW(CreatureSprite::FrameOrderFor(7), std::logic_error);
    EXPECT_THROW(CreatureSprite::FrameOrderFor(0), std::logic_error);
}

TEST_F(CreatureSpriteTest, TheAtlasFollowsTheCastleAndTheOre) {
    auto beast = Rat();
    beast->SetSpawnAreas(AdventureArea::JUNGLE);
    EXPECT_STREQ(CreatureSprite::AtlasFor(*beast), "enemy2");
    beast->SetSpawnAreas(AdventureArea::CAVERNS | AdventureArea::JUNGLE);
    EXPECT_STREQ(CreatureSprite::AtlasFor(*beast), "enemy");
    // The areas still include CAVERNS here, so this shows that the minable flag outranks them.
    beast->SetFlags(CharacterFlags::MINABLE);
    EXPECT_STREQ(CreatureSprite::AtlasFor(*beast), "ore");
}

TEST_F(CreatureSpriteTest, AGhostPulsesBetweenItsBoundsAndStopsWhenStunned) {
    auto ghost = Rat();
    ghost->fadeAmt = 40;
    Character& character = Request(*ghost);
    CreatureSprite& sprite = *character.GetCreatureSprite();
    character.LoadAdventureSprites();
    character.PlayAnim(CharacterAnimation::IDLE);
    EXPECT_FLOAT_EQ(sprite.rendrSprite->GetColor().a, 0.9f);
    float low = 1.f, high = 0.f;
    Step();
    EXPECT_LT(sprite.rendrSprite->GetColor().a, 0.9f);  // it starts by falling
    // The extremes start at the wrong ends, so the first sample replaces both. The near-exact
    // comparisons below need the pulse to land on 0.6 and 0.9, not just come close.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Step();
        low = std::min(low, sprite.rendrSprite->GetColor().a);
        high = std::max(high, sprite.rendrSprite->GetColor().a);
    }
    EXPECT_FLOAT_EQ(low, 0.6f);
    EXPECT_FLOAT_EQ(high, 0.9f);

    ghost->ApplyStatusEffect(StatusEffect(StatusEffectType::STUNNED, 2));
    const float alpha = sprite.rendrSprite->GetColor().a;
    const std::string frame = Shown(sprite.rendrSprite);
    Step(60);
    EXPECT_EQ(sprite.rendrSprite->GetColor().a, alpha);
    EXPECT_EQ(Shown(sprite.rendrSprite), frame);
}

TEST_F(CreatureSpriteTest, AFlyerStartsAtItsHighestAndBobsBetweenItsBounds) {
    auto bat = Rat();
    bat->SetFlightValue(40, 2);
    Character& character = Request(*bat);
    CreatureSprite& sprite = *character.GetCreatureSprite();
    EXPECT_TRUE(character.IsFlying());
    EXPECT_FLOAT_EQ(character.GetFlyHeightPercent(), 1.f);
    character.LoadAdventureSprites();
    character.PlayAnim(CharacterAnimation::IDLE);
    float low = 1.f, high = 0.f;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        Step();
        low = std::min(low, sprite.transform.LocalPosition().y);
        high = std::max(high, sprite.transform.LocalPosition().y);
    }
    // A flight value of 40 pixels is 0.4 units at 100 pixels a unit. The tolerance allows sampled
    // extremes about two pixels off.
    EXPECT_NEAR(low, 0.1f, 0.021f);
    EXPECT_NEAR(high, 0.4f, 0.021f);

    // Set down at the bottom of its flight and lifted back to the top.
    sprite.MoveToMinimumFlyHeight();
    EXPECT_FLOAT_EQ(sprite.transform.LocalPosition().y, 0.1f);
    // The percentage is measured across the flight range, not from the ground: zero percent is
    // still 0.1 units up.
    EXPECT_FLOAT_EQ(character.GetFlyHeightPercent(), 0.f);
    sprite.MoveToMaximumFlyHeight();
    EXPECT_FLOAT_EQ(character.GetFlyHeightPercent(), 1.f);
}

TEST_F(CreatureSpriteTest, ProjectilesLeaveFromTheMouthWhicheverWayItFaces) {
    auto spitter = Rat();
    spitter->SetProjectileOffset({-20.f, 5.f});
    Character& character = Request(*spitter);
    // Taken once and used for both facings. The offset of -20, 5 pixels becomes -0.2, 0.05 units
    // when facing left, and only x changes sign when facing right.
    const glm::vec2 centre = character.GetCenterPosition();
    character.SetDirection(-1);
    EXPECT_NEAR(character.GetProjectileSpawnPosition().x, centre.x - 0.2f, 1e-5f);
    EXPECT_NEAR(character.GetProjectileSpawnPosition().y, centre.y + 0.05f, 1e-5f);
    character.SetDirection(1);
    EXPECT_NEAR(character.GetProjectileSpawnPosition().x, centre.x + 0.2f, 1e-5f);
}

}  // namespace
}  // namespace brim::test
