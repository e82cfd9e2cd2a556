#pragma once
// The rules of the model as a test runs them: seeded dice, English texts from the small table beside
// the tests, the key tables built, and the skills the fixtures name registered with their facts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/locale/Language.h"
#include "core/services/StandaloneRuleServices.h"
#include "model/characters/CharacterData.h"
#include "model/characters/SkillFacts.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"
#include "progression/mastery/MasteryReward.h"

namespace brim::test {

inline std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("BRIMHOLD_SOURCE_DIR")) return dir;
    // Run by hand, outside CTest: the source tree holds the working folder, as build/asan does.
    for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "tests" / "model" / "fixtures")) return dir;
        if (dir == dir.parent_path()) break;
    }
    return std::filesystem::current_path();
}

inline std::filesystem::path FixtureDir() { return SourceDir() / "tests" / "model" / "fixtures"; }

inline std::string FixtureText(const std::string& inName) {
    std::ifstream file(FixtureDir() / inName);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The facts as the skill registry registers them, the row's traits with them.
inline void RegisterSkill(std::string inId, bool inStatic = false, int inMpCost = 0, Stats inStats = {},
                          SkillTrait inTraits = SkillTrait::NONE) {
    SkillFacts::Register({.id = std::move(inId),
                          .isStatic = inStatic,
                          .mpCost = inMpCost,
                          .stats = std::move(inStats),
                          .traits = inTraits});
}

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        services = std::make_unique<StandaloneRuleServices>(1, std::vector<std::filesystem::path>{FixtureDir()});
        services->locale.SetLanguage(Language::EN);
        Stats::BuildDefaultStats();
        StatusEffect::CreateAncillaryTypeData();
        CharacterData::InitCharacterCollection();
        RegisterSkill("STRIKE");
        RegisterSkill("DEFEND");
        RegisterSkill("BITE");
        RegisterSkill("PICKAXE", false, 1);
        RegisterSkill("HEAL", false, 1);
        RegisterSkill("MEGA_CLAW", false, 0);
        RegisterSkill("DARK_FLAME", false, 10);
        Stats hardy;
        hardy.Set("dmg_reduction", 10);
        RegisterSkill("HARDY", true, 0, hardy, SkillTrait::RAISES_REDUCTION_CAP);
        RegisterSkill("MAGIC_INEPT", true, 0, {}, SkillTrait::KEEPS_NO_MP | SkillTrait::DRAWBACK);
        Stats momentum;
        momentum.Set("spd", 50);
        RegisterSkill("DARK_MOMENTUM", true, 0, momentum);
    }

    // The catalogues built in code that the adventurers draw on.
    static void BuildCodeCatalogues() {
        MasteryReward::CreateClassRewards();
        Relic::CreateRelics();
        PetData::CreatePets();
    }

    std::unique_ptr<StandaloneRuleServices> services;
};

}  // namespace brim::test
