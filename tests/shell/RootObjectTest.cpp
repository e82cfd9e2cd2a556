// The root object's upkeep in the real game with no display: battle credits earned while the game was
// away (the file's last moment of activity moved back by hand before each check), and the real-time
// loop that stops while the window has lost the player's attention, when the game is told to.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/ids/GameStat.h"
#include "core/ids/ModuleId.h"
#include "core/ids/Option.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/StepTime.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"
#include "persistence/save/LocalTime.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/camera/CameraController.h"
#include "shell/GameHost.h"
#include "shell/GameHostFixture.h"
#include "shell/Main.h"
#include "shell/modules/ModuleLoader.h"
#include "ui/GameServices.h"

namespace brim::test {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

class RootObjectTest : public GameHostFixture {
protected:
    RootObjectTest() : GameHostFixture("brimhold-root") {}
    void SetUp() override {
        GameHostFixture::SetUp();
        Boot();
    }
};

// One credit a whole minute of an absence longer than five minutes, never more than 1440 waiting; a file
// without the wizard's shop earns nothing, and its clock is moved on all the same, so that the shop
// bought later does not pay for the time before.
TEST_F(RootObjectTest, AnAbsenceOfMoreThanFiveMinutesEarnsAMinuteACreditUpToTheCap) {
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

// Low power mode holds the screen still for every shake, whichever sequence asks for it (a skill, a boss,
// the dark lord's escape through his portal); a cancel still puts the camera back.
TEST_F(RootObjectTest, LowPowerModeHoldsTheScreenStillForEveryShake) {
    SaveManager& saves = *host->GetMain().GetSaveManager();
    std::shared_ptr<SaveFile> file = saves.GetFile(1);
    saves.LoadFileForPlay(file);
    CameraController* camera = GameServices::Get().mainCamera;
    ASSERT_NE(camera, nullptr);
    for (OptionValue lowPower : {OptionValue::OFF, OptionValue::ON}) {
        file->SetOption(Option::LOW_POWER_MODE, static_cast<int>(lowPower));
        host->GetMain().ShakeScreen(0.1f, 0.0015f, 0.02f);
        EXPECT_EQ(camera->shakeStrength > 0.f, lowPower == OptionValue::OFF) << static_cast<int>(lowPower);
        host->GetMain().CancelScreenShake();
        EXPECT_EQ(camera->shakeStrength, 0.f);
    }
}

// The minutes played follow the wall clock, not the steps: a machine too slow for the step rate drops
// steps and runs the game slow, and the time it dropped is counted all the same, up to a third of a second
// a stall (a machine that slept is not a player who played).
TEST_F(RootObjectTest, PlayedMinutesCountTheWallTimeTheStepsStandFor) {
    SaveManager& saves = *host->GetMain().GetSaveManager();
    std::shared_ptr<SaveFile> file = saves.GetFile(1);
    saves.LoadFileForPlay(file);
    App& app = host->GetApp();
    auto played = [&] { return file->GetGameStat(GameStat::MINUTES_PLAYED); };
    auto stepBehind = [&](double inDropped, int inSteps) {
        for (int i = 0; i < inSteps; ++i) {
            app.FellBehindBy(inDropped);
            host->Step();
        }
    };
    // Up to the turn of a minute, so that what follows starts from an empty part-minute.
    const auto before = played();
    for (int i = 0; i < 200 && played() == before; ++i) stepBehind(1.0, 1);
    ASSERT_EQ(played(), before + 1) << "a stalled step stands for a third of a second: 200 of them pass a minute";
    // 240 steps, a quarter of a second dropped before each: 64 s of the wall clock in 4 s of the game's.
    stepBehind(0.25, 240);
    EXPECT_EQ(played(), before + 2);
    EXPECT_FLOAT_EQ(app.Time().wallDeltaTime, StepTime::STEP_SECONDS + 0.25f);
    // Ten seconds dropped before each of 170 steps count a third of a second each: a minute more, not 28.
    stepBehind(10.0, 170);
    EXPECT_EQ(played(), before + 3);
    // Keeping up, a step stands for its own length.
    host->Step();
    EXPECT_FLOAT_EQ(app.Time().wallDeltaTime, StepTime::STEP_SECONDS);
}

// Notes the wall-clock moment of every step.
class StepClock : public Component {
public:
    explicit StepClock(std::vector<std::chrono::steady_clock::time_point>& ioSteps) : steps(ioSteps) {}

protected:
    void Update() override { steps.push_back(std::chrono::steady_clock::now()); }

private:
    std::vector<std::chrono::steady_clock::time_point>& steps;
};

void PushWindowEvent(std::uint32_t inWindow, Uint8 inWhat) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = inWhat;
    event.window.windowID = inWindow;
    SDL_PushEvent(&event);
}

// Told not to run in the background, the game takes no step from the moment its window loses focus until
// it has it again, and then goes on; closing the window still ends it while it waits.
TEST_F(RootObjectTest, WithoutRunningInTheBackgroundTheLoopWaitsForTheFocus) {
    std::vector<std::chrono::steady_clock::time_point> steps;
    GameObject& clock = host->GetApp().GetWorld().Create("Step Clock");
    clock.DontDestroyOnLoad();
    clock.AddComponent<StepClock>(steps);
    host->GetApp().SetRunInBackground(false);
    const std::uint32_t window = SDL_GetWindowID(host->GetWindow().Native());
    using namespace std::chrono_literals;
    std::chrono::steady_clock::time_point lost, gained;
    const auto start = std::chrono::steady_clock::now();
    std::thread player([&] {
        std::this_thread::sleep_for(200ms);
        lost = std::chrono::steady_clock::now();
        PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
        std::this_thread::sleep_for(600ms);
        gained = std::chrono::steady_clock::now();
        PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED);
        std::this_thread::sleep_for(400ms);
        PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
        std::this_thread::sleep_for(200ms);
        PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE);
    });
    host->Run();
    player.join();
    EXPECT_TRUE(host->GetApp().Quitting()) << "closed while it waited for the focus";
    // The focus is seen by the first step that looks after it went (a step under way may finish first);
    // from then until it came back, nothing moved.
    auto stepsBetween = [&](std::chrono::steady_clock::time_point inFrom, std::chrono::steady_clock::time_point inTo) {
        return std::count_if(steps.begin(), steps.end(), [&](auto inAt) { return inAt > inFrom && inAt < inTo; });
    };
    EXPECT_GT(stepsBetween(start, lost), 0) << "the game ran before";
    EXPECT_LE(stepsBetween(lost, gained), 2) << "the game stepped without its focus";
    EXPECT_GT(stepsBetween(gained, std::chrono::steady_clock::now()), 0) << "the game went on once the focus was back";
}

}  // namespace
}  // namespace brim::test
