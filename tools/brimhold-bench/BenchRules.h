#pragma once
// The rules of the game without a window, for the benches that time them: the services a trip reads, in
// English, and every catalogue built from the game's data folder by the game's own start-up step. A bench
// that builds on this reads what the game reads, so a catalogue the game gains or a check its readers
// learn reaches the bench too.

#include <cstdint>
#include <string>

#include "core/services/StandaloneRuleServices.h"

namespace brim::bench {

// The folder holding data/ when a bench is given none: the source tree the bench was built from.
std::string DefaultDataDir();

class BenchRules {
public:
    // Throws what the game's start-up throws for a missing or malformed data file.
    explicit BenchRules(const std::string& inDataDir, std::uint64_t inSeed = 1);
    BenchRules(const BenchRules&) = delete;
    BenchRules& operator=(const BenchRules&) = delete;

    StandaloneRuleServices& Services() { return services; }

private:
    StandaloneRuleServices services;
};

}  // namespace brim::bench
