// The scripted entrances of special battles, played while the trip stands still: Gaia's arrival, the
// janitor's mopping, a primal boss's change from its small figure, and the dark lord's arrival, as a
// man from a white silhouette catching his sword in the first dimension, else as a creature dissolving
// into view. Each ends by letting the battle run.

#include <algorithm>

#include "adventure/adventure/Adventure.h"
#include "core/context/GameContext.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/AdventureBackground.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/StatContainer.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/observer/IAdventureHud.h"
#include "presentation/observer/ObserverServices.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "ui/screens/TransitionController.h"

namespace brim {

namespace {

// The flame ball, the eyes and the silhouette share this order; the dark lord's glow takes one
// more, 5006, so that it covers the silhouette.
constexpr int kInFrontOfEveryone = 5005;  // the character range's top + 5

// Hangs a new sprite object under the parent and returns its renderer. The scenes keep that
// reference as a raw pointer member, so the step that destroys the object must also null the
// member, which later callbacks test.
SpriteRenderer& AddProp(GameObject& inParent, const char* inName, std::shared_ptr<const Sprite> inSprite,
                        glm::vec2 inPos, int inOrder) {
    GameObject& object = inParent.AddChild(inName);
    object.transform.SetLocalPosition(inPos);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(inSprite));
    renderer.SetSortingOrder(inOrder);
    return renderer;
}

std::shared_ptr<const Sprite> Adv(std::string_view inName) { return ViewServices::Bundles().Get("adventure", inName); }

}  // namespace

// Gives null when there are no enemies, so callers test the result. Delayed steps call this again
// instead of holding a pointer across the wait, as the list may have changed by then.
Character* VisualAdventureObserver::FirstEnemy() const {
    return enemyCharacters.empty() ? nullptr : enemyCharacters.front();
}

// Does nothing when there is no transition controller either. Callers time their next step with
// their own delays, so a scene lasts as long without the flash as with it.
void VisualAdventureObserver::WhiteFlashOverUI(float inDuration) {
    // A white full-screen flash is a flash like any other: the player's option switches it off.
    if (!FlashEffectsEnabled()) return;
    if (TransitionController* cover = ObserverServices::Transitions()) cover->FadeFromWhite(true, inDuration, 1.f);
}

// ---- Gaia

void VisualAdventureObserver::ShowFabuloGaiaIntroAnimation() {
    // The flame ball travels from height 2 to 0.6 in five seconds, shedding a sparkle at each
    // tween update. The eyes are on a separate six-second timer, so they open one second after the
    // ball has gone.
    FadeOutLoopedAudio();
    if (IAdventureHud* hud = Hud()) hud->DisableOptionsButton();
    rendrFabuloArrive = &AddProp(gameObject, "fabulo", ViewServices::Bundles().Get("core", "fx_dark_flame_ball"),
                                 {0.f, 2.f}, kInFrontOfEveryone);
    Tween().MoveY(rendrFabuloArrive->gameObject, 0.6f, 5.f).OnUpdate([this] { FabuloArriveTick(); }).OnComplete([this] {
        if (rendrFabuloArrive) rendrFabuloArrive->gameObject.Destroy();
        rendrFabuloArrive = nullptr;
    });
    After(6.f, [this] { ShowGaiaEyes(); });
}

// Needs the ball's renderer for its position, so it stops working once the tween's completion has
// nulled the pointer. About half of the sparkles are yellow and the rest pink.
void VisualAdventureObserver::FabuloArriveTick() {
    ScreenFXFactory* fx = ObserverServices::Fx();
    if (!fx || !rendrFabuloArrive) return;
    Random& dice = ViewServices::Dice();
    SpriteFX& sparkle = fx->RequestSpriteFX("sparkle_big_1");
    sparkle.SetPosition(glm::vec2(rendrFabuloArrive->transform.Position()));
    sparkle.SetVelocity(dice.Range(-1.f, 1.f), dice.Range(-1.f, 1.f));
    sparkle.SetTint(dice.Range(0, 100) < 50 ? ToColor(GameContext::COLOR_YELLOW) : ToColor(GameContext::COLOR_PINK));
}

