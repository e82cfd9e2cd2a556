// The spells with props and timelines: the bite's jaws close and worry the target, shaking less each
// time and faster on a faster trip while the lobster's pincer keeps its pace; the scythes fade in and
// sink; the door lands on every target; the heart breaks only when the scales have tipped; the glare's
// eyes sit where each beast's eyes are, and its flash obeys the player's option without changing the
// clock; the lick's drops and spray; the notes; the heal's rain and its colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ids/Option.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "persistence/save/SaveFile.h"
#include "presentation/fx/SpriteFX.h"
#include "skill_animation/SkillAnimationFixture.h"
#include "ui/IScreenShaker.h"

namespace brim::test {
namespace {

// Gives the tests the transition covers, for measuring flashes, and a way to find a skill's props
// by name.
class PropAndTimedCastTest : public SkillAnimationFixture {
protected:
    void SetUp() override {
        SkillAnimationFixture::SetUp();
        // A skip in the base set-up does not end this function, so it must leave before it
        // installs the covers.
        if (IsSkipped()) return;
        covers = &InstallTransitionCovers();
    }
    // Returns null when no object of that name exists, which the tests read as the prop being
    // gone. The pointer is good just while the prop lives, so loops that keep one ask again by
    // name before they use it.
    SpriteRenderer* Prop(const std::string& inName) {
        GameObject* found = world().Find(inName);
        return found ? found->GetComponent<SpriteRenderer>() : nullptr;
    }
    TransitionController* covers = nullptr;
};

TEST_F(PropAndTimedCastTest, TheJawsCloseThenWorryTheTargetLessEachTime) {
    struct Jaws {
        std::string_view skill;
        float speed;
        // Frames from the start of the main step to the clamp; at speed 2 the bite takes 5 in
        // place of 9.
        int closeFrames;
        // How many times the halves change place after the clamp, the first shake included.
        int shakes;
        std::string clampedUpper;  // the upper half's picture once it bites
        std::string clampSound;
    };
    // Double speed shortens the bite from 17 shakes to 9, while the claw has the same numbers in
    // both of its rows.
    const Jaws cases[] = {{"BITE", 1.f, 9, 17, "fx_bite_upper_2", ""},
                          {"BITE", 2.f, 5, 9, "fx_bite_upper_2", ""},
                          {"LOBSTER_CLAWS", 1.f, 9, 10, "fx_lobster_claw_top", "lobster_claw"},
                          {"LOBSTER_CLAWS", 2.f, 9, 10, "fx_lobster_claw_top", "lobster_claw"}};
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Character& target = *Party(1)[0];
    for (const Jaws& jaws : cases) {
        SCOPED_TRACE(std::string(jaws.skill) + " at speed " + std::to_string(jaws.speed));
        GameContext::SetGameAnimationSpeed(jaws.speed);
        PlayToMainStep(jaws.skill, guard, {&target});
        const bool bite = jaws.skill == "BITE";
        // The bite's halves are found by their first pictures' names. The object keeps that name
        // when its picture changes to fx_bite_upper_2, so the same lookup serves after the clamp.
        const std::string upperName = bite ? "fx_bite_upper_1" : "fx_lobster_claw_top";
        const std::string lowerName = bite ? "fx_bite_lower_1" : "fx_lobster_claw_bottom";
        SpriteRenderer* upper = Prop(upperName);
        SpriteRenderer* lower = Prop(lowerName);
        ASSERT_TRUE(upper && lower);
        const glm::vec2 c = target.GetCenterPosition();
        EXPECT_NEAR(upper->transform.Position().y, c.y + 0.35f, 1e-3f);
        // The upper half is drawn over the lower one.
        EXPECT_GT(upper->SortingOrder(), lower->SortingOrder());
        Step(jaws.closeFrames);
        // Closed, and already worried once (the shaking starts at the clamp).
        EXPECT_NEAR(upper->transform.Position().y, c.y + 0.1f, 0.03f);
        // The tolerance of 0.03 leaves room for the first shake, which may already have moved the
        // halves by 0.027.
        EXPECT_NEAR(lower->transform.Position().y, c.y - 0.1f, 0.03f);
        EXPECT_EQ(upper->GetSprite()->name, jaws.clampedUpper);
        // Nothing here clears the sounds between cases, so a count of one relies on PlayToMainStep
        // starting with an empty list.
        EXPECT_EQ(Count("lobster_claw"), jaws.clampSound.empty() ? 0 : 1);
        if (!bite) {
            // The crack is at the target's feet, not its chest.
            ASSERT_FALSE(EffectsOf("radial_burst").empty());
            for (const SpriteFX* ray : EffectsOf("radial_burst"))
                EXPECT_NEAR(ray->originPosition.y, target.GetBasePosition().y, 0.05f);
        }
        // Each shake puts both halves 0.9 times as far from where they closed, on the other side.
        std::vector<float> offsets;
        float last = lower->transform.Position().y;
        // The first shake can come in the same frame as the clamp, before the loop below sees any
        // change, so it is recorded here or the count would be one short.
        if (std::abs(last - (c.y - 0.1f)) > 1e-6f) offsets.push_back(last - (c.y - 0.1f));
        while (completions == 0 && SkillAnimator::StepIndex() == 4) {
            Step();
            // The clean-up can remove the halves during this step, and then both renderer pointers
            // must not be read any more.
            if (!Prop(lowerName)) break;
            const float now = lower->transform.Position().y;
            // The halves rest between shakes, so just a frame with a new height counts as one, and
            // its offset is kept with its sign.
            if (std::abs(now - last) > 1e-6f) offsets.push_back(now - (c.y - 0.1f));
            // They close 0.1 above and 0.1 below the centre, and since both take the same offset
            // the gap stays 0.2.
            EXPECT_NEAR(upper->transform.Position().y - now, 0.2f, 1e-4f) << "the halves move together";
            last = now;
        }
        ASSERT_EQ(static_cast<int>(offsets.size()), jaws.shakes);
        // The row starts from 0.03 and is multiplied by -0.9 each time: -0.027, then 0.0243, then
        // -0.02187.
        EXPECT_NEAR(offsets[0], -0.027f, 1e-4f);
        EXPECT_NEAR(offsets[1], 0.0243f, 1e-4f);
        EXPECT_NEAR(offsets[2], -0.02187f, 1e-4f);
        ASSERT_TRUE(RunToCompletion());
        // One more frame lets the removal of the props take effect before they are looked up.
        Step();
        EXPECT_EQ(Prop(upperName), nullptr) << "the props go with the clean-up";
        EXPECT_EQ(Prop(lowerName), nullptr);
        Step(60);
    }
}

TEST_F(PropAndTimedCastTest, TheScythesFadeInAndSinkOnTheTarget) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Character& target = *Party(1)[0];
    PlayToMainStep("REAP", guard, {&target});
    const glm::vec2 c = target.GetCenterPosition();
    // The renderer is kept for the whole test, so the loop below has to make sure the scythe still
    // exists before it reads from it.
    SpriteRenderer* near = Prop("fx_scythe");
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->GetColor().a, 0.03f, 1e-4f) << "the first run has made it a little less faint";
    float lowest = 10.f, lastY = 0.f;
    int framesToFull = -1;
    for (int frame = 0; completions == 0 && frame < 300; ++frame) {
        StepAndTally(1);
        if (!Prop("fx_scythe")) break;
        lastY = near->transform.Position().y;
        lowest = std::min(lowest, lastY);
        // Keeps the first frame at full strength. In steps of the 0.03 seen above, 33 runs reach
        // 0.99 and the 34th passes 1. If that never happens the value stays -1 and fails the check
        // below.
        if (framesToFull < 0 && near->GetColor().a >= 1.f) framesToFull = frame;
    }
    // 34 runs at a 24th of a second apiece, each run at least a frame apart.
    EXPECT_GE(framesToFull, 33 * 60 / 24);
    EXPECT_EQ(tally["particle"], 49);
    // lastY is the height in the last frame the scythe was there, so this is where it came to
    // rest.
    EXPECT_NEAR(lastY, c.y + 0.05f, 1e-3f);
    // To pass, it must have dipped more than 0.01 below that resting place on the way.
    EXPECT_LT(lowest, c.y + 0.05f - 0.01f) << "out-back: it sinks past its place and settles back";
    ASSERT_TRUE(RunToCompletion());
    Step();
    EXPECT_EQ(Prop("fx_scythe"), nullptr);
}

