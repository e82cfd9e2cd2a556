// The projectiles that leave the one-each pattern: the bone that splinters on its first target and waits
// for its last shard; the weapons thrown on a clock that never waits for them; the three laser volleys;
// the bubble stream that keeps its second and a half at any speed. And the two converging spells:
// Transmute's three waves of rocks and Regress's drifting clocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "skill_animation/SkillAnimationFixture.h"

namespace brim::test {
namespace {

class VolleySkillTest : public SkillAnimationFixture {
protected:
    // Steps, tallying effects, until the main step has begun; the frame count it took.
    int StepToMainStep() {
        int frames = 0;
        while (SkillAnimator::StepIndex() < 4 && frames < 600) {
            StepAndTally(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(VolleySkillTest, TheBoneSplintersWhereItStrikesAndTheEndWaitsForTheLastShard) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(3);
    for (int targets : {1, 3}) {
        SCOPED_TRACE(targets);
        Reset();
        const std::vector<Character*> aimedAt(party.begin(), party.begin() + targets);
        SkillAnimator& animation = Play("BONE_SPLINTER", guard, aimedAt);
        StepToMainStep();
        ASSERT_EQ(EffectsOf("bone").size(), 1u);
        while (!EffectsOf("bone").empty()) Step();
        EXPECT_EQ(Count("hit_hard"), 1);
        // The shards leave from the first target's centre, one to each other target.
        const std::vector<const SpriteFX*> shards = EffectsOf("bone_splinter");
        ASSERT_EQ(shards.size(), static_cast<std::size_t>(targets - 1));
        for (const SpriteFX* shard : shards)
            EXPECT_LT(glm::distance(glm::vec2(shard->transform.Position()), party[0]->GetCenterPosition()), 0.2f);
        const int frames = FramesToComplete();
        if (targets == 1) {
            EXPECT_LE(frames, 7) << "with nobody to splinter on, the step back starts at once";
        } else {
            EXPECT_GT(frames, 7) << "the end waits for the shards";
        }
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(animation.TargetsHit(), targets - 1) << "the bone itself does not count";
        EXPECT_EQ(Count("hit_hard"), targets);
        Step(30);
    }
}

TEST_F(VolleySkillTest, StunThrowsOnlyHeldWeaponsAndStepsBackOnItsOwnClock) {
    struct Thrower {
        std::string_view name;
        bool creature;
        std::vector<std::string> weapons;
        int throws;
    };
    const Thrower throwers[] = {{"dual_wield", false, {"99", "152"}, 2},
                                {"carpenter", false, {"152"}, 1},
                                {"carpenter", false, {}, 0},
                                {"guard", true, {}, 0}};
    for (const Thrower& thrower : throwers)
        for (float speed : {1.f, 2.f}) {
            SCOPED_TRACE(std::string(thrower.name) + " with " + std::to_string(thrower.weapons.size()) +
                         " weapons at speed " + std::to_string(speed));
            Reset();
            GameContext::SetGameAnimationSpeed(speed);
            Character& source = thrower.creature ? Creature("guard", {1.2f, -0.5f})
                                                 : Adventurer(thrower.name, thrower.weapons, {-1.2f, -0.5f}, false);
            Character& target =
                thrower.creature ? Adventurer("nurse", {}, {-1.2f, -0.3f}, false) : Creature("guard", {1.2f, -0.3f});
            Step(2);
            Play("STUN", source, {&target});
            StepToMainStep();
            std::vector<int> throwFrames;
            int frame = 0;
            for (; completions == 0 && frame < 300; ++frame) {
                const int before = Count("throw");
                StepAndTally(1);
                if (Count("throw") > before) throwFrames.push_back(frame);
            }
            // At the main step's first frame the first weapon was already on its way.
            EXPECT_EQ(Count("throw"), thrower.throws);
            if (thrower.throws == 2) {
                ASSERT_EQ(throwFrames.size(), 1u);
                EXPECT_NEAR(throwFrames[0], 17, 1) << "the second weapon follows 0.3 s later";
            }
            // Half a second of throwing at every speed, then the step back (0.09 s at the normal speed).
            EXPECT_NEAR(frame, 30 + 5.4f / speed, 2.f);
            Step(90);  // the weapons land after the thrower is home
            EXPECT_EQ(Count("hit_hard"), thrower.throws);
            EXPECT_TRUE(EffectsOf("custom_sprite").empty());
            line.clear();
            world().LoadScene("scene_town");
            Step(2);
        }
}

TEST_F(VolleySkillTest, LaserAndTechLaserFireThreeVolleysAlike) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(2);
    std::vector<std::string> heard;
    for (std::string_view skill : {"LASER", "TECH_LASER"}) {
        SCOPED_TRACE(skill);
        Reset();
        Play(skill, guard, party);
        StepToMainStep();
        const std::vector<const SpriteFX*> eye = EffectsOf("eye_laser");
        ASSERT_EQ(eye.size(), 1u);
        EXPECT_LT(glm::distance(glm::vec2(eye[0]->transform.Position()), guard.GetCenterPosition()), 1e-3f);
        FramesToComplete();
        EXPECT_EQ(Count("laser"), 3);
        EXPECT_EQ(tally["laser"], 6) << "one laser a target a volley";
        EXPECT_EQ(tally["eye_laser"], 1);
        StepAndTally(60);
        EXPECT_EQ(tally["smoke_poof"], 6) << "every laser leaves its smoke, the late ones too";
        if (heard.empty())
            heard = sounds;
        else
            EXPECT_EQ(sounds, heard);
    }
}

TEST_F(VolleySkillTest, TheBubbleStreamKeepsItsTimeAtAnySpeed) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(2);
    for (float speed : {1.f, 2.f}) {
        SCOPED_TRACE(speed);
        Reset();
        GameContext::SetGameAnimationSpeed(speed);
        Play("BUBBLE_CANNON", guard, party);
        StepToMainStep();
        int frames = 0;
        // Every bubble of the stream keeps the alpha it was given, 0.6 to 0.9, all the way to its target.
        float faintest = 1.f, fullest = 0.f;
        while (Count("bubbles_finish") == 0 && frames < 300) {
            StepAndTally(1);
            ++frames;
            if (Count("bubbles_finish") > 0) break;  // the closing bubbles start full and fade
            for (const SpriteFX* bubble : EffectsOf("custom_sprite")) {
                faintest = std::min(faintest, bubble->GetAlpha());
                fullest = std::max(fullest, bubble->GetAlpha());
            }
        }
        EXPECT_NEAR(frames, 90, 1);
        EXPECT_GE(faintest, 0.6f);
        EXPECT_LE(fullest, 0.9f);
        EXPECT_GT(fullest - faintest, 0.15f) << "drawn afresh for each bubble";
        // A wave every 1/24 s, one bubble a target and one shot sound a wave; each wait ends on the
        // first frame after it has run out, which at 60 frames a second is every third.
        EXPECT_NEAR(Count("shoot_bubble"), 31, 1);
        EXPECT_EQ(tally["custom_sprite"], 2 * Count("shoot_bubble") + 2 * 5);
        EXPECT_GE(tally["particle"], 2 * 20);
        const int closingFrames = FramesToComplete();
        EXPECT_LE(closingFrames, 7);
        // Half a second on, the stream has landed and the closing bubbles, five a target, are fading out.
        StepAndTally(30 - closingFrames);
        const std::vector<const SpriteFX*> closing = EffectsOf("custom_sprite");
        EXPECT_EQ(closing.size(), 2u * 5u);
        for (const SpriteFX* bubble : closing) {
            EXPECT_GT(bubble->GetAlpha(), 0.3f);
            EXPECT_LT(bubble->GetAlpha(), 0.6f);
        }
        Step(120);
    }
}

TEST_F(VolleySkillTest, TransmuteClosesInInThreeWavesOverTwoSeconds) {
    Character& wizard = Adventurer("wizard", {}, {-1.2f, -0.5f}, false);
    Character& victim = Creature("guard", {1.2f, -0.5f});
    for (float speed : {1.f, 2.f}) {
        SCOPED_TRACE(speed);
        Reset();
        GameContext::SetGameAnimationSpeed(speed);
        Play("TRANSMUTE", wizard, {&victim});
        StepToMainStep();
        // The boulder and the first wave come at once; a wave is 5 medium, 10 small and 15 tiny rocks.
        EXPECT_EQ(tally["custom_sprite"], 31);
        std::vector<int> waves;
        int frame = 0, boulderGone = -1;
        for (; completions == 0 && frame < 300; ++frame) {
            const int before = tally["custom_sprite"];
            StepAndTally(1);
            if (tally["custom_sprite"] > before) {
                EXPECT_EQ(tally["custom_sprite"] - before, 30);
                waves.push_back(frame);
            }
            if (boulderGone < 0 && EffectsOf("custom_sprite").size() < 2) boulderGone = frame;
        }
        ASSERT_EQ(waves.size(), 2u);
        EXPECT_NEAR(waves[0], 40 / speed, 1.5f);
        EXPECT_NEAR(waves[1], 80 / speed, 1.5f);
        EXPECT_NEAR(boulderGone, 120 / speed, 1.5f);
        EXPECT_NEAR(frame, (120 + 5.4f) / speed, 2.f);
        Step(60);
    }
}

TEST_F(VolleySkillTest, RegressDriftsForThreeSecondsAtAnySpeedEachClockFaster) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(2);
    for (float speed : {1.f, 2.f}) {
        SCOPED_TRACE(speed);
        Reset();
        GameContext::SetGameAnimationSpeed(speed);
        Play("REGRESS", guard, party);
        StepToMainStep();
        std::vector<float> clockSpeeds;
        int frame = 0, clocksSoFar = 0;
        for (; completions == 0 && frame < 400; ++frame) {
            StepAndTally(1);
            if (frame == 30) {
                clocksSoFar = tally["custom_sprite"];
                for (const SpriteFX* clock : EffectsOf("custom_sprite"))
                    clockSpeeds.push_back(glm::length(clock->velocity));
            }
        }
        EXPECT_NEAR(frame, 180 + 5.4f / speed, 2.f);
        EXPECT_NEAR(tally["custom_sprite"], 45, 2);
        EXPECT_NEAR(tally["particle"], 45, 2);
        ASSERT_GT(clockSpeeds.size(), 10u);
        std::sort(clockSpeeds.begin(), clockSpeeds.end());
        // From 0.5, 0.01 faster each, whatever the game's speed (a clock spawned near the middle is home).
        EXPECT_NEAR(clockSpeeds.back(), 0.5f + 0.01f * static_cast<float>(clocksSoFar - 1), 1e-3f);
        for (std::size_t i = 1; i < clockSpeeds.size(); ++i) EXPECT_GT(clockSpeeds[i] - clockSpeeds[i - 1], 0.009f);
        Step(300);
    }
}

}  // namespace
}  // namespace brim::test
