#pragma once
// The benchmarks of brimhold-bench, each a subcommand. Adding one is one file with one registration:
//
//     const bool registered = RegisterBenchmark({
//         .name = "saves", .summary = "saving and loading a full save file",
//         .addOptions = [](CLI::App& inCommand) { inCommand.add_option("--slots", slots); },
//         .run = [] { ...print figures...; return limitsHeld ? 0 : 1; }});
//
// run returns the exit status: LIMIT_MISSED when a figure misses the limit the benchmark states,
// COULD_NOT_RUN when there was nothing to measure (the game never started, a file would not load); an
// error thrown out of run counts as COULD_NOT_RUN too. quick, where given, shrinks the work to a short run
// for `--quick`, which every subcommand takes: a run that only shows the bench still works, whose figures
// hold no limit (a missed one still exits 0, a bench that cannot run does not).

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brim::bench {

constexpr int LIMIT_MISSED = 1;
constexpr int COULD_NOT_RUN = 2;

struct Benchmark {
    std::string name;
    std::string summary;
    std::function<void(CLI::App&)> addOptions;  // may be empty
    std::function<int()> run;
    std::function<void()> quick;  // may be empty: the bench is short already
};

// Whether this run is a quick one (`--quick`); main sets it before the bench runs.
bool QuickRun();
void SetQuickRun(bool inQuick);

bool RegisterBenchmark(Benchmark inBenchmark);
const std::vector<Benchmark>& Benchmarks();

// The middle value (the upper of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> inValues);
// The process's resident memory now, in kB (0 where the system does not say).
long ResidentKb();
// What the process has allocated and not yet freed, in kB.
long HeapInUseKb();
// Hands the pages the allocator holds free back to the system. Left alone it keeps what a peak once took
// and touches more of it as a long run goes on, which reads as resident memory growing while the heap in
// use stays as it is: a figure of what the game holds trims first.
void ReturnFreeHeap();

// Every call of the global operator new in the process so far (the bench replaces it to count).
std::uint64_t AllocationCount();

// What inSteps steps cost when inRun takes them: the time of one on average and every allocation made on the way.
struct StepCost {
    double msPerStep = 0;
    std::uint64_t allocations = 0;
};
StepCost MeasureSteps(int inSteps, const std::function<void()>& inRun);

}  // namespace brim::bench
