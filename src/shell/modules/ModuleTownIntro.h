#pragma once
// ModuleTownIntro: the scene after the scripted first trip. The intact town is photographed and blown
// up into the ruins that lie under it; the tavern owner steps out of his door, talks, shows the warp
// trinket, four explanations follow, and the game goes on to the cutscene that closes the opening. It is a
// timed run of delayed calls and two per-frame routines, moved on by the end of the owner's dialogues.

#include <span>
#include <string>

#include "core/events/GlobalEventQueue.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "shell/modules/ModuleBH.h"
#include "shell/modules/SceneTimeline.h"

namespace brim {

class Character;
class Component;
class GameObject;
class SpriteFX;
class SpriteRenderer;
class TownIntroModel;

class ModuleTownIntro : public ModuleBH, public IGlobalEventListener {
public:
    static constexpr float EXPLOSIONS_SECONDS = 9.f;
    static constexpr float OWNER_DELAY = 2.5f;

    explicit ModuleTownIntro(World& inWorld);
    ~ModuleTownIntro() override;

    TownIntroModel* townModelNormal = nullptr;
    Handle<SpriteFX> fxScreen;
    RoutineHandle routineSpawnFX;
    RoutineHandle routineSpawnTrinketFX;
    Character* tavernOwner = nullptr;
    SpriteRenderer* rendrWarpTrinket = nullptr;
    TweenRef twnWarpTrinket;

    void Init() override;
    void Cleanup() override;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

protected:
    void OnSceneLoaded(const std::string& inName) override;

private:
    Routine SpawnExplosions();
    Routine SpawnTrinketParticles();
    void OwnerStepsOut();
    void ShowWarpTrinket();
    void RemoveWarpTrinket();
    Component* Host() const { return timeline.Get(); }
    Handle<SceneTimeline> timeline;
    bool listening = false;
};

}  // namespace brim
