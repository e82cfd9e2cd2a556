#pragma once
// What the rules reach of the running game: their dice, the wall clock, the event bus, the texts and
// the current save file. The shell installs one for the process; a test or the simulator installs its
// own with StandaloneRuleServices. The rules never touch the engine: they draw from these dice only,
// and the views draw from a generator of their own, so a seed gives the same trip watched or unwatched.

#include <memory>

namespace brim {

class Clock;
class GlobalEventQueue;
class Locale;
class Random;
class SaveFile;

struct RuleServices {
    Random* dice = nullptr;
    const Clock* clock = nullptr;
    GlobalEventQueue* bus = nullptr;
    Locale* locale = nullptr;
    // The save file in play; none at the title. The save manager sets it when a file is entered.
    std::shared_ptr<SaveFile> currentFile;

    // Each throws std::logic_error when its service is not set.
    Random& Dice() const;
    const Clock& WallClock() const;
    GlobalEventQueue& Bus() const;
    Locale& Texts() const;
    SaveFile& CurrentFile() const;

    // The installed services; throws std::logic_error when none are.
    static RuleServices& Current();
    static bool IsInstalled();
};

// Installs services for its lifetime and puts back whatever was installed before.
class ScopedRuleServices {
public:
    explicit ScopedRuleServices(RuleServices& inServices);
    ~ScopedRuleServices();
    ScopedRuleServices(const ScopedRuleServices&) = delete;
    ScopedRuleServices& operator=(const ScopedRuleServices&) = delete;

private:
    RuleServices* previous;
};

}  // namespace brim
