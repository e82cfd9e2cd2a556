#pragma once
// The benchmarks of brimhold-bench, each a subcommand. Adding one is one file with one registration:
//
//     const bool registered = RegisterBenchmark({
//         .name = "saves", .summary = "saving and loading a full save file",
//         .addOptions = [](CLI::App& inCommand) { inCommand.add_option("--slots", slots); },
//         .run = [] { ...print figures...; return limitsHeld ? 0 : 1; }});
//
// run returns the exit status: non-zero when a figure misses the limit the benchmark states.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brim::bench {

struct Benchmark {
    std::string name;
    std::string summary;
    std::function<void(CLI::App&)> addOptions;  // may be empty
    std::function<int()> run;
};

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

}  // namespace brim::bench
