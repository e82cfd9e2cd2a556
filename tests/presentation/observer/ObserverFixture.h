#pragma once
// The trip's presentation as the tests see it: the view stage with real art, pools and factories (the
// characters' stage), the game's own rule catalogues, seeded rule dice, a fresh save file in play with a
// party hired into it, and an observer on its own object. The rules and the views share one event bus,
// as in the game.

#include <memory>
#include <string>
#include <vector>

#include "adventure/adventure/Adventure.h"
#include "adventure/adventure/RuleCatalogues.h"
#include "adventure/battle/SkillResult.h"
#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/ids/Option.h"
#include "core/locale/Language.h"
#include "core/services/StandaloneRuleServices.h"
#include "model/ModelFixture.h"
#include "persistence/save/SaveFile.h"
#include "presentation/characters/CharacterFixture.h"
#include "presentation/observer/VisualAdventureObserver.h"

namespace brim::test {

// The tests reach the observer's own state through this door.
class ObserverTestAccess {
public:
    static void Observe(VisualAdventureObserver& ioObserver, Adventure& inAdventure) {
        ioObserver.adventure = &inAdventure;
    }
    static std::vector<Character*>& Dying(VisualAdventureObserver& ioObserver) {
        return ioObserver.charactersDeadThisTurn;
    }
    static std::vector<Character*>& Enemies(VisualAdventureObserver& ioObserver) { return ioObserver.enemyCharacters; }
    static std::vector<Character*>& All(VisualAdventureObserver& ioObserver) { return ioObserver.allCharacters; }
    static void SyncPlayerTeamToSpawnPositions(VisualAdventureObserver& ioObserver) {
        ioObserver.SyncPlayerTeamToSpawnPositions();
    }
    static std::size_t ReadoutsHiddenForDialogue(const VisualAdventureObserver& inObserver) {
        return inObserver.readoutsHiddenForDialogue.size();
    }
    static void ProcessCharacterDeaths(VisualAdventureObserver& ioObserver) { ioObserver.ProcessCharacterDeaths(); }
    static void ShowResult(VisualAdventureObserver& ioObserver, const SkillResult& inResult) {
        ioObserver.ShowResult(inResult);
    }
    static void FinishBattleStartPause(VisualAdventureObserver& ioObserver) { ioObserver.FinishBattleStartPause(); }
    static void TransformPrimalBoss(VisualAdventureObserver& ioObserver) { ioObserver.TransformPrimalBoss(); }
    static void SwapDarkestLord(VisualAdventureObserver& ioObserver, CharacterData& inLord, CharacterData& inOne) {
        ioObserver.transformCharacter1 = &inLord;
        ioObserver.transformCharacter2 = &inOne;
        ioObserver.SwapDarkestLordToDarkestOne();
    }
};

class ObserverFixture : public CharacterFixture {
protected:
    ObserverFixture() {
        GameContext::SetVersion(VersionInfo("r_1.4.0_300"));
        rules = std::make_unique<StandaloneRuleServices>(1, std::vector<std::filesystem::path>{SourceDir()});
        rules->locale.SetLanguage(Language::EN);
        services.globalEventQueue = &rules->bus;
        services.locale = &rules->locale;
        static bool catalogues = [this] {
            BuildRuleCatalogues(rules->dataFiles);
            return true;
        }();
        (void)catalogues;
        file = std::make_shared<SaveFile>();
        file->id = 1;
        file->Init();
        file->StartFresh();
        rules->services.currentFile = file;
    }
    ~ObserverFixture() override {
        adventure.reset();
        GameContext::EndTrip();
    }

    GlobalEventQueue& bus() { return rules->bus; }

    void HireParty(std::initializer_list<std::string_view> inClasses) {
        for (std::string_view id : inClasses) {
            if (!file->HasClassData(id)) file->AddClassData(id);
            file->AddPartyMember(PlayerCharacterData::GetPlayerData(id).GetPlayerCopy());
        }
    }
    Adventure& MakeTrip(DungeonId inDungeon = DungeonId::CASTLE, std::int32_t inStart = 1) {
        adventure = std::make_unique<Adventure>(inDungeon, file->GetParty(), inStart);
        adventure->SetInputMode(InputMode::AUTO);
        return *adventure;
    }
    VisualAdventureObserver& MakeObserver() {
        return world().Create("Visual Adventure Observer").AddComponent<VisualAdventureObserver>();
    }
    // Steps the clock until the trip is over, at most inSeconds of play.
    bool StepUntilComplete(Adventure& inTrip, int inSeconds) {
        for (int i = 0; i < inSeconds * 60 && !inTrip.complete(); ++i) Step();
        return inTrip.complete();
    }

    std::unique_ptr<StandaloneRuleServices> rules;
    std::shared_ptr<SaveFile> file;
    std::unique_ptr<Adventure> adventure;
};

}  // namespace brim::test
