#pragma once
// The spells whose stream of effects springs up on every target, visited in the order of the use:
//   ChromaburstAnimation  spinning bursts of random colour on each target, then an air explosion on each
//                         a moment after the bursts stop.
//   RechargeAnimation     the same bursts in blue and white, over a blue waving copy of the field that
//                         swells behind the characters as it fades.
//   GroupHealAnimation    green sparkles drift down the whole field from the start of the cast, and
//                         every twelfth of a second each target sparkles in turn.
//   SharpenAnimation      blue sparkles on each target from the cast on, and four blue crosscuts.
//   TormentAnimation      jittering ghosts rise from the targets, eighteen waves a second at most.
//   SmiteAnimation        sparks rise from the targets' feet for a second; then the camera shakes, the
//                         backdrop flashes (where the player allows it), a bolt strikes each target and
//                         smoke swirls up. As StunBolt, the sparks and bolts are magenta.
// The counters are never reset: their parity carries over from one use to the next.

#include <array>
#include <string>

#include "skill_animation/spawners/StreamSkillAnimator.h"

namespace brim {

class ChromaburstAnimation : public StreamSkillAnimator {
public:
    ChromaburstAnimation();

protected:
    void PlayMainAnimations() override;

private:
    Routine SpawnFX();
    void FinishInitialFX();
    void ShowBursts();

    std::array<Color, 6> burstColors;
    int particleCounter = 0;
};

class RechargeAnimation : public StreamSkillAnimator {
public:
    RechargeAnimation() : StreamSkillAnimator("RECHARGE") {}

protected:
    void PlayMainAnimations() override;

private:
    Routine SpawnFX();

    int particleCounter = 0;
};

class GroupHealAnimation : public StreamSkillAnimator {
public:
    GroupHealAnimation() : StreamSkillAnimator("GROUP_HEAL") {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;

private:
    Routine SpawnFX();

    float particleTimer = 0.f;
    int largeParticleCounter = 0;
};

class SharpenAnimation : public StreamSkillAnimator {
public:
    SharpenAnimation() : StreamSkillAnimator("SHARPEN") {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;

private:
    Routine SpawnFX();
    void PlaySharpenAnimationOnTopOfEachTarget();
};

class TormentAnimation : public StreamSkillAnimator {
public:
    TormentAnimation() : StreamSkillAnimator("TORMENT") {}

protected:
    void PlayMainAnimations() override;

private:
    Routine SpawnFX();
};

// Smite and StunBolt.
class SmiteAnimation : public StreamSkillAnimator {
public:
    explicit SmiteAnimation(std::string inSkillId) : StreamSkillAnimator(std::move(inSkillId)) {}

protected:
    void PlayMainAnimations() override;

private:
    bool IsStunBolt() const { return SkillId() == "STUN_BOLT"; }
    Routine SpawnInitialParticles();
    void FinishInitialParticleSpawn();
    void StartSpawningSmoke();
    Routine SpawnSmoke();
};

}  // namespace brim
