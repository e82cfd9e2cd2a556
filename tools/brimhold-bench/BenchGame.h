#pragma once
// BenchGame: the real game, headless, for the figures that watch it at work. It plays on a data folder
// of its own under the temporary folder, emptied first and removed when the game has gone, and steps
// until the title screen stands (fifteen seconds of game time at the most). Then a benchmark checks that
// the services it needs were installed and plays the main file afresh.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "shell/GameHost.h"

namespace brim {
class SaveFile;
class ScreenFXFactory;
struct GameServices;
}  // namespace brim

namespace brim::bench {

class BenchGame {
public:
    // inFolder names the data folder under the temporary folder.
    BenchGame(const std::string& inFolder, std::uint64_t inSeed);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    GameHost& Host() { return *game; }
    // The services of the game that reached the title; none when it never got there so far as to
    // install the effects, the characters and the saves, which the benchmark then reports as its failure.
    GameServices* Started() const;
    // The main file, started fresh and loaded for play.
    std::shared_ptr<SaveFile> PlayFreshFile();
    // Draws the world and waits until the driver has finished the picture, as a window on a display makes
    // it wait at the swap. An offscreen window's swap asks nothing of the driver: without the wait it would
    // keep every frame drawn queued, about a megabyte each, and a long watch would measure only that.
    void DrawFrame();

private:
    std::filesystem::path data;
    std::unique_ptr<GameHost> game;
};

// Sparks drifting over the field, looping where they leave the screen, topped up to inCount live effects
// so that a busy fight's worth stays on screen; spinning ones turn as they drift.
void KeepSparksLive(ScreenFXFactory& ioFactory, std::size_t inCount, bool inSpinning);

}  // namespace brim::bench
