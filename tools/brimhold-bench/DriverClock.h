#pragma once
// The graphics driver's share of a frame. The bench stands in front of every OpenGL ES function the engine
// calls, of its own wait for a finished frame and of the buffer swap: each of its stand-ins forwards to the
// driver and adds the time spent there to a running tally, so that a figure of the game's own work can
// leave the driver out, and counts the draw calls the card really receives (those of a capture made in the
// middle of an update included).
//
//     const DriverTally before = DriverSoFar();
//     game.Step();
//     game.Draw();
//     const DriverTally spent = DriverSoFar() - before;
//
// A function the engine starts to call later and that is missing from the stand-ins counts as the game's
// own time: it makes a figure worse, never better.

#include <chrono>
#include <cstdint>

namespace brim::bench {

struct DriverTally {
    std::chrono::nanoseconds time{};  // inside the driver, the swap included
    std::uint64_t calls = 0;          // entries into the driver
    std::uint64_t drawCalls = 0;      // of which draws

    friend DriverTally operator-(const DriverTally& inLater, const DriverTally& inEarlier) {
        return {inLater.time - inEarlier.time, inLater.calls - inEarlier.calls,
                inLater.drawCalls - inEarlier.drawCalls};
    }
};

// Everything since the process began, over all threads.
DriverTally DriverSoFar();

}  // namespace brim::bench
