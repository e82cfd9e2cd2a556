#pragma once
// The heavy skills that move bodies instead of pouring effects; neither steps forward first:
//   TrampleAnimation      the caster trembles for a second, charges into the first target's feet with a
//                         violent finish, and hops back along a high arc to exactly where it stood.
//   GravitySlamAnimation  every living target is hauled four units into the air, hangs there a second,
//                         drops upside down, shakes for a second and is set right. The fallen are left
//                         where they lie.

#include <vector>

#include "skill_animation/SkillAnimator.h"

namespace brim {

class TrampleAnimation : public SkillAnimator {
public:
    TrampleAnimation() : SkillAnimator("TRAMPLE") {}

protected:
    void PlayStartupAnimations() override { FinishCurrentStep(); }
    void PlayMainAnimations() override;

private:
    void ChargeToTarget();
    void FinishCharge();
    void FinishTrample();

    glm::vec3 sourceOrigin{0.f};
};

class GravitySlamAnimation : public SkillAnimator {
public:
    GravitySlamAnimation() : SkillAnimator("GRAVITY_SLAM") {}

protected:
    void PlayStartupAnimations() override { FinishCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    // The targets still standing, read afresh at every step.
    std::vector<Character*> LivingTargets() const;
    void FinishLift();
    void DropTargets();
    void FinishDrop();
    void FinishSlam();
    void SetTargetsUpright();

    // The targets this use stood on their heads, to set right again.
    std::vector<Handle<Character>> flipped;
};

}  // namespace brim
