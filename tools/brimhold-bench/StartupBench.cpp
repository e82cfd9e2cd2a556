// The start-up figure: from the launch to the splash screen on screen, at most half a second. The game is
// started as the player starts it, with every asset, shader and catalogue of the build, on a window with
// no display; steps come at the game's 60 a second (a step that takes longer delays the next, as it does
// for the player), and the clock stops at the first picture drawn with the house mark on the splash.

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "brimhold-bench/Benchmark.h"
#include "engine/app/App.h"
#include "engine/scene/World.h"
#include "shell/GameHost.h"
#include "shell/Main.h"
#include "ui/GameServices.h"
#include "ui/screens/UISplashScreen.h"
#include "ui/system/UISystem.h"

namespace brim::bench {

namespace {

constexpr double LIMIT_MS = 500.0;

struct Options {
    int rounds = 3;
} options;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration inSpan) { return std::chrono::duration<double, std::milli>(inSpan).count(); }

// One launch; returns the milliseconds until the splash was drawn, or a negative value if it never was.
double OneLaunch(const std::filesystem::path& inData) {
    std::filesystem::remove_all(inData);
    std::filesystem::create_directories(inData);
    const Clock::time_point launch = Clock::now();
    HostOptions host;
    host.headless = true;
    host.dataFolder = inData;
    host.launch.seed = 1;
    // The build's own assets, unless BRIMHOLD_ASSETS names others.
    if (!std::getenv("BRIMHOLD_ASSETS")) host.assetFolder = BRIMHOLD_BUILD_ASSETS;
    GameHost game(host);
    Clock::time_point due = Clock::now();
    for (int step = 0; step < 120; ++step) {
        // The real loop never runs a step before its time.
        std::this_thread::sleep_until(due);
        game.Step();
        due += std::chrono::microseconds(16'667);
        UISystem* ui = GameServices::Get().uiSystem;
        UISplashScreen* splash = ui ? ui->GetActiveMenu<UISplashScreen>() : nullptr;
        if (splash && splash->hasStartedSplash && splash->IsVisible()) {
            game.Draw();
            return Milliseconds(Clock::now() - launch);
        }
        game.Draw();
    }
    return -1.0;
}

}  // namespace

const bool registeredStartup = RegisterBenchmark(
    {.name = "startup",
     .summary = "from the launch to the splash screen on screen",
     .addOptions = [](CLI::App& inCommand) { inCommand.add_option("--rounds", options.rounds, "launches to time"); },
     .run =
         [] {
             const std::filesystem::path data = std::filesystem::temp_directory_path() / "brimhold-bench-startup";
             double worst = 0.0;
             for (int round = 0; round < options.rounds; ++round) {
                 const double ms = OneLaunch(data);
                 if (ms < 0.0) {
                     fmt::print("startup: the splash never came on screen\n");
                     return COULD_NOT_RUN;
                 }
                 fmt::print("launch {}: splash on screen after {:.0f} ms\n", round + 1, ms);
                 worst = std::max(worst, ms);
             }
             std::filesystem::remove_all(data);
             fmt::print("startup: worst {:.0f} ms (limit {:.0f} ms)\n", worst, LIMIT_MS);
             return worst <= LIMIT_MS ? 0 : 1;
         },
     .quick = [] { options.rounds = 1; }});

}  // namespace brim::bench
