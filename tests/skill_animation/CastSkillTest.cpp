// The single-effect spells: how long each waits before the step back (only the times the trip's speed
// governs shrink on a faster trip), the claws' colours and sounds, which side the huge claws tear at,
// the hamnibal's extra tine, the frenzy's beat and its shake, the deluge's swaying bubbles and the
// curse's second wave.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "presentation/fx/Shaker.h"
#include "presentation/fx/SpriteFX.h"
#include "skill_animation/SkillAnimationFixture.h"

namespace brim::test {
namespace {

// Each test stands a caster and its targets up, plays a skill to the start of its main step, and
// reads the effects and sounds there or runs on to completion. The fixture puts a counting shaker
// into the shared services, so that shakes and cancels can be counted. Tests that play several
// skills or speeds in a row step on after each run, so that leftover effects are not counted in
// the next one.
class CastSkillTest : public SkillAnimationFixture {
protected:
    void SetUp() override {
        SkillAnimationFixture::SetUp();
        // A skip in the base set-up returns only from that function, so it has to be asked for
        // here before going on.
        if (IsSkipped()) return;
        services.screenShaker = &shaker;
    }
    void TearDown() override {
        // The shaker is a member and dies with the test object, so the services must let go of its
        // address first.
        services.screenShaker = nullptr;
        SkillAnimationFixture::TearDown();
    }
    CountingShaker shaker;
};

TEST_F(CastSkillTest, OnlyTheWaitsTheTripGovernsShrinkOnAFasterTrip) {
    // From the start of the main step to completion: a fixed part, and a part times the trip's time mod
    // (the step back, 0.09, is added to it below).
    struct Wait {
        std::string_view skill;
        float fixed;
        float scaled;
    };
    const Wait waits[] = {
        {"CLAW", 0.f, 0.45f},
        {"PHYS_CLAW", 0.f, 0.625f},
        {"PHANTASMAL_CLAW", 0.f, 0.45f},
        {"MEGA_CLAW", 0.f, 0.45f},
        {"BLACK_SLASH", 0.f, 0.45f},
        {"DARK_SLASH", 0.f, 0.45f},
        {"FORK_SLASH", 0.f, 0.45f},
        {"MARK", 0.f, 0.45f},
        {"NOXIN", 0.f, 0.45f},
        {"BOLT", 0.5f, 0.f},
        {"CAMO", 1.f, 0.f},
        {"SOLAR_BEAM", 0.5f, 0.f},
        {"CLEANSE_ALL", 0.f, 0.5f},
        {"CONCUSSIVE_BLAST", 0.3f, 0.1f},
        {"CONSTRICT", 0.f, 1.6f},
        {"CURSE", 0.2f, 1.3f},
        {"BOIL", 2.f, 0.1f},
        {"DARK_DREAMS", 2.f, 0.f},
        {"DELUGE", 1.f, 0.1f},
        {"FILTH_RAIN", 0.f, 2.f},
    };
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(2);
    for (const Wait& wait : waits)
        for (float speed : {1.f, 2.f}) {
            SCOPED_TRACE(std::string(wait.skill) + " at speed " + std::to_string(speed));
            GameContext::SetGameAnimationSpeed(speed);
            PlayToMainStep(wait.skill, guard, party);
            // The step back is scaled along with the rest. For CONCUSSIVE_BLAST at speed 1 this is
            // 0.3 + 0.19 = 0.49 s, about 29 frames; at speed 2 it is 0.3 + 0.095 = 0.395 s, about
            // 24.
            const float seconds = wait.fixed + (wait.scaled + 0.09f) / speed;
            EXPECT_NEAR(FramesToComplete(), seconds * 60.f, 2.f);
            // 150 frames are two and a half seconds at 60 a second, time for lingering effects to
            // end.
            Step(150);
        }
}

TEST_F(CastSkillTest, EachClawRakesThreeTimesAPieceInItsOwnColourAndSound) {
    struct Rake {
        std::string_view skill;
        std::string sound;
        Color tint;
    };
    const Rake rakes[] = {{"CLAW", "scratch", Color{1.f, 188.f / 255.f, 27.f / 255.f, 1.f}},
                          {"PHYS_CLAW", "scratch_echo", Color{0.f, 0.f, 0.f, 1.f}},
                          {"PHANTASMAL_CLAW", "mega_claw", Color{27.f / 255.f, 1.f, 236.f / 255.f, 1.f}}};
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(2);
    for (const Rake& rake : rakes) {
        SCOPED_TRACE(rake.skill);
        PlayToMainStep(rake.skill, guard, party);
        EXPECT_EQ(sounds, std::vector<std::string>{rake.sound});
        const auto claws = EffectsOf("claw");
        // Three claws on each of two targets, yet the cast as a whole makes a single sound.
        ASSERT_EQ(claws.size(), 6u);
        for (const SpriteFX* claw : claws) EXPECT_TRUE(SameColor(claw->spriteRenderer->GetColor(), rake.tint, true));
        // Side by side on each target's centre, 0.1 apart.
        std::vector<float> xs;
        for (const SpriteFX* claw : claws) xs.push_back(claw->transform.Position().x);
        // Sorted because the effects need not come in order from left to right.
        std::sort(xs.begin(), xs.end());
        // The second member stands to the left of the first, so its centre comes first in the
        // ascending list.
        const float c0 = party[1]->GetCenterPosition().x, c1 = party[0]->GetCenterPosition().x;
        const float expected[] = {c0 - 0.1f, c0, c0 + 0.1f, c1 - 0.1f, c1, c1 + 0.1f};
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-3f) << i;
        ASSERT_TRUE(RunToCompletion());
        Step(120);
    }
}

TEST_F(CastSkillTest, TheHugeClawsTearAtTheFarSideWhereTheFirstTargetStands) {
    struct Side {
        float sourceX;
        float targetX;
        std::vector<float> xs;  // in order
        bool flipped;
    };
    // The claws centre on -1.8 or 1.8, 0.2 apart, wherever the target is exactly. In the third
    // case caster and target share the same x, and the tie goes to the left, unflipped.
    const Side sides[] = {{1.2f, -1.2f, {-2.f, -1.8f, -1.6f}, false},
                          {-1.2f, 1.2f, {1.6f, 1.8f, 2.f}, true},
                          {0.5f, 0.5f, {-2.f, -1.8f, -1.6f}, false}};
    for (const Side& side : sides)
        for (std::string_view skill : {"MEGA_CLAW", "DARK_MEGA_CLAW"}) {
            SCOPED_TRACE(std::string(skill) + " from " + std::to_string(side.sourceX));
            Character& source = Creature("guard", {side.sourceX, -0.5f});
            Character& target = Adventurer("nurse", {}, {side.targetX, -0.3f}, false);
            PlayToMainStep(skill, source, {&target});
            const bool dark = skill == "DARK_MEGA_CLAW";
            EXPECT_EQ(sounds, std::vector<std::string>{dark ? "dark_claw" : "mega_claw"});
            const auto claws = EffectsOf("mega_claw");
            ASSERT_EQ(claws.size(), 3u);
            std::vector<float> xs;
            for (const SpriteFX* claw : claws) {
                xs.push_back(claw->transform.Position().x);
                // The height, unlike the x, does follow the target.
                EXPECT_NEAR(claw->transform.Position().y, -0.3f, 1e-3f);
                EXPECT_EQ(claw->spriteRenderer->FlipX(), side.flipped);
                // Compared with dark rather than just expected true, so the plain claw must also
                // not have this tint.
                EXPECT_EQ(SameColor(claw->spriteRenderer->GetColor(), Color{1.f, 0.f, 1.f, 1.f}, true), dark);
                // A shaker that is present but switched off counts as none.
                EXPECT_EQ(claw->shaker != nullptr && claw->shaker->Enabled(), dark);
            }
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(xs[i], side.xs[i], 1e-3f) << i;
            ASSERT_TRUE(RunToCompletion());
            Step(120);
        }
}

TEST_F(CastSkillTest, OnlyTheHamnibalsForkHasAFourthTine) {
    for (std::string_view who : {"hamnibal", "guard"}) {
        SCOPED_TRACE(who);
        Character& source = Creature(who, {1.2f, -0.5f});
        PlayToMainStep("FORK_SLASH", source, Party(2));
        // Two targets with four tines each make 8, with three each 6.
        EXPECT_EQ(EffectsOf("slash_horizontal_med").size(), who == "hamnibal" ? 8u : 6u);
        ASSERT_TRUE(RunToCompletion());
        Step(120);
    }
}

TEST_F(CastSkillTest, TheFrenzyCutsAtAnEighteenthsBeatForASecondOfTheTripAndThenStopsTheShake) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(1);
    // The beat stays at an eighteenth of a second while the length shrinks: one second holds 18
    // cuts, half a second 9.
    for (auto [speed, runs] : {std::pair(1.f, 18), std::pair(2.f, 9)}) {
        SCOPED_TRACE(speed);
        GameContext::SetGameAnimationSpeed(speed);
        // Zeroes the counts of the previous speed. The object stays where it is, so the pointer in
        // the services still holds.
        shaker = {};
        PlayToMainStep("EVISCERATE", guard, party);
        // Called for running the skill to its end; the frame count is not needed.
        FramesToComplete();
        EXPECT_EQ(Count("eviscerate"), runs);
        EXPECT_EQ(tally["eviscerate"], runs);
        EXPECT_EQ(shaker.shakes, runs);
        EXPECT_EQ(shaker.cancels, 1);
        Step(150);
    }
}

