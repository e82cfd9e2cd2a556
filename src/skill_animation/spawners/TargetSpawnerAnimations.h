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

#include "skill_animation/SkillAnimator.h"

namespace brim {

class ChromaburstAnimation : public SkillAnimator {
public:
    ChromaburstAnimation();

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine SpawnFX();
    void FinishInitialFX();
    void ShowBursts();

    std::array<Color, 6> burstColors;
    int particleCounter = 0;
    RoutineHandle routineSpawnParticles;
};

class RechargeAnimation : public SkillAnimator {
public:
    RechargeAnimation() : SkillAnimator("RECHARGE") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine SpawnFX();
    void FinishRecharge();

    int particleCounter = 0;
    RoutineHandle routineSpawnParticles;
};

class GroupHealAnimation : public SkillAnimator {
public:
    GroupHealAnimation() : SkillAnimator("GROUP_HEAL") {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine SpawnFX();
    void OnMainAnimationDelayComplete();

    float particleTimer = 0.f;
    int largeParticleCounter = 0;
    RoutineHandle routineSpawnParticles;
};

class SharpenAnimation : public SkillAnimator {
public:
    SharpenAnimation() : SkillAnimator("SHARPEN") {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine SpawnFX();
    void PlaySharpenAnimationOnTopOfEachTarget();
    void OnMainAnimationDelayComplete();

    RoutineHandle routineSpawnParticles;
};

class TormentAnimation : public SkillAnimator {
public:
    TormentAnimation() : SkillAnimator("TORMENT") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine SpawnFX();
    void FinishTorment();

    RoutineHandle routineSpawnFX;
};

// Smite and StunBolt.
class SmiteAnimation : public SkillAnimator {
public:
    explicit SmiteAnimation(std::string inSkillId) : SkillAnimator(std::move(inSkillId)) {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    bool IsStunBolt() const { return SkillId() == "STUN_BOLT"; }
    Routine SpawnInitialParticles();
    void FinishInitialParticleSpawn();
    void StartSpawningSmoke();
    Routine SpawnSmoke();
    void FinishSmite();

    RoutineHandle routineFX;
};

}  // namespace brim
