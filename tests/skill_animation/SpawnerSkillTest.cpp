// The spells that pour out streams of effects, and the leaps, charges and thefts: how long each main
// step lasts at the normal and the doubled speed (which parts shrink and which keep their time), and
// what each places: the burp's shake, bubbles and fizz, the carried-over bubble timer, the meditating
// points passing in front and behind, the bursts' alternating spin, the healing sparks across the
// targets, the smite's flash and the stun bolt's colours, the blade flurries and the field's copy.
#include <gtest/gtest.h>

#include "core/context/GameContext.h"
#include "presentation/RenderOrder.h"
#include "presentation/backdrop/ViewColors.h"
#include "skill_animation/SkillAnimationFixture.h"
#include "ui/IScreenShaker.h"

namespace brim::test {
namespace {

// One recorded ShakeScreen call, its fields in the order of that call's parameters, so the brace
// initialisation in the recorder has to keep this order.
struct Shake {
    float strength, reduceAmt, interval;
};

// Stands in for the screen shaker by writing calls down instead of acting on them. Tests read the
// list for how often and how hard a skill shook, and the counter for how often it called the shake
// off.
class RecordingShaker : public IScreenShaker {
public:
    std::vector<Shake> shakes;
    int cancels = 0;
    void ShakeScreen(float inStrength, float inReduceAmt, float inReduceInterval) override {
        shakes.push_back({inStrength, inReduceAmt, inReduceInterval});
    }
    void CancelScreenShake() override { ++cancels; }
};

class SpawnerSkillTest : public SkillAnimationFixture {
protected:
    void SetUp() override {
        SkillAnimationFixture::SetUp();
        // A skip raised in the base set-up doesn't end this function by itself, so it returns here
        // before touching the services.
        if (IsSkipped()) return;
        services.screenShaker = &shaker;
        // The hook is static and outlives the fixture, while the lambda holds this fixture's
        // pointer. TearDown must therefore clear it, or a later use would count into a destroyed
        // object.
        SkillAnimator::flashBackground = [this](VisualAdventureObserver*) { ++backdropFlashes; };
    }
    void TearDown() override {
        SkillAnimator::flashBackground = nullptr;
        SkillAnimationFixture::TearDown();
    }
    // Gives the next use fresh counts within one test. The shaker is emptied in place, so the
    // pointer in the services stays good. handedOut is left alone: effects already returned by
    // Fresh stay known across a reset.
    void Reset() {
        SkillAnimationFixture::Reset();
        shaker = {};
        backdropFlashes = 0;
    }
    // Plays a use to its main step, tallying; the frames the main step then took to the completion.
    int MainStepFrames(std::string_view inSkill, Character& inSource, const std::vector<Character*>& inTargets) {
        Play(inSkill, inSource, inTargets);
        // The main step has index 4. The lead-up is tallied too, so effects placed on the very
        // frame the main step begins are counted. The cap of 600 frames keeps a use that never
        // gets there from hanging the test.
        for (int frame = 0; SkillAnimator::StepIndex() < 4 && frame < 600; ++frame) StepAndTally(1);
        return FramesToComplete();
    }
    // The effects of those ids handed out since the last call.
    std::vector<const SpriteFX*> Fresh(std::initializer_list<std::string_view> inIds) {
        std::vector<const SpriteFX*> fresh;
        for (std::string_view id : inIds)
            for (const SpriteFX* each : EffectsOf(id))
                if (handedOut.insert({each, each->gameObject.Generation()}).second) fresh.push_back(each);
        return fresh;
    }
    RecordingShaker shaker;
    int backdropFlashes = 0;
    std::set<std::pair<const void*, std::uint32_t>> handedOut;
};

// Frames at 60 a second from the main step to the completion; the step back is 0.09 s x mod. Meditate's
// points pass in about a third of a second each, the back one drifting a little further every pass.
TEST_F(SpawnerSkillTest, EachMainStepKeepsItsClockAndShrinksOnlyWhereItShould) {
    // The expected length is fixed + scaled / speed. STOMP_1 has 48 fixed and 84 scaled frames:
    // 132 at the normal speed, 90 at the doubled. TRAMPLE scales nothing and takes 142.8 at both.
    struct Timing {
        std::string_view skill;
        float fixed;   // frames at every speed
        float scaled;  // frames at the normal speed, halved at the doubled
    };
    const Timing timings[] = {
        {"BURP", 60, 5.4f},
        {"SCREECH", 60, 5.4f},
        {"TAUNT", 0, 18 + 5.4f},
        {"FLUSTERSTORM", 120, 5.4f},
        {"LOVESTRUCK", 120, 5.4f},
        {"MEDITATE", 115 + 6, 5.4f},
        {"CHROMABURST", 18, 21 + 30 + 5.4f},
        {"RECHARGE", 0, 21 + 6 + 5.4f},
        {"GROUP_HEAL", 0, 60 + 5.4f},
        {"SHARPEN", 0, 72 + 5.4f},
        {"TORMENT", 0, 120 + 6 + 5.4f},
        {"SMITE", 60 + 30 + 18 + 6, 5.4f},
        {"CUSPATE_BLADE", 60, 6 + 5.4f},
        {"DIAL_IT_UP", 210, 5.4f},
        {"TRAMPLE", 60 + 10.8f + 42 + 30, 0},
        {"GRAVITY_SLAM", 48 + 60 + 12 + 60, 5.4f},
        {"STOMP_1", 12 + 18 + 18, 12 + 30 + 42},
        {"PILFER", 6 + 8.4f + 6, 18},
        {"RANSACK", 6 + 8.4f + 3 + 24, 18},
    };
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(2);
    Step(2);
    for (const Timing& timing : timings)
        for (float speed : {1.f, 2.f}) {
            SCOPED_TRACE(std::string(timing.skill) + " at speed " + std::to_string(speed));
            Reset();
            GameContext::SetGameAnimationSpeed(speed);
            const int frames = MainStepFrames(timing.skill, guard, {party[0], party[1]});
            EXPECT_EQ(completions, 1);
            // Waits end on whole frames while the sums have fractions, and a step made of several
            // waits rounds more than once, hence the slack of two and a half frames.
            EXPECT_NEAR(frames, timing.fixed + timing.scaled / speed, 2.5f);
            Step(200);
        }
}

TEST_F(SpawnerSkillTest, AnimeBladeCountsItsOwnTwentySlashes) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(1);
    for (float speed : {1.f, 2.f}) {
        SCOPED_TRACE(speed);
        Reset();
        GameContext::SetGameAnimationSpeed(speed);
        const int frames = MainStepFrames("ANIME_BLADE", guard, party);
        // The count must be the same at both speeds: the doubled speed may shorten the frames
        // around the slashes, but must not drop a slash.
        EXPECT_EQ(tally["mega_claw"], 20);
        // Twenty waits of a twelfth of a second, each ending on a frame, at every speed.
        EXPECT_GE(frames, 100 + (6 + 5.4f) / speed - 1);
        EXPECT_LE(frames, 120 + (6 + 5.4f) / speed + 2);
        Step(200);
    }
}

TEST_F(SpawnerSkillTest, BurpShakesBubblesAndFizzesWhereScreechOnlyYells) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(1);
    for (std::string_view skill : {"BURP", "SCREECH"}) {
        SCOPED_TRACE(skill);
        const bool burp = skill == "BURP";
        Reset();
        Play(skill, guard, party);
        while (SkillAnimator::StepIndex() < 4) Step();
        // From the mouth, a quarter above the centre.
        const glm::vec2 mouth = guard.GetCenterPosition() + glm::vec2(0.f, 0.25f);
        for (const SpriteFX* spark : EffectsOf("particle"))
            EXPECT_LT(glm::distance(glm::vec2(spark->transform.Position()), mouth), 0.1f);
        // Colours are gathered on each frame while the bubbles live, so the front entry belongs to
        // the first bubble seen.
        std::vector<Color> bubbleTints;
        for (int frame = 0; frame < 60; ++frame) {
            StepAndTally(1);
            for (const SpriteFX* bubble : EffectsOf("custom_sprite"))
                bubbleTints.push_back(bubble->spriteRenderer->GetColor());
        }
        EXPECT_NEAR(tally["particle"], 2 * 61, 4) << "two sparks a frame for a second";
        // Sixty frames at one bubble in eight give 7.5, so seven or eight bubbles pass, depending
        // on where the timer stood at the start.
        EXPECT_NEAR(tally["custom_sprite"], 7.5f, 1.f) << "a bubble every eighth frame";
        ASSERT_FALSE(bubbleTints.empty());
        const Color expected = burp ? Color::White() : ToColor(GameContext::COLOR_ESSENCE_1);
        EXPECT_NEAR(bubbleTints.front().r, expected.r, 1e-3f);
        EXPECT_NEAR(bubbleTints.front().g, expected.g, 1e-3f);
        ASSERT_TRUE(RunToCompletion());
        // The fizz belongs to the end of the use, so one more frame is tallied before it is
        // counted.
        StepAndTally(1);
        EXPECT_EQ(tally["fizz_bubble_3"], burp ? 3 : 0);
        EXPECT_EQ(tally["fizz_bubble_4"], burp ? 3 : 0);
        ASSERT_EQ(shaker.shakes.size(), burp ? 1u : 0u);
        if (burp) {
            EXPECT_FLOAT_EQ(shaker.shakes[0].strength, 0.04f);
            // With nothing taken off the strength over time, the burp's shake relies on the cancel
            // to end it.
            EXPECT_FLOAT_EQ(shaker.shakes[0].reduceAmt, 0.f);
        }
        // Both skills run the same ending, so the screech cancels once as well although it never
        // shook.
        EXPECT_EQ(shaker.cancels, 1);
        Step(120);
    }
}

