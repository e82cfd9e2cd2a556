/*
 * Checks the motion and lifetime rules of effects: bounces, fades, limits, shakes, tweens, trails
 * and the way back to the pool. Tests request a still effect, set it up, step the world and read
 * its fields. A step is a sixtieth of a second, so times turn into frame counts, often with a step
 * of slack for rounding. A removed effect stays in its pool and is reset, so a reference to it can
 * still be read, until a later request hands the same object out again.
 */
#include <gtest/gtest.h>

#include <array>
#include <glm/geometric.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/fx/FXFixture.h"
#include "presentation/fx/Shaker.h"

namespace brim::test {
namespace {

class ScreenFXTest : public FXFixture {
protected:
    // A still effect that nothing removes by itself.
    SpriteFX& Still() { return factory->RequestSpriteFX("particle"); }
};

TEST_F(ScreenFXTest, BouncesLoseFortyPercentAndTheLimitStopsTheEffect) {
    SpriteFX& effect = Still();
    effect.SetPosition({0.f, 1.f});
    // The floor comes to 1 - 1 = 0, measured from the height set above.
    effect.AddBounceBelowOrigin(1.f);
    effect.SetGravity(12.f);
    effect.SetConstantRotation(100.f);
    effect.SetBounceLimit(2);
    int finished = 0;
    effect.bounceFinishAction = [&finished] { ++finished; };
    float fallingSpeed = 0.f;
    while (effect.numBounces == 0) {
        // Taken before the step, this is the speed the step will land with: gravity takes 12 / 60
        // = 0.2 off the velocity in a frame. The last value stored belongs to the frame of the
        // bounce, and 0.6 of it, turned upwards, must be left.
        fallingSpeed = effect.velocity.y - 12.f / 60.f;
        Step();
    }
    EXPECT_FLOAT_EQ(effect.transform.LocalPosition().y, 0.f) << "put on the floor";
    EXPECT_NEAR(effect.velocity.y, -0.6f * fallingSpeed, 1e-4f);
    EXPECT_FLOAT_EQ(effect.rotation, 60.f);
    for (int i = 0; i < 600 && effect.numBounces < 2; ++i) Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(effect.velocity, glm::vec3(0.f));
    EXPECT_EQ(effect.localGravity, 0.f);
    EXPECT_FALSE(effect.bounces);
    EXPECT_TRUE(effect.IsActiveInPool()) << "without the remove flag it stays";

    SpriteFX& atOnce = Still();
    atOnce.SetPosition({0.f, 0.f});
    atOnce.AddBounceBelowOrigin(0.f);
    atOnce.SetGravity(5.f);
    // With a limit of 0 the first touch already ends it: the action runs and, with the remove flag
    // set, the effect goes back to the pool.
    atOnce.SetBounceLimit(0);
    atOnce.RemoveAfterBounceLimitReached();
    bool ran = false;
    atOnce.bounceFinishAction = [&ran] { ran = true; };
    Step(2);  // the first frame falls from rest and stays on the floor line; the second goes under it
    EXPECT_TRUE(ran);
    EXPECT_FALSE(atOnce.IsActiveInPool());
}

TEST_F(ScreenFXTest, FadesRemoveAtZeroAndFadeInsStopAtOne) {
    SpriteFX& out = Still();
    // The fade is in alpha per second, so 1 uses up a full alpha in about 60 frames. The scaling
    // runs beside it to give the reset something to undo.
    out.SetFade(1.f);
    out.SetConstantScaling(1.f);
    int frames = 0;
    while (out.IsActiveInPool() && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1) << "about one second";
    EXPECT_EQ(out.transform.LocalScale(), glm::vec3(1.f)) << "reset on the way back to the pool";

    SpriteFX& in = Still();
    in.FadeIn(4.f);
    EXPECT_EQ(in.GetAlpha(), 0.f);
    // 4 a second fills the alpha in 0.25 s, which is 15 frames. The last step may overshoot, so
    // the test asks for at least 1 and then for no further change.
    Step(15);
    EXPECT_GE(in.GetAlpha(), 1.f);
    EXPECT_EQ(in.fade, 0.f);
    const float reached = in.GetAlpha();
    Step(5);
    EXPECT_EQ(in.GetAlpha(), reached) << "a finished fade-in leaves the alpha alone";
}

TEST_F(ScreenFXTest, AgeAndDistanceLimitsRemove) {
    SpriteFX& old = Still();
    old.SetTimeout(2.f);
    Step(120);
    EXPECT_TRUE(old.IsActiveInPool()) << "two seconds exactly is not past the limit";
    Step();
    EXPECT_FALSE(old.IsActiveInPool());

    SpriteFX& home = Still();
    home.SetPosition({1.f, 1.f});
    // A distance of zero has no direction to fly in; the velocity must come out as zero, and the
    // effect still counts as arrived.
    home.SendToTarget({1.f, 1.f}, 5.f, true);
    EXPECT_EQ(home.velocity, glm::vec3(0.f));
    Step();
    EXPECT_FALSE(home.IsActiveInPool()) << "sent to where it is: gone the next frame";

    SpriteFX& flyer = Still();
    flyer.SetPosition({0.f, 0.f});
    // A 3-4-5 triangle: 5 units at 10 a second take 0.5 s, or 30 frames. The checks at 29 and 31
    // keep rounding from deciding the result.
    flyer.SendToTarget({3.f, 4.f}, 10.f, false);
    EXPECT_FLOAT_EQ(flyer.distanceLimit, 5.f);
    Step(29);
    EXPECT_TRUE(flyer.IsActiveInPool());
    Step(2);
    EXPECT_FALSE(flyer.IsActiveInPool()) << "half a second at 10 units a second";
}

TEST_F(ScreenFXTest, PerFrameAugmentAndOffscreenWrap) {
    SpriteFX& key = Still();
    key.SetVelocity(10.f, 2.f);
    // The augment is added once a frame and not scaled by time, so 10 frames of -1 bring 10 down
    // to 0.
    key.SetVelocityAugment(-1.f, 0.f);
    Step(10);
    EXPECT_FLOAT_EQ(key.velocity.x, 0.f) << "one unit a frame, whatever the frame time";
    Step();
    EXPECT_LT(key.velocity.x, 0.f);

    SpriteFX& drifter = Still();
    drifter.SetPosition({-2.95f, 0.f});
    // 6 a second is 0.1 a frame, so one step goes from -2.95 to -3.05, past the left edge, and
    // comes back in at 3. The second effect makes the mirrored move to 3.05 and stays there.
    drifter.SetVelocity(-6.f, 0.f);
    drifter.LoopPositionIfOffscreen();
    Step();
    EXPECT_FLOAT_EQ(drifter.transform.LocalPosition().x, 3.f);
    SpriteFX& right = Still();
    right.SetPosition({2.95f, 0.f});
    right.SetVelocity(6.f, 0.f);
    right.LoopPositionIfOffscreen();
    Step();
    EXPECT_GT(right.transform.LocalPosition().x, 3.f) << "only the left and bottom edges wrap";
}

TEST_F(ScreenFXTest, ShakesDecayBackToTheirOrigin) {
    SpriteFX& random = Still();
    random.SetPosition({1.f, 1.f});
    // The strength is multiplied by 0.97 at intervals of 1/30 s and becomes zero once it is under
    // 0.01. After 45 changes it is about 0.0102 and the next would give 0.0099, so the 46th change
    // is the one to zero.
    random.SetShake(0.04f, 0.03f, 1.f / 30.f, ShakeType::RANDOM);
    int steps = 0;
    for (int frame = 0; frame < 400 && random.shaker->shakeStrength != 0.f; ++frame) {
        const float before = random.shaker->shakeStrength;
        Step();
        if (random.shaker->shakeStrength != before) ++steps;
        if (random.shaker->shakeStrength != 0.f) {
            // Either axis may be off by up to 0.04, so the farthest point is a corner, 0.04 x
            // 1.414 = 0.0566 away.
            EXPECT_LE(glm::length(glm::vec2(random.transform.LocalPosition()) - glm::vec2(1.f, 1.f)), 0.0566f);
        }
    }
    EXPECT_EQ(steps, 46) << "0.04 x 0.97^46 is below 0.01";
    EXPECT_EQ(random.transform.LocalPosition(), glm::vec3(1.f, 1.f, 0.f));

    SpriteFX& sideways = Still();
    sideways.SetPosition({0.f, 0.f});
    // With no interval it moves every frame; the side flips and a fifth of the strength goes each
    // time: 2, then 2 x 0.8 = 1.6 to the left, then 1.6 x 0.8 = 1.28 to the right.
    sideways.SetShake(2.f, 0.2f, 0.f, ShakeType::X_AXIS);
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) {
        Step();
        xs.push_back(sideways.transform.LocalPosition().x);
    }
    EXPECT_NEAR(xs[0], 2.f, 1e-5f);
    EXPECT_NEAR(xs[1], -1.6f, 1e-5f);
    EXPECT_NEAR(xs[2], 1.28f, 1e-5f);
}

TEST_F(ScreenFXTest, RemovalTellsItsListenersOnceAndResetsTheEffect) {
    GameObject& holder = world().Create("holder");
    // Away from the origin, so that a world position of zero after the removal proves the parent
    // is gone as well as the offset.
    holder.transform.SetLocalPosition(glm::vec3(5.f, 5.f, 0.f));
    SpriteFX& effect = Still();
    effect.SetParent(&holder);
    effect.SetPosition({1.f, 1.f});
    effect.SetScale(3.f);
    effect.SetRotation(45);
    effect.RenderAboveMenus();
    effect.SetShake(0.5f, 0.f, 0.f, ShakeType::RANDOM);
    int told = 0;
    bool wasReset = false;
    effect.ERemoved
        .Connect([&](ScreenFX& inEffect) {
            ++told;
            wasReset = !inEffect.IsActiveInPool() && inEffect.gameObject.Parent() == nullptr;
        })
        .Release();
    effect.Remove();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(wasReset) << "listeners see an effect already back in its pool";
    EXPECT_EQ(effect.transform.Position(), glm::vec3(0.f));
    EXPECT_EQ(effect.transform.LocalScale(), glm::vec3(1.f));
    EXPECT_EQ(effect.transform.LocalRotation(), 0.f);
    EXPECT_EQ(effect.gameObject.Layer(), 0);
    EXPECT_FALSE(effect.shaker->Enabled());
    try {
        effect.Remove();
        ADD_FAILURE() << "a second removal must raise";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "tried to recycle an object that was already deactivated");
    }
    EXPECT_EQ(told, 1);

