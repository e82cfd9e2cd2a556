/*
 * Plays four support skills as a startup step and a main step, each ended by FinishCurrentStep or
 * by a helper that completes the step once the caster has moved. In between, progress hangs on
 * After timers, move callbacks and coroutines, and the endless particle loops run until something
 * stops them. Characters are looked up again in the callbacks instead of being kept, and the next
 * callback is scheduled even when a lookup gives nothing, so a missing character does not stall
 * the sequence.
 */
#include "skill_animation/support/SupportAnimations.h"

#include "adventure/adventure/Adventure.h"
#include "adventure/skills/CurrentMeal.h"
#include "core/context/GameContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/characters/CharacterData.h"
#include "model/meals/FishData.h"
#include "model/meals/MealData.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "presentation/observer/VisualAdventureObserver.h"

namespace brim {

namespace {

constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr Color kGreen{0.f, 1.f, 0.f, 1.f};

}  // namespace

// ---- Fishing

void FishAnimation::PlayStartupAnimations() {
    if (VisualAdventureObserver* observer = Observer())
        if (const Adventure* trip = observer->observedAdventure()) {
            // An empty fish id becomes a null curFish, which OnMainAnimationDelayComplete later
            // reads as no catch.
            curFish = trip->CurFishId().empty() ? nullptr : &FishData::GetFish(trip->CurFishId());
            curArea = trip->curArea;
        }
    // Clears a lure left from an earlier use before MakeProp overwrites the handle below.
    DestroyProp(rendrLure);
    if (Character* source = Source()) {
        source->GiveTemporaryLeftHandSprite(Picture("items", "substitute_fishing_rod"));
        // The direction multiplies both x offsets, so the cast mirrors with the caster: at 1 the
        // lure starts 0.2 left of centre and lands 2.5 further right, at -1 the other way round.
        const float f = static_cast<float>(source->direction);
        rendrLure = MakeProp("fx_lure", source->GetCenterPosition() + glm::vec2(f * -0.2f, 0.f), 6000);
        if (SpriteRenderer* lure = rendrLure.Get()) {
            const glm::vec3 from = lure->transform.Position();
            // The cast keeps its pace whatever the trip's speed.
            Tween().Jump(lure->gameObject, glm::vec3(from.x + f * 2.5f, from.y, 0.f), 0.6f, 1, 0.3f);
        }
    }
    // The same 0.3 seconds as the lure's jump, so that the lure goes as it lands; change both
    // together.
    After(0.3f, [this] { OnLureFinished(); });
    SourcePlaysAttackAnimThenCompletesCurrentStep();
}

void FishAnimation::OnLureFinished() { DestroyProp(rendrLure); }

void FishAnimation::PlayMainAnimations() {
    PlaySFX("jump");
    After(1.f * TimeMod(), [this] { OnMainAnimationDelayComplete(); });
}

void FishAnimation::OnMainAnimationDelayComplete() {
    // Started before the catch is checked, because this move's callback is what ends the step. The
    // early return below therefore skips only the picture and the burst.
    MoveSourceBackToOrigin([this] { OnMoveBackToOriginComplete(); });
    if (!curFish) {
        PlaySFX("wrong");
        return;
    }
    PlaySFX("dark_claw");
    SpriteFX& catchShown = RequestFX("custom_sprite");
    catchShown.SetSprite(Picture("items", curFish->GetSprite(curArea)));
    catchShown.SetPosition({0.f, -1.5f});
    catchShown.SetTimeout(0.8f);
    catchShown.SetVelocity(0.f, 0.25f);
    Fx().RequestParticleBurst("particle", {0.f, -1.5f}, 25, 1.f, Color::White());
}

// Both outcomes, catch or none, end here. The rod stays in hand during the way back and is taken
// away only at the origin.
void FishAnimation::OnMoveBackToOriginComplete() {
    if (Character* source = Source()) {
        source->RemoveTemporaryLeftHandSprite();
        source->PlayAnim(CharacterAnimation::IDLE);
    }
    FinishCurrentStep();
}

void FishAnimation::RemoveProps() {
    CastAnimator::RemoveProps();
    DestroyProp(rendrLure);
}

// ---- Cooking

void CookAnimation::PlayStartupAnimations() {
    if (Character* source = Source()) source->PlayAnim(CharacterAnimation::COOK);
    MoveSourceToCastPosition([this] { FinishCurrentStep(); });
}

void CookAnimation::PlayMainAnimations() {
    PlaySFX("bite");
    // The handle holds one routine, so a loop still running has to be stopped before the next is
    // stored in it.
    StopRoutine(routineFX);
    routineFX = StartRoutine(SpawnParticles());
    // This timer, not the meal, carries the step to its end, so a use without a meal still
    // completes. The caster starts home after 0.35 + 0.1 = 0.45 seconds times TimeMod().
    After(0.35f * TimeMod(), [this] { FinishParticles(); });
    const MealData* meal = GetCurrentMeal();
    Character* source = Source();
    if (meal && source) {
        SpriteFX& dish = RequestFX("custom_sprite");
        dish.SetSprite(Picture("ui", meal->GetSprite()));
        // Held out to the chef's right whichever way the chef faces.
        dish.SetPosition(source->GetCenterPosition() + glm::vec2(0.3f, 0.f));
        dish.SetTimeout(0.8f);
        dish.SetVelocity(0.f, 0.25f);
    }
}

// Never returns by itself; FinishParticles or RemoveProps stops it. The colour is chosen once
// before the loop, and a missing meal counts as hostile and gives red. Each frame adds two sparks
// per target, so three diners get six sparks a frame.
Routine CookAnimation::SpawnParticles() {
    const MealData* meal = GetCurrentMeal();
    const Color color = meal && meal->EffectIsFriendly() ? Color::White() : kRed;
    while (true) {
        for (Character* target : Targets())
            for (int i = 0; i < 2; ++i) {
                SpriteFX& spark = RequestFX("particle");
                spark.SetPositionRandomInsideOf(target->GetCenterPosition(), 0.6f, 0.5f);
                spark.SetScale(RandomIn(1.f, 1.5f));
                spark.SetVelocity(0.f, 0.f);
                spark.SetTint(color);
                spark.SetVelocityAugment(0.f, 0.07f);
                spark.SetFade(1.f);
            }
        co_await NextFrame();
    }
}

void CookAnimation::FinishParticles() {
    StopRoutine(routineFX);
    After(0.1f * TimeMod(), [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

void CookAnimation::RemoveProps() {
    CastAnimator::RemoveProps();
    StopRoutine(routineFX);
}

// ---- First aid

void FirstAidAnimation::PlayStartupAnimations() {
    Character* source = Source();
    Character* target = FirstTarget();
    // One duration for both the jump and the timer below, so the step ends as the medic lands.
    const float leap = 0.4f * TimeMod();
    if (source && target) {
        source->PlayAnim(CharacterAnimation::NONE);
        source->SetPose(CharacterPose::ATTACK_1);
        // Both characters need data to count as friends; if either has none, the bad syringe is
        // used.
        const bool friendly = source->data && target->data && source->data->curFaction() == target->data->curFaction();
        sprSyringe1 = Picture("items", friendly ? "substitute_syringe_good_1" : "substitute_syringe_bad_1");
        sprSyringe2 = Picture("items", friendly ? "substitute_syringe_good_2" : "substitute_syringe_bad_2");
        // Only the first picture is shown now; the second waits in sprSyringe2 for the pump.
        source->GiveTemporaryLeftHandSprite(sprSyringe1);
        source->HideShadow();
        // With the target at local x 2, a medic of direction 1 lands at 1.55 and one of direction
        // -1 at 2.45.
        const float f = static_cast<float>(source->direction);
        // Lands just in front of the patient, on the medic's own side of it.
        const glm::vec3 landing = target->transform.LocalPosition() + glm::vec3(-0.45f * f, 0.f, 0.f);
        Tween().LocalJump(source->gameObject, landing, 0.8f, 1, leap);
        // Must be read before the next line overwrites it; OnMoveBackToOriginComplete restores it.
        // The added 100 draws the medic over the patient.
        originalRenderOrder = source->GetOrderInLayer();
        source->SetOrderInLayer(target->GetOrderInLayer() + 100);
    }
    After(leap, [this] { FinishCurrentStep(); });
}

void FirstAidAnimation::PlayMainAnimations() {
    StopRoutine(routinePump);
    routinePump = StartRoutine(PlaySyringePump());
}

// Looks the medic up again after the first wait, since a pointer taken before it may no longer
// hold. The two waits add up to 0.8 seconds times TimeMod(), and the routine itself then starts
// the leap back, so stopping it midway also stops that hand-over.
Routine FirstAidAnimation::PlaySyringePump() {
    if (Character* source = Source()) {
        source->SetPose(CharacterPose::SYRINGE_1);
        // The shadow was hidden for the leap, so its position is brought up to date before it is
        // shown again.
        source->SyncFullShadowPosition();
        source->ShowShadow();
    }
    co_await Seconds(0.3f * TimeMod());
    if (Character* source = Source()) {
        source->SetPose(CharacterPose::SYRINGE_2);
        source->GiveTemporaryLeftHandSprite(sprSyringe2);
    }
    PlaySFX("inject");
    co_await Seconds(0.5f * TimeMod());
    OnMainAnimationComplete();
}

void FirstAidAnimation::OnMainAnimationComplete() {
    const float leap = 0.4f * TimeMod();
    if (Character* source = Source()) {
        source->SetPose(CharacterPose::ATTACK_1);
        source->HideShadow();
        Tween().LocalJump(source->gameObject, source->origin, 0.8f, 1, leap);
    }
    After(leap, [this] { OnMoveBackToOriginComplete(); });
}

// Undoes what the leaps changed: the syringe in hand, the pose, the draw order and the hidden
// shadow. The step ends even if the medic is gone by now.
void FirstAidAnimation::OnMoveBackToOriginComplete() {
    if (Character* source = Source()) {
        source->RemoveTemporaryLeftHandSprite();
        source->PlayAnim(CharacterAnimation::IDLE);
        source->SetOrderInLayer(originalRenderOrder);
        source->SyncFullShadowPosition();
        source->ShowShadow();
    }
    FinishCurrentStep();
}

void FirstAidAnimation::CleanupAnimations() {
    CastAnimator::CleanupAnimations();
    sprSyringe1.reset();
    sprSyringe2.reset();
}

void FirstAidAnimation::RemoveProps() {
    CastAnimator::RemoveProps();
    StopRoutine(routinePump);
}

// ---- Grill heal

void GrillHealAnimation::PlayMainAnimations() {
    PlaySFX("throw");
    // Drops the connections of an earlier use before the count of thrown dishes starts again.
    landings.clear();
    foodsThrown = 0;
    Character* source = Source();
    const std::vector<Character*> targets = Targets();
    // With nobody to throw or to catch, no landing would ever call FoodHitTarget, so a timer leads
    // to the end instead.
    if (!source || targets.empty()) {
        After(0.5f, [this] { OnMainAnimationDelayComplete(); });
        return;
    }
    const auto food = ItemIcon("61");
    for (Character* target : targets) {
        SpriteFX& dish = RequestFX("custom_sprite");
        dish.SetSprite(food);
        dish.SetPosition(source->GetProjectileSpawnPosition());
        dish.AddSparkleTrail(0.03f);
        // The lob is the dish's own: it lands, and is gone, even if the battle ends meanwhile.
        dish.SetActiveTween(
            dish.Tween().Jump(dish.gameObject, glm::vec3(target->GetCenterPosition(), 0.f), 0.3f, 1, 1.f));
        // The dish's removal signal stands for its landing. The connections are kept in landings
        // until the main step winds up or the props are removed.
        landings.push_back(
            dish.ERemoved.Connect([this, hit = Handle<Character>(target)](ScreenFX&) { FoodHitTarget(hit); }));
        ++foodsThrown;
    }
}

void GrillHealAnimation::FoodHitTarget(Handle<Character>) {
    // A dish flies on its own tween and can land after the use is over; such a landing must not
    // start sparkles or timers.
    if (!IsAnimating()) return;
    ++targetsHit;
    PlaySFX("bite");
    if (targetsHit != foodsThrown) return;
    StopRoutine(routineSpawnParticles);
    routineSpawnParticles = StartRoutine(SpawnFX());
    After(0.5f, [this] { OnMainAnimationDelayComplete(); });
}

Routine GrillHealAnimation::SpawnFX() {
    while (true) {
        Character* anyone = Source() ? Source() : FirstTarget();
        // Spawns once the gathered time passes 1/12 second, then starts again from zero without
        // carrying the rest over. With frames of 0.03 seconds the timer reads 0.03, then 0.06, and
        // the third frame's 0.09 spawns. Without any character to ask for the time, a frame counts
        // as 1/60 second.
        const float t = particleTimer + (anyone ? anyone->GetWorld().Time().deltaTime : 1.f / 60.f);
        if (t > 1.f / 12.f) {
            particleTimer = 0.f;
            for (Character* target : Targets()) {
                // The counter runs on across targets and bursts. Starting from 0 with three
                // targets it gives clink_2, clink_1, clink_2, and the next burst begins with
                // clink_1.
                const bool odd = largeParticleCounter++ % 2 == 1;
                SpriteFX& glint = RequestFX(odd ? "clink_1" : "clink_2");
                glint.SetTint(odd ? kGreen : ToColor(GameContext::COLOR_UNCOMMON));
                glint.SetPositionRandomInsideOf(target->GetCenterPosition(), 0.5f, 0.5f);
            }
        } else {
            particleTimer = t;
        }
        co_await NextFrame();
    }
}

// Reached by the timer after the last landing and by the one for a use without targets. The glints
// stop before the caster sets off home.
void GrillHealAnimation::OnMainAnimationDelayComplete() {
    StopRoutine(routineSpawnParticles);
    landings.clear();
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

void GrillHealAnimation::RemoveProps() {
    CastAnimator::RemoveProps();
    StopRoutine(routineSpawnParticles);
    landings.clear();
}

}  // namespace brim