TEST_F(SpawnerSkillTest, TheNextBurpStartsWithTheBubbleTimerTheLastOneLeft) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(1);
    std::vector<int> firstBubble;
    for (int use = 0; use < 2; ++use) {
        // Reset runs before both uses and must leave the bubble timer as it is; otherwise the
        // second use would also wait the full seven frames.
        Reset();
        Play("BURP", guard, party);
        while (SkillAnimator::StepIndex() < 4) Step();
        int frame = 0;
        // If no bubble comes, the loop stops at 60 and the exact check on the first use fails
        // instead of the test hanging.
        while (EffectsOf("custom_sprite").empty() && frame < 60) {
            Step();
            ++frame;
        }
        firstBubble.push_back(frame);
        ASSERT_TRUE(RunToCompletion());
        Step(120);
    }
    EXPECT_EQ(firstBubble[0], 7);
    // About 60 frames of bubbling don't divide evenly by eight, so part of an interval is left on
    // the timer and shortens the next use's first wait.
    EXPECT_LT(firstBubble[1], firstBubble[0]);
}

TEST_F(SpawnerSkillTest, MeditatesSparksPassInFrontAndBehindInTurn) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Play("MEDITATE", guard, {&guard});
    while (SkillAnimator::StepIndex() < 4) Step();
    // Counts clinks by draw order. Fresh returns a spark once in its life, so one that stands for
    // several frames isn't counted again.
    std::map<int, int> ordersOfClinks;
    for (int frame = 0; frame < 100 && completions == 0; ++frame) {
        Step();
        for (const SpriteFX* each : Fresh({"clink_1", "clink_2"})) ++ordersOfClinks[each->GetOrderInLayer()];
    }
    EXPECT_EQ(ordersOfClinks[RenderOrder::FX_FRONT], ordersOfClinks[RenderOrder::FX_BACK]);
    EXPECT_GT(ordersOfClinks[RenderOrder::FX_FRONT], 30) << "a pair every third frame";
    // The lookups above create the front and back entries themselves, so a size of two shows that
    // no spark was drawn in a third order.
    EXPECT_EQ(ordersOfClinks.size(), 2u);
    ASSERT_TRUE(RunToCompletion());
}

