#pragma once
// The claws. ClawAnimation rakes every target with three claw marks side by side, in the claw's own
// colour and sound; its two variants only change those (a black, echoing rake that lingers half as long
// again, and a ghostly cyan one). MegaClawAnimation tears three huge claws down the far side of the
// field, where the first target stands; the dark one tints them magenta and makes them quiver.

#include <string>

#include "engine/scene/Color.h"
#include "skill_animation/casts/CastAnimator.h"

namespace brim {

class ClawAnimation : public CastAnimator {
public:
    ClawAnimation() : ClawAnimation("CLAW") {}
    explicit ClawAnimation(std::string inSkillId);

protected:
    void PlayMainAnimations() override;

    std::string preferredSoundFX = "scratch";
    Color preferredTintColor;
};

class PhysClawAnimation : public ClawAnimation {
public:
    PhysClawAnimation();
};

class PhantasmalClawAnimation : public ClawAnimation {
public:
    PhantasmalClawAnimation();
};

class MegaClawAnimation : public CastAnimator {
public:
    MegaClawAnimation() : MegaClawAnimation("MEGA_CLAW") {}
    explicit MegaClawAnimation(std::string inSkillId) : CastAnimator(std::move(inSkillId)) {}

protected:
    void PlayMainAnimations() override;
};

}  // namespace brim
