#pragma once
// StealAnimation: Pilfer and Ransack. The thief hops right up to the first target, drawn in front of it,
// jabs at it and hops home. Ransack also wraps the thief in red and purple sparkles on the way in,
// takes its weapons back out after the jab and follows with a red crosscut. The thief comes home with
// its shadow, hands and drawing order as they were.
//
// The jab is a step of its own that a variant could replace; both forms use this one.

#include <string>

#include "skill_animation/SkillAnimator.h"

namespace brim {

class StealAnimation : public SkillAnimator {
public:
    explicit StealAnimation(std::string inSkillId) : SkillAnimator(std::move(inSkillId)) {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;
    virtual void PlaySwipeAnimation();

private:
    bool IsRansack() const { return SkillId() == "RANSACK"; }
    Routine SpawnFX();
    void OnSwipeComplete();
    void PlayRansackAttack();
    void OnMainAnimationComplete();
    void OnMoveBackToOriginComplete();

    int originalRenderOrder = 0;
    bool reordered = false;
    RoutineHandle routineSpawnFX;
    int fxCounter = 0;
};

}  // namespace brim