TEST_F(SpawnerSkillTest, BurstsTurnEachWayInTurnAndHealingSparksAlternateAcrossTargets) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    // Three targets, an odd number, matter for the healing part below: with an even number each
    // pass would hold equally many of both kinds, and the alternation from pass to pass couldn't
    // be seen.
    const std::vector<Character*> party = Party(3);
    Play("CHROMABURST", guard, party);
    while (SkillAnimator::StepIndex() < 4) Step();
    std::vector<float> spins;
    // Marks the bursts already placed as seen, so the first pass collected below holds one frame's
    // bursts and not a mixture of two spins.
    Fresh({"radial_burst"});
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        // A set folds equal rotations into one, so a size of one means the bursts of this frame
        // all share a spin.
        std::set<float> pass;
        for (const SpriteFX* each : Fresh({"radial_burst"})) pass.insert(each->rotation);
        ASSERT_EQ(pass.size(), 1u) << "one spin for the pass's three bursts";
        spins.push_back(*pass.begin());
    }
    for (std::size_t i = 1; i < spins.size(); ++i) EXPECT_FLOAT_EQ(spins[i], -spins[i - 1]);
    EXPECT_FLOAT_EQ(std::abs(spins[0]), 100.f);
    ASSERT_TRUE(RunToCompletion());
    Step(120);

    // Group heal: 110 sparkles at the cast, then a spark on each target in turn, the kinds alternating.
    completions = 0;
    // The second skill runs without a Reset, so the counts it relies on are cleared by hand.
    tally.clear();
    seen.clear();
    Play("GROUP_HEAL", guard, party);
    Step();
    EXPECT_EQ(EffectsOf("sparkle").size(), 110u);
    Fresh({"clink_1", "clink_2"});
    std::vector<int> firstKindsAPass;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        const std::vector<const SpriteFX*> pass = Fresh({"clink_1", "clink_2"});
        // Sparks don't come on every frame; the frames between passes are skipped so that
        // neighbouring entries are neighbouring passes.
        if (pass.empty()) continue;
        ASSERT_EQ(pass.size(), 3u) << "one spark a target";
        firstKindsAPass.push_back(static_cast<int>(
            std::count_if(pass.begin(), pass.end(), [](const SpriteFX* inSpark) { return inSpark->id == "clink_1"; })));
    }
    // The kinds alternate spark by spark, across the targets and on into the next pass: 2-1-2, 1-2-1.
    ASSERT_GE(firstKindsAPass.size(), 4u);
    for (std::size_t i = 0; i < firstKindsAPass.size(); ++i) {
        EXPECT_TRUE(firstKindsAPass[i] == 1 || firstKindsAPass[i] == 2);
        if (i > 0) {
            EXPECT_NE(firstKindsAPass[i], firstKindsAPass[i - 1]);
        }
    }
    ASSERT_TRUE(RunToCompletion());
}

