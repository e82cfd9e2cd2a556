// The module loader on a bare app: each switch passes through the loader scene, the overlay covers the
// change and fades away once the new module is ready, and a second request during a switch is ignored.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context/GameContext.h"
#include "core/ids/ModuleId.h"
#include "core/ids/SceneName.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "shell/modules/ModuleLoader.h"
#include "ui/screens/TransitionController.h"

namespace brim::test {
namespace {

using Log = std::vector<std::string>;

class Probe : public ModuleBH {
public:
    Probe(World& inWorld, std::string_view inId, Log& ioLog)
        : ModuleBH(inWorld, inId, "scene_" + std::string(inId)), log(ioLog) {}
    void Init() override {
        log.push_back(id + " init");
        ModuleBH::Init();
    }
    void Cleanup() override { log.push_back(id + " cleanup"); }

protected:
    void OnSceneLoaded(const std::string&) override {
        log.push_back(id + " ready");
        DispatchInitComplete();
    }

private:
    Log& log;
};

class Host : public Component {};

class ModuleLoaderTest : public testing::Test {
protected:
    ModuleLoaderTest() {
        GameObject& overlayObject = world.Create("Transition");
        overlay = &TransitionController::Create(overlayObject, nullptr, nullptr);
        overlay->Init();
        overlayObject.DontDestroyOnLoad();
        host = &world.Create("Main").AddComponent<Host>();
        host->gameObject.DontDestroyOnLoad();
        loader = std::make_unique<ModuleLoader>(*host, overlay, nullptr);
        connection = world.sceneLoaded.Connect([this](const std::string& inName) {
            scenes.push_back(inName);
            loader->OnSceneLoaded(inName);
        });
    }
    bool Request(std::string_view inId) {
        return loader->LoadModule(std::make_unique<Probe>(world, inId, log), LoadScreen::NONE, false);
    }
    // Steps until the switch under way is over.
    void Settle() {
        ASSERT_TRUE(app.StepUntil([&] { return !loader->IsSwitching(); }, 30));
    }

    App app;
    World& world = app.GetWorld();
    TransitionController* overlay = nullptr;
    Host* host = nullptr;
    std::unique_ptr<ModuleLoader> loader;
    ScopedConnection connection;
    Log log;
    std::vector<std::string> scenes;
};

TEST_F(ModuleLoaderTest, ASwitchPassesThroughTheLoaderAndFadesInOnlyWhenTheModuleIsReady) {
    ASSERT_TRUE(Request(ModuleId::TOWN));
    EXPECT_TRUE(loader->IsSwitching());
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1.f);  // covered at once
    Settle();
    EXPECT_EQ(loader->CurModuleId(), ModuleId::TOWN);
    EXPECT_EQ(scenes, (std::vector<std::string>{std::string(SceneName::LOADER), "scene_TOWN"}));
    EXPECT_TRUE(overlay->IsFading());
    app.Steps(30);  // 0.4 s from black
    EXPECT_FLOAT_EQ(overlay->Alpha(), 0.f);

    ASSERT_TRUE(Request(ModuleId::DUNGEON_LOADER));
    Settle();
    EXPECT_EQ(log, (Log{"TOWN init", "TOWN ready", "TOWN cleanup", "DUNGEON_LOADER init", "DUNGEON_LOADER ready"}));
}

TEST_F(ModuleLoaderTest, ASecondRequestDuringASwitchIsIgnoredUntilTheSwitchCompletes) {
    ASSERT_TRUE(Request(ModuleId::TOWN));
    app.Step();
    EXPECT_FALSE(Request(ModuleId::DUNGEON));  // while the old module is torn down
    app.Step();
    EXPECT_FALSE(Request(ModuleId::DUNGEON));  // while the loader scene is up
    Settle();
    EXPECT_EQ(loader->CurModuleId(), ModuleId::TOWN);
    EXPECT_EQ(log, (Log{"TOWN init", "TOWN ready"}));
    // Once the town is ready, the next request goes through.
    EXPECT_TRUE(Request(ModuleId::DUNGEON));
    Settle();
    EXPECT_EQ(loader->CurModuleId(), ModuleId::DUNGEON);
}

TEST_F(ModuleLoaderTest, TheInterdimensionalAreaAndTheTownIntroAreReachedThroughWhite) {
    struct Case {
        std::string_view from, to;
        bool white;
    };
    const Case cases[] = {
        {.from = ModuleId::TOWN, .to = ModuleId::INTERDIMENSIONAL_AREA, .white = true},
        {.from = ModuleId::INTERDIMENSIONAL_AREA, .to = ModuleId::TOWN, .white = true},
        {.from = ModuleId::DUNGEON, .to = ModuleId::TOWN_INTRO, .white = true},
        {.from = ModuleId::TOWN, .to = ModuleId::DUNGEON_LOADER, .white = false},
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(Request(each.from));
        Settle();
        app.Steps(200);
        ASSERT_TRUE(Request(each.to));
        EXPECT_EQ(loader->movingToOrFromInterdimensionalArea || loader->movingToTownIntro, each.white) << each.to;
        Settle();
        // From white the fade takes 3 s, from black 0.4 s.
        app.Steps(30);
        EXPECT_EQ(overlay->Alpha() > 0.f, each.white) << each.to;
        app.Steps(200);
    }
}

TEST_F(ModuleLoaderTest, AskingForTheCurrentModuleAsAnotherClassFails) {
    ASSERT_TRUE(Request(ModuleId::TOWN));
    Settle();
    EXPECT_NO_THROW(loader->GetCurModuleAs<Probe>());
    EXPECT_THROW(loader->GetCurModuleAs<ModuleLoaderTest>(), InvalidModuleCast);
}

// The dungeon's module holds the trip it takes as its scene loads: a module that goes without its
// clean-up (the game ending mid-trip) still leaves no trip running behind it.
TEST_F(ModuleLoaderTest, TheDungeonsTripEndsWithItsModule) {
    GameContext::nextTrip.relicsOff = true;
    std::unique_ptr<ModuleBH> dungeon = MakeModule(world, ModuleId::DUNGEON);
    dungeon->SceneLoaded(dungeon->scene);
    EXPECT_TRUE(GameContext::runningTrip.relicsOff) << "the module took the order";
    EXPECT_FALSE(GameContext::nextTrip.relicsOff);
    dungeon.reset();
    EXPECT_FALSE(GameContext::runningTrip.relicsOff) << "the trip outlived its module";
}

}  // namespace
}  // namespace brim::test
