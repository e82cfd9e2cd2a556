#pragma once
// The trip's presentation as the tests see it: the view stage (a world on the virtual clock, atlases of
// small squares) on top of the game's own rule catalogues, seeded rule dice and a fresh save file in
// play. The rules and the views share one event bus, as in the game.

#include <memory>
#include <string>
#include <vector>

#include "adventure/adventure/RuleCatalogues.h"
#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/locale/Language.h"
#include "core/services/StandaloneRuleServices.h"
#include "model/ModelFixture.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewFixture.h"

namespace brim::test {

class ObserverFixture : public ViewFixture {
protected:
    ObserverFixture() {
        GameContext::Reset();
        GameContext::SetVersion(VersionInfo("r_1.4.0_300"));
        rules = std::make_unique<StandaloneRuleServices>(1, std::vector<std::filesystem::path>{SourceDir()});
        rules->locale.SetLanguage(Language::EN);
        services.globalEventQueue = &rules->bus;
        services.locale = &rules->locale;
        BuildRuleCatalogues(rules->dataFiles);
        file = std::make_shared<SaveFile>();
        file->id = 1;
        file->Init();
        file->StartFresh();
        rules->services.currentFile = file;
    }
    ~ObserverFixture() override { GameContext::Reset(); }

    GlobalEventQueue& bus() { return rules->bus; }

    std::unique_ptr<StandaloneRuleServices> rules;
    std::shared_ptr<SaveFile> file;
};

}  // namespace brim::test
