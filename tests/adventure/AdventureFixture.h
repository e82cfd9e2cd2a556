#pragma once
// The adventure's rules as a test runs them: seeded dice and the game's own data folder, so that the
// tables read are the ones the game ships.

#include <gtest/gtest.h>

#include <memory>

#include "core/locale/Language.h"
#include "core/services/StandaloneRuleServices.h"
#include "model/ModelFixture.h"

namespace brim::test {

class AdventureTest : public ::testing::Test {
protected:
    void SetUp() override {
        services = std::make_unique<StandaloneRuleServices>(1, std::vector<std::filesystem::path>{SourceDir()});
        services->locale.SetLanguage(Language::EN);
    }

    std::unique_ptr<StandaloneRuleServices> services;
};

}  // namespace brim::test
