#pragma once
// Two spells whose effects close in on a point on a clock, rather than fly from the caster:
//   TransmuteAnimation  the target vanishes inside a spinning, flickering boulder while three waves of
//                       rocks (5 medium, 10 small and 15 tiny each) close in on it from boxes that shrink
//                       from 1.5 to 1.1 to 0.7; two seconds in all, shorter on a faster trip.
//   RegressAnimation    for a second and a half, clocks and motes drift from all over the field to its
//                       middle, each clock a little faster than the one before; the caster steps back a
//                       second and a half later, at any speed, while the last of them drift home.
// Neither counts arrivals: what is still drifting at the end goes on by itself.

#include <memory>

#include "skill_animation/SkillAnimator.h"

namespace brim {

class TransmuteAnimation : public SkillAnimator {
public:
    TransmuteAnimation() : SkillAnimator("TRANSMUTE") {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void CleanupAnimations() override;
    void RemoveProps() override;

private:
    void SpawnWave(float inMaxDistanceFromTarget);
    void SpawnFlickerRocks(int inNum, float inTimeout, const std::shared_ptr<const Sprite>& inRockSprite,
                           float inMaxDistanceFromTarget);
    void OnMainAnimationDelayComplete();

    std::shared_ptr<const Sprite> sprRockLarge;
    std::shared_ptr<const Sprite> sprRockMedium;
    std::shared_ptr<const Sprite> sprRockSmall;
    std::shared_ptr<const Sprite> sprRockTiny;
    float totalTime = 2.f;
    float partialTime = 2.f / 3.f;
    Handle<Character> target;
    Handle<SpriteFX> boulder;
};

class RegressAnimation : public SkillAnimator {
public:
    RegressAnimation() : SkillAnimator("REGRESS") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine GenerateEffects();
    void FinishEffects();

    RoutineHandle routineSpawnFX;
};

}  // namespace brim