    world().LoadScene("scene_town");
    Step();
    EXPECT_EQ(factory->spriteFXPool.GetPool().size(), 500u) << "returned effects survive scene loads";
    // The pool hands out its first free member, which is this same object again; that makes it the
    // right one to check for left-over listeners.
    SpriteFX& again = Still();
    EXPECT_EQ(&again, &effect);
    EXPECT_EQ(again.ERemoved.ListenerCount(), 0u) << "the old listener does not carry over";
}

TEST_F(ScreenFXTest, ATweenDrivesTheEffectAndItsEndRemovesIt) {
    SpriteFX& effect = Still();
    EXPECT_THROW(effect.RemoveAfterTweenCompletes(), std::logic_error);
    effect.SetActiveTween(effect.Tween().MoveX(effect.gameObject, 2.f, 0.25f));
    // One tween at a time: the first is still running when the second is offered.
    EXPECT_THROW(effect.SetActiveTween(effect.Tween().MoveY(effect.gameObject, 2.f, 0.25f)), std::logic_error);
    Step(16);
    EXPECT_FALSE(effect.IsActiveInPool());
}

TEST_F(ScreenFXTest, TrailsLeaveTintedEffectsOnTheSameLayer) {
    SpriteFX& comet = Still();
    comet.RenderAboveHUD();
    // 0.06 s is passed at the fourth frame (3 / 60 = 0.05, 4 / 60 = 0.067), so 12 steps leave
    // three effects.
    comet.AddFXTrail("particle_7", {1.f, 0.f, 0.f, 1.f}, 0.06f);
    comet.SetVelocity(1.f, 0.f);
    Step(12);
    std::vector<SpriteFX*> trail;
    for (const auto& member : factory->spriteFXPool.GetPool())
        if (member->IsActiveInPool() && member->id == "particle_7") trail.push_back(member.get());
    EXPECT_EQ(trail.size(), 3u) << "one every four frames";
    for (SpriteFX* each : trail) {
        EXPECT_EQ(each->GetOrderInLayer(), 251);
        EXPECT_EQ(each->gameObject.Layer(), comet.gameObject.Layer());
        EXPECT_EQ(each->spriteRenderer->GetColor(), (Color{1.f, 0.f, 0.f, 1.f}));
    }
}

