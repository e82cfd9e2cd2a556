#pragma once
// Rule services that own what they serve: seeded dice, a clock that moves only when told, a bus and a
// locale whose texts come from the given data roots. Installed for
// its lifetime. This is what tests and the simulator run the rules on.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "core/events/GlobalEventQueue.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/DataFiles.h"

namespace brim {

class StandaloneRuleServices {
public:
    // With no roots the locale reads nothing: SetLanguage fails and every text shows as missing.
    explicit StandaloneRuleServices(std::uint64_t inSeed = 1, std::vector<std::filesystem::path> inDataRoots = {});
    StandaloneRuleServices(const StandaloneRuleServices&) = delete;
    StandaloneRuleServices& operator=(const StandaloneRuleServices&) = delete;

    Random dice;
    ManualClock clock;
    GlobalEventQueue bus;
    DataFiles dataFiles;
    Locale locale;
    RuleServices services;

private:
    ScopedRuleServices installation;
};

}  // namespace brim
