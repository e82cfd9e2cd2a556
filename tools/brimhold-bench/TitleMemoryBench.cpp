// The title's memory: at most 150 MB beyond what the graphics driver keeps for itself. The driver's share is
// taken first, from a bare window that has drawn one frame; the game is then started on its own window and
// played to the title, whose resident size less that share is the figure.

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "brimhold-bench/Benchmark.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"
#include "menus/title/UIMenuTitle.h"
#include "shell/GameHost.h"
#include "ui/GameServices.h"
#include "ui/system/UISystem.h"

namespace brim::bench {

namespace {

constexpr double LIMIT_MB = 150.0;

// The process's resident set, in megabytes (Linux reports it in kilobytes).
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1.0;
}

double DriverShare() {
    auto window = Window::Open({.width = 1320, .height = 742, .offscreen = true});
    Renderer renderer;
    renderer.SetScreenSize(window->Width(), window->Height());
    window->Present();
    return ResidentMegabytes();
}

}  // namespace

const bool registeredTitleMemory = RegisterBenchmark(
    {.name = "title-memory", .summary = "the title screen's memory beyond the graphics driver's own", .run = [] {
         const double driver = DriverShare();
         const std::filesystem::path data = std::filesystem::temp_directory_path() / "brimhold-bench-title";
         std::filesystem::remove_all(data);
         HostOptions host;
         host.headless = true;
         host.dataFolder = data;
         host.launch.seed = 1;
         host.windowSize = glm::ivec2{1320, 742};
         if (!std::getenv("BRIMHOLD_ASSETS")) host.assetFolder = BRIMHOLD_BUILD_ASSETS;
         double atTitle = -1.0;
         {
             GameHost game(host);
             for (int step = 0; step < 60 * 30 && atTitle < 0.0; ++step) {
                 game.Step();
                 UISystem* ui = GameServices::Get().uiSystem;
                 if (ui && ui->GetActiveMenu<UIMenuTitle>()) {
                     // A few seconds on the title, so that its pictures, music and bubbles are all loaded.
                     for (int settle = 0; settle < 180; ++settle) {
                         game.Step();
                         if (settle % 10 == 0) game.Draw();
                     }
                     atTitle = ResidentMegabytes();
                 }
                 if (step % 4 == 0) game.Draw();
             }
         }
         std::filesystem::remove_all(data);
         if (atTitle < 0.0) {
             fmt::print("title-memory: the title never came\n");
             return COULD_NOT_RUN;
         }
         const double game = atTitle - driver;
         fmt::print(
             "title-memory: driver {:.0f} MB, at the title {:.0f} MB, the game's own {:.0f} MB (limit {:.0f} MB)\n",
             driver, atTitle, game, LIMIT_MB);
         return game <= LIMIT_MB ? 0 : 1;
     }});

}  // namespace brim::bench
