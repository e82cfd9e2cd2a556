#include "engine/app/App.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace brim {

namespace {
// A machine too slow for the step rate runs slow rather than stepping ever more to catch up.
constexpr int MAX_STEPS_PER_PICTURE = 8;
// The longest stall one step may stand for on the wall clock: a hitch, not a machine that slept.
constexpr double MAX_WALL_SECONDS_DROPPED = 1.0 / 3.0;
// How often a game paused in the background looks for its focus again.
constexpr std::chrono::milliseconds BACKGROUND_POLL(50);
}  // namespace

App::App(std::string inFirstScene) : world(std::move(inFirstScene)) {}

App::~App() {
    quitting = true;
    applicationQuitting.Emit();
    // While the app is whole: destruction callbacks may still ask it things.
    world.DestroyEverything();
}

void App::SetTimeScale(float inScale) {
    if (!(inScale >= 0.f)) throw std::invalid_argument("The time scale cannot be negative");
    timeScale = inScale;
}

void App::Step() {
    StepTime time;
    time.time = scaledTime;
    time.unscaledTime = unscaledTime;
    time.unscaledDeltaTime = StepTime::STEP_SECONDS;
    time.deltaTime = StepTime::STEP_SECONDS * timeScale;
    time.wallDeltaTime = static_cast<float>(StepTime::STEP_SECONDS + std::min(wallBehind, MAX_WALL_SECONDS_DROPPED));
    wallBehind = 0.0;
    time.timeScale = timeScale;
    time.frameCount = frameCount;
    world.BeginStep(time);

    if (source) {
        source->PollEvents(input);
        if (source->QuitRequested()) quitting = true;
    }
    std::span<const InputEvent> events = input.BeginStep();
    std::optional<glm::vec2> mouse;
    if (input.MouseKnown() && !input.MouseActsAsTouch()) mouse = input.MousePosition();
    eventSystem.Process(events, mouse);

    world.FinishStep();
    // In double, from the rate itself: a float step would put a wait of whole seconds a step late.
    scaledTime += static_cast<double>(timeScale) / StepTime::STEPS_PER_SECOND;
    ++frameCount;
    unscaledTime = static_cast<double>(frameCount) / StepTime::STEPS_PER_SECOND;
}

void App::FellBehindBy(double inSeconds) {
    if (inSeconds > 0.0) wallBehind += inSeconds;
}

void App::Steps(int inCount) {
    for (int i = 0; i < inCount; ++i) Step();
}

bool App::StepUntil(const std::function<bool()>& inDone, int inMaxSteps) {
    for (int i = 0; i < inMaxSteps; ++i) {
        if (inDone()) return true;
        Step();
    }
    return inDone();
}

void App::Draw() {
    if (drawer) drawer->DrawFrame(world);
}

void App::Run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    const Seconds stepLength(StepTime::STEP_SECONDS);
    const Seconds pictureLength(targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0);
    auto last = Clock::now();
    auto lastPicture = last - std::chrono::hours(1);
    Seconds owed(0.0);
    while (!quitting) {
        if (PausedInBackground()) {
            source->PollEvents(input);
            if (source->QuitRequested()) quitting = true;
            std::this_thread::sleep_for(BACKGROUND_POLL);
            last = Clock::now();
            owed = Seconds(0.0);
            continue;
        }
        const auto now = Clock::now();
        owed += now - last;
        last = now;
        int steps = 0;
        while (owed >= stepLength && steps < MAX_STEPS_PER_PICTURE && !quitting && !PausedInBackground()) {
            Step();
            owed -= stepLength;
            ++steps;
        }
        if (steps == MAX_STEPS_PER_PICTURE) {
            FellBehindBy(owed.count());
            owed = Seconds(0.0);
        }
        if (quitting) break;
        if (steps > 0 && Clock::now() - lastPicture >= pictureLength) {
            Draw();
            lastPicture = Clock::now();
        }
        // Sleep until the next step is due.
        const Seconds wait = stepLength - owed - Seconds(Clock::now() - last);
        if (wait.count() > 0.0) std::this_thread::sleep_for(wait);
    }
}

}  // namespace brim
