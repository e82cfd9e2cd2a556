// What the rules may not ask the device themselves reaches them from the game as it starts: a phone
// call hears whether any network is up at all.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "adventure/skills/DeviceNetwork.h"
#include "engine/device/Reachability.h"
#include "shell/GameHost.h"

namespace brim::test {
namespace {

TEST(DeviceAnswersTest, TheRulesHearWhetherTheDeviceHasANetwork) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brimhold-device-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    // A stand-in that is sure to be wrong about this machine, so only the game's own answer can put it right.
    const bool reachable = Reachability::NetworkIsReachable();
    SetNetworkProbe([reachable] { return !reachable; });
    {
        GameHost host(HostOptions{.dataFolder = folder, .headless = true});
        host.Step();
        EXPECT_EQ(DeviceReportsNetwork(), reachable);
    }
    SetNetworkProbe({});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace brim::test
