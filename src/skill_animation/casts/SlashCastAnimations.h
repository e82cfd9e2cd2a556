#pragma once
// Cuts made without a weapon, from where the caster stands:
//   BlackSlashAnimation  two half-size black whirls of blades spinning opposite ways on every target
//   DarkSlashAnimation   a shuddering cross cut on every target, and a puff of smoke off it a beat later
//   ForkSlashAnimation   three stacked slashes on every target; the hamnibal's fork has a fourth tine
//   MarkAnimation        the field flushes red and shudders sideways while a mark is branded on every target

#include "skill_animation/casts/CastAnimator.h"

namespace brim {

class BlackSlashAnimation : public CastAnimator {
public:
    BlackSlashAnimation() : CastAnimator("BLACK_SLASH") {}

protected:
    void PlayMainAnimations() override;
};

class DarkSlashAnimation : public CastAnimator {
public:
    DarkSlashAnimation() : CastAnimator("DARK_SLASH") {}

protected:
    void PlayMainAnimations() override;

private:
    static void SpawnSmokeAt(glm::vec2 inAt);
};

class ForkSlashAnimation : public CastAnimator {
public:
    ForkSlashAnimation() : CastAnimator("FORK_SLASH") {}

protected:
    void PlayMainAnimations() override;
};

class MarkAnimation : public CastAnimator {
public:
    MarkAnimation() : CastAnimator("MARK") {}

protected:
    void PlayMainAnimations() override;
};

}  // namespace brim
