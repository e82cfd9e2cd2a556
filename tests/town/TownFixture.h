#pragma once
// A headless town: the interface fixture with every rule catalogue built from the data folder, a save-data
// file in a scratch folder with its first file in play, the town's and the tavern's atlases (baked when
// the build made them, else empty), and the town scene built and started. Without a character factory or
// a story director the street has no townsfolk and no exclamation marks, which these tests do not need.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "adventure/adventure/RuleCatalogues.h"
#include "engine/ScratchFolder.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "town/Town.h"
#include "town/TownMenus.h"
#include "town/TownScenes.h"
#include "town/TownStructureSprite.h"
#include "ui/UIFixture.h"
#include "ui/modules/IModuleLoader.h"

namespace brim::test {

class RecordingLoader : public IModuleLoader {
public:
    void LoadModule(std::string_view inModuleId, LoadScreen, bool) override { requests.emplace_back(inModuleId); }
    std::string_view CurModuleId() const override { return "TOWN"; }
    bool IsSwitching() const override { return false; }
    std::vector<std::string> requests;
};

class TownFixture : public UIFixture {
protected:
    TownFixture() {
        static bool built = false;
        if (!built) {
            BuildRuleCatalogues(rules.dataFiles);
            built = true;
        }
        // The town's own pictures: the baked atlases and large pictures when the build made them.
        for (const char* atlas : {"ui", "core", "town", "tavern", "items", "adventure"}) {
            const std::filesystem::path baked =
                std::filesystem::path("assets/atlases") / (std::string(atlas) + ".json");
            if (std::filesystem::exists(baked)) {
                townBundles.LinkAtlas(atlas, SpriteAtlas::Load(baked.string()));
            } else {
                AtlasLayout layout;
                layout.name = atlas;
                townBundles.LinkAtlas(atlas, std::make_shared<SpriteAtlas>(
                                                 std::move(layout), std::vector<std::shared_ptr<const TexturePage>>{}));
            }
        }
        townBundles.LoadBundle(BundleManager::NOT_ATLASSED);
        services.bundleManager = &townBundles;
        saves->LoadGameData();
        services.saveManager = saves.get();
        services.moduleLoader = &loader;
        file = saves->GetFile(1);
        saves->LoadFileForPlay(file);
        TownMenus::openMenu = [this](std::string_view inMenu) { menusOpened.emplace_back(inMenu); };
        TownMenus::openStructureChoices = [this](std::string_view inId) {
            menusOpened.push_back("choices " + std::string(inId));
        };
    }
    ~TownFixture() override {
        TownMenus::openMenu = nullptr;
        TownMenus::openStructureChoices = nullptr;
    }

    Town& StartTown() {
        TownScenes::BuildTown(world);
        Steps(2);
        return *world.Find("Town")->GetComponent<Town>();
    }
    void Own(std::initializer_list<std::string_view> inPurchases) {
        for (std::string_view each : inPurchases) file->AddPurchase(each);
    }
    // Whether the renderer shows the picture of that name, or asked for it and found it missing.
    bool Shows(const SpriteRenderer& inRenderer, std::string_view inAtlas, std::string_view inName) const {
        if (const auto& sprite = inRenderer.GetSprite()) return sprite->name == inName;
        const auto& missing = townBundles.missingAssets.Entries();
        return std::any_of(missing.begin(), missing.end(),
                           [&](const auto& each) { return each.bundle == inAtlas && each.asset == inName; });
    }

    BundleManager townBundles{"assets/bundles"};
    ScratchFolder folder;
    std::unique_ptr<SaveManager> saves = std::make_unique<SaveManager>(folder.path);
    RecordingLoader loader;
    std::shared_ptr<SaveFile> file;
    std::vector<std::string> menusOpened;
};

}  // namespace brim::test
