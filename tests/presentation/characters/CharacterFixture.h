#pragma once
// The on-screen characters on the view stage: the game's own catalogues and baked atlases, the shared
// materials, the effects factory, the pools of shadows and readouts, and the character and item sprite
// factories, installed as the game installs them. Every sprite a test asks for is real art, so a name
// the art lacks shows up in the bundle manager's record of missing assets.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "adventure/adventure/RuleCatalogues.h"
#include "core/pools/IPoolable.h"
#include "core/services/StandaloneRuleServices.h"
#include "engine/ScratchFolder.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestGraphics.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/ViewFixture.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterFactory.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/ItemSpriteFactory.h"
#include "presentation/characters/StatContainer.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GamePools.h"

namespace brim::test {

inline std::filesystem::path CharacterSourceDir() {
    if (const char* set = std::getenv("BRIMHOLD_SOURCE_DIR")) return set;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

inline std::filesystem::path CharacterAssetFolder() {
    if (const char* set = std::getenv("BRIMHOLD_ASSETS")) return set;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

class CharacterFixture : public ViewFixture {
protected:
    CharacterFixture() {
        for (const char* atlas : {"character", "items", "core", "ui", "enemy", "enemy2", "ore", "adventure"}) {
            const auto path = CharacterAssetFolder() / "atlases" / (std::string(atlas) + ".json");
            if (!std::filesystem::exists(path)) {
                baked = false;
                continue;
            }
            bundles.LinkAtlas(atlas, SpriteAtlas::Load(path.string()));
        }
        if (!baked) return;
        static bool catalogues = [] {
            StandaloneRuleServices rules(1, {CharacterSourceDir()});
            BuildRuleCatalogues(rules.dataFiles);
            return true;
        }();
        (void)catalogues;
        ViewServices::materials = &TestGraphics::Get().materials;
        fx = std::make_unique<ScreenFXFactory>(world());
        services.fxFactory = fx.get();
        pools.poolShadows = CreateShadowPool(world());
        pools.poolStatContainers = CreateStatContainerPool(world());
        pools.poolRecycler = std::make_unique<ObjectPoolRecycler>();
        services.pools = &pools;
        CustomHumanSprite::LoadPieces();
        characters = std::make_unique<CharacterFactory>(world(), HumanSpriteTemplate::Default());
        services.charFactory = characters.get();
        items = std::make_unique<ItemSpriteFactory>(world());
        services.itemFactory = items.get();
        stage = &world().Create("stage");
    }
    ~CharacterFixture() override {
        world().DestroyEverything();
        services.saveManager = nullptr;
        ViewServices::materials = nullptr;
    }

    void SetUp() override {
        if (!baked) GTEST_SKIP() << "no baked atlases beside the test program";
    }

    // A hired adventurer of that class, as the tavern makes one.
    std::shared_ptr<PlayerCharacterData> Hire(std::string_view inClass) {
        auto member = PlayerCharacterData::GetPlayerData(inClass).GetPlayerCopy();
        member->SetSkinColorHex(PlayerCharacterData::GetPlayerData(inClass).skinColorHex());
        return member;
    }
    std::shared_ptr<EnemyCharacterData> Enemy(std::string_view inId) {
        return EnemyCharacterData::GetEnemyData(inId).GetEnemyCopy();
    }
    // A fresh file in play, as after choosing an empty slot.
    SaveFile& StartFile() {
        folder = std::make_unique<ScratchFolder>();
        saves = std::make_unique<SaveManager>(folder->path);
        saves->LoadGameData();
        auto file = saves->GetMainFile();
        file->StartFresh();
        saves->SetCurrentFile(file);
        services.saveManager = saves.get();
        return *file;
    }
    // A character of the enemy side dresses from the catalogue, with no file needed.
    std::shared_ptr<PlayerCharacterData> Opponent(std::string_view inClass, std::vector<EquipmentSlot> inSlots,
                                                  const std::vector<std::string>& inItems) {
        auto member = Hire(inClass);
        member->SetCurFaction(Faction::ENEMY);
        member->equipmentSlots() = std::move(inSlots);
        for (std::size_t i = 0; i < inItems.size(); ++i) member->equipmentSlots()[i].SetEquipment(inItems[i]);
        return member;
    }
    Character& Request(CharacterData& inData) {
        Character& character = characters->RequestCharacter(inData);
        character.gameObject.SetParent(stage, false);
        return character;
    }
    void Recycle(IPoolable& ioMember) { ObjectPoolRecycler{}.Recycle(ioMember); }
    std::string Shown(const SpriteRenderer* inRenderer) const {
        return inRenderer && inRenderer->GetSprite() ? inRenderer->GetSprite()->name : "";
    }
    // What the figures asked for and the art lacks: the people's, items', creatures' and shadows' atlases.
    // (The interface's icons are recorded too, but belong to the interface's own art.)
    std::vector<std::string> Missing() const {
        std::vector<std::string> names;
        for (const auto& each : bundles.missingAssets.Entries())
            if (each.bundle != "ui") names.push_back(each.bundle + "/" + each.asset);
        return names;
    }
    std::string MaterialOf(const SpriteRenderer* inRenderer) const {
        return inRenderer && inRenderer->GetMaterial() ? inRenderer->GetMaterial()->Name() : "";
    }

    bool baked = true;
    StandaloneRuleServices rules{1, {CharacterSourceDir()}};
    std::unique_ptr<ScratchFolder> folder;
    std::unique_ptr<SaveManager> saves;
    std::unique_ptr<ScreenFXFactory> fx;
    GamePools pools;
    std::unique_ptr<CharacterFactory> characters;
    std::unique_ptr<ItemSpriteFactory> items;
    GameObject* stage = nullptr;
};

}  // namespace brim::test
