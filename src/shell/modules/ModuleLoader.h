#pragma once
// ModuleLoader: the only way from one scene module to the next. A switch covers the screen at once (white
// to or from the interdimensional area and into the town intro, else black), tells the root object (which
// closes every menu and fades the music), waits for the end of the frame, cleans the old module up, and
// passes through the light loader scene: there one bundle is flushed ("audio" when asked, else
// "not_atlassed"), the sprite cache is emptied and, for a FULL switch, the load screen shows for half a
// second. Then the new module loads its scene, and when it reports ready the overlay fades away (0.4 s
// from black, 3 s from white).
//
// One switch at a time: a request while a switch is under way is ignored, as is the back key, until the
// new module has reported ready. A second request used to start a second switch over the first, leaving
// two modules half set up.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/Signal.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Component.h"
#include "shell/modules/ModuleBH.h"
#include "ui/modules/IModuleLoader.h"

namespace brim {

class BundleManager;
class TransitionController;
class UIManager;

// Asking for the current module as a class it is not.
class InvalidModuleCast : public std::logic_error {
public:
    InvalidModuleCast() : std::logic_error("Requested the currently loaded module as a type it was not") {}
};

class ModuleLoader : public IModuleLoader {
public:
    // inHost runs the loader's routines (the root object); the overlay and bundles may be missing in tests.
    ModuleLoader(Component& inHost, TransitionController* inOverlay, BundleManager* inBundles);
    ~ModuleLoader() override;

    ModuleBH* curModule() const { return current.get(); }
    LoadScreen loadScreenToUse = LoadScreen::NONE;
    bool flushBundlesBeforeNextSceneLoad = false;
    bool movingToOrFromInterdimensionalArea = false;
    bool movingToTownIntro = false;
    UIManager* uiLoadScreen = nullptr;
    Signal<> OnNewModuleRequested;

    // Requests a switch to a module made by the caller; ignored while a switch is under way.
    bool LoadModule(std::unique_ptr<ModuleBH> inModule, LoadScreen inLoadScreen, bool inFlushBundles);
    void LoadModule(std::string_view inModuleId, LoadScreen inLoadScreen, bool inFlushBundles) override;
    std::string_view CurModuleId() const override;
    bool IsSwitching() const override { return switching; }

    template <typename T>
    T& GetCurModuleAs() const;

    void OnSceneLoaded(const std::string& inLoadedSceneName);

    // How the loader scene asks for the load screen; the shell plugs in the menu system's request.
    std::function<UIManager*()> requestLoadScreen;
    // How the loader releases what nothing holds any more, between the flush and the new module.
    std::function<void()> releaseUnused;

private:
    Routine SwitchRoutine(LoadScreen inLoadScreen);
    Routine MinimumWaitRoutine();
    void InitCurrentModule();
    void OnInitComplete();

    Component& host;
    TransitionController* overlay;
    BundleManager* bundles;
    std::unique_ptr<ModuleBH> current;
    std::unique_ptr<ModuleBH> next;
    ScopedConnection initConnection;
    bool switching = false;
};

template <typename T>
T& ModuleLoader::GetCurModuleAs() const {
    if (auto* module = dynamic_cast<T*>(current.get())) return *module;
    throw InvalidModuleCast();
}

}  // namespace brim
