#pragma once
// The subcommands of brimhold-sim, each the rules alone played by a simulated player. A subcommand adds
// its options to its own CLI11 command and runs when chosen; "trip" plays one dungeon trip, and a
// campaign of many trips with the town between them joins the same way.

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace brim::sim {

struct SimCommand {
    std::string name;
    std::string summary;
    std::function<void(CLI::App&)> addOptions;
    // The exit status; a bad input throws std::invalid_argument with the one line to show.
    std::function<int()> run;
};

bool RegisterSimCommand(SimCommand inCommand);
const std::vector<SimCommand>& SimCommands();

}  // namespace brim::sim