void VisualAdventureObserver::ShowGaiaEyes() {
    ObserverServices::PlaySFX("sharpen");
    rendrGaiaEvilEyes = &AddProp(gameObject, "gaia_evil_eyes", Adv("gaia_evil_eyes"), {0.f, 0.64f}, kInFrontOfEveryone);
    // Starts fully transparent, as the tween fades from the current alpha. The two yoyo loops take
    // one second up and one second back, so the eyes are invisible again when they are destroyed.
    rendrGaiaEvilEyes->SetColor(Color{1.f, 1.f, 1.f, 0.f});
    Tween().Fade(*rendrGaiaEvilEyes, 1.f, 1.f).SetLoops(2, LoopType::YOYO).OnComplete([this] {
        ObserverServices::PlayMusic("ruin");
        if (rendrGaiaEvilEyes) rendrGaiaEvilEyes->gameObject.Destroy();
        rendrGaiaEvilEyes = nullptr;
        After(0.5f, [this] { FinishOnBattleStart(); });
    });
}

// ---- The primal bosses

Routine VisualAdventureObserver::SpawnPrimalTransformFX() {
    // This loop has no exit, so its starter must keep the handle and stop it; TransformPrimalBoss
    // does so through routineSpawnTransformFX.
    for (;;) {
        if (ScreenFXFactory* fx = ObserverServices::Fx())
            fx->RequestSpriteFX("sparkle_big_1").SetPositionRandomInsideOf({0.f, -0.5f}, 1.f, 1.f);
        // The wait stands outside the test for the effects factory. Inside it, a missing factory
        // would leave the loop spinning without ever yielding.
        co_await Seconds(1.f / 30.f);
    }
}

void VisualAdventureObserver::TransformPrimalBoss() {
    ObserverServices::PlaySFX("recharge");
    // The spawner must stop before ClearFX, or it could add sparkles to the cleared screen. The
    // handle is emptied as well, because the last boss's scenes use the same member.
    if (routineSpawnTransformFX) StopRoutine(routineSpawnTransformFX);
    routineSpawnTransformFX = {};
    if (ScreenFXFactory* fx = ObserverServices::Fx()) fx->ClearFX();
    WhiteFlashOverUI(0.4f);
    if (rendrPrimalBossSmall) rendrPrimalBossSmall->gameObject.Destroy();
    rendrPrimalBossSmall = nullptr;
    if (Character* boss = FirstEnemy()) {
        boss->gameObject.SetActive(true);
        boss->ShowShadow();
        boss->ShowStatContainer();
    }
    After(1.f, [this] { ActivatePrimalBoss(); });
}

void VisualAdventureObserver::ActivatePrimalBoss() {
    ObserverServices::PlayMusic("primal_boss");
    ResumeAdventure();
}

// ---- The janitor

void VisualAdventureObserver::FinishJanitorMopTime() {
    // Two waits of one second follow each other from here: the still janitor, then the glaring
    // one, then the swap for the real enemy.
    background->PauseMoppingJanitor();
    After(1.f, [this] { JanitorGlare(); });
}

void VisualAdventureObserver::JanitorGlare() {
    background->ChangeMoppingJanitorToGlaringJanitor();
    After(1.f, [this] { FinishJanitorIntro(); });
}

void VisualAdventureObserver::FinishJanitorIntro() {
    background->RemoveMoppingJanitor();
    // The backdrop's janitor has just been removed, and the first living enemy that mops floors
    // takes his place. The break leaves further matches as they are.
    for (Character* each : enemyCharacters) {
        if (each->data->dead() || !HasClassTrait(*each->data, ClassTrait::MOPS_FLOORS)) continue;
        each->gameObject.SetActive(true);
        // The cast gives null for data that is not a player character's, and such a janitor
        // appears without the sound and the dust.
        auto* janitor = dynamic_cast<PlayerCharacterData*>(each->data);
        if (janitor && janitor->isJanitorElite) {
            ObserverServices::PlaySFX("backdraft");
            if (ScreenFXFactory* fx = ObserverServices::Fx())
                fx->RequestSpriteFX("dust_poof").SetScale(1.5f).CenterOnCharacter(each->GetCenterPosition());
        }
        break;
    }
    // Stands after the loop, so the trip goes on even if no living janitor was found.
    ResumeAdventure();
}

