/*
 * Declares the shared launch options in one place and carries their values into the host's
 * options. AddTo ties each flag to a field of the struct, so the same object must stay alive and
 * in place until parsing is done. The order is AddTo, then the parse, then ApplyTo. ParseSize
 * serves twice, first to refuse a bad window size during the parse and later to convert the
 * accepted text.
 */
#pragma once
// The flags the game and its scripted driver share: --platform, --data-dir, --window, --server, --seed.
// Each bad value ends the program with one clear line.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "shell/GameHost.h"

namespace brim {

struct LaunchFlags {
    std::string platform = "desktop";
    std::string dataDir;
    std::string window;
    std::string server;
    // Optional, so that a given seed of 0 differs from no seed.
    std::optional<std::uint64_t> seed;

    void AddTo(CLI::App& ioApp) {
        ioApp
            .add_option("--platform", platform,
                        "desktop, google-play, ios or web (the mouse acts as the finger on the phones)")
            ->check(CLI::IsMember({"desktop", "google-play", "ios", "web"}));
        ioApp.add_option("--data-dir", dataDir, "where the save data is kept (default: the user's data folder)");
        ioApp
            .add_option("--window", window,
                        "window size WxH in pixels (default: the largest multiple of 660x371 that fits)")
            ->check([](const std::string& inValue) {
                // CLI11 takes an empty string as accepted and other text as the error to show.
                return ParseSize(inValue) ? std::string() : "expected WxH, as 1320x742";
            });
        ioApp.add_option("--server", server, "address of the game's online services (default: none)");
        ioApp.add_option("--seed", seed, "seed of the dice, for a run that repeats");
    }

    // Both numbers must use up their whole part: "1320x742" splits at 4 and reads 4 and 3
    // characters, while "1320x742px" leaves two over and is refused. Missing digits and overflow
    // make stoi throw, which also gives nullopt.
    static std::optional<glm::ivec2> ParseSize(const std::string& inValue) {
        const auto x = inValue.find('x');
        if (x == std::string::npos) return std::nullopt;
        try {
            std::size_t usedW = 0, usedH = 0;
            const int width = std::stoi(inValue.substr(0, x), &usedW);
            const int height = std::stoi(inValue.substr(x + 1), &usedH);
            if (usedW != x || usedH != inValue.size() - x - 1 || width < 160 || height < 90) return std::nullopt;
            return glm::ivec2(width, height);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    void ApplyTo(HostOptions& ioOptions) const {
        // The keys must match the names AddTo accepts, since at() throws on an unknown one.
        static const std::map<std::string, Platform> platforms = {{"desktop", Platform::STEAM},
                                                                  {"google-play", Platform::GOOGLE_PLAY},
                                                                  {"ios", Platform::IOS},
                                                                  {"web", Platform::WEB}};
        ioOptions.launch.platform = platforms.at(platform);
        ioOptions.launch.seed = seed;
        ioOptions.launch.serverUrl = server.empty() ? std::string(BRIMHOLD_DEFAULT_SERVER) : server;
        // An empty folder or window leaves the host's own setting untouched.
        if (!dataDir.empty()) ioOptions.dataFolder = dataDir;
        if (!window.empty()) ioOptions.windowSize = ParseSize(window);
    }
};

}  // namespace brim
