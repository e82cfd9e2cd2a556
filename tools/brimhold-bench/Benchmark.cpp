/*
 * Keeps the list of benchmarks and supplies the figures they print: medians, memory, time and
 * allocations. The replaced operator new forms at the end raise one process-wide counter, and
 * MeasureSteps takes its value before a run from the value after it, so allocations of other
 * threads in that span count too. Direct calls to malloc pass the counter by, yet show in the heap
 * figure.
 */
#include "brimhold-bench/Benchmark.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>

namespace brim::bench {

namespace {

// Benchmarks register from initialisers in other source files, whose order is unspecified; a
// static inside the function is built on first use, whichever comes first.
std::vector<Benchmark>& Registry() {
    static std::vector<Benchmark> benchmarks;
    return benchmarks;
}

// Constant-initialised, so allocations made during static start-up already find it ready. Relaxed
// order suffices because the count guards no other data.
std::atomic<std::uint64_t> allocations{0};

bool quickRun = false;

}  // namespace

bool QuickRun() { return quickRun; }
void SetQuickRun(bool inQuick) { quickRun = inQuick; }

bool RegisterBenchmark(Benchmark inBenchmark) {
    Registry().push_back(std::move(inBenchmark));
    // The result exists so that a namespace-scope constant can be initialised by the call.
    return true;
}

const std::vector<Benchmark>& Benchmarks() { return Registry(); }

double Median(std::vector<double> inValues) {
    if (inValues.empty()) return 0.0;
    std::sort(inValues.begin(), inValues.end());
    return inValues[inValues.size() / 2];
}

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

long HeapInUseKb() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

void ReturnFreeHeap() { malloc_trim(0); }

std::uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

StepCost MeasureSteps(int inSteps, const std::function<void()>& inRun) {
    const std::uint64_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    inRun();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // inSteps only divides and must not be zero; inRun has to take that many steps itself. Half a
    // second over 250 steps gives 2 ms.
    return {.msPerStep = seconds * 1000.0 / inSteps, .allocations = AllocationCount() - allocationsBefore};
}

}  // namespace brim::bench

// Counting replacements of the global allocation functions; the rest of the family forwards to these.
// Every form ends in malloc and free, which the compiler cannot see through and warns about.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t inSize) {
    brim::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a size of zero with null, which would pass for exhaustion here, so one
    // byte is asked for.
    if (void* memory = std::malloc(inSize ? inSize : 1)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t inSize, std::align_val_t inAlignment) {
    brim::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(inAlignment);
    // aligned_alloc is given a whole multiple of the alignment: 100 bytes at 64 become 128, and
    // zero bytes become 64.
    const std::size_t size = (std::max<std::size_t>(inSize, 1) + alignment - 1) / alignment * alignment;
    if (void* memory = std::aligned_alloc(alignment, size)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t inSize, const std::nothrow_t&) noexcept {
    try {
        // Going through the throwing form counts the attempt once, even when it ends in null.
        return operator new(inSize);
    } catch (...) {
        return nullptr;
    }
}

void* operator new(std::size_t inSize, std::align_val_t inAlignment, const std::nothrow_t&) noexcept {
    try {
        return operator new(inSize, inAlignment);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t inSize) { return operator new(inSize); }
void* operator new[](std::size_t inSize, std::align_val_t inAlignment) { return operator new(inSize, inAlignment); }
void* operator new[](std::size_t inSize, const std::nothrow_t& inTag) noexcept { return operator new(inSize, inTag); }
void* operator new[](std::size_t inSize, std::align_val_t inAlignment, const std::nothrow_t& inTag) noexcept {
    return operator new(inSize, inAlignment, inTag);
}

// free takes memory from both malloc and aligned_alloc, and null as well, so size and alignment
// can be ignored throughout.
void operator delete(void* inMemory) noexcept { std::free(inMemory); }
void operator delete(void* inMemory, std::size_t) noexcept { std::free(inMemory); }
void operator delete(void* inMemory, std::align_val_t) noexcept { std::free(inMemory); }
void operator delete(void* inMemory, std::size_t, std::align_val_t) noexcept { std::free(inMemory); }
void operator delete(void* inMemory, const std::nothrow_t&) noexcept { std::free(inMemory); }
void operator delete(void* inMemory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(inMemory); }
void operator delete[](void* inMemory) noexcept { std::free(inMemory); }
void operator delete[](void* inMemory, std::size_t) noexcept { std::free(inMemory); }
void operator delete[](void* inMemory, std::align_val_t) noexcept { std::free(inMemory); }
void operator delete[](void* inMemory, std::size_t, std::align_val_t) noexcept { std::free(inMemory); }
void operator delete[](void* inMemory, const std::nothrow_t&) noexcept { std::free(inMemory); }
void operator delete[](void* inMemory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(inMemory); }