TEST_F(PropAndTimedCastTest, TheDoorLandsOnEveryTargetAndTheStepBackFollows) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::vector<Character*> party = Party(3);
    PlayToMainStep("CLOSING_TIME", guard, party);
    EXPECT_TRUE(sounds.empty()) << "nothing is heard until the door lands";
    while (!EffectsOf("doorslam").empty()) StepAndTally(1);
    // Compares the whole list: one stomp for all three targets, and nothing else up to this frame.
    EXPECT_EQ(sounds, std::vector<std::string>{"stomp"});
    const auto hits = EffectsOf("hit_big");
    ASSERT_EQ(hits.size(), 3u);
    for (const Character* member : party) {
        // Looks for a hit on each member's centre among all the hits, because their order in the
        // pool need not follow the party's.
        const bool struck = std::any_of(hits.begin(), hits.end(), [&](const SpriteFX* hit) {
            return glm::distance(glm::vec2(hit->transform.Position()), member->GetCenterPosition()) < 1e-3f;
        });
        EXPECT_TRUE(struck);
    }
    EXPECT_EQ(EffectsOf("wood").size(), 25u);
    EXPECT_EQ(EffectsOf("radial_burst").size(), 15u);
    // Counted from the frame the door vanished: 0.39 seconds are 23.4 frames, so 22 to 25 will
    // pass.
    EXPECT_NEAR(FramesToComplete(), (0.3f + 0.09f) * 60.f, 2.f);
}