TEST_F(SpawnerSkillTest, SmiteShakesAndAsksForTheFlashAndStunBoltIsMagenta) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(2);
    for (std::string_view skill : {"SMITE", "STUN_BOLT"}) {
        SCOPED_TRACE(skill);
        const bool stun = skill == "STUN_BOLT";
        Reset();
        MainStepFrames(skill, guard, party);
        // Two sparks for each of two targets over 61 frames make 244. The line after it makes sure
        // the other skill's kind of spark doesn't appear.
        EXPECT_NEAR(tally[stun ? "particle_17" : "particle"], 2 * 2 * 61, 6) << "two sparks a target a frame";
        EXPECT_EQ(tally[stun ? "particle" : "particle_17"], 0);
        EXPECT_EQ(tally["lightning_bolt"], 2);
        EXPECT_GT(tally["smoke_swirl_m"], 2 * 2 * 15);
        ASSERT_EQ(shaker.shakes.size(), 1u);
        EXPECT_FLOAT_EQ(shaker.shakes[0].strength, 0.1f);
        // Taking 0.005 off a strength of 0.1 needs twenty reductions, so unlike the burp's, this
        // shake dies down by itself.
        EXPECT_FLOAT_EQ(shaker.shakes[0].reduceAmt, 0.005f);
        EXPECT_FLOAT_EQ(shaker.shakes[0].interval, 0.06f);
        // The observer decides, by the player's flash option, whether the backdrop flashes.
        EXPECT_EQ(backdropFlashes, 1);
        Step(200);
    }
    // The bolts' colour, seen while they stand.
    Reset();
    // The loop above looks after the use is over, so the skill is played again and stopped at the
    // first frame with a bolt. Completion also ends the wait, so a missing bolt can't hang it.
    Play("STUN_BOLT", guard, party);
    while (EffectsOf("lightning_bolt").empty() && completions == 0) Step();
    for (const SpriteFX* bolt : EffectsOf("lightning_bolt")) {
        EXPECT_FLOAT_EQ(bolt->spriteRenderer->GetColor().g, 0.f);
        EXPECT_FLOAT_EQ(bolt->spriteRenderer->GetColor().b, 1.f);
    }
    ASSERT_TRUE(RunToCompletion());
}

