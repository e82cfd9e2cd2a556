/*
 * Runs the passage between two dimensions as a chain of dialogues and relic gifts over a starry
 * sky with a stream of particles. Once the scene is loaded, the file's current dimension decides
 * the dialogues, the relic set and the fixed relic, and timed calls start the sound, the fade and
 * the opening dialogue. From there the global events drive it: each finished dialogue, matched by
 * its id, opens the next step until ExitArea fades to white. Finish then moves the file on, saves
 * it and loads the town. The listening flag is shared by loading, cleanup and destructor, so that
 * the module is registered once and removed once.
 */
#include "shell/modules/ModuleInterdimensionalArea.h"

#include <numbers>
#include <string_view>

#include "base/Trace.h"
#include "core/ids/ModuleId.h"
#include "core/ids/SceneName.h"
#include "core/util/Chance.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "progression/relics/RelicChoice.h"
#include "shell/Main.h"
#include "shell/modules/SceneTimeline.h"
#include "story/StoryManager.h"
#include "town/TownArt.h"
#include "town/TownScenes.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioComponent.h"
#include "ui/audio/AudioSystem.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/screens/TransitionController.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {

// One sixtieth of a second. With two particles a step, the stream asks for about 120 a second.
constexpr float PARTICLE_STEP = 0.016666668f;
constexpr float STREAM_RADIUS = 3.5f;

// The passage gives a relic through the relic rules; one it cannot give is traced, and the passage goes on.
void TakeRelicOrTrace(SaveFile& ioFile, std::string_view inRelic) {
    // A verdict that holds something is a refusal, so the trace runs only when the relic was not
    // given.
    if (const Verdict refused = TakeRelic(ioFile, inRelic))
        Trace::Format("interdimensional area: relic {} refused: {}", inRelic, refused->localeId);
}

}  // namespace

ModuleInterdimensionalArea::ModuleInterdimensionalArea(World& inWorld)
    : ModuleBH(inWorld, ModuleId::INTERDIMENSIONAL_AREA, SceneName::INTERDIMENSIONAL_AREA) {}

// Covers a module destroyed without Cleanup, which would otherwise leave the event queue with a
// dangling listener. After Cleanup the flag is false and nothing happens here.
ModuleInterdimensionalArea::~ModuleInterdimensionalArea() {
    if (listening && GameServices::IsInstalled())
        if (GlobalEventQueue* events = GameServices::Get().globalEventQueue) events->RemoveListener(*this);
}

ModuleInterdimensionalArea::DimensionPassage ModuleInterdimensionalArea::PassageFor(int inDimension) {
    const StoryPassage passage = StoryPassageFrom(inDimension);
    return {.initialDialogue = passage.opening,
            .choseRelicDialogue = passage.afterChoice,
            .fixedRelic = passage.fixedRelic};
}

void ModuleInterdimensionalArea::Init() {
    // The world must know how to build this scene before the base Init asks for it.
    GetWorld().SetSceneBuilder(std::string(SceneName::INTERDIMENSIONAL_AREA), TownScenes::BuildInterdimensionalArea);
    ModuleBH::Init();
}

void ModuleInterdimensionalArea::ShowDialogue(int inId) {
    if (StoryManager* story = GameServices::Get().storyManager) story->DisplayDialogueById(inId);
}

