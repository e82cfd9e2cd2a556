#pragma once
// The real game with no display, in a save folder of the test's own: the steps that move it on, a
// condition waited for in steps, and the module it stands at rest in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/ids/ModuleId.h"
#include "persistence/save/SaveManager.h"
#include "shell/GameHost.h"
#include "shell/Main.h"
#include "shell/modules/ModuleLoader.h"

namespace brim::test {

class GameHostFixture : public ::testing::Test {
public:
    static constexpr int STEPS_PER_SECOND = 60;

    // inFolderName names the save folder; the process and the test are added to it, so that tests run
    // side by side never share one.
    explicit GameHostFixture(std::string_view inFolderName) : folderName(inFolderName) {}

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder =
            std::filesystem::temp_directory_path() / (folderName + "-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        host.reset();
        std::filesystem::remove_all(folder);
    }

    // The game started on the save folder, stepped until its title stands.
    void Boot() {
        host = std::make_unique<GameHost>(HostOptions{.dataFolder = folder, .headless = true});
        host->Step();  // the first frame makes the module loader
        ASSERT_TRUE(StepUntil([&] { return AtRestIn(ModuleId::TITLE_SCREEN); }, 15.f)) << "the title never came";
    }

    void Steps(int inCount) {
        for (int i = 0; i < inCount; ++i) host->Step();
    }
    void Seconds(float inSeconds) { Steps(static_cast<int>(inSeconds * STEPS_PER_SECOND)); }
    // Steps until inDone holds, for at most inSeconds of game time; says whether it came.
    bool StepUntil(const std::function<bool()>& inDone, float inSeconds) {
        for (int i = 0; i < static_cast<int>(inSeconds * STEPS_PER_SECOND); ++i) {
            if (inDone()) return true;
            host->Step();
        }
        return inDone();
    }
    bool AtRestIn(std::string_view inModule) {
        ModuleLoader& loader = host->GetMain().GetModuleLoader();
        return !loader.IsSwitching() && loader.CurModuleId() == inModule;
    }
    SaveManager& Saves() { return *host->GetMain().GetSaveManager(); }

    std::filesystem::path folder;
    std::unique_ptr<GameHost> host;

private:
    std::string folderName;
};

}  // namespace brim::test