TEST_F(PropAndTimedCastTest, TheHeartBreaksOnlyWhenTheScalesHaveTipped) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Character& target = *Party(1)[0];
    PlayToMainStep("JUDGEMENT", guard, {&target});
    // The whole heart and its halves are all custom_sprite effects, so the name of the picture is
    // what tells them apart.
    auto heartsWhole = [this] {
        int found = 0;
        for (const SpriteFX* each : EffectsOf("custom_sprite"))
            found += each->spriteRenderer->GetSprite()->name == "fx_judgement_heart_whole";
        return found;
    };
    EXPECT_EQ(heartsWhole(), 1);
    while (EffectsOf("judgement").empty()) Step();
    // The loop before this one has waited for the scales to appear; without it this one could end
    // at once, having checked nothing.
    while (!EffectsOf("judgement").empty()) {
        EXPECT_EQ(heartsWhole(), 1) << "the heart stays whole while the scales tip";
        Step();
    }
    EXPECT_EQ(heartsWhole(), 0);
    EXPECT_EQ(sounds.back(), "slash_echo");
    int left = 0, right = 0;
    for (const SpriteFX* each : EffectsOf("custom_sprite")) {
        const std::string& name = each->spriteRenderer->GetSprite()->name;
        // A half counts just when it flies to its own side and flickers, so a half that stands
        // still or goes the wrong way leaves the sum at 0.
        if (name == "fx_judgement_heart_left_half") left += each->velocity.x < 0.f && each->flickers;
        if (name == "fx_judgement_heart_right_half") right += each->velocity.x > 0.f && each->flickers;
    }
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    // The same 23.4 frames as after the door, here counted from the moment the scales are gone.
    EXPECT_NEAR(FramesToComplete(), (0.3f + 0.09f) * 60.f, 2.f);
}

TEST_F(PropAndTimedCastTest, TheGlaringEyesSitWhereEachBeastsEyesAre) {
    struct Eyes {
        std::string_view who;
        int facing;
        // Places measured from the beast's centre, one for each eye; an empty list means that no
        // laser may appear.
        std::vector<glm::vec2> offsets;
        bool green;
    };
    // The gorgon's eyes change sides when it turns, from -1 to 1, but the sludge serpent's stays
    // at -0.17 for both facings. The guard has no entry and must show none.
    const Eyes cases[] = {{"gorgon", -1, {{-1.f, 0.52f}, {-0.7f, 0.52f}}, false},
                          {"gorgon", 1, {{1.f, 0.52f}, {0.7f, 0.52f}}, false},
                          {"sludge_serpent", -1, {{-0.17f, 0.43f}}, true},
                          {"sludge_serpent", 1, {{-0.17f, 0.43f}}, true},
                          {"guard", -1, {}, false}};
    Character& target = *Party(1)[0];
    for (const Eyes& eyes : cases) {
        SCOPED_TRACE(std::string(eyes.who) + " facing " + std::to_string(eyes.facing));
        Character& beast = Creature(eyes.who, {1.2f, -0.5f});
        beast.SetDirection(eyes.facing);
        // The origin is recorded again after the turn, so that it belongs to the beast as it now
        // stands.
        beast.RecordOrigin();
        PlayToMainStep("DEADLY_GLARE", beast, {&target});
        const glm::vec2 p = beast.GetCenterPosition();
        const auto lasers = EffectsOf("eye_laser");
        // The counts have to agree first: the loop below finds an eye for each offset but would
        // not notice one too many.
        ASSERT_EQ(lasers.size(), eyes.offsets.size());
        for (const glm::vec2& offset : eyes.offsets) {
            // For a gorgon facing right at centre p, eyes are expected at p + (1, 0.52) and p +
            // (0.7, 0.52), both flickering.
            const bool placed = std::any_of(lasers.begin(), lasers.end(), [&](const SpriteFX* eye) {
                return glm::distance(glm::vec2(eye->transform.Position()), p + offset) < 1e-3f && eye->flickers;
            });
            EXPECT_TRUE(placed) << offset.x;
        }
        for (const SpriteFX* eye : lasers)
            EXPECT_EQ(SameColor(eye->spriteRenderer->GetColor(), Color{0.f, 1.f, 0.f, 1.f}), eyes.green);
        ASSERT_TRUE(RunToCompletion());
        // Compares the full list, so both the order and the absence of other sounds are checked.
        EXPECT_EQ(sounds, (std::vector<std::string>{"powerup_1", "glare"}));
        Step(60);
    }
}

