#pragma once
// What the save tests run on: seeded rule services with a clock that moves only when told, the
// catalogues a slot points into (small item and class tables beside these tests, plain facts for every
// skill, the real pets, relics, structures, mail, guild rewards, and the shop rows a new slot buys), and a
// scratch data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/services/StandaloneRuleServices.h"
#include "persistence/save/SaveFile.h"

namespace brim::test {

inline constexpr std::string_view kRunningBuild = "r_1.4.0_300";
inline constexpr int kRunningFileVersion = 12;

// Builds every catalogue once per process.
void BuildSaveCatalogues();

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A played slot with something in every store.
    std::shared_ptr<SaveFile> MakeRichFile(std::int32_t inId = 1);
    // A new slot, as the container makes one.
    std::shared_ptr<SaveFile> MakeNewFile(std::int32_t inId = 1);

    std::unique_ptr<StandaloneRuleServices> services;
    std::filesystem::path folder;
};

}  // namespace brim::test
