#pragma once
// A whole trip as the tests run it: the game's own catalogues built from its data folder, seeded rule
// dice, a clock that moves only when told, and a fresh save file in play with a party hired into it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string_view>

#include "adventure/AdventureFixture.h"
#include "adventure/adventure/Adventure.h"
#include "adventure/adventure/RuleCatalogues.h"
#include "core/context/GameContext.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"

namespace brim::test {

class TripTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        GameContext::Reset();
        BuildRuleCatalogues(services->dataFiles);
        file = std::make_shared<SaveFile>();
        file->id = 1;
        file->Init();
        file->StartFresh();
        services->services.currentFile = file;
    }
    void TearDown() override {
        adventure.reset();
        GameContext::Reset();
    }

    void Hire(std::initializer_list<std::string_view> inClasses) {
        for (std::string_view id : inClasses) {
            if (!file->HasClassData(id)) file->AddClassData(id);
            file->AddPartyMember(PlayerCharacterData::GetPlayerData(id).GetPlayerCopy());
        }
    }

    // A trip of the dungeon on the terms of `order` (its challenge, whether relics count).
    Adventure& Make(DungeonId inDungeon = DungeonId::CASTLE, std::int32_t inStart = 1) {
        TripOrder ordered = order;
        ordered.dungeon = inDungeon;
        adventure = std::make_unique<Adventure>(ordered, file->GetParty(), inStart);
        return *adventure;
    }

    TripOrder order;
    std::shared_ptr<SaveFile> file;
    std::unique_ptr<Adventure> adventure;
};

}  // namespace brim::test
