/*
 * Checks when coroutines started on a component resume and what brings them to an end. A Walker's
 * routines append a line to a log at the points they reach, the fixture's App is stepped by hand,
 * and the tests compare the log with the expected order and frame numbers. Frames count from 0, so
 * a routine started before the first step and waiting for the next frame resumes in frame 0.
 * Walkers write through a reference to the fixture's log, so the log has to outlive the App that
 * holds them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"

namespace brim::test {
namespace {

// A component whose routines write what they reach, step by step.
class Walker : public Component {
public:
    explicit Walker(std::vector<std::string>& ioLog) : log(ioLog) {}

    // The tag is taken by value because the coroutine keeps its own copy across the wait; a
    // reference to the caller's temporary would dangle by the time the second line is logged.
    Routine Timed(float inSeconds, std::string inTag) {
        log.push_back(inTag + " start");
        co_await Seconds(inSeconds);
        log.push_back(inTag + " after " + std::to_string(GetWorld().Time().frameCount));
    }
    Routine Real(float inSeconds) {
        co_await RealSeconds(inSeconds);
        log.push_back("real after " + std::to_string(GetWorld().Time().frameCount));
    }
    Routine Frames(int inCount) {
        for (int i = 0; i < inCount; ++i) {
            co_await NextFrame();
            log.push_back("frame " + std::to_string(GetWorld().Time().frameCount));
        }
    }
    Routine Child(std::string inTag) {
        log.push_back(inTag + " child");
        co_await NextFrame();
        log.push_back(inTag + " child done");
    }
    Routine Parent() {
        co_await Child("a");
        log.push_back("between");
        co_await Child("b");
        log.push_back("parent done");
    }
    // The flag comes as a pointer so that the condition reads its current value at each check; the
    // caller's bool has to outlive the wait.
    Routine Until(const bool* inFlag) {
        co_await WaitUntil([inFlag] { return *inFlag; });
        log.push_back("until " + std::to_string(GetWorld().Time().frameCount));
    }
    Routine DestroysItsOwner() {
        co_await NextFrame();
        gameObject.Destroy();
        log.push_back("still here after Destroy");
        co_await NextFrame();
        // Reaches the log only if the routine is resumed after its owner has gone, which is what
        // the test rules out.
        log.push_back("never");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    }
    Routine Rethrows() { co_await Throws(); }
    Routine EndOfFrameThenNext() {
        co_await EndOfFrame();
        log.push_back("eof " + std::to_string(GetWorld().Time().frameCount));
        co_await EndOfFrame();
        log.push_back("eof " + std::to_string(GetWorld().Time().frameCount));
    }
    Routine StopsItself() {
        co_await NextFrame();
        // Stopping does not cut the routine off here: it runs on to the next co_await and is not
        // resumed from there.
        StopAllRoutines();
        log.push_back("stopped, running on to the next wait");
        co_await NextFrame();
        log.push_back("never");
    }
    Routine AwaitsOther(RoutineHandle inOther) {
        co_await inOther;
        log.push_back("other ended " + std::to_string(GetWorld().Time().frameCount));
    }

private:
    std::vector<std::string>& log;
};

using Log = std::vector<std::string>;

class Routines : public testing::Test {
protected:
    Walker& MakeWalker() { return app.GetWorld().Create("Walker").AddComponent<Walker>(log); }
    // Declared before app so that it is destroyed after it, as the walkers in the app's world
    // refer to it.
    Log log;
    App app;
};

TEST_F(Routines, StartRunsToTheFirstWaitAndTimedWaitsCountSteps) {
    Walker& walker = MakeWalker();
    walker.StartRoutine(walker.Timed(0.5f, "half"));
    walker.StartRoutine(walker.Timed(0.f, "zero"));
    EXPECT_EQ(log, (Log{"half start", "zero start"}));
    // Thirty-one steps are frames 0 to 30; thirty would end with frame 29, one short of the
    // half-second wait.
    app.Steps(31);
    // Half a second from the start is step 30; even no time at all waits for the next step.
    EXPECT_EQ(log, (Log{"half start", "zero start", "zero after 0", "half after 30"}));
    log.clear();
    walker.StartRoutine(walker.Timed(0.5f, "later"));
    app.Steps(30);
    EXPECT_EQ(log, (Log{"later start", "later after 60"})) << "from the end of step 30, thirty steps on";
}

TEST_F(Routines, TimeScaleStretchesGameWaitsButNotRealOnes) {
    Walker& walker = MakeWalker();
    app.SetTimeScale(0.5f);
    walker.StartRoutine(walker.Timed(0.5f, "game"));
    walker.StartRoutine(walker.Real(0.5f));
    // At half speed, thirty steps' worth of game time takes sixty steps, so the real wait ends in
    // frame 30 and the game wait in frame 60, the last of these 61.
    app.Steps(61);
    EXPECT_EQ(log, (Log{"game start", "real after 30", "game after 60"}));
}

TEST_F(Routines, NestedRoutinesRunInPlace) {
    Walker& walker = MakeWalker();
    // Starting logs "a child"; frame 0 finishes that child, runs the parent on and enters the
    // second child in one go; frame 1 finishes the rest. Going in or out of a nested routine costs
    // no frame of its own.
    walker.StartRoutine(walker.Parent());
    app.Steps(3);
    EXPECT_EQ(log, (Log{"a child", "a child done", "between", "b child", "b child done", "parent done"}));
}

TEST_F(Routines, WaitUntilPassesAtOnceOrWhenTheConditionHolds) {
    Walker& walker = MakeWalker();
    bool flag = true;
    walker.StartRoutine(walker.Until(&flag));
    EXPECT_EQ(log, (Log{"until 0"}));
    // Lowered before the second start so that this wait really has to hold: frames 0 to 2 find it
    // false, and frame 3 is the first to see it true.
    flag = false;
    walker.StartRoutine(walker.Until(&flag));
    app.Steps(3);
    flag = true;
    app.Steps(1);
    EXPECT_EQ(log, (Log{"until 0", "until 3"}));
}

TEST_F(Routines, EndOfFrameRunsAfterUpdatesOfTheSameStep) {
    Walker& walker = MakeWalker();
    walker.StartRoutine(walker.EndOfFrameThenNext());
    app.Steps(2);
    EXPECT_EQ(log, (Log{"eof 0", "eof 1"})) << "asked for from the end of frame itself: the next one";
}

TEST_F(Routines, ObjectDestroyedInsideItsOwnRoutine) {
    Walker& walker = MakeWalker();
    Handle<Walker> handle(walker);
    RoutineHandle routine = walker.StartRoutine(walker.DestroysItsOwner());
    // Frame 0 resumes the routine, which destroys its owner and still logs its line; the object
    // goes at the end of that step, so the second wait is not resumed in the two steps left.
    app.Steps(3);
    EXPECT_EQ(log, (Log{"still here after Destroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(routine.Running());
    EXPECT_EQ(app.GetWorld().GetRoutines().RunningCount(), 0u);
}

TEST_F(Routines, RoutinesEndWithTheirOwner) {
    struct Case {
        const char* how;
        std::function<void(Walker&)> end;
        std::size_t framesLogged;  // destruction waits for the end of the step, so that step still runs
    };
    const Case cases[] = {
        {.how = "destroyed", .end = [](Walker& inWalker) { inWalker.gameObject.Destroy(); }, .framesLogged = 2},
        {.how = "component removed", .end = [](Walker& inWalker) { inWalker.Destroy(); }, .framesLogged = 2},
        {.how = "deactivated",
         .end = [](Walker& inWalker) { inWalker.gameObject.SetActive(false); },
         .framesLogged = 1},
        {.how = "parent deactivated",
         .end =
             [](Walker& inWalker) {
                 // The walker's own object is not switched off here, only the parent above it, so
                 // the routine has to end through the hierarchy.
                 GameObject& parent = inWalker.GetWorld().Create("Parent");
                 inWalker.gameObject.SetParent(&parent);
                 parent.SetActive(false);
             },
         .framesLogged = 1},
        {.how = "new generation",
         .end = [](Walker& inWalker) { inWalker.gameObject.NewGeneration(); },
         .framesLogged = 1},
        {.how = "stopped", .end = [](Walker& inWalker) { inWalker.StopAllRoutines(); }, .framesLogged = 1},
    };
    for (const Case& each : cases) {
        log.clear();
        Walker& walker = MakeWalker();
        RoutineHandle routine = walker.StartRoutine(walker.Frames(10));
        // Logs one frame before the ending is applied, so a total of 1 means no resumption
        // afterwards and 2 means one more.
        app.Step();
        each.end(walker);
        app.Steps(3);
        EXPECT_EQ(log.size(), each.framesLogged) << each.how << ": " << testing::PrintToString(log);
        EXPECT_FALSE(routine.Running()) << each.how;
    }
    // Checked once after all the cases, which share one world, so a routine left over from an
    // earlier one would show up here.
    EXPECT_EQ(app.GetWorld().GetRoutines().RunningCount(), 0u);
}

TEST_F(Routines, StoppedFromInsideRunsOnlyToItsNextWait) {
    Walker& walker = MakeWalker();
    walker.StartRoutine(walker.StopsItself());
    app.Steps(3);
    EXPECT_EQ(log, (Log{"stopped, running on to the next wait"}));
}

TEST_F(Routines, AwaitingAStartedRoutine) {
    Walker& walker = MakeWalker();
    RoutineHandle frames = walker.StartRoutine(walker.Frames(2));
    // The waiter resumes in the very step in which the other routine ends: the second frame is
    // logged in frame 1, and so is "other ended 1".
    walker.StartRoutine(walker.AwaitsOther(frames));
    app.Steps(4);
    EXPECT_EQ(log, (Log{"frame 0", "frame 1", "other ended 1"}));
}

TEST_F(Routines, ExceptionsComeOutOfTheStepThroughNestedRoutines) {
    Walker& walker = MakeWalker();
    walker.StartRoutine(walker.Rethrows());
    // The inner routine throws in the first step; the exception passes through the co_await in
    // Rethrows and out of Steps, and neither routine is left counted as running.
    EXPECT_THROW(app.Steps(2), std::runtime_error);
    EXPECT_EQ(app.GetWorld().GetRoutines().RunningCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsAnError) {
    Walker& walker = MakeWalker();
    walker.gameObject.SetActive(false);
    EXPECT_THROW(walker.StartRoutine(walker.Frames(1)), std::logic_error);
}

}  // namespace
}  // namespace brim::test
