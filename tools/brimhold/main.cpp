// brimhold: the game. Opens the window at the largest multiple of the native 660x371 that fits the
// display and runs until the player leaves; the window may be resized at will.

#include <csignal>
#include <cstdio>
#include <exception>

#include "brimhold/LaunchFlags.h"
#include "engine/window/Window.h"
#include "shell/GameHost.h"

namespace {
void OnTerminate(int) { brim::GameHost::RequestTermination(); }
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Brimhold: a party of adventurers, a town that grows, and ten dimensions of dungeon."};
    brim::LaunchFlags flags;
    flags.AddTo(cli);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    brim::HostOptions options;
    flags.ApplyTo(options);
    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);
    try {
        brim::GameHost host(options);
        return host.Run();
    } catch (const brim::GraphicsUnavailable& error) {
        std::fprintf(stderr, "brimhold: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brimhold: %s\n", error.what());
        return 1;
    }
}