// ---- The dark lord

void VisualAdventureObserver::FadeInDarkLordAsHuman() {
    // Starts a chain of steps in which each schedules the next. The glow is full after about 2
    // seconds, when FIDLAH2 swaps in the boss; it has faded at 3.5, the sword lands at about 4.1
    // in FIDLAH4, and FinishBossFadeIn runs at about 6.35.
    ObserverServices::PlaySFX("teleport_2");
    auto dissolve = SharedMaterial("matDissolve");
    rendrDarkLordWhiteSilhouette = &AddProp(gameObject, "dark_lord_white_silhouette", Adv("dark_lord_white_silhouette"),
                                            {0.005f, -0.43f}, kInFrontOfEveryone);
    rendrDarkLordWhiteSilhouette->SetMaterial(dissolve);
    dissolveOffset = 0.f;
    dissolveCutoff = 0.3f;
    dissolveRoutine = StartRoutine(DissolveSilhouette());
    rendrDarkLordWhiteGlow = &AddProp(gameObject, "dark_lord_white_glow", Adv("dark_lord_white_glow"), {0.005f, -0.43f},
                                      kInFrontOfEveryone + 1);
    rendrDarkLordWhiteGlow->SetColor(Color{1.f, 1.f, 1.f, 0.f});
    auto glow = SharedMaterial("matGlowTolerance");
    rendrDarkLordWhiteGlow->SetMaterial(glow);
    // The later tween reads its starting value from the material, so the threshold must be 1 here
    // for it to run from 1 down to 0.
    if (glow) glow->SetFloat("_Threshold", 1.f);
    After(1.f, [this, glow] {
        if (glow)
            Tween().Value<float>([glow] { return glow->GetFloat("_Threshold"); },
                                 [glow](float v) { glow->SetFloat("_Threshold", v); }, 0.f, 1.f);
        if (rendrDarkLordWhiteGlow)
            Tween().Tint(*rendrDarkLordWhiteGlow, Color::White(), 1.f).OnComplete([this] { FIDLAH2(); });
    });
}

Routine VisualAdventureObserver::DissolveSilhouette() {
    // Runs until FIDLAH2 or FIDLAC2 stops it. It reaches the sprite through the material named
    // matDissolve, so it serves both the silhouette and the creature. With a frame time of 1/60, a
    // pass adds 1/120, and the cutoff climbs from 0.3 to its cap of 1 in 84 passes, while the
    // noise offset keeps growing.
    for (;;) {
        const float dt = GetWorld().Time().deltaTime;
        dissolveCutoff = std::min(1.f, dissolveCutoff + dt / 2.f);
        dissolveOffset += dt / 2.f;
        if (auto dissolve = SharedMaterial("matDissolve")) {
            dissolve->SetFloat("_Cutoff", dissolveCutoff);
            dissolve->SetFloat("_NoiseOffset", dissolveOffset);
        }
        co_await Seconds(1.f / 60.f);
    }
}

// Runs when the glow is at its brightest, which hides the exchange of the silhouette for the real
// character. The hand equipment is hidden before the boss becomes active, so he is not seen
// holding the sword that has yet to fly in.
void VisualAdventureObserver::FIDLAH2() {
    if (Character* boss = FirstEnemy()) {
        boss->ShowShadow();
        boss->HideHandEquipment();
        boss->gameObject.SetActive(true);
        if (EnemyHpIsVisible()) boss->ShowStatContainer();
    }
    if (dissolveRoutine) StopRoutine(dissolveRoutine);
    dissolveRoutine = {};
    if (rendrDarkLordWhiteSilhouette) rendrDarkLordWhiteSilhouette->gameObject.Destroy();
    rendrDarkLordWhiteSilhouette = nullptr;
    // Brings the threshold back up to 1 in 0.75 seconds, while the glow's tint takes 1.5 seconds
    // to vanish; the end of the tint leads to FIDLAH3.
    if (auto glow = SharedMaterial("matGlowTolerance"))
        Tween().Value<float>([glow] { return glow->GetFloat("_Threshold"); },
                             [glow](float v) { glow->SetFloat("_Threshold", v); }, 1.f, 0.75f);
    if (rendrDarkLordWhiteGlow)
        Tween().Tint(*rendrDarkLordWhiteGlow, ToColor(GameContext::COLOR_WHITE_INVIS), 1.5f).OnComplete([this] {
            FIDLAH3();
        });
}