TEST_F(SpawnerSkillTest, TheBladesStandOnTheSideTheyShould) {
    for (bool casterLeft : {false, true}) {
        SCOPED_TRACE(casterLeft ? "caster on the left" : "caster on the right");
        Reset();
        line.clear();
        // Each side starts from a newly loaded scene with a new pair, as caster and target swap
        // places between the rounds.
        world().LoadScene("scene_town");
        Step(2);
        Character& caster =
            casterLeft ? Adventurer("thief", {}, {-1.2f, -0.5f}, false) : Creature("guard", {1.2f, -0.5f});
        Character& target =
            casterLeft ? Creature("guard", {1.2f, -0.5f}) : Adventurer("nurse", {}, {-1.2f, -0.5f}, false);
        // Multiplying x by the facing lets one set of checks serve both sides: for a caster facing
        // left, f is -1 and a slash at -1.3 reads as 1.3, beyond the target's 1.2.
        const float f = static_cast<float>(caster.direction);
        Play("ANIME_BLADE", caster, {&target});
        while (SkillAnimator::StepIndex() < 4) Step();
        // Thirty frames at five or six a slash are enough for at least four slashes to be standing
        // at once.
        Step(30);
        const std::vector<const SpriteFX*> slashes = EffectsOf("mega_claw");
        ASSERT_GE(slashes.size(), 4u);
        for (const SpriteFX* slash : slashes) {
            EXPECT_NEAR(slash->transform.Position().y, -0.3f, 0.11f);
            EXPECT_GT(slash->transform.Position().x * f, 1.2f) << "on the side the caster faces";
            EXPECT_GT(slash->velocityAugment.x * f, 0.f) << "drifting ever faster that way";
            EXPECT_EQ(slash->spriteRenderer->FlipX(), casterLeft) << "mirrored against a target on the right";
        }
        ASSERT_TRUE(RunToCompletion());
        Step(120);

        Reset();
        Play("CUSPATE_BLADE", caster, {&target});
        while (SkillAnimator::StepIndex() < 4) Step();
        const std::vector<const SpriteFX*> slash = EffectsOf("omnislash");
        ASSERT_EQ(slash.size(), 1u);
        // The single slash stands 0.6 beyond the target's place at 1.2, on the side away from the
        // caster.
        EXPECT_NEAR(slash[0]->transform.Position().x, casterLeft ? 1.8f : -1.8f, 1e-4f);
        Step(58);
        // Starts above anything on the screen, so if no sparkle is found the value stays at 9 and
        // the check fails.
        float lowest = 9.f;
        for (const SpriteFX* sparkle : EffectsOf("sparkle_big_1"))
            lowest = std::min(lowest, sparkle->transform.Position().y);
        // The 58 steps and the frame that entered the main step make 59: from 1.2 down by 2.95 to
        // about -1.75.
        EXPECT_NEAR(lowest, 1.2f - 0.05f * 59.f, 0.2f) << "the curtain runs down a twentieth a frame";
        ASSERT_TRUE(RunToCompletion());
        Step(120);
    }
}

TEST_F(SpawnerSkillTest, DialItUpsCopyOfTheFieldGoesAsTheCasterStepsBack) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(2);
    Play("DIAL_IT_UP", guard, party);
    while (SkillAnimator::StepIndex() < 4) Step();
    int frames = 0, copyGone = -1;
    while (completions == 0 && frames < 400) {
        Step();
        ++frames;
        // Keeps the first frame without the copy. The copy must already stand on the first frame
        // counted, or this would record 1.
        if (copyGone < 0 && EffectsOf("custom_sprite").empty()) copyGone = frames;
        // The guard stands on the right and faces left, so the streaks must run left at a speed of
        // 3 or more for as long as they are seen.
        for (const SpriteFX* streak : EffectsOf("particle")) EXPECT_LE(streak->velocity.x, -3.f);
    }
    EXPECT_NEAR(copyGone, 210, 1);
    // The completion comes a step back, 5.4 frames, after the copy has gone, so the copy must not
    // linger until the use is over.
    EXPECT_NEAR(frames, 210 + 5.4f, 1.5f);
}

}  // namespace
}  // namespace brim::test
