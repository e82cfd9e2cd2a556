/*
 * Checks text effects and the factory's own work: how its pools grow and shrink, and the groups of
 * effects it builds in one call. A request takes the first free member of the fixed pool, then a
 * returned overflow member that is being kept, and otherwise makes a new one; ClearFX returns the
 * active effects and trims the overflow. A test starts with a fresh factory, so members come out
 * in a known order, and many checks lean on that when they read the pool from the front.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/ids/GlobalEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextMesh.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/fx/FX.h"
#include "presentation/fx/FXFixture.h"
// After the fixtures: its namespace brim::test would hide gtest's from them.
#include "engine/text/TestFont.h"

namespace brim::test {
namespace {

class TextFXTest : public FXFixture {};

TEST_F(TextFXTest, AReusedTextIsWhiteAgainButKeepsItsSize) {
    TextFX& damage = factory->RequestTextFX("-120");
    EXPECT_EQ(damage.textMesh->GetText(), "-120");
    EXPECT_FLOAT_EQ(damage.textMesh->FontSize(), 2.8f);
    damage.SetColor({1.f, 0.f, 0.f, 1.f}).SetSize(4.f);
    damage.Remove();
    TextFX& next = factory->RequestTextFX("+5");
    // The same member comes back, so the checks below show what its reset undid and what it left.
    ASSERT_EQ(&next, &damage);
    EXPECT_EQ(next.textMesh->GetColor(), Color::White());
    EXPECT_TRUE(next.textMesh->Outline());
    EXPECT_FLOAT_EQ(next.textMesh->FontSize(), 4.f) << "the reset leaves the size";
}

TEST_F(TextFXTest, TheBattleEntranceSlidesInStaysAndGoes) {
    TextFX& text = factory->RequestTextFX("MISS");
    text.SetPosition({1.f, 0.5f});
    text.SetColor({1.f, 1.f, 0.f, 1.f});
    // The entrance takes the position and colour set before it as its goal: it starts 0.2 to the
    // left, at 1 - 0.2 = 0.8, and invisible, then arrives at x = 1 in the colour it was given.
    text.SetPremadeTextTween1(0.f);
    EXPECT_FLOAT_EQ(text.transform.Position().x, 0.8f);
    EXPECT_EQ(text.GetAlpha(), 0.f);
    Step(7);
    EXPECT_FLOAT_EQ(text.transform.Position().x, 1.f);
    EXPECT_EQ(text.textMesh->GetColor(), (Color{1.f, 1.f, 0.f, 1.f}));
    // 0.9 s is 54 frames: 7 + 45 = 52 is still inside, and 52 + 10 = 62 is past the end.
    Step(45);
    EXPECT_TRUE(text.IsActiveInPool());
    Step(10);
    EXPECT_FALSE(text.IsActiveInPool()) << "0.9 s in all";

    TextFX& late = factory->RequestTextFX("CRIT");
    late.SetPosition({0.f, 0.f});
    late.SetPremadeTextTween1(0.5f);
    // One frame short of the 30 that the delay takes; the text already stands at its starting
    // offset, 0 - 0.2.
    Step(29);
    EXPECT_EQ(late.GetAlpha(), 0.f) << "invisible until its delay is over";
    EXPECT_FLOAT_EQ(late.transform.Position().x, -0.2f);
    factory->ClearFX();
    EXPECT_FALSE(late.IsActiveInPool());
    Step(120);  // the killed sequence's own removal never runs: a second one would raise
    EXPECT_FALSE(late.IsActiveInPool());
}

TEST_F(TextFXTest, AFortyFirstTextIsShownAndALanguageChangeReachesEveryText) {
    std::vector<TextFX*> shown;
    // The fixed pool holds 40, so the last of the 41 is overflow member 0.
    for (int i = 0; i < 41; ++i) shown.push_back(&factory->RequestTextFX(std::to_string(i)));
    EXPECT_EQ(shown.back()->gameObject.Name(), "pooled_TextFX_overflow_0");
    EXPECT_EQ(factory->textFXPool.ActiveCount(), 41u);
    factory->ClearFX();
    EXPECT_EQ(factory->textFXPool.GetOverflow().size(), 1u) << "a grown member is kept for the next busy moment";

    auto page = std::make_shared<TexturePage>("hanzi", Image{.width = 1, .height = 1, .rgba = {255, 255, 255, 255}});
    auto font = std::make_shared<Font>(FontMetrics{.name = "hanzi"}, std::vector<Glyph>{}, page);
    // The font has to be in place before the event goes out, since the event carries none and the
    // texts pick up the current one.
    services.fonts.mainFont = font;
    events.BroadcastEvent(GlobalEvent::LOCALE_SET);
    // The clear above has returned these texts, so this shows that idle members take the new font
    // as well.
    for (const auto& member : factory->textFXPool.GetPool()) EXPECT_EQ(member->textMesh->GetFont(), font);
    EXPECT_EQ(factory->RequestTextFX("x").textMesh->GetFont(), font);
}

TEST_F(TextFXTest, ABigNumbersSuffixIsDrawnSmallerAndItsMarkupNotAtAll) {
    const auto font = MakeTestFont();
    TextFX& plain = factory->RequestTextFX("2.4 K");
    TextFX& marked = factory->RequestTextFX("2.4 <size=-1>K</size>");
    // Both texts get the same font, so their widths differ through the markup alone.
    plain.SetFont(font, nullptr);
    marked.SetFont(font, nullptr);
    const WorldRect a = plain.textMesh->LocalBounds(), b = marked.textMesh->LocalBounds();
    const float plainWidth = a.maxX - a.minX, markedWidth = b.maxX - b.minX;
    // Tags drawn as text would make the second one far wider, while one letter a point smaller
    // takes off less than a tenth.
    EXPECT_LT(markedWidth, plainWidth) << "the K is a point smaller";
    EXPECT_GT(markedWidth, plainWidth * 0.9f) << "and the tags around it take no room";
    EXPECT_LT(b.maxY - b.minY, (a.maxY - a.minY) + 1e-4f);
}

class FactoryTest : public FXFixture {};

TEST_F(FactoryTest, ThePoolGrowsPastFiveHundredAndFillsFromTheBottom) {
    std::vector<SpriteFX*> busy;
    for (std::size_t i = 0; i < 500; ++i) busy.push_back(&factory->RequestSpriteFX(FX::PARTICLE));
    EXPECT_EQ(busy[0]->gameObject.Name(), "pooled_SpriteFX_0");
    SpriteFX& extra = factory->RequestSpriteFX(FX::PARTICLE);
    EXPECT_EQ(extra.gameObject.Name(), "pooled_SpriteFX_overflow_0");
    extra.Remove();
    // Now a gap in the fixed pool and a returned overflow member are free together, which gives
    // the next two requests a real choice of order.
    busy[3]->Remove();
    EXPECT_EQ(&factory->RequestSpriteFX(FX::PARTICLE), busy[3]) << "the first free of the 500 comes first";
    EXPECT_EQ(&factory->RequestSpriteFX(FX::PARTICLE), &extra) << "then a grown one that came back";
    EXPECT_EQ(factory->spriteFXPool.GetOverflow().size(), 1u);
    const std::size_t objects = world().ObjectCount();
    factory->ClearFX();
    EXPECT_EQ(ActiveSprites(), 0u);
    // Destroyed objects have left the world after a step, so the counts are read after one.
    Step();
    ASSERT_EQ(factory->spriteFXPool.GetOverflow().size(), 1u) << "kept through a clear";
    EXPECT_EQ(factory->spriteFXPool.GetOverflow()[0].get(), &extra);
    EXPECT_EQ(world().ObjectCount(), objects);
}

// Grown members past the kept number serve once and go with the next clear, objects and all.
TEST_F(FactoryTest, GrownEffectsPastTheKeptOnesAreLetGoByAClear) {
    const std::size_t kept = ScreenFXFactory::SPRITE_FX_KEPT_GROWN;
    std::vector<SpriteFX*> busy;
    // Going kept + 1 past the fixed size gives the overflow numbers 0 to kept, so the last member
    // is the first one beyond the number kept.
    for (std::size_t i = 0; i < ScreenFXFactory::SPRITE_FX_POOL_SIZE + kept + 1; ++i)
        busy.push_back(&factory->RequestSpriteFX(FX::PARTICLE));
    const std::string last = busy.back()->gameObject.Name();
    EXPECT_EQ(last, "pooled_SpriteFX_overflow_" + std::to_string(kept));
    busy.back()->Remove();
    EXPECT_NE(&factory->RequestSpriteFX(FX::PARTICLE), busy.back()) << "served once";
    // Counted after the replacement was made, so it includes both members beyond the kept ones:
    // the one returned and the one that took its place.
    const std::size_t objects = world().ObjectCount();
    factory->ClearFX();
    Step();
    EXPECT_EQ(factory->spriteFXPool.GetOverflow().size(), kept);
    EXPECT_EQ(world().ObjectCount(), objects - 2) << "the two past the kept ones, objects and all";
}

TEST_F(FactoryTest, RadialBurstsRingTheOriginAndTintOnlyWhenAsked) {
    factory->RequestRadialBurst({1.f, 1.f}, 4, Color::White(), 0.5f);
    std::vector<SpriteFX*> rays;
    for (const auto& member : factory->spriteFXPool.GetPool())
        if (member->IsActiveInPool()) rays.push_back(member.get());
    ASSERT_EQ(rays.size(), 4u);
    // Four rays stand 360 / 4 = 90 degrees apart, starting to the right, and each is pushed 0.5
    // out from (1, 1) along its own angle.
    const glm::vec2 pushed[4] = {{1.5f, 1.f}, {1.f, 1.5f}, {0.5f, 1.f}, {1.f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(rays[i]->transform.LocalRotation(), 90.f * static_cast<float>(i));
        EXPECT_NEAR(rays[i]->transform.Position().x, pushed[i].x, 1e-5f);
        EXPECT_NEAR(rays[i]->transform.Position().y, pushed[i].y, 1e-5f);
        EXPECT_EQ(rays[i]->spriteRenderer->Properties().GetFloat("_OverlayStrength"), 0.f);
        // Either of two speeds is valid for a ray, so the check accepts both.
        const float delay = rays[i]->spriteAnimator->frameDelay;
        EXPECT_TRUE(delay == 1.f / 18.f || delay == 1.f / 24.f);
    }
    factory->ClearFX();
    // 360 / 7 is 51.43, cut to 51, so the seventh ray is at 6 x 51 = 306 and the gap back to the
    // first is 54. The clear above keeps the earlier rays out of the list.
    factory->RequestRadialBurst({0.f, 0.f}, 7, {1.f, 0.5f, 0.f, 1.f}, 0.f);
    std::vector<float> angles;
    for (const auto& member : factory->spriteFXPool.GetPool()) {
        if (!member->IsActiveInPool()) continue;
        angles.push_back(member->transform.LocalRotation());
        EXPECT_EQ(member->spriteRenderer->Properties().GetFloat("_OverlayStrength"), 1.f);
    }
    EXPECT_EQ(angles, (std::vector<float>{0, 51, 102, 153, 204, 255, 306})) << "whole-degree steps";
}

TEST_F(FactoryTest, GlowBallsAlternateWithParticlesAndSwayBothWays) {
    factory->RequestGlowBalls({0.f, 0.f}, 5, 1.f, 1.f);
    std::vector<std::pair<std::string, int>> made;
    for (const auto& member : factory->spriteFXPool.GetPool()) {
        if (!member->IsActiveInPool()) continue;
        // Particles do not sway; their direction is written as 0 so that a value without effect is
        // not compared.
        made.emplace_back(member->id, member->applySinToX ? member->sinDirection : 0);
        EXPECT_EQ(member->fade, 1.f);
        EXPECT_GE(member->velocity.y, 1.5f);
    }
    // Glow balls take places 0, 2 and 4 and reverse their sway from one to the next, with the
    // particles between them.
    EXPECT_EQ(made, (std::vector<std::pair<std::string, int>>{
                        {"glow_ball", -1}, {"particle", 0}, {"glow_ball", 1}, {"particle", 0}, {"glow_ball", -1}}));
}

TEST_F(FactoryTest, ConfettiUsesOnlyItsTwelveParticlesInThreeColours) {
    // 200 pieces for twelve kinds, enough for every kind to turn up.
    factory->RequestMulticolorParticleBurst({0.f, 0.f}, 200, 10.f, 2.f, 3.f, 5.f, nullptr, 0.5f);
    const std::set<std::string> allowed(factory->multicolorParticleTypes.begin(),
                                        factory->multicolorParticleTypes.end());
    std::set<std::string> seen;
    for (const auto& member : factory->spriteFXPool.GetPool()) {
        if (!member->IsActiveInPool()) continue;
        seen.insert(member->id);
        const Color c = member->spriteRenderer->GetColor();
        // Red, a yellow with 235 / 255 green and 4 / 255 blue, and blue.
        EXPECT_TRUE(c == (Color{1.f, 0.f, 0.f, 1.f}) || c == (Color{1.f, 0.92156863f, 0.015686275f, 1.f}) ||
                    c == (Color{0.f, 0.f, 1.f, 1.f}));
        // No step has run, so the velocity is still the one the piece was thrown with: 2 to the
        // right goes with a spin of -200.
        EXPECT_NEAR(member->rotation, -100.f * member->velocity.x, 1e-3f) << "thrown right spins clockwise";
        EXPECT_EQ(member->fade, 0.5f);
    }
    EXPECT_EQ(seen, allowed);
}

TEST_F(FactoryTest, ClearingDuringAGoldFlightAnnouncesTheBagAtOnce) {
    SpriteFX& coin = factory->RequestSpriteFX(FX::PARTICLE);
    coin.BroadcastEventWhenEnteringBag();
    coin.MoveToGoldBag();
    // The clear cuts the trip short, but the event was asked for and is still owed, so it goes out
    // now. The cancelled flight must not send it again during the 60 steps below.
    factory->ClearFX();
    EXPECT_EQ(log.events, (std::vector<std::string>{"LOOT_ENTERED_BAG"}));
    Step(60);
    EXPECT_EQ(log.events.size(), 1u);
}

TEST_F(FactoryTest, KeysFlyOffAndIntoTheirLocks) {
    int arrived = 0;
    SpriteFX& leaving = factory->RequestDungeonKeyAndSendOffScreen(nullptr, [&](ScreenFX&) { ++arrived; });
    // The display is at (-3, 1.7), and the key starts 0.3 to the right of it and 0.3 above.
    EXPECT_NEAR(leaving.transform.Position().x, -2.7f, 1e-5f) << "from the currency display";
    EXPECT_NEAR(leaving.transform.Position().y, 2.f, 1e-5f);
    SpriteFX& locking = factory->RequestDungeonKeyAndSendToPosition(nullptr, {1.f, 1.f}, [&](ScreenFX&) { ++arrived; });
    EXPECT_EQ(Shown(locking), "fx_key_1");
    EXPECT_FLOAT_EQ(locking.transform.LocalRotation(), -155.f);
    Step(31);
    EXPECT_EQ(arrived, 2) << "half a second off screen; three units at 20 a second";
}

TEST_F(FactoryTest, AirExplosionsEndWhereTheyStartedEvenWhenCleared) {
    // The closing effect is timed apart from the opening one, so the clear does not cancel it: 8 /
    // 18 x 0.95 = 0.42 s is about 25 frames, and it is still playing at 30. Its position cannot be
    // read from the cleared effect, which has been put back to the origin.
    factory->RequestAirExplosion(FX::AIR_EXPLOSION_1, {2.f, 1.f});
    factory->ClearFX();
    Step(30);  // 8 frames of 1/18 s, 95 percent of it
    SpriteFX* end = nullptr;
    for (const auto& member : factory->spriteFXPool.GetPool())
        if (member->IsActiveInPool() && member->id == "air_explosion_end") end = member.get();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->transform.Position(), glm::vec3(2.f, 1.f, 0.f));
}

TEST_F(FactoryTest, EffectsLeaveWithTheirParentOrWithItsClear) {
    GameObject& character = world().Create("character");
    SpriteFX& stays = factory->RequestSpriteFX(FX::PARTICLE);
    SpriteFX& carried = factory->RequestSpriteFX(FX::PARTICLE);
    carried.SetParent(&character);
    // Goes by the parent, so the free-standing effect is left alone.
    factory->ClearAllSpriteFXParentedBy(character);
    EXPECT_FALSE(carried.IsActiveInPool());
    EXPECT_TRUE(stays.IsActiveInPool());

    SpriteFX& lost = factory->RequestSpriteFX(FX::PARTICLE);
    lost.SetParent(&character);
    // Here the parent is destroyed, and the effect's object goes with it. The pool drops the
    // member, 500 - 1 = 499, and the reference lost must not be used after the step.
    character.Destroy();
    Step();  // gone with the character: it must never be handed out again
    EXPECT_EQ(factory->spriteFXPool.GetPool().size(), 499u);
    // Requests and a clear go through the pool once more, which would run into the dead member if
    // it were still listed.
    for (int i = 0; i < 10; ++i) factory->RequestSpriteFX(FX::PARTICLE);
    factory->ClearFX();
}

// The native width or height, whichever fits, and the other axis up to a whole texel: a screen whose other
// axis comes to any fraction takes the texel that covers it, and one that comes out whole takes no more.
TEST(CaptureSizeTest, TheCaptureShowsWhatTheCameraShows) {
    struct Case {
        int screenWidth, screenHeight;
        CaptureSize capture;
    };
    // The native size is 660 x 371, a shape of 1.779. A wider screen keeps the 371 rows, as 2400 x
    // 1080 does: 371 x 2400 / 1080 = 824.44, so 825 columns. A narrower one keeps the 660 columns:
    // 1920 x 1080 is 1.778, just under, and 660 x 1080 / 1920 = 371.25 gives 372 rows. The cases
    // that come out whole catch a rounding error that would turn 800 into 801.
    const Case cases[] = {
        {.screenWidth = 2400, .screenHeight = 1080, .capture = {825, 371}},  // 824.44
        {.screenWidth = 1920, .screenHeight = 1080, .capture = {660, 372}},  // 371.25
        {.screenWidth = 2340, .screenHeight = 1080, .capture = {804, 371}},  // 803.83
        {.screenWidth = 1792, .screenHeight = 828, .capture = {803, 371}},   // 802.94
        {.screenWidth = 1668, .screenHeight = 2388, .capture = {660, 945}},  // 944.89
        {.screenWidth = 2400, .screenHeight = 1113, .capture = {800, 371}},  // exactly 800
        {.screenWidth = 1980, .screenHeight = 1113, .capture = {660, 371}},  // the native shape
        {.screenWidth = 1000, .screenHeight = 1000, .capture = {660, 660}},  // exactly 660
    };
    for (const Case& each : cases)
        EXPECT_EQ(CaptureTextureSize(each.screenWidth, each.screenHeight), each.capture)
            << each.screenWidth << "x" << each.screenHeight;
}

}  // namespace
}  // namespace brim::test
