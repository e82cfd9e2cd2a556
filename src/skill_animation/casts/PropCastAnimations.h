#pragma once
// Spells that bring a prop of their own onto the first target, or whose effects hand on to one another:
//   BiteAnimation         a pair of jaws snaps shut on the target and worries it, shaking less each time
//   LobsterClawsAnimation a pincer closes on the target with a crack at its feet and shakes it briefly
//   ReapAnimation         two scythes fade in above the target and sink on it while dark motes rise
//   ClosingTimeAnimation  a door slams over the field; as it lands every target is hit, splinters fly
//   JudgementAnimation    the target is weighed on a pair of scales; they tip, and its heart breaks in two
// The jaws, pincers and scythes stay in their last pose while the caster slides back and are taken away
// in the clean-up.

#include <string>

#include "skill_animation/casts/CastAnimator.h"

namespace brim {

class SpriteRenderer;

// What closes on the target: the two halves, what they become as they bite, and how long it all takes.
struct JawsLook {
    std::string upper;
    std::string lower;
    std::string upperClamped;  // empty: the halves keep their pictures
    std::string lowerClamped;
    std::string openingSound;  // empty: none
    std::string clampSound;    // empty: none
    bool burstAtFeet = false;
    float closeSeconds = 0.15f;
    float shakeSeconds = 0.7f;
    bool followsTripSpeed = true;  // both times shrink on a faster trip
};

class BiteAnimation : public CastAnimator {
public:
    BiteAnimation();

protected:
    BiteAnimation(std::string inSkillId, JawsLook inLook);
    void PlayMainAnimations() override;
    void CleanupAnimations() override;
    void RemoveProps() override;

private:
    void OnClamp();
    void Shake();
    void RemoveJaws();

    JawsLook look;
    Handle<SpriteRenderer> rendrUpper;
    Handle<SpriteRenderer> rendrLower;
    glm::vec2 upperEndPos{0.f};
    glm::vec2 lowerEndPos{0.f};
    glm::vec2 shakeAmt{0.f};
};

class LobsterClawsAnimation : public BiteAnimation {
public:
    LobsterClawsAnimation();
};

class ReapAnimation : public CastAnimator {
public:
    ReapAnimation() : CastAnimator("REAP") {}

protected:
    void PlayMainAnimations() override;
    void CleanupAnimations() override;
    void RemoveProps() override;

private:
    void SpawnFX();
    void RemoveScythes();

    Handle<SpriteRenderer> rendrScythe1;
    Handle<SpriteRenderer> rendrScythe2;
    float alpha = 0.f;
};

class ClosingTimeAnimation : public CastAnimator {
public:
    ClosingTimeAnimation() : CastAnimator("CLOSING_TIME") {}

protected:
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    void OnMainDoorRemoved();

    Handle<SpriteFX> doorAnimFX;
    ScopedConnection doorLanding;
};

class JudgementAnimation : public CastAnimator {
public:
    JudgementAnimation() : CastAnimator("JUDGEMENT") {}

protected:
    void PlayMainAnimations() override;
    void CleanupAnimations() override;
    void RemoveProps() override;

private:
    void ShowResult();
    void FinishScaleTip();

    Handle<SpriteFX> fxScaleStatic;
    Handle<SpriteFX> fxScaleAnimated;
    Handle<SpriteFX> fxHeartWhole;
    ScopedConnection tipEnd;
};

}  // namespace brim
