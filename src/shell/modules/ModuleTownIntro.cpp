/*
 * Plays the scene of the town's ruin as a chain of timed calls and dialogues. OnSceneLoaded starts
 * the explosions over the ruins, OwnerStepsOut brings on the tavern owner and his first dialogue,
 * and from there ReceiveGlobalEvent moves on when a dialogue finishes: the trinket appears, is
 * taken away, and the closing explanations lead to the cutscene module. The timed calls and
 * routines run on the SceneTimeline that Host returns, so the sequence depends on that object
 * being there.
 */
#include "shell/modules/ModuleTownIntro.h"

#include "core/context/GameContext.h"
#include "core/ids/ModuleId.h"
#include "core/ids/SceneName.h"
#include "core/util/Chance.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterFactory.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "shell/Main.h"
#include "shell/modules/SceneTimeline.h"
#include "story/StoryManager.h"
#include "town/TownArt.h"
#include "town/TownIntroModel.h"
#include "town/TownScenes.h"
#include "ui/GamePools.h"
#include "ui/GameServices.h"
#include "ui/IScreenShaker.h"
#include "ui/audio/AudioSystem.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/system/UISystem.h"

namespace brim {

ModuleTownIntro::ModuleTownIntro(World& inWorld) : ModuleBH(inWorld, ModuleId::TOWN_INTRO, SceneName::TOWN_INTRO) {}

ModuleTownIntro::~ModuleTownIntro() {
    if (listening && GameServices::IsInstalled())
        if (GlobalEventQueue* events = GameServices::Get().globalEventQueue) events->RemoveListener(*this);
}

void ModuleTownIntro::Init() {
    GetWorld().SetSceneBuilder(std::string(SceneName::TOWN_INTRO), TownScenes::BuildTownIntro);
    ModuleBH::Init();
}

void ModuleTownIntro::OnSceneLoaded(const std::string&) {
    GameServices& services = GameServices::Get();
    // The sequence belongs to the ruins: it ends with the scene.
    timeline = Handle<SceneTimeline>(SceneTimeline::On(GetWorld(), "Town Ruined"));
    if (GameObject* normal = GetWorld().Find("Town Normal")) {
        townModelNormal = normal->GetComponent<TownIntroModel>();
        if (services.fxFactory) {
            // The capture is requested while the intact town is still active; the town is hidden
            // after it, leaving the ruins underneath. Order 1000 puts the picture above the owner
            // at 100 and the trinket at 110.
            SpriteFX& capture = services.fxFactory->RequestScreenCaptureFX();
            capture.SetOrderInLayer(1000);
            capture.SetScale(1.05f);
            fxScreen = Handle<SpriteFX>(capture);
        }
        normal->SetActive(false);
    }
    Component* host = Host();
    if (host) {
        host->Tween().DelayedCall(
            0.01f,
            [] {
                if (AudioSystem* audio = GameServices::Get().audioSystem) audio->PlaySFX("oblivion_extended", 1.f);
            },
            false);
        // The routine loops without end, so its handle is kept for the timed call below and for
        // Cleanup to stop it.
        routineSpawnFX = host->StartRoutine(SpawnExplosions());
        host->Tween().DelayedCall(
            3.f,
            [this] {
                if (SpriteFX* capture = fxScreen.Get()) capture->SetFade(0.17f);
            },
            false);
        host->Tween().DelayedCall(
            EXPLOSIONS_SECONDS,
            [this] {
                if (Component* owner = Host()) {
                    owner->StopRoutine(routineSpawnFX);
                    owner->Tween().DelayedCall(
                        OWNER_DELAY, [this] { OwnerStepsOut(); }, false);
                }
            },
            false);
    }
    if (services.globalEventQueue && !listening) {
        services.globalEventQueue->AddListener(*this);
        listening = true;
    }
    // Readiness does not wait for the sequence, so the explosions are already under way while the
    // loader's overlay fades from white over 3 seconds.
    DispatchInitComplete();
}

// Each frame gives one short shake, one blast of either kind by the toss of a coin, and one rising
// white spark, so the density follows the frame rate: at 60 frames a second, 60 blasts and 60
// sparks a second. Services are looked up on each pass, and without an effects factory only the
// shake remains.
Routine ModuleTownIntro::SpawnExplosions() {
    for (;;) {
        GameServices& services = GameServices::Get();
        if (services.screenShaker) services.screenShaker->ShakeScreen(0.04f, 0.005f, 0.05f);
        if (ScreenFXFactory* effects = services.fxFactory) {
            Random& dice = ViewServices::Dice();
            const glm::vec2 blast = GetRandomInsideOf(glm::vec2(0.f), 6.f, 3.f, dice);
            if (FlipCoin(dice))
                effects->RequestSpriteFX("explosion_small").SetPosition(blast);
            else
                effects->RequestAirExplosion("air_explosion_1", blast);
            const glm::vec2 spark = GetRandomInsideOf(glm::vec2(0.f), 6.f, 3.f, dice);
            SpriteFX& particle = effects->RequestSpriteFX("particle");
            particle.SetPosition(spark);
            particle.SetFade(1.f);
            particle.SetScale(2.f);
            particle.SetTint(Color::White());
            particle.SetVelocity(0.f, 3.f);
        }
        co_await NextFrame();
    }
}

// Puts the owner in his doorway and lets nested calls run one after the other. The delays add up
// to 0.7 + 0.3 + 0.5 s before he moves, then 0.7 s for the step and 0.3 s of rest, so dialogue 167
// comes about 2.5 s after he appears. The step takes him from y -0.82 to -1.42.
void ModuleTownIntro::OwnerStepsOut() {
    GameServices& services = GameServices::Get();
    if (services.audioSystem) services.audioSystem->PlaySFX("door_open", 1.f);
    if (!services.charFactory) return;
    tavernOwner = &services.charFactory->RequestCharacterPrototype("tavern_owner");
    tavernOwner->SetOrderInLayer(100);
    tavernOwner->transform.SetPosition({-2.45f, -0.82f, 0.f});
    Component* host = Host();
    if (!host) return;
    // He looks about the ruins, then steps down from his doorway and speaks.
    host->Tween().DelayedCall(
        0.7f,
        [this] {
            if (tavernOwner) tavernOwner->FlipDirection();
            Host()->Tween().DelayedCall(
                0.3f,
                [this] {
                    if (tavernOwner) tavernOwner->FlipDirection();
                    Host()->Tween().DelayedCall(
                        0.5f,
                        [this] {
                            if (!tavernOwner) return;
                            Host()
                                ->Tween()
                                .MoveY(tavernOwner->gameObject, tavernOwner->transform.Position().y - 0.6f, 0.7f)
                                .Ease(Ease::OUT_EXPO)
                                .OnComplete([this] {
                                    Host()->Tween().DelayedCall(
                                        0.3f,
                                        [] {
                                            if (StoryManager* story = GameServices::Get().storyManager)
                                                story->DisplayDialogueById(167);
                                        },
                                        false);
                                });
                        },
                        false);
                },
                false);
        },
        false);
}

void ModuleTownIntro::ShowWarpTrinket() {
    rendrWarpTrinket = &TownArt::AddSpriteTo(GetWorld().Create("Warp Trinket"), TownArt::Get("town", "portal_gem_1"),
                                             {-2.1f, -1.f, 0.f}, 110);
    Component* host = Host();
    if (!host) return;
    // The trinket bobs between y -1 and -1.1, 1.5 s each way and 3 s for the round trip, with no
    // end of its own; RemoveWarpTrinket has to stop both this and the particles.
    twnWarpTrinket = host->Tween().LocalMoveY(rendrWarpTrinket->gameObject, -1.1f, 1.5f).SetLoops(-1, LoopType::YOYO);
    routineSpawnTrinketFX = host->StartRoutine(SpawnTrinketParticles());
}

Routine ModuleTownIntro::SpawnTrinketParticles() {
    for (;;) {
        ScreenFXFactory* effects = GameServices::Get().fxFactory;
        if (effects && rendrWarpTrinket) {
            // Read on each pass, so that the sparks follow the trinket as it bobs.
            const glm::vec3 at = rendrWarpTrinket->transform.Position();
            SpriteFX& particle = effects->RequestSpriteFX("particle");
            particle.SetPositionRandomInsideOf({at.x, at.y}, 0.2f, 0.2f);
            particle.SetFade(2.f);
            particle.SetTint(Color::White());
            particle.SetVelocity(0.f, 1.5f);
        }
        co_await NextFrame();
    }
}

// The tween and the routine are stopped before the object is destroyed, as both work on it. This
// runs after dialogue 168 and again in Cleanup, where the empty pointer then skips the
// destruction.
void ModuleTownIntro::RemoveWarpTrinket() {
    twnWarpTrinket.Kill();
    if (Component* host = Host()) host->StopRoutine(routineSpawnTrinketFX);
    if (rendrWarpTrinket) rendrWarpTrinket->gameObject.Root().Destroy();
    rendrWarpTrinket = nullptr;
}

// Dialogue ids arrive as text in the first parameter. 167 brings the trinket and, after 0.1 s,
// dialogue 168; 168 takes it away and, after 0.1 s, opens the chain of four explanations. Other
// dialogues are ignored.
void ModuleTownIntro::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) {
    if (inEvent != GlobalEvent::NPC_DIALOGUE_FINISHED || inParams.empty()) return;
    Component* host = Host();
    if (!host) return;
    if (inParams[0] == "167") {
        ShowWarpTrinket();
        host->Tween().DelayedCall(
            0.1f,
            [] {
                if (StoryManager* story = GameServices::Get().storyManager) story->DisplayDialogueById(168);
            },
            false);
    } else if (inParams[0] == "168") {
        RemoveWarpTrinket();
        host->Tween().DelayedCall(
            0.1f,
            [] {
                std::vector<std::string> explanations = {"INTRO_DIALOG_1", "INTRO_DIALOG_2", "INTRO_DIALOG_3",
                                                         "INTRO_DIALOG_4"};
                GameServices::Get().uiSystem->RequestOkChainWithLocaleIds(
                    [] {
                        GameContext::nextTrip.cutscene = 1;
                        if (IModuleLoader* loader = GameServices::Get().moduleLoader)
                            loader->LoadModule(ModuleId::CUTSCENE_BOOKEND, LoadScreen::NONE, false);
                    },
                    explanations);
            },
            false);
    }
}

// The loader calls this before the ruins' scene is left, so the host can still stop its routine.
// The owner goes back to the pool instead of being destroyed, and his pointer is emptied so that
// nothing here uses him afterwards.
void ModuleTownIntro::Cleanup() {
    townModelNormal = nullptr;
    fxScreen = {};
    if (Component* host = Host()) host->StopRoutine(routineSpawnFX);
    RemoveWarpTrinket();
    GameServices& services = GameServices::Get();
    if (tavernOwner && services.pools && services.pools->poolRecycler)
        services.pools->poolRecycler->Recycle(*tavernOwner);
    tavernOwner = nullptr;
    if (listening && services.globalEventQueue) services.globalEventQueue->RemoveListener(*this);
    listening = false;
}

}  // namespace brim
