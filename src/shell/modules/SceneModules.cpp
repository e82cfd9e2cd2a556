/*
 * Each module here waits for its scene to load, opens the menu or HUD that goes with it, and
 * reports readiness through DispatchInitComplete, on the early exit as well. The loader and the
 * bookend read GameContext::nextTrip, the dungeon takes its order from the TripRun it creates, and
 * splash and title rely on static hooks. Only the dungeon builds a running model: it wires
 * observers to it before starting it, and Cleanup takes them apart in a fixed order.
 */
#include "shell/modules/SceneModules.h"

#include <numbers>
#include <string_view>
#include <vector>

#include "adventure/adventure/Adventure.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/ModuleId.h"
#include "core/ids/Option.h"
#include "core/ids/SceneName.h"
#include "core/services/RuleServices.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hud/hud/UIHUD.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "story/QuestAndAchievementManager.h"
#include "story/cutscene/UICutsceneBookend.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/screens/UILoadScreens.h"
#include "ui/screens/UISplashScreen.h"
#include "ui/system/UISystem.h"

namespace brim {

// ---- Splash

ModuleSplashScreen::ModuleSplashScreen(World& inWorld)
    : ModuleBH(inWorld, ModuleId::SPLASH_SCREEN, SceneName::SPLASH_SCREEN) {}

void ModuleSplashScreen::OnSceneLoaded(const std::string&) {
    auto& splash = GameServices::Get().uiSystem->RequestMenu<UISplashScreen>();
    splash.runStage2 = runStage2;
    splash.runStage3 = runStage3;
    DispatchInitComplete();
}

// ---- Title

ModuleTitleScreen::ModuleTitleScreen(World& inWorld) : ModuleBH(inWorld, ModuleId::TITLE_SCREEN, SceneName::TITLE) {}

void ModuleTitleScreen::OnSceneLoaded(const std::string&) {
    GameServices& services = GameServices::Get();
    if (routineHost) {
        // The callback captures nothing and looks the audio system up when it fires, so it holds
        // no pointer to this module or to a service that may be gone by then. Without a
        // routineHost the title goes without music and ripple, yet its menu still opens.
        routineHost->Tween().DelayedCall(
            MUSIC_DELAY,
            [] {
                if (AudioSystem* audio = GameServices::Get().audioSystem) audio->PlayMusic("title_screen");
            },
            false);
    }
    if (GameObject* cube = GetWorld().Find("Glass Distortion Cube")) cube->SetActive(false);
    if (GameObject* background = GetWorld().Find("bg_title")) bgTitle = background->GetComponent<SpriteRenderer>();
    if (bgTitle && routineHost) animateTitleRoutine = routineHost->StartRoutine(AnimateTitle());
    if (services.saveManager) services.saveManager->UnsetCurrentFile();
    if (requestTitleMenu) requestTitleMenu();
    DispatchInitComplete();
}

Routine ModuleTitleScreen::AnimateTitle() {
    for (;;) {
        co_await NextFrame();
        shaderAnimValue += GetWorld().Time().deltaTime;
        // Taking pi off, rather than starting again at zero, keeps the overshoot and so the pace:
        // 3.13 plus a frame of 0.02 gives 3.15, which becomes about 0.008.
        if (shaderAnimValue > std::numbers::pi_v<float>) shaderAnimValue -= std::numbers::pi_v<float>;
        // The background's own shader reads the ripple; a plain sprite has nothing to move.
        if (bgTitle && bgTitle->GetMaterial())
            std::const_pointer_cast<Material>(bgTitle->GetMaterial())->SetFloat("_AnimTime", shaderAnimValue);
    }
}

void ModuleTitleScreen::Cleanup() {
    // The routine runs on the root object, which outlives this scene, and reads bgTitle each
    // frame, so it is stopped before the pointer is dropped.
    if (routineHost) routineHost->StopRoutine(animateTitleRoutine);
    animateTitleRoutine = {};
    bgTitle = nullptr;
}

// ---- Dungeon loader

ModuleDungeonLoader::ModuleDungeonLoader(World& inWorld)
    : ModuleBH(inWorld, ModuleId::DUNGEON_LOADER, SceneName::DUNGEON_LOADER) {}

void ModuleDungeonLoader::OnSceneLoaded(const std::string&) {
    GameServices& services = GameServices::Get();
    // The dungeon opens on its characters, its enemies and its loot: their pictures are decoded while
    // this screen stands, so that the dungeon's first frames only hand them to the graphics card.
    if (services.bundleManager) {
        const DungeonId dungeon = GameContext::nextTrip.dungeon;
        // A castle trip decodes enemy, adventure, character and items; a primal trip has enemy2 in
        // place of enemy. Any other dungeon leaves the name empty, which is read below as both
        // enemy pages, five atlases in all.
        const std::string_view enemies = dungeon == DungeonId::CASTLE   ? "enemy"
                                         : dungeon == DungeonId::PRIMAL ? "enemy2"
                                                                        : "";
        // The largest pages first; the arena's foes come from everywhere.
        std::vector<std::string_view> atlases =
            enemies.empty() ? std::vector<std::string_view>{"enemy", "enemy2"} : std::vector<std::string_view>{enemies};
        atlases.insert(atlases.end(), {"adventure", "character", "items"});
        services.bundleManager->DecodeAtlasesAhead(atlases);
    }
    services.uiSystem->RequestMenu<UILoadScreenDungeon>();
    DispatchInitComplete();
    // Sent last, so listeners find the load screen already requested and the module already
    // reported ready.
    if (services.globalEventQueue) services.globalEventQueue->BroadcastEvent(GlobalEvent::ENTERED_DUNGEON_LOAD);
}

// ---- Dungeon

ModuleDungeon::ModuleDungeon(World& inWorld) : ModuleBH(inWorld, ModuleId::DUNGEON, SceneName::DUNGEON) {}

int ModuleDungeon::StartBattleOf(const TripOrder& inOrder) {
    int start = 1;
    // Zero means no start battle was set and leaves 1. The value is clamped before the cast
    // because an int cannot hold every 64-bit number: five billion becomes 2147483647 instead of
    // wrapping.
    if (!inOrder.startBattle.IsZero())
        start = static_cast<int>(std::clamp<std::int64_t>(
            inOrder.startBattle.ToInt64Saturated(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Tested last so that it overrides the order: a boss rush with a start battle of 25 still
    // starts at 10.
    if (inOrder.arenaChallenge && inOrder.arenaChallenge->isBossRush()) start = 10;
    return start;
}

// Defined here because the header only declares Adventure, and unique_ptr needs the full type to
// delete it.
ModuleDungeon::~ModuleDungeon() = default;

void ModuleDungeon::OnSceneLoaded(const std::string&) {
    // The module that runs the trip takes its order whole; the screen that started it wrote it. The trip
    // runs for as long as the module holds it, however the module ends.
    const TripOrder& order = run.emplace().order;
    startBattle = StartBattleOf(order);
    auto file = GameServices::SharedCurrentFile();
    // With no file there is no party to send. The module still reports ready, but adventure and
    // observer stay null, which OnTripMoment and Cleanup must allow for.
    if (!file) {
        DispatchInitComplete();
        return;
    }
    GameServices& services = GameServices::Get();
    adventure = std::make_unique<Adventure>(order, file->GetParty(), startBattle);
    adventureEnded = adventure->EAdventureEnded.Connect(
        [this](Adventure& inTrip, const AdventureStats&, const LootBundle&) { OnAdventureEnded(inTrip); });
    if (order.interactiveIntro) adventure->SetAsInteractiveCutscene();
    // This comes before AUTO_COMBAT is read, since it rewrites that option on the file. A player
    // who switched automatic play off last trip starts with it on again when the first option is
    // YES; otherwise the last setting stands.
    if (file->OptionSetTo(Option::AUTOCOMBAT_ALWAYS_STARTS_ON, static_cast<int>(OptionValue::YES)))
        file->SetOption(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON));
    if (file->OptionSetTo(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON)))
        adventure->SetInputMode(InputMode::AUTO);
    else
        adventure->SetInputMode(InputMode::MANUAL);

    // The observer attaches first, so that for every event both take its handler runs before the HUD's.
    auto& visual = GetWorld().Create(VisualAdventureObserver::OBJECT_NAME).AddComponent<VisualAdventureObserver>();
    visual.AttachToAdventure(*adventure);
    observer = &visual;
    tripMoments = visual.EMomentPassed.Connect([this](TripMoment inMoment) { OnTripMoment(inMoment); });
    if (services.questAndAchievementManager) services.questAndAchievementManager->ConnectToAdventure(*adventure);
    if (services.uiSystem) {
        // RequestHUD hands back a base type, so the cast checks that it really is a UIHUD; another
        // kind of HUD is left unattached.
        if (auto* hud = dynamic_cast<UIHUD*>(&services.uiSystem->RequestHUD())) {
            hud->SetupForModule(std::string(ModuleId::DUNGEON));
            hud->AttachToAdventure(*adventure);
        }
        services.uiSystem->RequestNotificationSystem();
    }
    file->RecordNewDungeonTripAndMarkPartyForDeletion();
    // Start waits until the observer, the quest manager and the HUD are attached and the trip is
    // on the file, so its first events miss none of them and a save made at an early moment
    // includes the trip.
    adventure->Start();
    DispatchInitComplete();
}

void ModuleDungeon::OnAdventureEnded(Adventure& inAdventure) {
    // Dropping the connection first means the blacksmith restocks at most once a trip, even if the
    // event were raised again.
    adventureEnded.Disconnect();
    auto file = GameServices::SharedCurrentFile();
    if (!file || inAdventure.isInteractiveCutscene || inAdventure.dungeon().IsAnArena()) return;
    Item::GenerateBlacksmithInventoryForFile(*file, inAdventure.blacksmithFinds(), RuleServices::Current().Dice());
}

void ModuleDungeon::OnTripMoment(TripMoment inMoment) {
    if (!adventure) return;
    const TripSave save = SavePointAfter(inMoment, adventure->dungeon().IsAnArena(), saveCount);
    if (save == TripSave::NONE) return;
    if (SaveManager* saves = GameServices::Get().saveManager) saves->SaveGameData(save == TripSave::BACKUP);
}

void ModuleDungeon::Cleanup() {
    // Both connections go first, so nothing raised during the tear-down calls back into the
    // module. The observer and the HUD were attached to the adventure, so they are cleaned up
    // while it still exists, and it is freed last. The null tests cover a scene that loaded
    // without a file.
    adventureEnded.Disconnect();
    tripMoments.Disconnect();
    if (adventure) adventure->Cleanup();
    if (observer) observer->Cleanup();
    observer = nullptr;
    run.reset();
    GameServices& services = GameServices::Get();
    if (services.uiSystem) {
        services.uiSystem->DestroyHUD();
        services.uiSystem->DestroyNotificationSystem();
    }
    adventure.reset();
}

// ---- Cutscene bookend

ModuleCutsceneBookend::ModuleCutsceneBookend(World& inWorld)
    : ModuleBH(inWorld, ModuleId::CUTSCENE_BOOKEND, SceneName::CUTSCENE_BOOKEND) {}

void ModuleCutsceneBookend::OnSceneLoaded(const std::string&) {
    GameServices& services = GameServices::Get();
    // Which half of the opening this is must be read before the file is replaced: the fresh file has
    // made no trip, and would be sent into the castle again.
    const auto played = GameServices::SharedCurrentFile();
    const bool openingTripMade = played && played->GetGameStat(GameStat::DUNGEON_TRIPS) != 0;
    if (GameContext::nextTrip.cutscene == 1) {
        auto file = GameServices::SharedCurrentFile();
        if (openingTripMade && services.saveManager) {
            // The scripted first trip is over: the file starts again in its slot with the account kept,
            // seen the intro, and is written at once so that a quit now cannot bring the trip back.
            SaveManager& saves = *services.saveManager;
            auto fresh = saves.DeleteFileAndTransferAccountToNewOne(*file);
            // SaveGameData is not told which file to write, so the fresh one is put in play and
            // given its flag before the call.
            saves.LoadFileForPlay(fresh);
            fresh->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
            saves.SaveGameData(false);
        }
    }
    if (services.uiSystem) {
        UICutsceneBookend& bookend = services.uiSystem->RequestMenu<UICutsceneBookend>();
        // Cutscene 1 has no case of its own: it lands in default, where the trip count read
        // earlier picks the half. No trips show the start, one or more show the exit.
        switch (GameContext::nextTrip.cutscene) {
            case 2:
                bookend.ShowPrimalIntroCutscene();
                break;
            case 3:
                bookend.ShowPrimalConclusionCutscene();
                break;
            default: {
                if (openingTripMade)
                    bookend.ShowIntroCutsceneExit();
                else
                    bookend.ShowIntroCutsceneStart();
                break;
            }
        }
    }
    DispatchInitComplete();
}

}  // namespace brim
