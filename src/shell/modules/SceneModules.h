#pragma once
// The five modules that do little more than load their scene and hand over to a screen.
//   ModuleSplashScreen      the splash screen, which runs the later start-up stages and asks for the title;
//   ModuleTitleScreen       the title: its music after a tenth of a second, the background's slow ripple,
//                           no file in play, and the title menu;
//   ModuleDungeonLoader     the tip and the swords before a trip, then "ENTERED_DUNGEON_LOAD";
//   ModuleDungeon           the trip itself: where it starts, automatic play, the trip on the file;
//   ModuleCutsceneBookend   the cutscenes either side of the first trip and of the primal dimension.

#include <functional>
#include <memory>
#include <optional>

#include "adventure/adventure/TripSavePoints.h"
#include "core/context/GameContext.h"
#include "engine/routine/Routines.h"
#include "shell/modules/ModuleBH.h"

namespace brim {

class Adventure;
class Component;
class IAdventureObserver;
class SpriteRenderer;

class ModuleSplashScreen : public ModuleBH {
public:
    explicit ModuleSplashScreen(World& inWorld);
    // The root object's second and third stages, which the splash screen runs.
    static inline std::function<void()> runStage2;
    static inline std::function<void()> runStage3;

protected:
    void OnSceneLoaded(const std::string& inName) override;
};

class ModuleTitleScreen : public ModuleBH {
public:
    static constexpr float MUSIC_DELAY = 0.1f;
    explicit ModuleTitleScreen(World& inWorld);
    // What the title opens over its scene; the menus plug in the title menu.
    static inline std::function<void()> requestTitleMenu;
    // Where the background routine runs: the root object.
    static inline Component* routineHost = nullptr;

    SpriteRenderer* bgTitle = nullptr;
    RoutineHandle animateTitleRoutine;
    float shaderAnimValue = 0.f;

    void Cleanup() override;

protected:
    void OnSceneLoaded(const std::string& inName) override;

private:
    Routine AnimateTitle();
};

class ModuleDungeonLoader : public ModuleBH {
public:
    explicit ModuleDungeonLoader(World& inWorld);

protected:
    void OnSceneLoaded(const std::string& inName) override;
};

class ModuleDungeon : public ModuleBH {
public:
    explicit ModuleDungeon(World& inWorld);
    ~ModuleDungeon() override;
    // The battle the order's trip starts at: its start battle when one is set, else 1; a boss rush starts
    // at 10 whatever was set.
    static int StartBattleOf(const TripOrder& inOrder);
    int startBattle = 1;
    // The trip, and the presentation that watches it, for the module's life.
    std::unique_ptr<Adventure> adventure;
    IAdventureObserver* observer = nullptr;
    // The running trip, from the scene's load to the module's clean-up or end.
    std::optional<TripRun> run;

    void Cleanup() override;

protected:
    void OnSceneLoaded(const std::string& inName) override;

private:
    // At the trip's end, outside the arena and the opening's scripted trip, the blacksmith restocks from
    // what the trip found. Leaving the dungeon is the results screen's business.
    void OnAdventureEnded(Adventure& inAdventure);
    // The file is written at the trip's save points, as the observer reports their moments.
    void OnTripMoment(TripMoment inMoment);
    ScopedConnection adventureEnded;
    ScopedConnection tripMoments;
    TripSaveCount saveCount;
};

class ModuleCutsceneBookend : public ModuleBH {
public:
    explicit ModuleCutsceneBookend(World& inWorld);

protected:
    void OnSceneLoaded(const std::string& inName) override;
};

}  // namespace brim
