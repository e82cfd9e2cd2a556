#pragma once
// StepTime: the clock as the scene sees it during one logic step. Logic steps at a fixed rate, so the
// delta is the same every step (times the time scale); "unscaled" values ignore the time scale and
// serve real-time waits, delayed calls and fades that must not slow down with the game. A machine too
// slow for the step rate runs the game slow; what must follow the wall clock all the same (the minutes
// a file has been played) reads the wall time a step stands for, which takes in the time dropped.

#include <cstdint>

namespace brim {

struct StepTime {
    static constexpr int STEPS_PER_SECOND = 60;
    static constexpr float STEP_SECONDS = 1.f / STEPS_PER_SECOND;
    // Clocks add up steps in double and waits come in float: something due "now" must not slip a step
    // on a rounding error, so comparisons of times allow this much (a step is 16667 times longer).
    static constexpr double TIME_EPSILON = 1e-6;

    double time = 0.0;          // scaled seconds since the start, at the start of this step
    double unscaledTime = 0.0;  // real seconds since the start, at the start of this step
    float deltaTime = 0.f;      // scaled seconds this step covers
    float unscaledDeltaTime = 0.f;
    // Wall-clock seconds this step stands for: its own length, plus the time the real-time loop dropped
    // just before it when the machine fell behind (a stall counts at most a third of a second, as a
    // frame's duration does). On a virtual clock it is always the step's length.
    float wallDeltaTime = 0.f;
    float timeScale = 1.f;
    std::uint64_t frameCount = 0;  // steps completed before this one
};

}  // namespace brim
