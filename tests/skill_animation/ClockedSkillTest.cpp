// The skills on clocks: Armageddon's fall and explosions keep their three seconds at any speed, its
// one-second flash follows the player's flash option without changing the clock, and in the opening
// cutscene the screen turns white for good; WrongNumber shows the number the rule rolled, with three
// tones, and ends with that number's own sound and mark.
#include <gtest/gtest.h>

#include "adventure/skills/Skill.h"
#include "adventure/skills/rules/WrongNumber.h"
#include "engine/text/TextMesh.h"
#include "skill_animation/SkillAnimationFixture.h"
#include "skill_animation/projectiles/ClockedSkillAnimations.h"

namespace brim::test {
namespace {

// Adds the transition covers to the shared fixture, so that a test can read from covers->Alpha()
// how strongly they show.
class ClockedSkillTest : public SkillAnimationFixture {
protected:
    void SetUp() override {
        SkillAnimationFixture::SetUp();
        // A skip in the base set-up returns from that function alone, so this one has to look for
        // it before it touches anything the base did not prepare.
        if (IsSkipped()) return;
        covers = &InstallTransitionCovers();
    }
    TransitionController* covers = nullptr;
};

TEST_F(ClockedSkillTest, ArmageddonKeepsItsClockAndFlashesOnlyWhenAllowed) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Character& target = Adventurer("nurse", {}, {-1.2f, -0.5f}, false);
    // Frame counts of the four runs, keyed by speed and flash option and compared once all have
    // been played.
    std::map<std::pair<float, bool>, int> impactAt, endAt;
    for (float speed : {1.f, 2.f})
        for (bool flashes : {true, false}) {
            SCOPED_TRACE(std::to_string(speed) + (flashes ? " flashes on" : " flashes off"));
            GameContext::SetGameAnimationSpeed(speed);
            file->SetOption(Option::FLASH_EFFECTS, static_cast<int>(flashes ? OptionValue::ON : OptionValue::OFF));
            // Left from the run before, the old sound would end the wait for oblivion_main at once
            // and the old completion would stop the second count before its first step.
            completions = 0;
            sounds.clear();
            Play("ARMAGEDDON", guard, {&target});
            while (Count("oblivion_main") == 0) Step();
            EXPECT_EQ(EffectsOf("meteor").size(), 7u);
            EXPECT_GE(EffectsOf("custom_sprite").size(), 100u);
            // Counting starts at the oblivion_main sound and not at Play, which keeps the caster's
            // preparation out of the three seconds.
            int frame = 0;
            float brightest = 0.f;
            while (!EffectsOf("meteor").empty()) {
                Step();
                ++frame;
            }
            impactAt[{speed, flashes}] = frame;
            // Stays -1 when the screen never whitens; it is read just in the runs with flashes on.
            int lastWhiteFrame = -1;
            // The frame count runs on from the impact, so endAt covers fall and explosions
            // together. The limit of 900 ends the loop if the skill never completes.
            while (completions == 0 && frame < 900) {
                Step();
                ++frame;
                brightest = std::max(brightest, covers->Alpha());
                if (covers->Alpha() > 0.02f) lastWhiteFrame = frame;
            }
            endAt[{speed, flashes}] = frame;
            EXPECT_EQ(brightest > 0.8f, flashes) << brightest;
            // The flash is one blink that clears in a second, whatever the speed; the explosions go on.
            if (flashes) {
                // With the impact at frame 180, the last frame above 0.02 has to fall between 237
                // and 243, at speed 2 as at speed 1.
                EXPECT_NEAR(lastWhiteFrame - impactAt[std::pair(speed, flashes)], 60, 3);
            }
            Step(120);
            // Clears the covers, so white left here cannot count as the next run's brightest.
            covers->FadeFromWhite(false, 0.01f, 0.f);
            Step(2);
        }
    for (float speed : {1.f, 2.f}) {
        EXPECT_NEAR(impactAt[std::pair(speed, true)], 180, 2) << "three seconds of falling at speed " << speed;
        EXPECT_EQ(endAt[std::pair(speed, true)], endAt[std::pair(speed, false)]);
    }
}

TEST_F(ClockedSkillTest, TheOpeningCutscenesArmageddonEndsInWhite) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Character& target = Adventurer("nurse", {}, {-1.2f, -0.5f}, false);
    SkillAnimator& animation = Play("ARMAGEDDON", guard, {&target});
    // The cutscene version is asked for after Play, on the animation already running.
    animation.BehaveAsIntroCutsceneVersion();
    ASSERT_TRUE(RunToCompletion());
    Step(120);
    EXPECT_NEAR(covers->Alpha(), 1.f, 1e-3f);
    // The next ordinary use starts without it.
    completions = 0;
    file->SetOption(Option::FLASH_EFFECTS, static_cast<int>(OptionValue::OFF));
    Play("ARMAGEDDON", guard, {&target});
    // This reads the reference from the first Play, so it counts on one animation object serving
    // both uses and dropping the cutscene mark when it starts again.
    EXPECT_FALSE(dynamic_cast<ArmageddonAnimation&>(animation).IsIntroCutsceneVersion());
    ASSERT_TRUE(RunToCompletion());
}

TEST_F(ClockedSkillTest, WrongNumberShowsTheRolledNumberAndItsEnding) {
    struct Roll {
        int number;
        std::string sound;
        std::string effect;
    };
    const Roll rolls[] = {{7, "hit", "hit"}, {6, "burn", "air_explosion_1"}, {9, "shing_2", "hit_big"}};
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Character& target = Adventurer("nurse", {}, {-1.2f, -0.5f}, false);
    // Writing finalNumber into the shared rule before Play takes the place of a roll, so each
    // ending can be chosen.
    auto& rule = dynamic_cast<WrongNumber&>(Skill::GetSkill("WRONG_NUMBER"));
    for (const Roll& roll : rolls) {
        SCOPED_TRACE(roll.number);
        rule.finalNumber = roll.number;
        completions = 0;
        sounds.clear();
        tally.clear();
        seen.clear();
        Play("WRONG_NUMBER", guard, {&target});
        bool shown = false;
        for (int frame = 0; frame < 900 && completions == 0; ++frame) {
            // The pool also keeps texts no longer in use, hence the test for active ones; the
            // scale above 3 asks for the number at its large size.
            for (const auto& text : fx->textFXPool.GetPool())
                if (text->IsActiveInPool() && text->textMesh->GetText() == std::to_string(roll.number) &&
                    text->transform.LocalScale().x > 3.f)
                    shown = true;
            StepAndTally(1);
        }
        // The loop may also have stopped at its frame limit, and then the checks below would mean
        // nothing.
        ASSERT_EQ(completions, 1);
        EXPECT_TRUE(shown);
        EXPECT_EQ(Count("tone"), 3);
        ASSERT_FALSE(sounds.empty());
        // The ending's sound has to be the last one heard, after the three tones: for a 6 that is
        // "burn", with one air_explosion_1 as its mark.
        EXPECT_EQ(sounds.back(), roll.sound);
        EXPECT_EQ(tally[roll.effect], 1);
        Step(60);
    }
}

}  // namespace
}  // namespace brim::test
