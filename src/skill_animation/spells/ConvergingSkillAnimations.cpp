/*
 * Sends effects drifting towards a point while timers set in the main step decide when the spell
 * is over. One spell places its rocks in timed waves around a target it holds by handle and looks
 * up again for each wave. The other runs an endless routine around the middle of the field, which
 * has to be stopped both at the normal end and when the use is abandoned. In both, the step
 * completes by the clock, whether or not the effects have arrived.
 */
#include "skill_animation/spells/ConvergingSkillAnimations.h"

#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFXFactory.h"

namespace brim {

namespace {

constexpr float THIRTIETH = 0.033333335f;

}  // namespace

// ---- Transmute

void TransmuteAnimation::PlayStartupAnimations() {
    sprRockLarge = Picture("core", "fx_boulder");
    sprRockMedium = Picture("core", "fx_rubble_med");
    sprRockSmall = Picture("core", "fx_rubble_small");
    sprRockTiny = Picture("core", "fx_rubble_tiny");
    SourcePlaysCastAnimThenCompletesCurrentStep();
}

void TransmuteAnimation::PlayMainAnimations() {
    PlaySFX("transmute");
    // Held as a handle because the later waves look the target up again after time has passed.
    target = FirstTarget();
    totalTime = 2.f * TimeMod();
    // With TimeMod() at 1 the waves start at 0, 0.67 and 1.33 seconds. A rock lives for one third,
    // so each wave goes as the next one comes.
    partialTime = totalTime / 3.f;
    // Without a target there is no boulder and the waves place nothing, but the timers still run
    // and complete the step.
    if (const Character* victim = target.Get()) {
        SpriteFX& rock = RequestFX("custom_sprite");
        rock.SetSprite(sprRockLarge);
        rock.CenterOnCharacter(victim->GetCenterPosition());
        rock.SetConstantRotation(100.f);
        rock.SetFlicker(0.3f, 0.9f, THIRTIETH);
        rock.SetTimeout(totalTime);
        boulder = &rock;
    }
    SpawnWave(1.5f);
    After(partialTime, [this] { SpawnWave(1.1f); });
    After(2.f * partialTime, [this] { SpawnWave(0.7f); });
    After(totalTime, [this] { OnMainAnimationDelayComplete(); });
}

// Thirty rocks a wave, so ninety over the spell.
void TransmuteAnimation::SpawnWave(float inMaxDistanceFromTarget) {
    SpawnFlickerRocks(5, partialTime, sprRockMedium, inMaxDistanceFromTarget);
    SpawnFlickerRocks(10, partialTime, sprRockSmall, inMaxDistanceFromTarget);
    SpawnFlickerRocks(15, partialTime, sprRockTiny, inMaxDistanceFromTarget);
}

void TransmuteAnimation::SpawnFlickerRocks(int inNum, float inTimeout,
                                           const std::shared_ptr<const Sprite>& inRockSprite,
                                           float inMaxDistanceFromTarget) {
    const Character* victim = target.Get();
    if (!victim) return;
    // Read once per call: the rocks head for where the target stands now and don't follow it
    // later.
    const glm::vec2 center = victim->GetCenterPosition();
    for (int i = 0; i < inNum; ++i) {
        SpriteFX& rock = RequestFX("custom_sprite");
        rock.SetSprite(inRockSprite);
        rock.SetPositionRandomInsideOf(center, inMaxDistanceFromTarget, inMaxDistanceFromTarget);
        rock.SetTimeout(inTimeout);
        rock.SendToTarget(center, 0.2f, true);
        // Of five rocks, numbers 1 and 3 spin while 0, 2 and 4 flicker.
        if (i % 2 == 1)
            rock.SetConstantRotation(50.f);
        else
            rock.SetFlicker(0.3f, 0.9f, THIRTIETH);
    }
}

void TransmuteAnimation::OnMainAnimationDelayComplete() {
    // Drops the handle only; the boulder's own timeout has the same length as this delay.
    boulder.Reset();
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

void TransmuteAnimation::CleanupAnimations() {
    target.Reset();
    boulder.Reset();
    SkillAnimator::CleanupAnimations();
}

void TransmuteAnimation::RemoveProps() {
    // An abandoned use takes the boulder away at once, ahead of its timeout.
    RemoveProp(boulder);
    target.Reset();
}

// ---- Regress

void RegressAnimation::PlayMainAnimations() {
    PlaySFX("stellar_blast");
    routineSpawnFX = StartRoutine(GenerateEffects());
    After(1.5f, [this] { FinishEffects(); });
}

Routine RegressAnimation::GenerateEffects() {
    Random& dice = ViewServices::Dice();
    const auto clockFace = Picture("core", "fx_clock");
    // Local to the routine, so each use starts again at 0.5. A second and a half holds about 45
    // passes, which brings the last clock to roughly 0.94.
    float speed = 0.5f;
    while (true) {
        SpriteFX& clock = RequestFX("custom_sprite");
        clock.SetSprite(clockFace);
        clock.SetPositionRandomInsideOf({0.f, 0.f}, 6.f, 3.f);
        clock.SendToTarget({0.f, 0.f}, speed, false);
        clock.SetScale(dice.Range(1.f, 1.5f));
        clock.FadeIn(0.3f);
        speed += 0.01f;

        SpriteFX& mote = RequestFX("particle");
        mote.SetTint(Color::White());
        mote.SetPositionRandomInsideOf({0.f, 0.f}, 6.f, 3.f);
        mote.SendToTarget({0.f, 0.f}, 1.f, false);
        mote.SetScale(dice.Range(1.f, 1.5f));
        mote.SetAlpha(0.8f);
        co_await Seconds(THIRTIETH);
    }
}

void RegressAnimation::FinishEffects() {
    // Stops new clocks and motes only; those already placed go on during the wait that follows.
    StopRoutine(routineSpawnFX);
    After(1.5f, [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

// The routine has no end of its own and would keep spawning after an abandoned use.
void RegressAnimation::RemoveProps() { StopRoutine(routineSpawnFX); }

}  // namespace brim