TEST_F(CastSkillTest, SpoutsBurstOnEveryTargetAtEachOfTheSpawnersSixtyEightRuns) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    PlayToMainStep("WATER_SPOUT", guard, Party(3));
    FramesToComplete();
    // Three targets at 68 runs make 204 spouts, while the sound is heard once.
    EXPECT_EQ(tally["water_spout"], 3 * 68);
    EXPECT_EQ(sounds, std::vector<std::string>{"stellar_blast"});
}

TEST_F(CastSkillTest, OneDelugeBubbleInFiveSwaysAsItRises) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    PlayToMainStep("DELUGE", guard, Party(1));
    int bubbles = 0, swaying = 0;
    for (std::string_view kind : {"fizz_bubble_1", "fizz_bubble_2", "fizz_bubble_3"})
        for (const SpriteFX* bubble : EffectsOf(kind)) {
            ++bubbles;
            // A bool adds 1 when true, so this counts the swaying ones: 80 of 400 is one in five.
            swaying += bubble->applySinToX;
            EXPECT_GT(bubble->velocity.y, 0.f);
        }
    EXPECT_EQ(bubbles, 400);
    EXPECT_EQ(swaying, 80);
}

TEST_F(CastSkillTest, TheCursesSecondWaveComesWhenItsMotesHaveSnappedBack) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    PlayToMainStep("CURSE", guard, Party(2));
    EXPECT_EQ(EffectsOf("dark_ball").size(), 30u);
    int frame = 0;
    // The clouds share the kind custom_sprite with other effects, so they are told apart by the
    // sprite's name; an effect with no sprite yet adds 0.
    auto clouds = [this] {
        int found = 0;
        for (const SpriteFX* each : EffectsOf("custom_sprite"))
            found += each->spriteRenderer->GetSprite() && each->spriteRenderer->GetSprite()->name == "fx_noxin_14";
        return found;
    };
    // The limit of 200 frames makes a wave that never comes fail the check below instead of
    // looping for ever.
    while (clouds() == 0 && frame < 200) {
        Step();
        ++frame;
    }
    // 72 frames are 1.2 s at 60 a second.
    EXPECT_NEAR(frame, 72, 1);
    EXPECT_EQ(clouds(), 2);
    EXPECT_TRUE(EffectsOf("dark_ball").empty()) << "the motes end with their punch";
    EXPECT_GE(EffectsOf("radial_burst").size(), 50u);
}

}  // namespace
}  // namespace brim::test
