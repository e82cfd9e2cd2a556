#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/AppHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/StepTime.h"
#include "engine/scene/World.h"

namespace brim::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A picture that takes a quarter of a second: the loop cannot keep up with sixty steps a second.
class SlowScreen : public FrameDrawer {
public:
    void DrawFrame(World&) override { std::this_thread::sleep_for(250ms); }
};

// A window that closes itself at a given moment.
class TimedWindow : public EventSource {
public:
    explicit TimedWindow(Clock::time_point inCloseAt) : closeAt(inCloseAt) {}
    void PollEvents(Input&) override {}
    bool QuitRequested() const override { return Clock::now() >= closeAt; }

private:
    Clock::time_point closeAt;
};

// Adds up what the steps say they stand for.
class WallSum : public Component {
public:
    WallSum(double& ioWall, int& ioSteps) : wall(ioWall), steps(ioSteps) {}

protected:
    void Update() override {
        wall += GetWorld().Time().wallDeltaTime;
        ++steps;
    }

private:
    double& wall;
    int& steps;
};

// Behind the wall clock, the loop runs at most eight steps a picture and drops the rest: the game runs
// slow, but the steps after a drop stand for the time dropped, so that what counts the player's time
// keeps up with the clock.
TEST(FallingBehindTest, StepsThatRunSlowStillStandForTheWallTimeThatPassed) {
    App app;
    SlowScreen screen;
    const Clock::time_point start = Clock::now();
    TimedWindow window(start + 3s);
    app.SetFrameDrawer(&screen);
    app.SetEventSource(&window);
    double wall = 0.0;
    int steps = 0;
    app.GetWorld().Create("Wall Sum").AddComponent<WallSum>(wall, steps);
    app.Run();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double gameTime = steps * static_cast<double>(StepTime::STEP_SECONDS);
    EXPECT_LT(gameTime, 0.7 * elapsed) << "the loop kept up: nothing was dropped";
    // All but the last picture's time, which no step came after to tell.
    EXPECT_GT(wall, 0.8 * elapsed);
    EXPECT_LT(wall, elapsed + 0.01);
    app.SetEventSource(nullptr);
    app.SetFrameDrawer(nullptr);
}

}  // namespace
}  // namespace brim::test
