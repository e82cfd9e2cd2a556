// The projectiles: one for each target, all leaving together, the end waiting for the last arrival
// whichever it is; where each kind aims and what it leaves; the shakes of the boulder and the nails; the
// thrower's hands; the arc that keeps its time at any speed; and the meteor's flash, which the player
// may turn off without the use losing its rhythm.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "skill_animation/SkillAnimationFixture.h"

namespace brim::test {
namespace {

// Puts a counting shaker in place of the screen shaker, so tests can tell how many shakes a skill
// asked for.
class ProjectileSkillTest : public SkillAnimationFixture {
protected:
    void SetUp() override {
        SkillAnimationFixture::SetUp();
        // The base set-up may have skipped the test, and its return does not end this function.
        if (IsSkipped()) return;
        // The services keep a plain pointer, so the shaker is a member of the fixture and lasts
        // through the whole test body.
        services.screenShaker = &shaker;
    }
    CountingShaker shaker;
};

TEST_F(ProjectileSkillTest, AllLeaveTogetherAndTheEndWaitsForTheLastArrival) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(3);
    Play("DART", guard, party);
    while (Count("dart") == 0) Step();
    EXPECT_EQ(EffectsOf("dart").size(), 3u);
    // The nearest is hit first; the guard stays forward until the farthest is.
    int arrivals = 0;
    // Arrivals are worked out from the darts still in the air: with one of three left, two have
    // arrived. This holds because a dart leaves the effects when it hits.
    while (arrivals < 3) {
        Step();
        arrivals = 3 - static_cast<int>(EffectsOf("dart").size());
        // Once the third dart is gone the guard is free to step back, so his place is checked just
        // while one is still flying.
        if (arrivals < 3) {
            // Forward is to the left for this guard: from an origin at 1.2 he has to stay below
            // 0.7.
            EXPECT_LT(guard.transform.LocalPosition().x, guard.origin.x - 0.5f) << arrivals;
        }
    }
    ASSERT_TRUE(RunToCompletion());
    // Darts arriving in one frame make one sound.
    EXPECT_LE(Count("hit"), 3);
}

TEST_F(ProjectileSkillTest, EachKindAimsWhereItShouldAndLeavesItsMark) {
    struct Aim {
        std::string_view skill;
        std::string mark;
        // Chooses the point the mark is measured against: the target's base position when true,
        // its centre when false.
        bool atFeet;
    };
    const Aim aims[] = {{"PYROBLAST", "air_explosion_1", false},
                        {"FETID_BLAST", "air_explosion_1", false},
                        {"DARK_FLAME", "dark_flame", true},
                        {"WEB_BALL", "web", false}};
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Character& target = *Party(1)[0];
    for (const Aim& aim : aims) {
        SCOPED_TRACE(aim.skill);
        completions = 0;
        Play(aim.skill, guard, {&target});
        std::vector<const SpriteFX*> marks;
        // Stops at completion too, so a mark that never appears fails the size check below instead
        // of looping for ever.
        while (marks.empty() && completions == 0) {
            Step();
            marks = EffectsOf(aim.mark);
        }
        ASSERT_EQ(marks.size(), 1u);
        const glm::vec2 expected = aim.atFeet ? target.GetBasePosition() : target.GetCenterPosition();
        EXPECT_LT(glm::distance(glm::vec2(marks[0]->transform.Position()), expected), 0.02f);
        ASSERT_TRUE(RunToCompletion());
        // PYROBLAST and FETID_BLAST leave the same air_explosion_1, so the first has to be gone
        // before the second is looked for.
        Step(120);
    }
}

TEST_F(ProjectileSkillTest, TheFetidEmbersDriftRightWhileTheOthersRise) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Character& target = *Party(1)[0];
    for (std::string_view skill : {"PYROBLAST", "FETID_BLAST"}) {
        completions = 0;
        Play(skill, guard, {&target});
        while (Count("fireball") == 0) Step();
        Step(3);
        const auto embers = EffectsOf("particle");
        // Without embers the loop below would check nothing and pass.
        ASSERT_FALSE(embers.empty());
        const glm::vec3 drift = skill == "FETID_BLAST" ? glm::vec3(0.5f, 0.5f, 0.f) : glm::vec3(0.f, 1.f, 0.f);
        for (const SpriteFX* ember : embers) EXPECT_EQ(ember->velocity, drift) << skill;
        // The next skill waits for its own "fireball"; the one already counted would end that wait
        // before the launch.
        sounds.clear();
        ASSERT_TRUE(RunToCompletion());
        // Both skills throw effects named "particle", so the first skill's embers get two seconds
        // to die out before the second's are judged.
        Step(120);
    }
}

