/*
 * Builds the shared catalogues afresh before each test and then a new, initialised save file on
 * top of them. Derived tests push that file forward through small helpers for heard dialogues and
 * reached levels, and read the outcome from the file, from the next dialogue or from the event log
 * of the base fixture.
 */
#pragma once
// The progression rules read against a real save file: a new slot on the real tables.

#include <fstream>
#include <memory>
#include <sstream>

#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/ids/DungeonId.h"
#include "model/ModelFixture.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/structures/StructureData.h"
#include "persistence/save/SaveFile.h"
#include "progression/ProgressionFixture.h"
#include "progression/mastery/MasteryReward.h"

namespace brim::test {

class FileTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        GameContext::SetVersion(VersionInfo("r_1.0.0_100"));
        GameContext::SetFileVersion(5);
        Stats::BuildDefaultStats();
        StatusEffect::CreateAncillaryTypeData();
        CharacterData::InitCharacterCollection();
        // The item catalogue is static and outlives a single test, so it is emptied before the
        // items are loaded again.
        Item::ClearCatalogue();
        Item::LoadFromJsonText(Read(SourceDir() / "tests/model/items/fixtures/items.json"), "items.json");
        PlayerCharacterData::LoadFromJsonText(Read(SourceDir() / "tests/progression/save/fixtures/players.json"),
                                              "players.json");
        PetData::CreatePets();
        Relic::CreateRelics();
        StructureData::CreateStructures();
        MasteryReward::CreateClassRewards();
        // Comes last, so that the new slot is initialised with every table already in place.
        file = std::make_shared<SaveFile>();
        file->Init();
    }

    // A file that cannot be opened yields an empty string and no error here, so a wrong path first
    // shows up in whoever parses the text.
    static std::string Read(const std::filesystem::path& inPath) {
        std::ifstream in(inPath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void Hear(std::initializer_list<std::int32_t> inDialogues) {
        for (std::int32_t id : inDialogues) file->MarkNPCDialogueComplete(id);
    }
    void ReachLevel(std::int64_t inLevel) { file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, inLevel); }
    // Returns -1 when the character has nothing new to say. The name must have a dialogue tree, as
    // the result of the lookup is used unchecked.
    std::int32_t NextDialogueOf(std::string_view inNPC) const {
        return NPCDialogueTree::GetForNPC(inNPC)->GetFirstActiveUnseenDialogue(*file);
    }

    std::shared_ptr<SaveFile> file;
};

}  // namespace brim::test
