/*
 * Tests change the save file, raise events through Raise or RaiseFromObserver, and let the
 * interface run on. Results come back by three routes: broadcasts in log, screen requests as lines
 * in opened, and pause counts on the observer. Trip supplies the adventure that the observer
 * reports, so it comes before raising a battle hook that needs one. The screen table is reached
 * through a static accessor and outlives a test, so the fixture resets it at both ends.
 */
#pragma once
// The story as the tests play it: the interface fixture with the game's own catalogues built from its
// data folder, a fresh save file in play, the pointer input module, the story director and the quest
// keeper on their objects, and the screens they reach joined to recorders. A fake adventure observer
// stands where the dungeon's would, so the battle hooks can be raised without a trip on screen.

#include <memory>
#include <string>
#include <vector>

#include "adventure/adventure/Adventure.h"
#include "adventure/adventure/RuleCatalogues.h"
#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "engine/ScratchFolder.h"
#include "engine/input/EventSystem.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/IAdventureDialogueHooks.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/quests/Quest.h"
#include "story/Achievement.h"
#include "story/QuestAndAchievementManager.h"
#include "story/StoryManager.h"
#include "story/StoryScreens.h"
#include "ui/UIFixture.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/dialogs/UIDialogueBox.h"
#include "ui/input/GameInputModule.h"

namespace brim::test {

// Counts the pause requests and holds nothing up. Being a Component gives it a gameObject, which
// RaiseFromObserver passes as the event's source.
class FakeObserver : public Component, public IAdventureDialogueHooks {
public:
    Adventure* ObservedAdventure() override { return adventure; }
    void PauseForStartBattleDialogueHook() override { ++startPauses; }
    void PauseForEnemyPreDeathHook() override { ++deathPauses; }
    void PauseForEndBattleDialogueHook() override { ++endPauses; }

    // Borrowed from the fixture, which owns the trip; null until Trip() sets it.
    Adventure* adventure = nullptr;
    int startPauses = 0, deathPauses = 0, endPauses = 0;
};

class StoryFixture : public UIFixture {
protected:
    StoryFixture() {
        // GoogleTest constructs a new fixture for each test, while the catalogues are shared by
        // the whole process. The static flag keeps later tests from building them again.
        static bool built = false;
        GameContext::SetVersion(VersionInfo("r_1.4.0_300"));
        GameContext::SetFileVersion(12);
        if (!built) {
            BuildRuleCatalogues(rules.dataFiles);
            Achievement::CreateAchievements();
            built = true;
        }
        saves->LoadGameData();
        services.saveManager = saves.get();
        file = saves->GetMainFile();
        // Emptied before it is put in play, so play begins from the fresh state.
        file->StartFresh();
        saves->LoadFileForPlay(file);
        services.customInputModule = &input;

        StoryScreens::Get() = {};
        StoryScreens& screens = StoryScreens::Get();
        // The recorders write a word and the value they were given, such as "give 5", and open
        // nothing. Tests compare these lines literally, so changing the wording breaks them.
        screens.openShopOnCategory = [this](std::string_view inCategory) {
            opened.push_back("shop " + std::string(inCategory));
        };
        screens.openStructureChoices = [this](std::string_view inId) {
            opened.push_back("choices " + std::string(inId));
        };
        screens.openGiveQuest = [this](std::shared_ptr<Quest> inQuest) {
            opened.push_back("give " + std::to_string(inQuest->id()));
        };
        screens.openClaimQuests = [this] { opened.push_back("claim all"); };
        screens.openClaimQuest = [this](std::shared_ptr<Quest> inQuest) {
            opened.push_back("claim " + std::to_string(inQuest->id()));
        };
        screens.reportTutorialProgress = [this](std::string_view inValue) {
            opened.push_back("analytics " + std::string(inValue));
        };

        story = &world.Create("StoryManager").AddComponent<StoryManager>();
        services.storyManager = story;
        quests = &world.Create("QuestAndAchievementManager").AddComponent<QuestAndAchievementManager>();
        services.questAndAchievementManager = quests;
        GameObject& observerObject = world.Create("Observer");
        observer = &observerObject.AddComponent<FakeObserver>();
        // Lets the new components run one step, then drops what was logged during setup, so a test
        // sees only its own events.
        app.Step();
        log.events.clear();
    }
    ~StoryFixture() override {
        // The recorders capture this fixture, so they must not stay in the table once it is gone.
        StoryScreens::Get() = {};
        GameContext::EndTrip();
    }

    void Raise(GlobalEventName inEvent, std::vector<std::string> inParams = {}, GameObject* inSource = nullptr) {
        bus.BroadcastEvent(inEvent, inSource, inParams);
    }
    void RaiseFromObserver(GlobalEventName inEvent, std::vector<std::string> inParams) {
        Raise(inEvent, std::move(inParams), &observer->gameObject);
    }

    // A trip of the current party that the fake observer watches.
    Adventure& Trip(DungeonId inDungeon = DungeonId::CASTLE, std::vector<std::string> inClasses = {"nectar_junkie"}) {
        for (const std::string& id : inClasses) {
            // Class data is added only when absent, but the hero is added to the party on every
            // call.
            if (!file->HasClassData(id)) file->AddClassData(id);
            file->AddPartyMember(PlayerCharacterData::GetPlayerData(id).GetPlayerCopy());
        }
        // Replaces any earlier trip, so references returned by previous calls become invalid; the
        // observer is pointed at the new one straight after.
        adventure = std::make_unique<Adventure>(inDungeon, file->GetParty(), 1);
        observer->adventure = adventure.get();
        return *adventure;
    }

    // Presses OK through every dialog and dialogue on screen, a chain at a time.
    void PressOkThroughEverything(int inLimit = 40) {
        // A round takes two steps and presses at most one OK, looking for a dialogue before a
        // dialog. With neither on screen but a chain still running, it simply waits for the next
        // round. The default limit allows 80 steps, and a long scene can pass more, such as 400
        // rounds. Reaching the limit returns without a failure, so the caller's own checks must
        // notice.
        for (int i = 0; i < inLimit; ++i) {
            Steps(2);
            if (UIDialogueBox* dialogue = uiSystem->GetActiveDialogueBox())
                dialogue->PressOk();
            else if (UIDialogBox* dialog = uiSystem->GetActiveDialogBox())
                dialog->PressOk();
            else if (!uiSystem->ChainIsRunning())
                return;
        }
    }

    // Reads the latest request still in the log: "NPC_DIALOGUE_REQUESTED 203" loses its prefix and
    // space and gives 203. With no request logged it gives -1.
    int RequestedDialogue() const {
        const auto requested = log.Named(GlobalEvent::NPC_DIALOGUE_REQUESTED);
        return requested.empty() ? -1
                                 : std::stoi(requested.back().substr(std::string("NPC_DIALOGUE_REQUESTED ").size()));
    }

    // Declared before saves, whose initializer reads folder.path; members are destroyed in
    // reverse, so the manager goes before its folder.
    ScratchFolder folder;
    std::unique_ptr<SaveManager> saves = std::make_unique<SaveManager>(folder.path);
    std::shared_ptr<SaveFile> file;
    GameInputModule input{app.GetEventSystem()};
    StoryManager* story = nullptr;
    QuestAndAchievementManager* quests = nullptr;
    FakeObserver* observer = nullptr;
    std::unique_ptr<Adventure> adventure;
    std::vector<std::string> opened;
};

}  // namespace brim::test
