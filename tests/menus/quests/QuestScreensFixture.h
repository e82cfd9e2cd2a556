#pragma once
// The quest and mail screens over the game's own catalogues, with a fresh file in play.

#include <memory>

#include "adventure/adventure/RuleCatalogues.h"
#include "menus/MenusFixture.h"
#include "persistence/save/SaveFile.h"
#include "progression/quests/Quest.h"

namespace brim::test {

class QuestScreensFixture : public MenusFixture {
protected:
    QuestScreensFixture() {
        // The whole game's quests, rewards and letters, not the small tables of the other menu tests.
        BuildRuleCatalogues(rules.dataFiles);
        file = saves->GetMainFile();
        file->StartFresh();
        saves->LoadFileForPlay(file);
    }

    std::shared_ptr<Quest> LogQuest(int inId) const {
        for (const auto& each : file->GetQuests())
            if (each->id() == inId) return each;
        return nullptr;
    }
    std::shared_ptr<Quest> GiveComplete(int inId) {
        file->GiveQuest(inId);
        file->GetQuest(inId).ForceCompletion();
        return LogQuest(inId);
    }

    std::shared_ptr<SaveFile> file;
};

}  // namespace brim::test
