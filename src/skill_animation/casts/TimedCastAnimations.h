#pragma once
// Spells whose effects come on a short timeline rather than all at once:
//   DootsAnimation        four music notes float up and away from the caster, the way it faces
//   LickAnimation         a tongue licks the first target; saliva drips off it and sprays
//   DeadlyGlareAnimation  the caster's eyes power up; then the screen shudders and flashes white (unless
//                         the player turned flashes off: the glare then keeps its time without the flash)
//   HealAnimation         green sparks rain on the first target while the healer steps forward; the
//                         second heal shares it, and the cleanse rains magenta

#include "skill_animation/casts/CastAnimator.h"

namespace brim {

class DootsAnimation : public CastAnimator {
public:
    DootsAnimation() : CastAnimator("DOOTS") {}

protected:
    void PlayMainAnimations() override;

private:
    void CreateMusicNote(std::shared_ptr<const Sprite> inSprNote);
};

class LickAnimation : public CastAnimator {
public:
    LickAnimation() : CastAnimator("LICK") {}

protected:
    void PlayMainAnimations() override;

private:
    void SpawnDroplet();
    void MakeSalivaSpray();
};

class DeadlyGlareAnimation : public CastAnimator {
public:
    DeadlyGlareAnimation() : CastAnimator("DEADLY_GLARE") {}

protected:
    void PlayMainAnimations() override;

private:
    void OnPowerupComplete();
};

class HealAnimation : public CastAnimator {
public:
    HealAnimation() : HealAnimation("HEAL") {}
    explicit HealAnimation(std::string inSkillId) : CastAnimator(std::move(inSkillId)) {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;

private:
    void PlaceParticleAt(glm::vec2 inPos);
};

}  // namespace brim
