/*
 * Steps an App by hand and checks where tweened values stand after a known number of steps, 60 to
 * the second. Tweens are made through a component, their owner, and act on a target object; in the
 * fixture both sit on the same actor, while tests about lifetime use separate objects. Time passes
 * only in Step and Steps, so a duration turns directly into a step count: 0.25 s is 15 steps. Some
 * tests step once or more beyond the end, so that rounding in the summed time cannot decide the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace brim::test {
namespace {

using Log = std::vector<std::string>;

// Something tinted and sized, as a sprite renderer or a canvas picture would be.
class Swatch : public Component, public IColorTarget, public ISizeTarget {
public:
    Color GetColor() const override { return color; }
    void SetColor(Color inColor) override { color = inColor; }
    glm::vec2 GetSize() const override { return size; }
    void SetSize(glm::vec2 inSize) override { size = inSize; }
    // Public so that tests can compare the values directly, while tweens go through the two target
    // interfaces.
    Color color = Color::White();
    glm::vec2 size{1.f};
};

// A new App for each test means that the frame count and the set of running tweens start afresh,
// which the tests comparing frame numbers and active counts rely on.
class Tweening : public testing::Test {
protected:
    Tweening() : actor(app.GetWorld().Create("Actor")), owner(actor.AddComponent<Swatch>()) {}
    float X() const { return actor.transform.LocalPosition().x; }

    // The order of these three members matters: they are initialised as declared, and the actor
    // needs the app's world, then the owner needs the actor.
    App app;
    GameObject& actor;
    Swatch& owner;
};

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Walks the enum by number, so it relies on IN_OUT_BOUNCE being the last curve; one added
    // after it would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::IN_OUT_BOUNCE); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.f), 0.f) << i;
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.f), 1.f) << i;
        // Time before the start is held at the start value, even for curves that would otherwise
        // go below zero.
        EXPECT_FLOAT_EQ(Evaluate(ease, -1.f), 0.f) << i;
    }
    struct Case {
        Ease ease;
        float at, expected;
    };
    // Values worked out from the usual formulas. OUT_QUAD at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
    // UNSET gives the same curve. IN_EXPO at 0.5 is 2^-5 = 0.03125, and OUT_EXPO mirrors it as 1 -
    // 0.03125. IN_OUT_QUAD at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const Case cases[] = {
        {.ease = Ease::LINEAR, .at = 0.3f, .expected = 0.3f},
        {.ease = Ease::IN_QUAD, .at = 0.5f, .expected = 0.25f},
        {.ease = Ease::OUT_QUAD, .at = 0.5f, .expected = 0.75f},
        {.ease = Ease::UNSET, .at = 0.5f, .expected = 0.75f},
        {.ease = Ease::IN_CUBIC, .at = 0.5f, .expected = 0.125f},
        {.ease = Ease::OUT_CUBIC, .at = 0.5f, .expected = 0.875f},
        {.ease = Ease::IN_OUT_QUAD, .at = 0.25f, .expected = 0.125f},
        {.ease = Ease::IN_OUT_QUAD, .at = 0.5f, .expected = 0.5f},
        {.ease = Ease::IN_QUINT, .at = 0.5f, .expected = 0.03125f},
        {.ease = Ease::IN_EXPO, .at = 0.5f, .expected = 0.03125f},
        {.ease = Ease::OUT_EXPO, .at = 0.5f, .expected = 0.96875f},
        {.ease = Ease::IN_OUT_CIRC, .at = 0.5f, .expected = 0.5f},
        {.ease = Ease::OUT_SINE, .at = 0.5f, .expected = 0.70710677f},
        {.ease = Ease::OUT_BOUNCE, .at = 0.5f, .expected = 0.765625f},
    };
    for (const Case& each : cases) {
        EXPECT_NEAR(Evaluate(each.ease, each.at), each.expected, 1e-5f) << static_cast<int>(each.ease);
    }
    // Back and elastic curves leave the range 0 to 1 on the way, so code that uses an eased value
    // must not assume it stays inside.
    EXPECT_GT(Evaluate(Ease::OUT_BACK, 0.7f), 1.f) << "overshoots";
    EXPECT_LT(Evaluate(Ease::IN_BACK, 0.3f), 0.f);
    EXPECT_GT(Evaluate(Ease::OUT_ELASTIC, 0.2f), 1.f);
}

TEST_F(Tweening, AMoveTakesItsTimeInStepsAndMatchesARoutineWait) {
    // Half a second is 30 steps: 15 reach the middle, 29 stop just short at about 9.67, and the
    // 30th lands on the end value.
    TweenRef move = owner.Tween().LocalMoveX(actor, 10.f, 0.5f);
    EXPECT_EQ(X(), 0.f) << "nothing moves before the next step";
    app.Steps(15);
    EXPECT_NEAR(X(), 5.f, 1e-4f) << "linear by default";
    EXPECT_TRUE(move.IsPlaying());
    app.Steps(14);
    EXPECT_LT(X(), 10.f);
    app.Step();
    EXPECT_FLOAT_EQ(X(), 10.f);
    EXPECT_FALSE(move.IsActive()) << "finished tweens are killed";
}

// The glide on screen pixels reads its scale at every frame, so it takes the scale by address: a literal or
// a value would be a temporary read long after it died.
template <typename Scale>
concept GlidesWithScale = requires(TweenFactory inFactory, GameObject& inObject, Scale inScale) {
    inFactory.MoveOnScreenPixels(inObject, glm::vec2{}, 1.f, inScale);
};
// Checked at compile time: a named float is refused as well as a temporary, and only the address
// is accepted.
static_assert(!GlidesWithScale<float> && !GlidesWithScale<const float&> && GlidesWithScale<const float*>);

TEST_F(Tweening, AGlideOnScreenPixelsFollowsItsScaleOnTheWay) {
    // The glide keeps this address, so the variable must outlive every step that runs it. The
    // glide is still under way when the test ends, but no step follows.
    float screenPerNative = 2.f;
    owner.Tween().MoveOnScreenPixels(actor, {1.f, 0.f}, 1.f, &screenPerNative);
    // One native pixel is 0.01 units; at 2x a screen pixel is 0.005, at 3x a third of a native pixel.
    auto onGrid = [](float inUnits, float inPerUnit) {
        // True when the position is a whole number of grid cells, within a thousandth of a cell.
        // With 200 cells a unit, 0.015 is cell 3 and passes, while 0.0125 is 2.5 and fails.
        return std::abs(inUnits * inPerUnit - std::round(inUnits * inPerUnit)) < 1e-3f;
    };
    for (int frame = 0; frame < 10; ++frame) {
        app.Step();
        EXPECT_TRUE(onGrid(X(), 200.f)) << X() << " at frame " << frame;
    }
    screenPerNative = 3.f;
    // The two grids share some points, such as each multiple of 0.01, so one position off the old
    // grid is enough to show the change, and not every frame has to be.
    bool offTheOldGrid = false;
    for (int frame = 0; frame < 10; ++frame) {
        app.Step();
        EXPECT_TRUE(onGrid(X(), 300.f)) << X() << " at frame " << frame << " after the resize";
        offTheOldGrid |= !onGrid(X(), 200.f);
    }
    EXPECT_TRUE(offTheOldGrid) << "the new scale is read while the glide runs";
}

TEST_F(Tweening, TheDefaultEaseAndTheUnsetEase) {
    // Set before the tween is made. Halfway, IN_QUAD gives 0.25 of the 10 units; the tween that
    // asks for UNSET is not given this default and follows OUT_QUAD to 7.5.
    app.GetWorld().GetTweens().SetDefaultEase(Ease::IN_QUAD);
    owner.Tween().LocalMoveX(actor, 10.f, 1.f);
    GameObject& other = app.GetWorld().Create("Other");
    owner.Tween().LocalMoveX(other, 10.f, 1.f).Ease(Ease::UNSET);
    app.Steps(30);
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
    EXPECT_NEAR(other.transform.LocalPosition().x, 7.5f, 1e-3f);
}

TEST_F(Tweening, TweensDueTogetherFinishInOrderOfCreation) {
    Log log;
    for (const char* name : {"first", "second", "third"}) {
        // The name is captured by value because the loop variable is gone by the time the callback
        // runs; the log is shared by reference.
        owner.Tween().LocalMoveY(actor, 1.f, 0.25f).OnComplete([&log, name] { log.push_back(name); });
    }
    // A delayed call takes its place in the same order as the moves, so being made last it runs
    // last.
    owner.Tween().DelayedCall(0.25f, [&] { log.push_back("delayed"); });
    app.Steps(20);
    EXPECT_EQ(log, (Log{"first", "second", "third", "delayed"}));
}

TEST_F(Tweening, CallbacksAndAnObjectDestroyedInsideItsOwnTween) {
    Log log;
    Handle<GameObject> handle(actor);
    // Lasts 1 s, so it is still running when the actor is destroyed. Its OnKill must stay silent,
    // or the log compared below would hold an extra entry.
    TweenRef follower = owner.Tween().LocalMoveY(actor, 5.f, 1.f).OnKill([&] { log.push_back("never killed"); });
    owner.Tween()
        .LocalMoveX(actor, 1.f, 0.1f)
        .OnUpdate([&] { log.push_back("update"); })
        .OnComplete([&] {
            log.push_back("complete");
            // Destruction waits for the end of the step, which lets this tween still run its own
            // OnKill after the callback that destroyed its target.
            actor.Destroy();
            EXPECT_TRUE(handle) << "still there until the end of the step";
        })
        .OnKill([&] { log.push_back("kill"); });
    app.Steps(10);
    EXPECT_FALSE(handle);
    // 0.1 s is 6 steps, each with an update; the last step then adds the completion and the kill,
    // in that order.
    EXPECT_EQ(log, (Log{"update", "update", "update", "update", "update", "update", "complete", "kill"}));
    EXPECT_FALSE(follower.IsActive()) << "a tween ends silently with its target";
    EXPECT_EQ(app.GetWorld().GetTweens().ActiveCount(), 0u);
}

TEST_F(Tweening, TweensEndWithTheirOwnerOrTarget) {
    struct Case {
        const char* how;
        std::function<void(GameObject& ownerObject, GameObject& target)> end;
    };
    // Taking a new generation must end tweens just as destruction does, although the object itself
    // stays.
    const Case cases[] = {
        {.how = "owner destroyed", .end = [](GameObject& inOwner, GameObject&) { inOwner.Destroy(); }},
        {.how = "target destroyed", .end = [](GameObject&, GameObject& inTarget) { inTarget.Destroy(); }},
        {.how = "owner's new generation", .end = [](GameObject& inOwner, GameObject&) { inOwner.NewGeneration(); }},
        {.how = "target's new generation", .end = [](GameObject&, GameObject& inTarget) { inTarget.NewGeneration(); }},
    };
    for (const Case& each : cases) {
        GameObject& ownerObject = app.GetWorld().Create("Owner");
        auto& tweenOwner = ownerObject.AddComponent<Swatch>();
        GameObject& target = app.GetWorld().Create("Target");
        // Shared by all the callbacks, so a move that wrongly completed or reported its kill would
        // push the count above what is expected.
        int calls = 0;
        TweenRef move =
            tweenOwner.Tween().LocalMoveX(target, 10.f, 1.f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
        TweenRef call = tweenOwner.Tween().DelayedCall(0.5f, [&] { ++calls; });
        // The end comes at 10 steps, with the move a sixth done and the delayed call 20 steps from
        // due; the 60 steps after it would be enough for both to finish.
        app.Steps(10);
        each.end(ownerObject, target);
        app.Steps(60);
        // Compared as std::string because the description is a plain pointer, and == on two
        // pointers would compare addresses.
        EXPECT_EQ(
            calls,
            each.how == std::string("target destroyed") || each.how == std::string("target's new generation") ? 1 : 0)
            << each.how << ": the delayed call has no target and lives on with its owner";
        EXPECT_FALSE(move.IsActive()) << each.how;
    }
}

TEST_F(Tweening, TimeScaleAndRealTime) {
    app.SetTimeScale(0.5f);
    int scaled = 0;
    int real = 0;
    // The last argument, false, makes the call follow the time scale; without it a delayed call
    // runs in real time.
    owner.Tween().DelayedCall(
        0.5f, [&] { ++scaled; }, false);
    owner.Tween().DelayedCall(0.5f, [&] { ++real; });
    owner.Tween().LocalMoveX(actor, 1.f, 0.5f).SetRealTime();
    // 30 steps are 0.5 s of real time but only 0.25 s at half speed, so the scaled call needs 30
    // more.
    app.Steps(30);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(X(), 1.f);
    app.Steps(30);
    EXPECT_EQ(scaled, 1);
}

TEST_F(Tweening, DelayLoopsAndTheirKinds) {
    struct Case {
        LoopType type;
        float at15, at30, at45;  // x after that many steps of two 0.25 s loops of 0 -> 1, after a 0.25 s delay
    };
    // The first 15 steps are the delay, which comes once and not before each loop. At 30 the first
    // loop shows its end value, not the start of the next. Only at 45 do the kinds differ: RESTART
    // runs 0 to 1 again, YOYO returns to 0, and INCREMENTAL goes on from 1 to 2.
    const Case cases[] = {
        {.type = LoopType::RESTART, .at15 = 0.f, .at30 = 1.f, .at45 = 1.f},
        {.type = LoopType::YOYO, .at15 = 0.f, .at30 = 1.f, .at45 = 0.f},
        {.type = LoopType::INCREMENTAL, .at15 = 0.f, .at30 = 1.f, .at45 = 2.f},
    };
    for (const Case& each : cases) {
        GameObject& object = app.GetWorld().Create("Looper");
        owner.Tween().LocalMoveX(object, 1.f, 0.25f).SetDelay(0.25f).SetLoops(2, each.type);
        auto x = [&] { return object.transform.LocalPosition().x; };
        app.Steps(15);
        EXPECT_NEAR(x(), each.at15, 1e-4f);
        app.Steps(15);
        EXPECT_NEAR(x(), each.at30, 1e-4f) << static_cast<int>(each.type);
        app.Steps(15);
        EXPECT_NEAR(x(), each.at45, 1e-4f) << static_cast<int>(each.type);
    }
}

TEST_F(Tweening, PauseRewindReplayBackwardsAndKill) {
    // Without SetAutoKill(false) the tween would be gone once it reached its end, and there would
    // be nothing to rewind or restart.
    TweenRef move = owner.Tween().LocalMoveX(actor, 6.f, 1.f).SetAutoKill(false);
    app.Steps(30);
    EXPECT_NEAR(X(), 3.f, 1e-3f);
    move.Pause();
    app.Steps(30);
    EXPECT_NEAR(X(), 3.f, 1e-3f);
    // Also resumes the paused tween. It moves 6 units a second, so 15 steps back take it from 3 to
    // 1.5.
    move.PlayBackwards();
    app.Steps(15);
    EXPECT_NEAR(X(), 1.5f, 1e-3f);
    EXPECT_TRUE(move.IsBackwards());
    move.PlayForward();
    // Only 45 steps are needed from 1.5 to 6; the rest show that a finished tween holds its end
    // value.
    app.Steps(60);
    EXPECT_FLOAT_EQ(X(), 6.f);
    EXPECT_TRUE(move.IsComplete());
    EXPECT_TRUE(move.IsActive()) << "kept: it does not kill itself";
    // Takes effect at once, without a step, and leaves the tween paused until it is played or
    // restarted.
    move.Rewind();
    EXPECT_FLOAT_EQ(X(), 0.f);
    app.Steps(10);
    EXPECT_FLOAT_EQ(X(), 0.f) << "rewound tweens wait";
    move.Restart();
    app.Steps(30);
    EXPECT_NEAR(X(), 3.f, 1e-3f);
    move.Kill(true);
    EXPECT_FLOAT_EQ(X(), 6.f) << "killed with completing: at the end";
    EXPECT_FALSE(move.IsActive());

    int completions = 0;
    // Starts from where the killed move left the actor, at 6, so halfway to 0 is 3.
    TweenRef other = owner.Tween().LocalMoveX(actor, 0.f, 1.f).OnComplete([&] { ++completions; });
    app.Steps(30);
    other.Kill();
    app.Steps(60);
    EXPECT_NEAR(X(), 3.f, 1e-3f) << "killed without completing: left where it was";
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, SequencesPlaceTheirPartsInTime) {
    Log log;
    // Builds a callback that logs its label with the frame it ran on. The label is copied into the
    // callback because the parameter does not live that long.
    auto stamp = [&](const std::string& inWhat) {
        return [&log, inWhat, this] { log.push_back(inWhat + "@" + std::to_string(app.FrameCount())); };
    };
    GameObject& other = app.GetWorld().Create("Other");
    SequenceRef sequence = owner.Tween().Sequence();
    // The timeline: "a" fills 0 to 0.5 s and the joined move starts with it, ending at 0.25. The
    // interval runs to 0.75, where the callback fires. The last move brings its own delay along,
    // 0.25 + 0.25, which makes the total 1.25 s. Insert takes an absolute time, so its call fires
    // at 0.1 s and does not lengthen the sequence.
    sequence.Append(owner.Tween().LocalMoveX(actor, 1.f, 0.5f).OnComplete(stamp("a")))
        .Join(owner.Tween().LocalMoveX(other, 1.f, 0.25f).OnComplete(stamp("joined")))
        .AppendInterval(0.25f)
        .AppendCallback(stamp("callback"))
        .Append(owner.Tween().LocalMoveY(actor, 1.f, 0.25f).SetDelay(0.25f))
        .Insert(0.f, owner.Tween().DelayedCall(0.1f, stamp("inserted")));
    sequence.OnComplete(stamp("sequence"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
    app.Steps(80);
    // Made before step 0, it has covered (n + 1) / 60 s by the end of step n.
    EXPECT_EQ(log, (Log{"inserted@5", "joined@14", "a@29", "callback@44", "sequence@74"}));
    EXPECT_FLOAT_EQ(actor.transform.LocalPosition().y, 1.f);

    SequenceRef started = owner.Tween().Sequence();
    started.AppendInterval(1.f);
    app.Step();
    // A sequence can only be added to before it starts; a single step is enough to close it.
    EXPECT_THROW(started.Append(owner.Tween().LocalMoveX(actor, 1.f, 1.f)), std::logic_error);
}

TEST_F(Tweening, AnEndlessSequenceRestartsFromItsTemplate) {
    int resets = 0;
    SequenceRef bounce = owner.Tween().Sequence();
    // A loop count of -1 repeats without end. The completion of the inner move counts the loops,
    // since the sequence itself does not complete.
    bounce.Append(owner.Tween().LocalMoveY(actor, 50.f, 0.5f).OnComplete([&] { ++resets; })).SetLoops(-1);
    app.Steps(45);
    EXPECT_EQ(resets, 1);
    EXPECT_NEAR(actor.transform.LocalPosition().y, 25.f, 1e-2f) << "each loop starts from where the first did";
    // 360 steps in all since the start, at 30 a loop, make 12 loops.
    app.Steps(15 + 30 * 10);
    EXPECT_EQ(resets, 12);
    bounce.Kill();
    EXPECT_FALSE(bounce.IsActive());
}

TEST_F(Tweening, ASequenceRewindsAndReplays) {
    SequenceRef sequence = owner.Tween().Sequence().SetAutoKill(false);
    // The second move is given only its goal, 4; it sets out from the 2 where the first one ends.
    sequence.Append(owner.Tween().LocalMoveX(actor, 2.f, 0.25f)).Append(owner.Tween().LocalMoveX(actor, 4.f, 0.25f));
    // Paused before its first step, so the 5 steps that follow use up none of its time.
    sequence.Pause();
    app.Steps(5);
    EXPECT_FLOAT_EQ(X(), 0.f);
    sequence.Play();
    // The two parts take 30 steps; the extra one allows for rounding.
    app.Steps(31);
    EXPECT_FLOAT_EQ(X(), 4.f);
    sequence.Rewind();
    EXPECT_FLOAT_EQ(X(), 0.f) << "every part back at its start";
    sequence.Restart();
    app.Steps(15);
    EXPECT_NEAR(X(), 2.f, 1e-3f);
    sequence.PlayBackwards();
    app.Steps(8);
    // Played back from 0.25 s, 8 steps lead to 0.25 - 8 / 60, about 0.117 s, inside the first
    // move: 2 * 0.117 / 0.25 is about 0.93.
    EXPECT_NEAR(X(), 2.f * (0.25f - 8.f / 60.f) / 0.25f, 1e-3f);
}

TEST_F(Tweening, FadeTintResizeAndValues) {
    owner.Tween().Fade(owner, 0.f, 0.5f);
    owner.Tween().Resize(owner, glm::vec2(3.f, 5.f), 0.5f);
    int counter = 0;
    // The value is reached only through the getter and setter, so any variable can be tweened; the
    // counter sets out from the 0 that the getter returns.
    owner.Tween().Value<int>([&] { return counter; }, [&](int inValue) { counter = inValue; }, 100, 0.5f);
    app.Steps(15);
    EXPECT_NEAR(owner.color.a, 0.5f, 1e-3f);
    EXPECT_EQ(counter, 50);
    app.Steps(15);
    EXPECT_EQ(owner.color, Color::White().WithAlpha(0.f)) << "a fade keeps the hue";
    EXPECT_EQ(owner.size, glm::vec2(3.f, 5.f));
    EXPECT_EQ(counter, 100);
    owner.Tween().Tint(owner, Color{1.f, 0.f, 0.f, 1.f}, 0.25f);
    app.Steps(16);
    EXPECT_EQ(owner.color, (Color{1.f, 0.f, 0.f, 1.f}));
}

TEST_F(Tweening, JumpsPunchesShakesAndSpirals) {
    // Two hops in 1 s take 30 steps each, so the first peaks at step 15, when a quarter of the way
    // across is done: x = 1, y = 2.
    owner.Tween().LocalJump(actor, glm::vec3(4.f, 0.f, 0.f), 2.f, 2, 1.f);
    app.Steps(15);
    EXPECT_NEAR(X(), 1.f, 1e-3f);
    EXPECT_NEAR(actor.transform.LocalPosition().y, 2.f, 1e-3f) << "top of the first hop";
    app.Steps(15);
    EXPECT_NEAR(actor.transform.LocalPosition().y, 0.f, 1e-3f) << "down between hops";
    app.Steps(31);
    EXPECT_LT(glm::distance(actor.transform.LocalPosition(), glm::vec3(4.f, 0.f, 0.f)), 1e-4f);

    // Taken after the jump has ended; each of the effects below has to bring the actor back to
    // this point.
    const glm::vec3 rest = actor.transform.LocalPosition();
    auto away = [&] { return glm::distance(actor.transform.LocalPosition(), rest); };
    struct Case {
        const char* what;
        // Held as a function so that each tween is made when its turn comes, not all together when
        // the table is built.
        std::function<TweenRef()> make;
    };
    const Case cases[] = {
        {.what = "punch", .make = [&] { return owner.Tween().PunchPosition(actor, glm::vec3(0.f, 1.f, 0.f), 0.5f); }},
        {.what = "shake", .make = [&] { return owner.Tween().ShakePosition(actor, 0.5f, glm::vec3(1.f)); }},
        {.what = "spiral",
         .make =
             [&] {
                 return owner.Tween()
                     .Spiral(actor, 1.f, SpiralMode::EXPAND_THEN_CONTRACT, 0.5f, 5.f)
                     .Ease(Ease::IN_EXPO);
             }},
    };
    for (const Case& each : cases) {
        // The returned reference is dropped: the tween runs on without it.
        each.make();
        float furthest = 0.f;
        for (int i = 0; i < 61; ++i) {
            app.Step();
            // The greatest distance is kept because the end position alone could not tell an
            // effect that settled from one that never moved.
            furthest = std::max(furthest, away());
        }
        EXPECT_GT(furthest, 0.1f) << each.what;
        EXPECT_LT(away(), 1e-4f) << each.what << " settles where it began";
    }
    // These two can run at the same time, as one changes the rotation and the other the scale.
    owner.Tween().PunchRotation(actor, 30.f, 0.5f);
    owner.Tween().ShakeScale(actor, 0.5f, glm::vec3(0.2f));
    app.Steps(31);
    EXPECT_NEAR(actor.transform.LocalRotation(), 0.f, 1e-4f);
    EXPECT_LT(glm::distance(actor.transform.LocalScale(), glm::vec3(1.f)), 1e-4f);
}

}  // namespace
}  // namespace brim::test
