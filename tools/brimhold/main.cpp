// brimhold: the game. Opens the window at the largest multiple of the native 660x371 that fits the
// display and runs until the player leaves; the window may be resized at will. It says one line on the
// standard output when its title first stands, so that whoever started it knows the start went through.

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "brimhold/LaunchFlags.h"
#include "core/context/VersionInfo.h"
#include "engine/platform/AssetFolder.h"
#include "engine/window/Window.h"
#include "shell/GameHost.h"
#include "shell/modules/SceneModules.h"

namespace {
void OnTerminate(int) { brim::GameHost::RequestTermination(); }

// "Brimhold 2.0.0 (build 100)" from the installed game's own "data/VERSION", a "beta" or "alpha" after the
// number for such builds.
std::string VersionLine() {
    const std::filesystem::path file = brim::AssetFolder::Get() / "data" / "VERSION";
    std::ifstream in(file);
    if (!in) throw std::runtime_error("Cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    const brim::VersionInfo version = brim::ParseVersionAsset(text.str()).version;
    const char* stage = version.IsAlpha() ? " alpha" : version.IsBeta() ? " beta" : "";
    return "Brimhold " + version.ToStringSimple() + stage + " (build " + std::to_string(version.build()) + ")";
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Brimhold: a party of adventurers, a town that grows, and ten dimensions of dungeon."};
    brim::LaunchFlags flags;
    flags.AddTo(cli);
    cli.set_version_flag("--version", VersionLine, "print the game's version and build number, then leave");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brimhold: %s\n", error.what());
        return 1;
    }
    brim::HostOptions options;
    flags.ApplyTo(options);
    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);
    try {
        brim::GameHost host(options);
        auto openTitle = brim::ModuleTitleScreen::requestTitleMenu;
        brim::ModuleTitleScreen::requestTitleMenu = [openTitle, said = false]() mutable {
            if (openTitle) openTitle();
            if (said) return;
            said = true;
            std::printf("brimhold: the title screen is up\n");
            std::fflush(stdout);
        };
        return host.Run();
    } catch (const brim::GraphicsUnavailable& error) {
        std::fprintf(stderr, "brimhold: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brimhold: %s\n", error.what());
        return 1;
    }
}