void ModuleInterdimensionalArea::OnSceneLoaded(const std::string&) {
    GameServices& services = GameServices::Get();
    // What the town committed is written as the party steps into the passage, which keeps nothing of its
    // own until it ends: a game ended on the way (over the relic choice, say) comes back in town with the
    // portal open, and the passage is walked again from its start.
    if (services.saveManager) services.saveManager->SaveGameData(false);
    // The passage's timings and its stream of particles belong to the scene and end with it.
    timeline = Handle<SceneTimeline>(SceneTimeline::On(GetWorld(), "Interdimensional Area"));
    // Finish reads this flag; if it were false, the party would return to town with its dimension
    // unchanged.
    travelToNextDimensionUponExit = true;
    // The flag keeps a second load of the scene from registering the module twice.
    if (services.globalEventQueue && !listening) {
        services.globalEventQueue->AddListener(*this);
        listening = true;
    }
    // This goes out before the sky, the stars and the dialogue ids are set, so whoever waits for
    // InitComplete must not count on them.
    DispatchInitComplete();

    GameObject& sky = GetWorld().Create("sky_space");
    imgStars = &sky.AddComponent<SpriteRenderer>();
    imgStars->SetSprite(TownArt::NonAtlassed("sky_space"));
    Utils::SetAlpha(*imgStars, 0.5f);
    // The very low order keeps the sky behind the stars and particles.
    imgStars->SetSortingOrder(-10000);

    Random& dice = ViewServices::Dice();
    if (ScreenFXFactory* effects = services.fxFactory) {
        for (int i = 0; i < NUM_TWINKLE_STARS; ++i) {
            SpriteFX& star = effects->RequestSpriteFX("star_twinkle");
            star.SetPositionRandomInsideOf({0.f, 0.f}, 6.6f, 3.7f);
            star.SetAlpha(dice.Range(0.2f, 0.4f));
            star.SetScale(0.75f);
            // A random first frame and speed keep the stars from twinkling in step.
            star.RandomizeAnimationStartFrame();
            star.ChangeAnimationSpeed(dice.Range(0.125f, 0.25f));
            // Kept as handles, so Cleanup can tell which stars still exist.
            twinkleStars.emplace_back(star);
        }
    }

    // Without a current file the passage plays as if leaving dimension 1.
    auto file = GameServices::SharedCurrentFile();
    const int dimension = file ? file->GetCurDimension() : 1;
    currentRelicSet = RelicSetLeaving(dimension);
    const DimensionPassage passage = PassageFor(dimension);
    initialDialogueId = passage.initialDialogue;
    choseRelicDialogueId = passage.choseRelicDialogue;
    fixedRelicId = std::string(passage.fixedRelic);
    partingDialogueId = PARTING_DIALOGUE;
    particleCount = 0;

    if (Component* host = Host()) {
        routineSpawnParticles = host->StartRoutine(SpawnParticles());
        host->Tween().DelayedCall(
            0.02f,
            [] {
                if (AudioSystem* audio = GameServices::Get().audioSystem) audio->PlaySFX("warp", 1.f);
            },
            false);
        // The white screen shown at the end of this method hides the scene until this call fades
        // it out. The services are looked up again when the call fires, since they may have
        // changed by then.
        host->Tween().DelayedCall(
            2.f,
            [dimension] {
                GameServices& later = GameServices::Get();
                if (later.transitionController) later.transitionController->FadeFromWhite(true, 3.f, 1.f);
                if (later.audioSystem)
                    later.audioSystem->PlayMusic(dimension == 9 ? "dimensional_alt" : "dimensional").FadeIn(0.85f);
            },
            false);
        // Copied to a local so that the delayed call does not need the module itself.
        const int opening = initialDialogueId;
        host->Tween().DelayedCall(
            6.f,
            [opening] {
                if (opening > 0) ShowDialogue(opening);
            },
            false);
    }
    if (services.transitionController) services.transitionController->ShowWhite(true);
}

// The loop has no end of its own; Cleanup stops the routine. The effects factory is fetched anew
// each round, and a round without one spawns nothing but still waits.
Routine ModuleInterdimensionalArea::SpawnParticles() {
    for (;;) {
        ScreenFXFactory* effects = GameServices::Get().fxFactory;
        Random& dice = ViewServices::Dice();
        for (int n = 0; n < 2 && effects; ++n) {
            // Only the first particle of a pair can be a ring, with a chance of one in six; the
            // second is always a plain one.
            const bool ring = n == 0 && OneIn(6, dice);
            SpriteFX& particle = effects->RequestSpriteFX(ring ? "particle_13" : "particle");
            particle.SetPosition({0.f, 0.f});
            // The roll picks a thousandth of a full turn: 250 gives half of pi, so the target is
            // straight up at about (0, 3.5).
            const float angle = static_cast<float>(dice.Range(0, 1000)) * 2.f * std::numbers::pi_v<float> / 1000.f;
            const glm::vec2 target{STREAM_RADIUS * std::cos(angle), STREAM_RADIUS * std::sin(angle)};
            // Rings keep this speed and grow steadily from a small size, while plain particles
            // draw their own size and speed.
            float speed = 1.f;
            if (ring) {
                particle.SetConstantScaling(0.2f);
                particle.SetScale(0.2f);
            } else {
                particle.SetScale(dice.Range(0.4f, 1.3f));
                speed = dice.Range(0.1f, 4.f);
            }
            particle.SetAlpha(dice.Range(0.7f, 1.f));
            particle.SendToTarget(target, speed, true);
            ++particleCount;
        }
        // The wait hands control back to the engine; without it the endless loop would never
        // return.
        co_await Seconds(PARTICLE_STEP);
    }
}

