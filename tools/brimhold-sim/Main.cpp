// brimhold-sim: the game's rules without a window, played by a simulated player from a seed.

#include <exception>
#include <iostream>

#include "brimhold-sim/SimCommand.h"

namespace brim::sim {

namespace {
// The list lives inside the function so that it is built on the first call. Subcommands register
// while globals are being initialised, and the order of that across source files is not fixed, so
// a plain global vector might be used before it exists.
std::vector<SimCommand>& Registry() {
    static std::vector<SimCommand> commands;
    return commands;
}
}  // namespace

// Returns true only so that a namespace-scope constant can be initialised with the call, which
// makes it run before main.
bool RegisterSimCommand(SimCommand inCommand) {
    Registry().push_back(std::move(inCommand));
    return true;
}

const std::vector<SimCommand>& SimCommands() { return Registry(); }

}  // namespace brim::sim

int main(int argc, char** argv) {
    CLI::App app{
        "Brimhold's rules without a window: a simulated player plays from a seed, and the same seed plays "
        "the same way every time."};
    app.require_subcommand(1);
    for (const auto& command : brim::sim::SimCommands()) {
        CLI::App* sub = app.add_subcommand(command.name, command.summary);
        if (command.addOptions) command.addOptions(*sub);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help derives from ParseError in CLI11, so it has to be caught first to keep its own exit
        // status.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "brimhold-sim: " << error.what() << '\n';
        // A ParseError may carry code 0; here it becomes 2, so this branch never reports success.
        return error.get_exit_code() == 0 ? 2 : error.get_exit_code();
    }
    try {
        for (const auto& command : brim::sim::SimCommands())
            if (app.got_subcommand(command.name)) return command.run();
    } catch (const std::exception& error) {
        std::cerr << "brimhold-sim: " << error.what() << '\n';
        return 2;
    }
    return 0;
}
