// The support skills: the catch that was (or was not) landed and the lure that flies at its own pace
// (it is still in the air when the step forward ends, and lands 0.3 s after the cast at any speed),
// the cook's sparks in the colour of the meal's side, the medic's leap, syringe and drawing order, and the
// grilled food that starts the sparkles only when the last dish has landed.
#include <gtest/gtest.h>

#include "adventure/skills/CurrentMeal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "model/meals/FishData.h"
#include "model/meals/MealData.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "presentation/fx/SpriteFX.h"
#include "skill_animation/SkillAnimationFixture.h"
#include "skill_animation/support/SupportAnimations.h"

namespace brim::test {
namespace {

// Plays the support skills on real characters and checks the sounds, effects, held objects and
// positions they leave frame by frame. A pass typically goes Reset, then the shared state the
// skill reads, then Play, stepping to the moment under test, RunToCompletion, and some further
// steps before the next pass. The fish and the meal are not arguments of Play; they sit in state
// that outlives a test, so the fixture clears both at the end. Waits that could hang are mostly
// capped by a frame count, and frame numbers assume 60 frames a second.
class SupportSkillTest : public SkillAnimationFixture {
protected:
    // The fish and the meal are cleared before the base teardown, so neither choice carries over
    // into the next test.
    void TearDown() override {
        FishAnimation::curFish = nullptr;
        SetCurrentMeal(nullptr);
        SkillAnimationFixture::TearDown();
    }
    // Guards stand in a row 0.7 apart: for two, x is 0.8 and 1.5. The pointers are borrowed from
    // Creature, so callers must not delete them.
    std::vector<Character*> Foes(int inCount) {
        std::vector<Character*> foes;
        for (int i = 0; i < inCount; ++i)
            foes.push_back(&Creature("guard", {0.8f + 0.7f * static_cast<float>(i), -0.5f}));
        return foes;
    }
    std::string HeldInLeftHand(Character& inCharacter) {
        // An empty hand has no sprite, so it reads as an empty name and can be compared like any
        // other.
        const auto& sprite = inCharacter.GetHumanSprite()->sprHandLeftHeldObject->GetSprite();
        return sprite ? sprite->name : "";
    }
};

TEST_F(SupportSkillTest, TheCatchIsShownRisingOrASorryNoteWhenNothingBit) {
    Character& angler = Adventurer("huntress", {}, {-1.2f, -0.5f}, false);
    const std::vector<Character*> foes = Foes(1);
    FishAnimation::curArea = AdventureArea::CAVERNS;
    // The cast gives both list entries one type; a bare nullptr beside a FishData pointer would
    // not compile here.
    for (const FishData* fish : {static_cast<const FishData*>(nullptr), &FishData::GetFish("1")}) {
        SCOPED_TRACE(fish ? "a fish" : "nothing");
        Reset();
        FishAnimation::curFish = fish;
        Play("FISH", angler, foes);
        EXPECT_EQ(HeldInLeftHand(angler), "substitute_fishing_rod");
        while (Count("wrong") + Count("dark_claw") == 0 && completions == 0) StepAndTally(1);
        EXPECT_EQ(Count("wrong"), fish ? 0 : 1);
        // The wait above stops on the frame either outcome is heard, so the fish is caught at its
        // starting height of -1.5, already moving up, with its 25 particles still on screen.
        const auto shown = EffectsOf("custom_sprite");
        ASSERT_EQ(shown.size(), fish ? 1u : 0u);
        if (fish) {
            EXPECT_EQ(shown[0]->spriteRenderer->GetSprite()->name, "fish_1_caverns");
            EXPECT_NEAR(shown[0]->transform.Position().y, -1.5f, 1e-3f);
            EXPECT_GT(shown[0]->velocity.y, 0.f);
            EXPECT_EQ(EffectsOf("particle").size(), 25u);
        }
        ASSERT_TRUE(RunToCompletion());
        EXPECT_EQ(HeldInLeftHand(angler), "") << "the rod goes once the angler is back";
        // A second and a half for leftover effects to clear, since the next pass counts what is on
        // screen.
        Step(90);
    }
}

TEST_F(SupportSkillTest, TheLureFliesTwoAndAHalfUnitsTheWayTheAnglerFacesAtItsOwnPace) {
    for (float speed : {1.f, 2.f})
        for (int facing : {1, -1}) {
            SCOPED_TRACE(std::to_string(speed) + " facing " + std::to_string(facing));
            GameContext::SetGameAnimationSpeed(speed);
            Reset();
            // Facing 1 puts the angler at x -1.2 on the party's side; facing -1 puts a new one at
            // 1.2 on the enemy's side, so the lure must fly left.
            Character& angler = Adventurer("huntress", {}, {-1.2f * static_cast<float>(facing), -0.5f}, facing < 0);
            Play("FISH", angler, {&angler});
            GameObject* lure = world().Find("fx_lure");
            ASSERT_NE(lure, nullptr);
            const float from = lure->transform.Position().x;
            // The flight lasts 0.3 s, or 18 frames. After 17 the lure is still there and nearly
            // 2.5 units out, hence the 0.2 tolerance; two more frames take it past the end.
            // Doubling the speed must change neither check.
            Step(17);
            ASSERT_EQ(world().Find("fx_lure"), lure);
            EXPECT_NEAR(lure->transform.Position().x - from, 2.5f * static_cast<float>(facing), 0.2f);
            Step(2);
            // From here the old pointer may dangle, so the lure is only looked up by name.
            EXPECT_EQ(world().Find("fx_lure"), nullptr);
            ASSERT_TRUE(RunToCompletion());
            Step(90);
        }
}

TEST_F(SupportSkillTest, TheCooksSparksTakeTheColourOfTheMealsSide) {
    const MealData* friendly = nullptr;
    const MealData* hostile = nullptr;
    // Keeps the last meal of each side, whichever they are, so the test does not depend on
    // particular entries beyond MEAL_0.
    for (const MealData& meal : MealData::meals()) {
        if (meal.id() == "MEAL_0") continue;
        (meal.EffectIsFriendly() ? friendly : hostile) = &meal;
    }
    ASSERT_TRUE(friendly && hostile);
    Character& chef = Adventurer("chef", {}, {-1.2f, -0.5f}, false);
    const std::vector<Character*> foes = Foes(2);
    for (const MealData* meal : {friendly, hostile}) {
        SCOPED_TRACE(meal->id());
        Reset();
        // Must come before Play, because the skill takes the meal from this shared state.
        SetCurrentMeal(meal);
        Play("COOK", chef, foes);
        while (SkillAnimator::StepIndex() < 4) Step();
        const Color expected = meal == friendly ? Color::White() : Color{1.f, 0.f, 0.f, 1.f};
        EXPECT_EQ(EffectsOf("particle").size(), 4u) << "two a target at once";
        int frames = 0;
        while (SkillAnimator::StepIndex() == 4 && Count("bite") == 1 && frames < 120) {
            for (const SpriteFX* spark : EffectsOf("particle"))
                EXPECT_TRUE(SameColor(spark->spriteRenderer->GetColor(), expected));
            StepAndTally(1);
            ++frames;
            // The dish has to stay up while the sparks fly. If it vanishes the loop stops here and
            // the size check below fails.
            if (tally["particle"] > 0 && EffectsOf("custom_sprite").empty()) break;
        }
        const auto dish = EffectsOf("custom_sprite");
        ASSERT_EQ(dish.size(), 1u);
        EXPECT_EQ(dish[0]->spriteRenderer->GetSprite()->name, meal->GetSprite());
        ASSERT_TRUE(RunToCompletion());
        // 0.35 s of sparks at two a target a frame: 21 or 22 frames of four.
        EXPECT_NEAR(tally["particle"], 4 * 22, 8);
        Step(90);
    }
}

TEST_F(SupportSkillTest, TheMedicLeapsInFrontOfItsPatientAndGetsItsPlaceBack) {
    struct Aid {
        std::string_view skill;
        bool onFriend;
        std::string firstSyringe;
        std::string secondSyringe;
    };
    const Aid aids[] = {{"FIRST_AID", true, "substitute_syringe_good_1", "substitute_syringe_good_2"},
                        {"BIOHAZARD", false, "substitute_syringe_bad_1", "substitute_syringe_bad_2"}};
    Character& medic = Adventurer("nurse", {}, {-1.2f, -0.5f}, false);
    Character& friendly = Adventurer("blacksmith", {}, {-2.f, -0.3f}, false);
    Character& foe = Creature("guard", {1.2f, -0.4f});
    for (const Aid& aid : aids) {
        SCOPED_TRACE(aid.skill);
        Reset();
        Character& patient = aid.onFriend ? friendly : foe;
        // Read before Play, since the leap changes the drawing order and this is the value that
        // must come back.
        const int order = medic.GetOrderInLayer();
        Play(aid.skill, medic, {&patient});
        EXPECT_EQ(HeldInLeftHand(medic), aid.firstSyringe);
        while (SkillAnimator::StepIndex() < 4) Step();
        // The medic stops 0.45 to the left of the patient on either side: at -2.45 for the friend
        // at -2, at 0.75 for the foe at 1.2.
        EXPECT_NEAR(medic.transform.LocalPosition().x, patient.transform.LocalPosition().x - 0.45f, 1e-3f);
        // Drawn above the patient, whatever the patient's own order is.
        EXPECT_EQ(medic.GetOrderInLayer(), patient.GetOrderInLayer() + 100);
        int frames = 0;
        // Counts from the start of the main step; 0.3 s is 18 frames. The cap turns a missing
        // sound into a failed check instead of an endless loop.
        while (Count("inject") == 0 && frames < 120) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames, 18, 1) << "the pump is pressed 0.3 s in";
        EXPECT_EQ(HeldInLeftHand(medic), aid.secondSyringe);
        ASSERT_TRUE(RunToCompletion());
        EXPECT_EQ(medic.GetOrderInLayer(), order);
        EXPECT_NEAR(medic.transform.LocalPosition().x, medic.origin.x, 1e-4f);
        EXPECT_EQ(HeldInLeftHand(medic), "");
        Step(30);
    }
}

TEST_F(SupportSkillTest, TheSparklesWaitForTheLastDishAndTheStepBackHalfASecondMore) {
    Character& cook = Adventurer("chef", {}, {-1.2f, -0.5f}, false);
    const std::vector<Character*> party = {&Adventurer("nurse", {}, {-1.8f, -0.3f}, false),
                                           &Adventurer("blacksmith", {}, {-2.4f, -0.6f}, false),
                                           &Adventurer("wizard", {}, {-0.6f, -0.2f}, false)};
    for (float speed : {1.f, 2.f}) {
        SCOPED_TRACE(speed);
        GameContext::SetGameAnimationSpeed(speed);
        Reset();
        Play("GRILL_HEAL", cook, party);
        while (SkillAnimator::StepIndex() < 4) Step();
        EXPECT_EQ(EffectsOf("custom_sprite").size(), 3u);
        int frames = 0;
        while (Count("bite") < 3 && frames < 200) {
            // Checked before each step, so sparkles may begin on the very frame the third dish
            // lands, but not earlier.
            EXPECT_EQ(tally["clink_1"] + tally["clink_2"], 0) << "no sparkle before the last dish lands";
            StepAndTally(1);
            ++frames;
        }
        EXPECT_NEAR(frames, 60, 2) << "the lob takes a second whatever the speed";
        int after = 0;
        while (completions == 0 && after < 200) {
            StepAndTally(1);
            ++after;
        }
        // Only the 0.09 s step back scales with speed; the half second does not. That makes 35.4
        // frames at speed 1 and 32.7 at speed 2.
        EXPECT_NEAR(after, (0.5f + 0.09f / speed) * 60.f, 2.f);
        EXPECT_GT(tally["clink_1"] + tally["clink_2"], 0);
        Step(90);
    }
}

}  // namespace
}  // namespace brim::test