// Moves the passage on by one step. The usual order is opening dialogue, relic choice, the
// dialogue after the choice, fixed relic, parting dialogue, exit. Dialogues with other ids are
// ignored.
void ModuleInterdimensionalArea::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*,
                                                    std::span<const std::string> inParams) {
    if (inEvent == GlobalEvent::MAIN_RELIC_CHOSEN) {
        // A passage without a dialogue after the choice goes straight to the parting one, and so
        // gives no fixed relic.
        ShowDialogue(choseRelicDialogueId > 0 ? choseRelicDialogueId : partingDialogueId);
        return;
    }
    if (inEvent != GlobalEvent::NPC_DIALOGUE_FINISHED || inParams.empty()) return;
    // The first parameter must be the dialogue's number, as std::stoi throws on text that is not
    // one.
    const int id = std::stoi(inParams[0]);
    // This dialogue skips both the choice and the parting words: the first relic still missing is
    // given, if there is one, and the party leaves.
    if (id == DIMENSION_WITHOUT_CHOICE_DIALOGUE) {
        if (auto file = GameServices::SharedCurrentFile()) {
            // The file still holds the dimension being left, because Finish moves it on only after
            // the fade.
            const std::string_view relic = StoryFirstRelicMissingLeaving(*file, file->GetCurDimension());
            if (!relic.empty()) TakeRelicOrTrace(*file, relic);
        }
        ExitArea();
    } else if (id == initialDialogueId) {
        if (openRelicChoice)
            openRelicChoice(currentRelicSet);
        else
            Trace::Write("interdimensional area: no relic choice to open");
    } else if (choseRelicDialogueId > 0 && id == choseRelicDialogueId) {
        GiveFixedRelic();
    } else if (id == partingDialogueId) {
        ExitArea();
    }
}

void ModuleInterdimensionalArea::GiveFixedRelic() {
    if (fixedRelicId.empty()) return;
    if (!openFixedRelic) {
        Trace::Write("interdimensional area: no relic menu to open");
        return;
    }
    menuConfirmFinalRelicOpen = true;
    const std::string relic = fixedRelicId;
    // The relic is given only when the menu calls back, and the parting dialogue starts after
    // that; its finish is what leads to ExitArea.
    openFixedRelic(relic, [this, relic] {
        menuConfirmFinalRelicOpen = false;
        if (auto file = GameServices::SharedCurrentFile()) TakeRelicOrTrace(*file, relic);
        ShowDialogue(partingDialogueId);
    });
}

void ModuleInterdimensionalArea::ExitArea() {
    GameServices& services = GameServices::Get();
    if (services.transitionController) services.transitionController->FadeToWhite(true, 4.5f);
    if (services.audioSystem) services.audioSystem->FadeOutAllLoopedAudio(0.2f);
    // The delay of 4.7 is slightly longer than the fade of 4.5, so the screen is fully white
    // before the module changes.
    if (Component* host = Host())
        host->Tween().DelayedCall(
            4.7f, [this] { Finish(); }, false);
}

// The order matters: the file enters the next dimension first, so that both the save and the town
// loaded after it have the new one.
void ModuleInterdimensionalArea::Finish() {
    GameServices& services = GameServices::Get();
    if (auto file = GameServices::SharedCurrentFile(); file && travelToNextDimensionUponExit)
        StoryStepIntoTheNextDimension(*file);
    if (services.saveManager) services.saveManager->SaveGameData(false);
    if (services.moduleLoader) services.moduleLoader->LoadModule(ModuleId::TOWN, LoadScreen::NONE, false);
}

void ModuleInterdimensionalArea::Cleanup() {
    Main::Trace("interdim area cleaned up");
    GameServices& services = GameServices::Get();
    if (listening && services.globalEventQueue) services.globalEventQueue->RemoveListener(*this);
    // Cleared so that the destructor does not remove the listener a second time.
    listening = false;
    // A star may already be gone by now, so each handle is tested before its effect is removed.
    for (Handle<SpriteFX>& star : twinkleStars)
        if (SpriteFX* effect = star.Get()) effect->Remove();
    twinkleStars.clear();
    menuConfirmFinalRelicOpen = false;
    if (Component* host = Host()) host->StopRoutine(routineSpawnParticles);
}

}  // namespace brim