void VisualAdventureObserver::FIDLAH3() {
    if (rendrDarkLordWhiteGlow) rendrDarkLordWhiteGlow->gameObject.Destroy();
    rendrDarkLordWhiteGlow = nullptr;
    ObserverServices::PlaySFX("spin_into");
    rendrIntroSword = &AddProp(gameObject, "intro_sword", ObserverServices::ItemBaseSprite("99"), {-1.f, 2.2f}, 0);
    // The sword hangs for 0.4 seconds and then flies for 0.2, turning at each tween update.
    After(0.4f, [this] {
        if (!rendrIntroSword) return;
        Tween()
            .Move(rendrIntroSword->gameObject, glm::vec3(-0.1f, 0.2f, 0.f), 0.2f)
            .OnUpdate([this] { SpinSword(); })
            .OnComplete([this] { FIDLAH4(); });
    });
}

void VisualAdventureObserver::SpinSword() {
    // Scaling by the frame time keeps the spin independent of the frame rate: about 400 in the
    // 0.2-second flight here, and 4000 in the two-second flight of the last battle.
    if (rendrIntroSword)
        rendrIntroSword->transform.SetLocalRotation(rendrIntroSword->transform.LocalRotation() -
                                                    2000.f * GetWorld().Time().deltaTime);
}

void VisualAdventureObserver::FIDLAH4() {
    // The flying prop goes and the hand equipment appears in the same step, which makes the sword
    // seem caught.
    if (rendrIntroSword) rendrIntroSword->gameObject.Destroy();
    rendrIntroSword = nullptr;
    ObserverServices::PlaySFX("shing_2");
    if (Character* boss = FirstEnemy()) {
        boss->ShowHandEquipment();
        // The running animation is ended first, so that the attack pose can hold until IDLE starts
        // 2.2 seconds later.
        boss->PlayAnim(CharacterAnimation::NONE);
        boss->SetPose(CharacterPose::ATTACK_1);
    }
    After(2.2f, [this] {
        if (Character* boss = FirstEnemy()) boss->PlayAnim(CharacterAnimation::IDLE);
    });
    After(2.25f, [this] { FinishBossFadeIn(); });
}

void VisualAdventureObserver::FadeInDarkLordAsCreature() {
    // Here the boss himself wears the dissolve material, so no silhouette or glow is needed. The
    // shadow's fade and the wait for FIDLAC2 both last 2.5 seconds and should be changed together.
    ObserverServices::PlaySFX("teleport_2");
    if (Character* boss = FirstEnemy()) {
        boss->gameObject.SetActive(true);
        boss->PlayAnim(CharacterAnimation::NONE);
        if (boss->shadow) boss->shadow->FadeIn(2.5f);
        boss->SetMaterial(SharedMaterial("matDissolve"));
    }
    dissolveOffset = 0.f;
    dissolveCutoff = 0.3f;
    dissolveRoutine = StartRoutine(DissolveSilhouette());
    After(2.5f, [this] { FIDLAC2(); });
}

void VisualAdventureObserver::FIDLAC2() {
    if (Character* boss = FirstEnemy()) {
        boss->ShowShadow();
        if (EnemyHpIsVisible()) boss->ShowStatContainer();
        // The boss must leave the dissolve material before play goes on, since its cutoff is
        // driven for entrances and not for battle.
        boss->SetMaterial(SharedMaterial("matUnlitSprite"));
        boss->PlayAnim(CharacterAnimation::IDLE);
    }
    if (dissolveRoutine) StopRoutine(dissolveRoutine);
    dissolveRoutine = {};
    After(0.5f, [this] { FinishBossFadeIn(); });
}

// Both forms of the dark lord end here, the creature after 3 seconds in all.
void VisualAdventureObserver::FinishBossFadeIn() {
    ObserverServices::PlayMusic("battle");
    ResumeAdventure();
}

}  // namespace brim
