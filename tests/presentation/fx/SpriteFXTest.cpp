/*
 * Checks what sprite effects do beyond plain motion: frame animation, tints, flights to the loot
 * positions and shadow trails. The id given to the factory settles the art, the loop type and the
 * starting alpha; setters then change the effect, and stepping the world plays it. Flights take
 * their targets from the fixture's HUD and report to its event log. Trail copies are not returned
 * to the caller, so the tests find them by walking the pool for active members with the copies'
 * id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/context/GameContext.h"
#include "core/ids/GlobalEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/fx/FX.h"
#include "presentation/fx/FXFixture.h"

namespace brim::test {
namespace {

class SpriteFXTest : public FXFixture {};

TEST_F(SpriteFXTest, AOneShotPlaysItsFramesAndEndsOrFadesOut) {
    SpriteFX& hit = factory->RequestSpriteFX(FX::HIT);
    EXPECT_EQ(Shown(hit), "fx_hit_1");
    EXPECT_EQ(hit.GetOrderInLayer(), 6000);
    // Half a second over five frames is 0.1 s a frame.
    EXPECT_FLOAT_EQ(hit.GetAnimationDuration(), 0.5f);
    std::vector<std::string> shown{Shown(hit)};
    while (hit.IsActiveInPool() && shown.size() < 100) {
        Step();
        // A sprite is written down when it differs from the last one, and not once the effect is
        // back in the pool, so the list holds the played order without repeats.
        if (hit.IsActiveInPool() && Shown(hit) != shown.back()) shown.push_back(Shown(hit));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"fx_hit_1", "fx_hit_2", "fx_hit_3", "fx_hit_4", "fx_hit_5"}));
    EXPECT_FALSE(hit.IsActiveInPool());

    SpriteFX& fading = factory->RequestSpriteFX(FX::HIT);
    // With this set, the end of the animation starts a fade in place of the removal.
    fading.SetPostAnimationFade(2.f);
    Step(5 * 7 + 1);  // five positions of seven frames, and the step that finds the end
    ASSERT_TRUE(fading.IsActiveInPool());
    EXPECT_EQ(Shown(fading), "fx_hit_5") << "the last frame stays while it fades";
    EXPECT_EQ(fading.fade, 2.f);
    // From full alpha at 2 a second the fade needs 30 frames: 26 fall short of it, 26 + 4 reach
    // it.
    Step(26);
    EXPECT_TRUE(fading.IsActiveInPool());
    Step(4);
    EXPECT_FALSE(fading.IsActiveInPool()) << "half a second at 2 a second";
}

TEST_F(SpriteFXTest, LoopsAndStillsFollowTheTable) {
    SpriteFX& twinkle = factory->RequestSpriteFX(FX::STAR_TWINKLE);
    SpriteFX& sparkle = factory->RequestSpriteFX(FX::SPARKLE_BIG_1);
    // This makes 81 steps, more than the 8 x 8 = 64 that the way there and back takes.
    Step(5 * 8 * 2 + 1);  // eight positions there and back, eight frames each
    EXPECT_FALSE(sparkle.IsActiveInPool()) << "YOYO_ONCE ends after 1-5-1";
    Step(600);
    EXPECT_TRUE(twinkle.IsActiveInPool()) << "star_twinkle loops";

    SpriteFX& teleport = factory->RequestSpriteFX(FX::LORD_TELEPORT);
    EXPECT_EQ(Shown(teleport), "dark_lord_teleport_1") << "other atlases name frames without fx_";
    SpriteFX& lord = factory->RequestLordTeleport("darkest_lord", {1.f, 0.f});
    EXPECT_EQ(Shown(lord), "darkest_lord_teleport_1");
    // The opening frame is the lord's own, while the second already comes from the dark_lord set.
    EXPECT_EQ(lord.spriteAnimator->animationFrames[1]->name, "dark_lord_teleport_2");

    struct Still {
        std::string_view id;
        std::string sprite;
        float alpha;
    };
    // An id need not match the name or atlas of its sprite: rock shows rubble, and wood a sprite
    // of the items atlas. custom_sprite starts empty until SetSprite gives it something. None of
    // these animates, so the animator stays off.
    for (const Still& still :
         {Still{"particle_7", "fx_particle_7", 1.f}, Still{"item_bag_shadow", "_shadow01", 0.6f},
          Still{"rock", "fx_rubble_med", 1.f}, Still{"wood", "i45", 1.f}, Still{"custom_sprite", "", 1.f}}) {
        SpriteFX& effect = factory->RequestSpriteFX(still.id);
        EXPECT_EQ(Shown(effect), still.sprite) << still.id;
        EXPECT_FLOAT_EQ(effect.GetAlpha(), still.alpha) << still.id;
        EXPECT_FALSE(effect.spriteAnimator->Enabled());
    }
    SpriteFX& particle = factory->RequestSpriteFX("particle_7");
    try {
        // With the animator off there is no speed to change, so the call raises and names the
        // effect's id rather than passing unnoticed.
        particle.ChangeAnimationSpeed(0.1f);
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Tried to modify sprite animator when it is disabled for fx particle_7");
    }
    SpriteFX& unknown = factory->RequestSpriteFX("no_such_effect");
    EXPECT_EQ(Shown(unknown), "") << "an id without art runs invisibly";
    EXPECT_TRUE(unknown.IsActiveInPool());
}

TEST_F(SpriteFXTest, TintsUseTheOverlayWithACutoffForBrightArt) {
    // The cutoff depends on the id, 10 for one and 0.5 for the other, while the overlay strength
    // goes from 0 to 1 and back to 0 for both.
    for (auto [id, cutoff] : {std::pair{"glow_ball", 10.f}, std::pair{"smoke_poof", 0.5f}}) {
        SpriteFX& effect = factory->RequestSpriteFX(id);
        EXPECT_EQ(effect.spriteRenderer->Properties().GetFloat("_OverlayStrength"), 0.f) << "untinted at first";
        effect.SetTint({0.f, 1.f, 0.f, 1.f});
        EXPECT_EQ(effect.spriteRenderer->Properties().GetFloat("_OverlayStrength"), 1.f);
        EXPECT_EQ(effect.spriteRenderer->Properties().GetFloat("_LuminanceCutoff"), cutoff) << id;
        // Colour and overlay must go back to neutral, or the next user of this pool member would
        // start out tinted.
        effect.Remove();
        EXPECT_EQ(effect.spriteRenderer->GetColor(), Color::White());
        EXPECT_EQ(effect.spriteRenderer->Properties().GetFloat("_OverlayStrength"), 0.f);
    }
}

TEST_F(SpriteFXTest, LoopTypesCanBeSwitchedBeforeTheFirstStep) {
    SpriteFX& kept = factory->RequestSpriteFX(FX::HIT);
    kept.ChangeAnimationType(AnimationLoop::FORWARD);
    SpriteFX& ending = factory->RequestSpriteFX(FX::STAR_TWINKLE);
    ending.ChangeAnimationType(AnimationLoop::NONE);
    // 42 steps are five frames of eight steps and two more. Left as a one-shot the hit would have
    // ended by step 36, so being active here shows that the switch worked.
    Step(5 * 8 + 2);
    EXPECT_TRUE(kept.IsActiveInPool()) << "a one-shot made to loop lives on";
    EXPECT_FALSE(ending.IsActiveInPool()) << "a loop made one-shot removes itself at its end";
}

TEST_F(SpriteFXTest, EssenceAnnouncesTheBottleThenTheBag) {
    SpriteFX& essence = factory->RequestSpriteFX(FX::PARTICLE);
    essence.SetPosition({2.f, -1.f});
    essence.BroadcastEventWhenEnteringBag();
    essence.CurveToEssenceBottle();
    // The flight ends between step 28 and step 32, after about half a second. The bottle's event
    // comes first and the bag's after it, both within this window.
    Step(28);
    EXPECT_TRUE(log.events.empty());
    Step(4);
    EXPECT_EQ(log.events, (std::vector<std::string>{"ESSENCE_ENTERED_BAG", "LOOT_ENTERED_BAG"}));
    EXPECT_FALSE(essence.IsActiveInPool());
}

TEST_F(SpriteFXTest, GoldFliesToTheBagAfterItsBouncesAndHalfASecond) {
    // One chain mixes the base's setters with the sprite's own.
    SpriteFX& coin = factory->RequestSpriteFX(FX::PARTICLE)
                         .SetPosition({1.f, 0.5f})
                         .SetGravity(12.f)
                         .SetVelocity(0.f, 2.f)
                         .AddBounceBelowOrigin(0.5f)
                         .SetBounceLimit(1)
                         .MoveToGoldBagAfterBounces();
    coin.BroadcastEventWhenEnteringBag();
    // The floor is at 0.5 - 0.5 = 0. A limit of 1 makes the first bounce the last one, and that
    // starts the wait.
    for (int i = 0; i < 120 && coin.numBounces == 0; ++i) Step();
    ASSERT_EQ(coin.numBounces, 1);
    EXPECT_EQ(coin.velocity, glm::vec3(0.f));
    // Half a second is 30 frames: nothing moves at 29, and at 31 the coin is on its way at about
    // 10 units a second.
    Step(29);
    EXPECT_EQ(coin.velocity, glm::vec3(0.f)) << "it waits half a second on the floor";
    Step(2);
    EXPECT_GT(glm::length(coin.velocity), 9.9f);
    // From (1, 0) to the bag at (-2, 1.5) is about 3.35 units, some 20 frames at that speed, well
    // within the 120 allowed.
    for (int i = 0; i < 120 && coin.IsActiveInPool(); ++i) Step();
    EXPECT_FALSE(coin.IsActiveInPool());
    EXPECT_EQ(log.events, (std::vector<std::string>{"LOOT_ENTERED_BAG"}));
}

TEST_F(SpriteFXTest, AnEffectReusedDuringTheWaitIsNotSentToTheBag) {
    SpriteFX& coin = factory->RequestSpriteFX(FX::PARTICLE);
    coin.MoveToGoldBag();
    // The removal has to end the pending wait too. The pool gives the same member to the next
    // request, and a wait left running would send that unrelated effect to the bag.
    coin.Remove();
    SpriteFX& spark = factory->RequestSpriteFX(FX::PARTICLE_7);
    ASSERT_EQ(&spark, &coin) << "the same pooled effect, handed out again";
    spark.SetPosition({1.f, 1.f});
    // Twice the length of the wait, so one left over would have fired by now.
    Step(60);
    EXPECT_EQ(spark.velocity, glm::vec3(0.f)) << "the wait ended with the coin";
    EXPECT_TRUE(spark.IsActiveInPool());
    EXPECT_EQ(spark.transform.Position(), glm::vec3(1.f, 1.f, 0.f));
}

TEST_F(SpriteFXTest, AShadowTrailLeavesFadingCopiesOfTheCurrentFrame) {
    SpriteFX& blade = factory->RequestSpriteFX(FX::STAR_TWINKLE);
    blade.SetRotation(30);
    blade.SetOrderInLayer(100);
    blade.AddShadowTrail(0.06f, 2.f);
    // Four steps pass the 0.06 s interval once, and the blade is still on its first frame, which
    // lasts eight steps, so the sprites of copy and source can be compared.
    Step(4);
    SpriteFX* copy = nullptr;
    for (const auto& member : factory->spriteFXPool.GetPool())
        if (member->IsActiveInPool() && member->id == "custom_sprite") copy = member.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->spriteRenderer->GetSprite(), blade.spriteRenderer->GetSprite());
    EXPECT_EQ(copy->GetOrderInLayer(), 99);
    EXPECT_FLOAT_EQ(copy->transform.LocalRotation(), 30.f);
    EXPECT_EQ(copy->fade, 2.f);
    EXPECT_FLOAT_EQ(copy->GetAlpha(), 0.8f);
}

TEST_F(SpriteFXTest, ShadowCopiesTaperBehindTheMotionAndKeepTheLookOfTheirSource) {
    // A thrown weapon as the skills throw one: scaled, mirrored, tinted, on the interface layer, flying
    // right at 3 units a second and leaving a copy every frame that fades at 4 a second. The screen shows
    // three screen pixels to a pixel, so the weapon's pixels are six screen pixels wide.
    const float savedCanvas = GameContext::canvasScaleFactor;
    GameContext::canvasScaleFactor = 3.f;
    SpriteFX& weapon = factory->RequestSpriteFX("custom_sprite");
    weapon.SetSprite(bundles.Get("core", "fx_particle"));
    weapon.SetScale(2.f).FlipX();
    weapon.SetTint({1.f, 0.f, 1.f, 1.f});
    weapon.RenderAboveHUD();
    weapon.SetVelocity(3.f, 0.f).AddShadowTrail(0.f, 4.f);
    Step(8);
    std::vector<SpriteFX*> copies;
    // The weapon has the same id as its copies, so it is left out by its address.
    for (const auto& member : factory->spriteFXPool.GetPool())
        if (member->IsActiveInPool() && member.get() != &weapon && member->id == "custom_sprite")
            copies.push_back(member.get());
    ASSERT_GE(copies.size(), 6u);
    // Newest first: the copies nearest the weapon.
    std::sort(copies.begin(), copies.end(),
              [](SpriteFX* a, SpriteFX* b) { return a->transform.Position().x > b->transform.Position().x; });
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const SpriteFX& copy = *copies[i];
        const glm::vec3 scale = copy.transform.LocalScale();
        EXPECT_EQ(scale.x, scale.y) << "shrinks evenly, copy " << i;
        // A scale of 1 is three screen pixels here, so the sizes allowed are whole thirds, from 2
        // (six screen pixels) down to 1/3 (one).
        const float screenPixels = scale.x * 3.f;
        EXPECT_NEAR(screenPixels, std::round(screenPixels), 1e-4f) << "a pixel covers whole screen pixels, copy " << i;
        EXPECT_GE(screenPixels, 1.f - 1e-4f) << "never vanishes below a screen pixel, copy " << i;
        EXPECT_LE(scale.x, 2.f) << i;
        EXPECT_TRUE(copy.spriteRenderer->FlipX()) << i;
        const Color color = copy.spriteRenderer->GetColor();
        EXPECT_EQ(glm::vec3(color.r, color.g, color.b), glm::vec3(1.f, 0.f, 1.f)) << "keeps the tint, copy " << i;
        EXPECT_EQ(copy.spriteRenderer->Properties().GetFloat("_OverlayStrength"), 1.f) << i;
        EXPECT_EQ(copy.gameObject.Layer(), weapon.gameObject.Layer()) << i;
        EXPECT_EQ(copy.GetOrderInLayer(), weapon.GetOrderInLayer() - 1) << i;
        if (i == 0) continue;
        const SpriteFX& newer = *copies[i - 1];
        EXPECT_LE(scale.x, newer.transform.LocalScale().x) << "older copies are no larger";
        EXPECT_LT(copy.GetAlpha(), newer.GetAlpha()) << "and fainter";
        EXPECT_NEAR(newer.transform.Position().x - copy.transform.Position().x, 3.f / 60.f, 1e-4f)
            << "spaced by the distance the weapon covers between copies";
    }
    // In thirds, the newest copy is at 5/3 or 2, and the next one at 5/3 or less.
    EXPECT_GT(copies.front()->transform.LocalScale().x, 1.5f) << "the newest copy is nearly the weapon's size";
    EXPECT_LT(copies[1]->transform.LocalScale().x, 2.f) << "and one frame older, already smaller";
    EXPECT_LE(copies.back()->transform.LocalScale().x * 2.f, copies.front()->transform.LocalScale().x)
        << "the trail tapers: the oldest copy is at most half the newest";
    // No new copies come after this, so those collected above just run out their fades: an alpha
    // of 0.8 at 4 a second lasts 0.2 s, or 12 frames, and the thirteenth step is slack.
    weapon.Remove();
    Step(13);
    for (SpriteFX* copy : copies) EXPECT_FALSE(copy->IsActiveInPool()) << "gone within a fifth of a second";
    GameContext::canvasScaleFactor = savedCanvas;
}

}  // namespace
}  // namespace brim::test
