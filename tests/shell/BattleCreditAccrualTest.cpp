// Battle credits earned while the game was away: the real game with no display, its file's last moment
// of activity moved back by hand before each check.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/ids/ModuleId.h"
#include "persistence/save/LocalTime.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "shell/GameHost.h"
#include "shell/Main.h"
#include "shell/modules/ModuleLoader.h"

namespace brim {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

class BattleCreditAccrualTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = std::filesystem::temp_directory_path() / ("brimhold-credits-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        host = std::make_unique<GameHost>(HostOptions{.dataFolder = folder, .headless = true});
        host->Step();  // the first frame makes the module loader
        for (int i = 0; i < 15 * 60 && !AtTitle(); ++i) host->Step();
        ASSERT_TRUE(AtTitle()) << "the title never came";
    }
    void TearDown() override {
        host.reset();
        std::filesystem::remove_all(folder);
    }
    bool AtTitle() {
        ModuleLoader& loader = host->GetMain().GetModuleLoader();
        return !loader.IsSwitching() && loader.CurModuleId() == ModuleId::TITLE_SCREEN;
    }

    std::filesystem::path folder;
    std::unique_ptr<GameHost> host;
};

// One credit a whole minute of an absence longer than five minutes, never more than 1440 waiting; a file
// without the wizard's shop earns nothing, and its clock is moved on all the same, so that the shop
// bought later does not pay for the time before.
TEST_F(BattleCreditAccrualTest, AnAbsenceOfMoreThanFiveMinutesEarnsAMinuteACreditUpToTheCap) {
    SaveManager& saves = *host->GetMain().GetSaveManager();
    std::shared_ptr<SaveFile> file = saves.GetFile(1);
    saves.LoadFileForPlay(file);
    struct Case {
        seconds away;
        bool wizardShop;
        std::int32_t waiting;
        std::int32_t after;
    };
    for (const Case c : {Case{minutes(600), false, 0, 0}, Case{minutes(5) - seconds(1), true, 0, 0},
                         Case{minutes(5) + seconds(1), true, 0, 5}, Case{minutes(61) + seconds(30), true, 7, 68},
                         Case{minutes(600), true, 1000, 1440}}) {
        if (c.wizardShop && !file->HasPurchase("WIZARD_SHOP")) file->AddPurchase("WIZARD_SHOP");
        file->battleCreditsEarnedButNotCollected = c.waiting;
        file->fileLastActiveAt = AddDuration(LocalNow(), -std::chrono::duration_cast<SaveDuration>(c.away));
        host->GetMain().CheckForBattleCredits();
        EXPECT_EQ(file->battleCreditsEarnedButNotCollected, c.after) << c.away.count() << " s away";
        EXPECT_LT(Elapsed(file->fileLastActiveAt, LocalNow()), std::chrono::duration_cast<SaveDuration>(seconds(1)));
    }
}

}  // namespace
}  // namespace brim
