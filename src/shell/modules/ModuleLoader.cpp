/*
 * Carries out the change from one module to the next in stages. LoadModule parks the new module in
 * next and starts SwitchRoutine, which retires the old one and loads the loader scene;
 * OnSceneLoaded then does the flushing there and leads to InitCurrentModule, at once or after
 * MinimumWaitRoutine. The module's InitComplete signal ends the switch in OnInitComplete. The
 * choice of white or black is made once at the start and kept in two flags, so that the overlay
 * fades from the colour it was shown in.
 */
#include "shell/modules/ModuleLoader.h"

#include "core/ids/ModuleId.h"
#include "core/ids/SceneName.h"
#include "engine/assets/BundleManager.h"
#include "engine/scene/World.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/screens/TransitionController.h"
#include "ui/system/UIManager.h"
#include "ui/system/UIRenderOrder.h"

namespace brim {

namespace {
constexpr float FADE_FROM_BLACK = 0.4f;
constexpr float FADE_FROM_WHITE = 3.f;
constexpr float LOAD_SCREEN_SECONDS = 0.5f;
}  // namespace

ModuleLoader::ModuleLoader(Component& inHost, TransitionController* inOverlay, BundleManager* inBundles)
    : host(inHost), overlay(inOverlay), bundles(inBundles) {}

ModuleLoader::~ModuleLoader() = default;

std::string_view ModuleLoader::CurModuleId() const {
    return current ? std::string_view(current->id) : std::string_view();
}

void ModuleLoader::LoadModule(std::string_view inModuleId, LoadScreen inLoadScreen, bool inFlushBundles) {
    if (switching) return;
    LoadModule(MakeModule(host.GetWorld(), inModuleId), inLoadScreen, inFlushBundles);
}

bool ModuleLoader::LoadModule(std::unique_ptr<ModuleBH> inModule, LoadScreen inLoadScreen, bool inFlushBundles) {
    // False tells the caller that the module was dropped: inModule is destroyed with the call and
    // the running switch goes on unchanged.
    if (switching) return false;
    switching = true;
    flushBundlesBeforeNextSceneLoad = inFlushBundles;
    // This has to look at current while it is still the old module; leaving the area counts as
    // much as entering it.
    movingToOrFromInterdimensionalArea =
        inModule->id == ModuleId::INTERDIMENSIONAL_AREA || (current && current->id == ModuleId::INTERDIMENSIONAL_AREA);
    movingToTownIntro = inModule->id == ModuleId::TOWN_INTRO;
    if (overlay) {
        if (movingToOrFromInterdimensionalArea || movingToTownIntro)
            overlay->ShowWhite(true);
        else
            overlay->ShowBlack(true);
    }
    next = std::move(inModule);
    host.StartRoutine(SwitchRoutine(inLoadScreen));
    return true;
}

Routine ModuleLoader::SwitchRoutine(LoadScreen inLoadScreen) {
    loadScreenToUse = inLoadScreen;
    OnNewModuleRequested.Emit();
    co_await EndOfFrame();
    // The old module stays current until here, so its Cleanup runs before its scene is left and
    // before the assignment below destroys it.
    if (current) current->Cleanup();
    if (GameServices::IsInstalled() && GameServices::Get().fxFactory) GameServices::Get().fxFactory->ClearFX();
    initConnection.Disconnect();
    current = std::move(next);
    host.GetWorld().LoadScene(std::string(SceneName::LOADER));
}

// Runs for the loader scene and again for the module's own scene, which goes straight to the
// module.
void ModuleLoader::OnSceneLoaded(const std::string& inLoadedSceneName) {
    if (!current) return;
    if (inLoadedSceneName != SceneName::LOADER) {
        current->SceneLoaded(inLoadedSceneName);
        return;
    }
    if (bundles)
        bundles->FlushBundle(flushBundlesBeforeNextSceneLoad ? BundleManager::AUDIO : BundleManager::NOT_ATLASSED);
    if (loadScreenToUse == LoadScreen::FULL) {
        if (overlay) overlay->FadeFromBlack(true, FADE_FROM_BLACK, 1.f);
        uiLoadScreen = requestLoadScreen ? requestLoadScreen() : nullptr;
        if (uiLoadScreen) uiLoadScreen->SetRenderOrder(UIRenderOrder::LOAD_SCREEN);
        host.StartRoutine(MinimumWaitRoutine());
    }
    if (bundles) bundles->FlushSpriteCache();
    if (releaseUnused) releaseUnused();
    if (loadScreenToUse == LoadScreen::NONE) InitCurrentModule();
}

Routine ModuleLoader::MinimumWaitRoutine() {
    co_await RealSeconds(LOAD_SCREEN_SECONDS);
    if (uiLoadScreen) uiLoadScreen->Withdraw();
    uiLoadScreen = nullptr;
    InitCurrentModule();
}

void ModuleLoader::InitCurrentModule() {
    // Connected before Init, because a module may report ready from within it.
    initConnection = current->InitComplete.Connect([this] { OnInitComplete(); });
    current->Init();
}

void ModuleLoader::OnInitComplete() {
    initConnection.Disconnect();
    if (overlay) {
        if (movingToOrFromInterdimensionalArea || movingToTownIntro)
            overlay->FadeFromWhite(true, FADE_FROM_WHITE, 1.f);
        else
            overlay->FadeFromBlack(true, FADE_FROM_BLACK, 1.f);
    }
    switching = false;
}

}  // namespace brim
