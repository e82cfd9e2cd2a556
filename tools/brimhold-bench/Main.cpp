// brimhold-bench: the game's figures of speed, one subcommand each (see Benchmark.h to add one).

#include <exception>
#include <iostream>

#include "brimhold-bench/Benchmark.h"

int main(int argc, char** argv) {
    CLI::App app{
        "Brimhold's speed figures. Each subcommand measures one thing, prints what it measured and "
        "exits non-zero when a figure misses its stated limit."};
    app.require_subcommand(1);
    for (const auto& benchmark : brim::bench::Benchmarks()) {
        CLI::App* command = app.add_subcommand(benchmark.name, benchmark.summary);
        if (benchmark.addOptions) benchmark.addOptions(*command);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    try {
        for (const auto& benchmark : brim::bench::Benchmarks()) {
            if (app.got_subcommand(benchmark.name)) return benchmark.run();
        }
    } catch (const std::exception& error) {
        std::cerr << "brimhold-bench: " << error.what() << '\n';
        return 2;
    }
    return 0;
}
