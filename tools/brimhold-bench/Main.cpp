// brimhold-bench: the game's figures of speed, one subcommand each (see Benchmark.h to add one).

#include <exception>
#include <iostream>
#include <string_view>

#include "brimhold-bench/Benchmark.h"

int main(int argc, char** argv) {
    // The names alone, one a line, for the build's list of short runs to check against.
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        // Only when it is the sole argument; with anything beside it, --list goes to the parser
        // like any other option.
        for (const auto& benchmark : brim::bench::Benchmarks()) std::cout << benchmark.name << '\n';
        return 0;
    }
    CLI::App app{
        "Brimhold's speed figures. Each subcommand measures one thing, prints what it measured and "
        "exits non-zero when a figure misses its stated limit."};
    // Exactly one subcommand, so the loop after the parse runs a single benchmark.
    app.require_subcommand(1);
    bool quick = false;
    for (const auto& benchmark : brim::bench::Benchmarks()) {
        CLI::App* command = app.add_subcommand(benchmark.name, benchmark.summary);
        if (benchmark.addOptions) benchmark.addOptions(*command);
        command->add_flag("--quick", quick,
                          "a short run that only shows the bench still works: its figures hold no limit");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help; exit prints the text and gives 0 for that, non-zero for a
        // real error.
        return app.exit(error);
    }
    try {
        for (const auto& benchmark : brim::bench::Benchmarks()) {
            if (!app.got_subcommand(benchmark.name)) continue;
            brim::bench::SetQuickRun(quick);
            // Applied after the parse, so it wins over an option: effects with --steps 900 --quick
            // runs 30 steps.
            if (quick && benchmark.quick) benchmark.quick();
            const int status = benchmark.run();
            // Only a missed limit is forgiven. A quick run that could not run at all still returns
            // its own status.
            if (quick && status == brim::bench::LIMIT_MISSED) {
                std::cout << "brimhold-bench: a quick run ran through; its figures hold no limit\n";
                return 0;
            }
            return status;
        }
    } catch (const std::exception& error) {
        std::cerr << "brimhold-bench: " << error.what() << '\n';
        return brim::bench::COULD_NOT_RUN;
    }
    return 0;
}
