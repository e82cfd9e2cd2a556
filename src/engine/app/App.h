#pragma once
// App: the frame loop. Logic steps at a fixed 60 Hz whatever the display does; each step runs
//   1. input: the event source's events go into Input, and the EventSystem delivers pointer events;
//   2. pending Start callbacks;  3. Update;  4. routines;  5. tweens and delayed calls;
//   6. LateUpdate;  7. end-of-frame routines;  8. destruction of everything destroyed in the step.
// (A scene load asked for in an earlier step happens first of all.) Drawing happens only between
// steps and only when asked: Run draws after the steps that are due, up to the target frame rate;
// a headless driver or a test calls Step and Draw as it likes, on a virtual clock that moves exactly
// one step at a time, as fast as the machine goes.
//
// Time: the time scale slows or speeds game time (Seconds waits, tweens, deltaTime); real time, and
// what runs on it, goes on at one second a second of the virtual clock.

#include <cstdint>
#include <functional>
#include <string>

#include "base/Signal.h"
#include "engine/app/AppHooks.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/StepTime.h"
#include "engine/scene/World.h"

namespace brim {

class App {
public:
    explicit App(std::string inFirstScene = "scene_main");
    // Raises quitting, then destroys every object (their OnDisable and OnDestroy run).
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    World& GetWorld() { return world; }
    Input& GetInput() { return input; }
    EventSystem& GetEventSystem() { return eventSystem; }

    void SetFrameDrawer(FrameDrawer* inDrawer) { drawer = inDrawer; }
    void SetEventSource(EventSource* inSource) { source = inSource; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float inScale);
    const StepTime& Time() const { return world.Time(); }
    std::uint64_t FrameCount() const { return frameCount; }

    // One logic step on the virtual clock.
    void Step();
    // Steps the real-time loop leaves out when the machine falls behind: the game then runs slow, but
    // the next step tells the wall time it stands for (StepTime::wallDeltaTime) with this much more.
    void FellBehindBy(double inSeconds);
    void Steps(int inCount);
    // Steps until inDone holds (checked before each step) or inMaxSteps have run; true if it held.
    bool StepUntil(const std::function<bool()>& inDone, int inMaxSteps);
    // Draws the world now through the frame drawer, if one is plugged in.
    void Draw();

    // The real-time loop: steps as the wall clock says, draws after each batch of steps, at most
    // targetFrameRate pictures a second. Returns when the event source asks to quit or Quit is called.
    void Run();
    void Quit() { quitting = true; }
    bool Quitting() const { return quitting; }
    // Raised once as the app ends, before any object is destroyed, so that destruction callbacks can
    // tell an ending game from a closing screen.
    Signal<> applicationQuitting;
    void SetTargetFrameRate(int inFramesPerSecond) { targetFrameRate = inFramesPerSecond; }
    // Off: while the window is not focused the real-time loop takes no steps and draws nothing; it only
    // listens for the focus to come back (or the game to be closed) and then goes on without catching up.
    void SetRunInBackground(bool inRun) { runInBackground = inRun; }
    bool RunInBackground() const { return runInBackground; }
    bool PausedInBackground() const { return !runInBackground && source && !source->HasFocus(); }
    int TargetFrameRate() const { return targetFrameRate; }

private:
    World world;
    Input input;
    EventSystem eventSystem{world};
    FrameDrawer* drawer = nullptr;
    EventSource* source = nullptr;
    float timeScale = 1.f;
    double scaledTime = 0.0;
    double unscaledTime = 0.0;
    std::uint64_t frameCount = 0;
    double wallBehind = 0.0;
    int targetFrameRate = StepTime::STEPS_PER_SECOND;
    bool quitting = false;
    bool runInBackground = true;
};

}  // namespace brim