// The thrower stands between two targets, so the same skull has to be flipped for the left one and
// unflipped for the right one.
TEST_F(ProjectileSkillTest, TheSkullFacesTheWayItFlies) {
    Character& member = Adventurer("blacksmith", {}, {0.f, -0.5f}, false);
    Character& left = Creature("guard", {-1.2f, -0.5f});
    Character& right = Creature("guard", {1.2f, -0.5f});
    for (Character* target : {&left, &right}) {
        completions = 0;
        sounds.clear();
        Play("SKULL_BASH", member, {target});
        while (Count("slash_horizontal") == 0) Step();
        ASSERT_EQ(EffectsOf("skullbash").size(), 1u);
        EXPECT_EQ(EffectsOf("skullbash")[0]->spriteRenderer->FlipX(), target == &left);
        ASSERT_TRUE(RunToCompletion());
    }
}

TEST_F(ProjectileSkillTest, TheBoulderShakesOnceForAllAndTheNailsAtEveryArrival) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(2);
    tally.clear();
    seen.clear();
    Play("BOULDER", guard, party);
    // Called for its stepping and not for its result: the tallies read below are filled while it
    // runs the skill to its end.
    FramesToComplete();
    EXPECT_EQ(tally["dust_poof"], 2);
    EXPECT_EQ(Count("boulder"), 1);
    // Two targets give two puffs of dust but a single sound and a single shake.
    EXPECT_EQ(shaker.shakes, 1);

    Character& carpenter = Adventurer("carpenter", {}, {0.f, -0.5f}, false);
    // Both halves of the test share one shaker, so the boulder's shake must not count among the
    // nails'.
    shaker.shakes = 0;
    completions = 0;
    tally.clear();
    seen.clear();
    // The guard who threw the boulder is now one of the two targets; two arrivals have to give two
    // shakes and two wobbling nails.
    std::vector<Character*> enemies = {&guard, &Creature("guard", {2.f, -0.7f})};
    Play("SWIFT_METAL", carpenter, enemies);
    FramesToComplete();
    EXPECT_EQ(shaker.shakes, 2);
    EXPECT_EQ(tally["nail_wobble"], 2);
}

TEST_F(ProjectileSkillTest, TheRockThrowersHandsComeBackOnlyWithTheStepBack) {
    Character& thrower = Adventurer("blacksmith", {"181"}, {-1.2f, -0.5f}, false);
    Character& target = Creature("guard", {1.2f, -0.5f});
    // Looks the renderer up afresh at each call, so it reports the state of that frame. The
    // thrower needs a piece of equipment, here "181", or at(0) throws.
    auto shown = [&thrower] { return thrower.GetHumanSprite()->equipmentSprites.at(0)->spriteRenderer->Enabled(); };
    // Being hidden later proves something just if the piece was showing before the throw.
    ASSERT_TRUE(shown());
    Play("ROCK_TOSS", thrower, {&target});
    // The first check comes before the first step, so the piece has to be hidden as soon as Play
    // returns.
    while (Count("hit_hard") == 0) {
        EXPECT_FALSE(shown());
        Step();
    }
    // The hit alone must not bring it back; it may show again at the end of the use.
    EXPECT_FALSE(shown());
    ASSERT_TRUE(RunToCompletion());
    EXPECT_TRUE(shown());
}

