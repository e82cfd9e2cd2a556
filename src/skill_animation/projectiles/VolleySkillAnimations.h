#pragma once
// The projectile skills that leave the one-shot-per-target pattern:
//   BoneSplinterAnimation  one spinning bone at the first target; where it lands it splinters, and a shard
//                          flies on to each other target. The step back waits for the last shard.
//   StunAnimation          the adventurer throws the weapons he holds (the second 0.3 s after the first) and
//                          steps back half a second after the throw began, whether or not they have landed.
//                          An enemy, or an adventurer with empty hands, throws nothing and keeps the time.
//   LaserAnimation         the eye flares and three volleys of lasers, one laser a target, leave a tenth of
//                          a second apart; the step back follows the third wait, lasers in flight or not.
//   BubbleCannonAnimation  a stream of bubbles at every target for a second and a half at any speed, then a
//                          burst of spray and a few floating bubbles on each.
// The ends that run on clocks never wait for an arrival, so nothing in flight can hold up the battle;
// what is still flying lands afterwards with its own sound.

#include <string>
#include <vector>

#include "skill_animation/SkillAnimator.h"

namespace brim {

// A projectile in flight and its arrival handler, kept so that leaving the scene can take it back.
struct ProjectileInFlight {
    Handle<SpriteFX> projectile;
    ScopedConnection arrival;
};

class BoneSplinterAnimation : public SkillAnimator {
public:
    BoneSplinterAnimation() : SkillAnimator("BONE_SPLINTER") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysAttackAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    void BoneHitTarget(Handle<Character> inTarget, glm::vec2 inAim);
    void SendShardsToRemainingTargets(glm::vec2 inFrom);
    void ShardHitTarget();

    ProjectileInFlight bone;
    std::vector<ProjectileInFlight> shards;
    int numShards = 0;
};

class StunAnimation : public SkillAnimator {
public:
    StunAnimation() : SkillAnimator("STUN") {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void CleanupAnimations() override;
    void RemoveProps() override;

private:
    void ThrowWeaponAtTarget(const std::shared_ptr<const Sprite>& inWeaponSprite);
    void ThrowWeapon2();
    void FinishThrows();
    void OnMoveBackToOriginComplete();

    std::shared_ptr<const Sprite> sprWeapon1;
    std::shared_ptr<const Sprite> sprWeapon2;
    std::vector<ProjectileInFlight> thrown;
};

// Also TechLaser's: the two look and sound the same.
class LaserAnimation : public SkillAnimator {
public:
    explicit LaserAnimation(std::string inSkillId) : SkillAnimator(std::move(inSkillId)) {}

protected:
    void PlayStartupAnimations() override { SourcePlaysAttackAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine FireLasers();
    void FireSingleLaser();

    RoutineHandle routineFireLasers;
    std::vector<ProjectileInFlight> lasers;
};

class BubbleCannonAnimation : public SkillAnimator {
public:
    BubbleCannonAnimation() : SkillAnimator("BUBBLE_CANNON") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine FireBubblesAtTargets();
    void FinishBubbleFire();

    RoutineHandle routineSendBubbles;
};

}  // namespace brim
