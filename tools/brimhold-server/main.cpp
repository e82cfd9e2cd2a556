// brimhold-server: the stand-in for the game's outside services, serving from a folder.
//   brimhold-server --dir DIR [--port N] [--host ADDRESS] [--fault garbage|bomb|stall|die]

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "brimhold-server/StandInServer.h"

namespace {
// A signal handler receives only the signal number, so it reaches the server through this pointer.
brim::StandInServer* running = nullptr;
extern "C" void StopOnSignal(int) {
    if (running) running->Stop();
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The stand-in for the game's online services, serving from a folder."};
    brim::StandInOptions options;
    std::string faultName = "none";
    int codeMinutes = 30;
    app.add_option("--dir", options.dir, "the folder it serves and keeps uploads in")->required();
    app.add_option("--port", options.port, "the port (default: any free one, printed at start)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--host", options.host, "the address to listen on (default: 127.0.0.1, this machine only)");
    app.add_option("--fault", faultName, "misbehave on every request: garbage, bomb, stall or die")
        ->check(CLI::IsMember({"none", "garbage", "bomb", "stall", "die"}));
    app.add_option("--code-minutes", codeMinutes, "how long a transfer code lives")->check(CLI::Range(1, 24 * 60));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Asking for help arrives as an exception too; exit prints the text and gives status 0,
        // while a real parse error ends with 2.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "brimhold-server: " << error.what() << " (see --help)\n";
        return 2;
    }

    std::error_code error;
    // The error_code overload keeps a failure from throwing; the directory check below decides, so
    // a folder that already exists is fine.
    std::filesystem::create_directories(options.dir, error);
    if (!std::filesystem::is_directory(options.dir)) {
        std::cerr << "brimhold-server: cannot use " << options.dir.string() << " as its folder\n";
        return 1;
    }
    // Must be set before the server is constructed from these options; the default 30 minutes
    // becomes 1800 seconds.
    options.codeLifetime = std::chrono::minutes(codeMinutes);
    options.log = [](const std::string& inLine) { std::cerr << inLine << '\n'; };
    brim::StandInServer server(options);
    // The dereference relies on IsMember above: a name added there must also be known to
    // ParseServerFault.
    server.SetFault(*brim::ParseServerFault(faultName));
    // Set before the handlers are installed, so a signal they catch finds the server.
    running = &server;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    // Blocks until Stop. With port 0 the callback's line is how the user learns the port, and endl
    // flushes it at once even into a pipe.
    const bool served = server.Run(
        [&](int inPort) { std::cout << "listening on http://" << options.host << ":" << inPort << std::endl; });
    if (!served && server.port() == 0) {
        std::cerr << "brimhold-server: cannot listen on " << options.host << ":" << options.port << '\n';
        return 1;
    }
    return 0;
}
