/*
 * Boots a headless game over a scratch folder and steps it towards its title screen. The
 * constructor gives up without an error when its steps run out, so a benchmark asks Started()
 * before PlayFreshFile(), which uses the save manager unchecked. Both reach the game through the
 * installed GameServices.
 */
#include "brimhold-bench/BenchGame.h"

#include <GLES3/gl3.h>

#include <cstdlib>

#include "core/ids/ModuleId.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/modules/IModuleLoader.h"

namespace brim::bench {

namespace {

bool AtTitle() {
    IModuleLoader* loader = GameServices::IsInstalled() ? GameServices::Get().moduleLoader : nullptr;
    // The title can already be the current module while the switch is running, so both are asked.
    return loader && loader->CurModuleId() == ModuleId::TITLE_SCREEN && !loader->IsSwitching();
}

}  // namespace

BenchGame::BenchGame(const std::string& inFolder, std::uint64_t inSeed)
    : data(std::filesystem::temp_directory_path() / inFolder) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    HostOptions host;
    host.headless = true;
    host.dataFolder = data;
    host.launch.seed = inSeed;
    // Only the variable's presence counts: set, even to nothing, it leaves assetFolder as
    // HostOptions has it.
    if (!std::getenv("BRIMHOLD_ASSETS")) host.assetFolder = BRIMHOLD_BUILD_ASSETS;
    game = std::make_unique<GameHost>(host);
    for (int step = 0; step < 60 * 15 && !AtTitle(); ++step) game->Step();
}

BenchGame::~BenchGame() {
    // Left to member destruction, the game would outlive this body and still be running while its
    // folder was removed. The error code keeps a failed removal from throwing out of the
    // destructor.
    game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}

GameServices* BenchGame::Started() const {
    if (!GameServices::IsInstalled()) return nullptr;
    GameServices& services = GameServices::Get();
    return services.fxFactory && services.charFactory && services.saveManager ? &services : nullptr;
}

std::shared_ptr<SaveFile> BenchGame::PlayFreshFile() {
    SaveManager& saves = *GameServices::Get().saveManager;
    std::shared_ptr<SaveFile> file = saves.GetMainFile();
    file->StartFresh();
    saves.LoadFileForPlay(file);
    return file;
}

void BenchGame::DrawFrame() {
    game->Draw();
    glFinish();
}

void KeepSparksLive(ScreenFXFactory& ioFactory, std::size_t inCount, bool inSpinning) {
    Random& dice = ViewServices::Dice();
    // The live count picks the sprite, so kinds alternate: topping up 498 to 500 adds a dark_ball,
    // then a star_twinkle.
    while (ioFactory.spriteFXPool.ActiveCount() < inCount) {
        SpriteFX& spark =
            ioFactory.RequestSpriteFX(ioFactory.spriteFXPool.ActiveCount() % 2 ? "star_twinkle" : "dark_ball");
        spark.SetPosition({dice.Range(-3.f, 3.f), dice.Range(-1.5f, 1.5f)})
            .SetVelocity(dice.Range(-0.5f, 0.5f), dice.Range(-0.5f, 0.5f));
        if (inSpinning) spark.SetConstantRotation(dice.Range(-90.f, 90.f));
        spark.LoopPositionIfOffscreen();
    }
}

}  // namespace brim::bench
