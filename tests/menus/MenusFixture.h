#pragma once
// The interface fixture with a save-data file in a scratch folder and a module loader that only notes
// what it was asked for: enough for the title, file and settings screens.

#include <memory>
#include <string>
#include <vector>

#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "engine/ScratchFolder.h"
#include "menus/MenusCatalogues.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "ui/UIFixture.h"
#include "ui/modules/IModuleLoader.h"

namespace brim::test {

class RecordingModuleLoader : public IModuleLoader {
public:
    void LoadModule(std::string_view inModuleId, LoadScreen inLoadScreen, bool) override {
        requests.push_back(std::string(inModuleId) + (inLoadScreen == LoadScreen::FULL ? " FULL" : " NONE"));
    }
    std::string_view CurModuleId() const override { return "TITLE_SCREEN"; }
    bool IsSwitching() const override { return false; }
    std::vector<std::string> requests;
};

class MenusFixture : public UIFixture {
protected:
    MenusFixture() {
        GameContext::SetVersion(VersionInfo("r_1.4.0_300"));
        GameContext::SetFileVersion(12);
        BuildMenuCatalogues();
        saves->LoadGameData();
        services.saveManager = saves.get();
        services.moduleLoader = &loader;
    }
    // The save manager goes before the scene: menus still open then find no file rather than a dead one.
    ~MenusFixture() override { services.saveManager = nullptr; }

    // The window closed and the game started again: what the save-data file kept. The menus are gone.
    SaveManager& Restarted() {
        uiSystem->DestroyAllMenus();
        Steps(1);
        services.saveManager = nullptr;
        saves.reset();
        saves = std::make_unique<SaveManager>(folder.path);
        saves->LoadGameData();
        services.saveManager = saves.get();
        return *saves;
    }

    ScratchFolder folder;
    std::unique_ptr<SaveManager> saves = std::make_unique<SaveManager>(folder.path);
    RecordingModuleLoader loader;
};

}  // namespace brim::test
