#pragma once
// The monkey: the real game played at random for a long time, to find what breaks under abuse. It clicks
// (mostly on buttons and on what the street and the field take clicks on, but also anywhere), drags,
// presses keys and the back key, taps with one or two fingers on a phone, resizes the window, closes it
// and starts the game again, and kills it outright at any moment and starts it again.
//
// It plays the game as a player has it: a development build's corner to the developer's menu is taken
// away, and that menu opening at all is a fault.
//
// Each life of the game runs in a process of its own, so that a kill is a real one: nothing is written
// on the way out and the next life must load whatever the last one left. A run is seeded: the same seed
// plays the same actions in the same order (only the instant a kill lands is set by the real clock).
//
// The run fails on the first of: a crash or a sanitizer report, a picture, sound or text the game asks
// for and does not have, a screen that cannot be left (many actions, the back key and clicks among
// them, with no change of module, menu or box), and save data that does not load after a close or a
// kill. The failing screen is kept as a picture in the shots folder.

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "shell/GameHost.h"

namespace brim::drive {

// Where a run starts: a fresh data folder, a file in the middle of the dimensions, or one in the
// primal land near the end.
enum class MonkeyStart { NEW, MIDDLE, LATE };

struct MonkeyOptions {
    HostOptions host;  // the platform and the data folder (which the monkey empties first)
    std::uint64_t steps = 1000;
    std::uint64_t seed = 1;
    MonkeyStart from = MonkeyStart::NEW;
    std::filesystem::path shots;  // where the failing screen goes; empty: the current folder
    // Actions with no change of screen, the back key and clicks tried among them, before a screen
    // counts as one that cannot be left.
    int stuckAfter = 600;
    // Pictures, sounds and texts known to be missing ("bundle/name", "text ID"; a '*' at the end stands
    // for any ending), which do not fail the run.
    std::set<std::string> allowedMissing;
};

// Plays the run; 0 when nothing broke, 1 with the fault written to the error stream.
int RunMonkey(const MonkeyOptions& inOptions);

}  // namespace brim::drive