TEST_F(PropAndTimedCastTest, TheGlareFlashesOnlyWhenFlashesAreOnAndKeepsItsTimeEitherWay) {
    Character& gorgon = Creature("gorgon", {1.2f, -0.5f});
    Character& target = *Party(1)[0];
    std::map<bool, int> frames;
    for (bool flashes : {true, false}) {
        SCOPED_TRACE(flashes ? "flashes on" : "flashes off");
        file->SetOption(Option::FLASH_EFFECTS, static_cast<int>(flashes ? OptionValue::ON : OptionValue::OFF));
        PlayToMainStep("DEADLY_GLARE", gorgon, {&target});
        float brightest = 0.f;
        // Set before the loop, because the loop's own condition reads it and the step count grows
        // in place.
        frames[flashes] = 0;
        while (completions == 0 && frames[flashes] < 300) {
            Step();
            ++frames[flashes];
            brightest = std::max(brightest, covers->Alpha());
        }
        // The bound is 0.3 where the meteor's is 0.8, so a weaker flash is enough here.
        EXPECT_EQ(brightest > 0.3f, flashes) << brightest;
        EXPECT_EQ(Count("glare"), 1);
        Step(60);
    }
    EXPECT_EQ(frames[true], frames[false]);
    // 0.89 seconds make 53.4 frames, so 52 to 55 will pass; the line before has already made the
    // two runs equal.
    EXPECT_NEAR(frames[true], (0.8f + 0.09f) * 60.f, 2.f);
}

TEST_F(PropAndTimedCastTest, TheLickDripsFiveTimesSpraysOnceAndLeavesHalfASecondLater) {
    for (float speed : {1.f, 2.f})
        for (bool targetOnTheRight : {false, true}) {
            SCOPED_TRACE(std::to_string(speed) + (targetOnTheRight ? " target on the right" : " target on the left"));
            GameContext::SetGameAnimationSpeed(speed);
            // Licker and target swap sides between runs, so the flip of the tongue is checked both
            // ways.
            Character& licker = Creature("guard", {targetOnTheRight ? -1.2f : 1.2f, -0.5f});
            Character& target = Adventurer("nurse", {}, {targetOnTheRight ? 1.2f : -1.2f, -0.5f}, false);
            PlayToMainStep("LICK", licker, {&target});
            ASSERT_EQ(EffectsOf("tongue").size(), 1u);
            EXPECT_EQ(EffectsOf("tongue")[0]->spriteRenderer->FlipX(), targetOnTheRight);
            int frame = 0;
            // The licker has already stepped forward when the main step begins; this place is what
            // the loop below compares with to notice the step back.
            const float origin = licker.origin.x, forward = licker.transform.LocalPosition().x;
            // Ends in the first frame that moves him by 0.0001 or more. The steps are tallied
            // because drops and spray appear during this wait.
            while (std::abs(licker.transform.LocalPosition().x - forward) < 1e-4f && frame < 200) {
                StepAndTally(1);
                ++frame;
            }
            // The bounds are the same at both speeds, 28 to 32 frames, so the half second must not
            // shrink on a faster trip.
            EXPECT_NEAR(frame, 30, 2) << "the step back starts half a second in";
            // If he had never left his origin, the wait above would have measured something other
            // than a step back.
            EXPECT_NE(forward, origin);
            FramesToComplete();
            // These are totals of a single run, though nothing here clears the tally; they rely on
            // PlayToMainStep beginning a new one.
            EXPECT_EQ(tally["droplet"], 5);
            EXPECT_EQ(tally["particle"], 20);
            Step(150);
        }
}