// A fallen hero's pack rests on the floor leaving sparkles at its own order; the game's draw list, given
// the pack first and its sparkles after it (the order that lets a tie fall the wrong way), draws the pack
// last, over every sparkle.
TEST_F(ScreenFXTest, ATrailIsDrawnBehindWhatLeavesIt) {
    SpriteFX& pack = Still();
    pack.SetPosition({-1.f, -0.5f}).SetOrderInLayer(45);
    pack.AddSparkleTrail(0.03f);
    Step(12);
    DrawList list;
    const std::array<SpriteVertex, 4> corners{};
    auto submit = [&](const SpriteFX& inEffect) {
        list.AddQuad({.values = &inEffect.spriteRenderer->Properties(),
                      .sortingLayer = inEffect.spriteRenderer->SortingLayer(),
                      .order = inEffect.GetOrderInLayer(),
                      .z = inEffect.transform.Position().z},
                     corners);
    };
    // The pack goes in first and so holds item 0, the index looked for at the end of the sorted
    // list. With the order tied at 45, a sort that just kept the order of arrival would draw it
    // first.
    submit(pack);
    std::size_t sparkles = 0;
    for (const auto& member : factory->spriteFXPool.GetPool())
        if (member->IsActiveInPool() && member->id == "sparkle") {
            EXPECT_EQ(member->GetOrderInLayer(), 45) << "the trail keeps its source's order";
            submit(*member);
            ++sparkles;
        }
    ASSERT_GE(sparkles, 3u);
    list.Sort();
    // Were everything in one batch there would be a single item, and the check below would pass
    // without proving anything.
    ASSERT_GE(list.Items().size(), 2u) << "the white sparkles do not batch with the untinted pack";
    EXPECT_EQ(list.SortedItems().back(), 0u) << "the pack is drawn over its sparkles";
}

}  // namespace
}  // namespace brim::test