TEST_F(ProjectileSkillTest, StraightShotsSpeedUpWithTheTripButTheDarkArcKeepsItsTime) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Character& target = *Party(1)[0];
    std::map<std::pair<std::string_view, float>, int> flight;
    for (std::string_view skill : {"DART", "DISORIENT"})
        for (float speed : {1.f, 2.f}) {
            GameContext::SetGameAnimationSpeed(speed);
            completions = 0;
            sounds.clear();
            Play(skill, guard, {&target});
            while (sounds.empty()) Step();  // the launch
            int frames = 0;
            // The flight is the time between the first and the second sound, so it counts on these
            // skills making no other sound in between. Clearing the sounds before Play is what
            // makes the launch the first.
            while (sounds.size() < 2) {  // the arrival
                Step();
                ++frames;
            }
            flight[{skill, speed}] = frames;
            ASSERT_TRUE(RunToCompletion());
        }
    const auto frames = [&flight](std::string_view inSkill, float inSpeed) {
        return static_cast<float>(flight[std::pair(inSkill, inSpeed)]);
    };
    // The dart needs half the frames at double speed, give or take one for rounding to whole
    // frames.
    EXPECT_NEAR(frames("DART", 2.f), frames("DART", 1.f) / 2.f, 1.f);
    // 72 frames are 1.2 seconds at 60 frames a second, and the same number is expected at speed 2.
    EXPECT_NEAR(frames("DISORIENT", 1.f), 72.f, 1.f);
    EXPECT_NEAR(frames("DISORIENT", 2.f), 72.f, 1.f);
}

TEST_F(ProjectileSkillTest, TheMeteorFlashesWhiteOnlyWhenFlashesAreOnAndKeepsItsTimeEitherWay) {
    TransitionController& covers = InstallTransitionCovers();
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Character& target = *Party(1)[0];
    std::map<bool, int> frames;
    for (bool flashes : {true, false}) {
        SCOPED_TRACE(flashes ? "flashes on" : "flashes off");
        file->SetOption(Option::FLASH_EFFECTS, static_cast<int>(flashes ? OptionValue::ON : OptionValue::OFF));
        completions = 0;
        sounds.clear();
        Play("METEOR", guard, {&target});
        while (Count("meteor_fall") == 0) Step();
        // It falls from high on the side the target faces, tilted toward it.
        const auto rocks = EffectsOf("meteor");
        ASSERT_EQ(rocks.size(), 1u);
        const glm::vec2 from(rocks[0]->transform.Position());
        EXPECT_GT(from.y - target.GetCenterPosition().y, 3.8f);
        // Multiplying by the direction makes one check serve both facings: one unit to the left of
        // a target facing left gives -1 times -1, which is 1 and passes.
        EXPECT_GT((from.x - target.GetCenterPosition().x) * static_cast<float>(target.direction), 0.9f);
        float brightest = 0.f;
        int count = 0;
        // The count starts at the meteor_fall sound in both runs, so the two totals can be
        // compared frame for frame.
        while (completions == 0 && count < 900) {
            Step();
            ++count;
            brightest = std::max(brightest, covers.Alpha());
        }
        frames[flashes] = count;
        EXPECT_EQ(brightest > 0.8f, flashes) << brightest;
        if (!flashes) {
            // A faint flash would still pass the test against 0.8, so with the option off the
            // cover must not show at all.
            EXPECT_EQ(brightest, 0.f);
        }
        EXPECT_EQ(Count("meteor_rumble"), 1);
        Step(60);
    }
    // No tolerance here: turning the flash off may not shift the end by a single frame.
    EXPECT_EQ(frames[true], frames[false]);
}

}  // namespace
}  // namespace brim::test