TEST_F(PropAndTimedCastTest, FourNotesRiseAwayFromTheHornTheWayItFaces) {
    Character& horn = Creature("guard", {1.2f, -0.5f});
    PlayToMainStep("DOOTS", horn, Party(1));
    std::vector<int> noteFrames;
    int frame = 0;
    int shown = 0;
    while (completions == 0 && frame < 200) {
        // The notes are looked at before each step, so one already present at the start of the
        // main step is noted as frame 0.
        const auto notes = EffectsOf("custom_sprite");
        // A new note is recognised by the number on screen growing, which works as long as no
        // earlier note disappears before the fourth has come.
        if (static_cast<int>(notes.size()) > shown) noteFrames.push_back(frame);
        for (const SpriteFX* note : notes) EXPECT_LT(note->velocity.x, 0.f) << "the horn faces left";
        shown = static_cast<int>(notes.size());
        Step();
        ++frame;
    }
    ASSERT_EQ(noteFrames.size(), 4u);
    // Four notes have three gaps between them, so 54 frames mean one note every 18, or 0.3
    // seconds.
    EXPECT_NEAR(noteFrames[3] - noteFrames[0], 54, 1);
    // 1.24 seconds make 74.4 frames, so 73 to 76 will pass.
    EXPECT_NEAR(frame, (1.f + 0.15f + 0.09f) * 60.f, 2.f);
}

TEST_F(PropAndTimedCastTest, TheHealRainsThirtySparksInItsColourFasterOnAFasterTrip) {
    struct Rain {
        std::string_view skill;
        float speed;
        Color color;
        // Depends on the speed of the trip: 26 frames at speed 1 and 13 at speed 2.
        int spanFrames;  // from the first spark to the last
    };
    const Color green{0.f, 1.f, 0.f, 1.f}, magenta{1.f, 0.f, 1.f, 1.f};
    const Rain rains[] = {
        {"HEAL", 1.f, green, 26}, {"HEAL_2", 1.f, green, 26}, {"CLEANSE", 1.f, magenta, 26}, {"HEAL", 2.f, green, 13}};
    Character& nurse = Adventurer("nurse", {}, {-1.2f, -0.5f}, false);
    Character& patient = Adventurer("blacksmith", {}, {-2.f, -0.3f}, false);
    for (const Rain& rain : rains) {
        SCOPED_TRACE(std::string(rain.skill) + " at speed " + std::to_string(rain.speed));
        GameContext::SetGameAnimationSpeed(rain.speed);
        tally.clear();
        seen.clear();
        completions = 0;
        Play(rain.skill, nurse, {&patient});
        int first = -1, last = -1;
        // Runs a fixed two seconds and does not stop at completion, so sparks that come late are
        // still counted and checked.
        for (int frame = 0; frame < 120; ++frame) {
            const int before = tally["clink_2"];
            StepAndTally(1);
            // Thirty sparks in a span of about 26 frames mean that some frames bring more than
            // one, so a rise in the tally marks the frame, whatever its size.
            if (tally["clink_2"] > before) {
                // The first rise sets the start once, while each later rise moves the end along.
                if (first < 0) first = frame;
                last = frame;
            }
            for (const SpriteFX* spark : EffectsOf("clink_2")) {
                EXPECT_TRUE(SameColor(spark->spriteRenderer->GetColor(), rain.color));
                // A negative y velocity means falling: the sparks rain down and do not rise.
                EXPECT_LT(spark->velocity.y, 0.f);
            }
        }
        EXPECT_EQ(tally["clink_2"], 30);
        EXPECT_NEAR(last - first, rain.spanFrames, 1);
        ASSERT_TRUE(RunToCompletion());
        // Gives the last sparks a second to go, since a green one left from HEAL would fail the
        // colour check of CLEANSE.
        Step(60);
    }
}

}  // namespace
}  // namespace brim::test
