/*
 * Builds the state a HUD test starts from, in a fixed order: rule data, atlases, canvas input,
 * then a new save that the rules and the save manager both hold as current. Hire fills that save's
 * party and Trip hands the party to a new Adventure, so tests hire first. SetAutoCombat writes to
 * the same save, while PressKeys goes through the app's input queue and steps the app.
 */
#pragma once
// The interface fixture with the game's own rule catalogues, the adventure atlas beside the interface
// ones, a fresh save file in play (in a scratch folder) with a party hired, and a trip made by the rules
// on demand. Keys reach the HUD through the canvases' input, as in the game.

#include <initializer_list>
#include <memory>
#include <string_view>

#include "adventure/adventure/Adventure.h"
#include "adventure/adventure/RuleCatalogues.h"
#include "engine/ScratchFolder.h"
#include "engine/input/Input.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "ui/UIFixture.h"

namespace brim::test {

class HudFixture : public UIFixture {
protected:
    HudFixture() {
        // Googletest constructs a new fixture for each test, so a static flag keeps the catalogues
        // from being built again.
        static bool built = false;
        if (!built) {
            BuildRuleCatalogues(rules.dataFiles);
            built = true;
        }
        for (const char* atlas : {"adventure", "relics"}) {
            const std::filesystem::path baked =
                std::filesystem::path("assets/atlases") / (std::string(atlas) + ".json");
            if (std::filesystem::exists(baked)) {
                bundles.LinkAtlas(atlas, SpriteAtlas::Load(baked.string()));
                continue;
            }
            // With no baked file, an empty layout without texture pages is linked, so the atlas
            // name is still known.
            AtlasLayout layout;
            layout.name = atlas;
            bundles.LinkAtlas(atlas, std::make_shared<SpriteAtlas>(std::move(layout),
                                                                   std::vector<std::shared_ptr<const TexturePage>>{}));
        }
        CanvasSystem::For(world).SetInput(&app.GetInput());
        saves->LoadGameData();
        file = saves->GetMainFile();
        file->Init();
        file->StartFresh();
        saves->SetCurrentFile(file);
        rules.services.currentFile = file;
        services.saveManager = saves.get();
    }
    ~HudFixture() override {
        uiSystem->DestroyAllMenus();
        uiSystem->DestroyHUD();
        app.Step();
        // Released last, because a HUD under test may have been attached to it.
        adventure.reset();
    }

    void Hire(std::initializer_list<std::string_view> inClasses) {
        for (std::string_view id : inClasses) {
            if (!file->HasClassData(id)) file->AddClassData(id);
            file->AddPartyMember(PlayerCharacterData::GetPlayerData(id).GetPlayerCopy());
        }
    }
    // A second call destroys the previous adventure, so references from an earlier call dangle.
    Adventure& Trip(DungeonId inDungeon = DungeonId::CASTLE, std::int32_t inStart = 1) {
        adventure = std::make_unique<Adventure>(inDungeon, file->GetParty(), inStart);
        return *adventure;
    }
    void SetAutoCombat(bool inOn) {
        file->SetOption(Option::AUTO_COMBAT, static_cast<int>(inOn ? OptionValue::ON : OptionValue::OFF));
    }
    // The keys all go down before one step and up before the next, so two keys act as a chord.
    void PressKeys(std::initializer_list<Key> inKeys) {
        for (Key key : inKeys) app.GetInput().Push(InputEvent::KeyDown(key));
        app.Step();
        for (Key key : inKeys) app.GetInput().Push(InputEvent::KeyUp(key));
        app.Step();
    }

    // Declared before the manager, whose initializer reads its path, and therefore destroyed after
    // it.
    ScratchFolder folder;
    std::unique_ptr<SaveManager> saves = std::make_unique<SaveManager>(folder.path);
    std::shared_ptr<SaveFile> file;
    std::unique_ptr<Adventure> adventure;
};

}  // namespace brim::test
