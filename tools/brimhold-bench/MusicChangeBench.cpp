// The music changes' figure: the real game, headless, at the title screen as the player first sees it,
// then changing music as the town, the battles, the dimensions and the ruin do, and playing effects for
// the first time. Each step is timed on the game's thread, with the change itself (the old music faded,
// the new one started) or the first play inside the step it belongs to: the title's first second, in
// which its music starts, the second after each change, and the step of each first play. Time is given
// on the wall clock, which is what the player sees and which counts a wait for a decode on another thread,
// and as the game thread's own processor time, which tells the game's own work from a busy machine's
// scheduling.
// Limit: no such step more than 3 ms beyond the title's median step, on the wall clock.

#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "brimhold-bench/BenchGame.h"
#include "brimhold-bench/Benchmark.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"

namespace brim::bench {

namespace {

constexpr double MAX_EXTRA_MS = 3.0;

using Clock = std::chrono::steady_clock;

double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Steps {
    std::vector<double> wallMs;
    std::vector<double> threadMs;

    // Runs inBefore and one step of the game inside the timing.
    template <typename Before>
    void Time(GameHost& ioGame, Before&& inBefore) {
        const Clock::time_point start = Clock::now();
        const double threadStart = ThreadMs();
        inBefore();
        ioGame.Step();
        threadMs.push_back(ThreadMs() - threadStart);
        wallMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    static double Worst(const std::vector<double>& inValues) {
        return inValues.empty() ? 0.0 : *std::max_element(inValues.begin(), inValues.end());
    }
};

int Run() {
    BenchGame bench("brimhold-bench-music-changes", 1);
    GameHost& game = bench.Host();
    GameServices* started = bench.Started();
    if (!started || !started->audioSystem) {
        fmt::print("music-changes: the game did not reach the title\n");
        return COULD_NOT_RUN;
    }
    AudioSystem& audio = *started->audioSystem;
    auto nothing = [] {};

    // The title's first second: its music starts a tenth of a second in.
    Steps title;
    for (int frame = 0; frame < 60; ++frame) title.Time(game, nothing);
    const double baseMs = Median(title.wallMs);
    fmt::print(
        "music-changes: title, first second: {:.3f} ms a step (median), {:.3f} ms at worst ({:.3f} of the thread's "
        "time)\n",
        baseMs, Steps::Worst(title.wallMs), Steps::Worst(title.threadMs));
    double worstExtra = Steps::Worst(title.wallMs) - baseMs;

    const char* tracks[] = {"tavern", "battle", "dimensional", "ruin", "final_boss", "wind", "title_screen"};
    for (const char* track : tracks) {
        Steps steps;
        steps.Time(game, [&] {
            audio.FadeOutAllLoopedAudio(0.85f);
            audio.PlayMusic(track);
        });
        for (int frame = 1; frame < 60; ++frame) steps.Time(game, nothing);
        fmt::print(
            "  {:<14} change step {:.3f} ms, worst of the second after {:.3f} ms ({:.3f} of the thread's time)\n",
            track, steps.wallMs.front(), Steps::Worst(steps.wallMs), Steps::Worst(steps.threadMs));
        worstExtra = std::max(worstExtra, Steps::Worst(steps.wallMs) - baseMs);
    }

    const char* sounds[] = {"hit", "deluge", "smite", "heal", "cash", "explosion"};
    Steps firstPlays;
    for (const char* sound : sounds) {
        firstPlays.Time(game, [&] { audio.PlaySFX(sound); });
        for (int frame = 0; frame < 5; ++frame) game.Step();
    }
    fmt::print("  first plays of {} effects: {:.3f} ms at worst ({:.3f} of the thread's time)\n", std::size(sounds),
               Steps::Worst(firstPlays.wallMs), Steps::Worst(firstPlays.threadMs));
    worstExtra = std::max(worstExtra, Steps::Worst(firstPlays.wallMs) - baseMs);

    const bool held = worstExtra <= MAX_EXTRA_MS;
    if (!held)
        fmt::print("music-changes: a step took {:.1f} ms beyond the title's median (limit {:.1f} ms)\n", worstExtra,
                   MAX_EXTRA_MS);
    return held ? 0 : 1;
}

const bool registered =
    RegisterBenchmark({.name = "music-changes",
                       .summary = "the title's first second and each change of music or first play of an effect, "
                                  "timed on the game's thread",
                       .run = [] { return Run(); }});

}  // namespace

}  // namespace brim::bench
