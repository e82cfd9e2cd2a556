#pragma once
// StrikeAnimation: the basic weapon blow and its seven looks. The striker hops forward, a hit effect
// shows on every target as the swing starts, the swing sounds, and after a beat the striker steps back.
// An adventurer's first weapon decides the sound and the effect (and two weapons leave a trail: the
// buzz saw its smoke, the time sword red echoes of itself); everyone else strikes with the look the skill
// prefers: its effect, tint, fade and sound. The plain strike prefers nothing and picks a smash for a
// blunt brute, a slash for the rest, afresh for every user.
//
// DefendAnimation and SurrenderAnimation belong here too: they do not move at all.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Color.h"
#include "skill_animation/SkillAnimator.h"

namespace brim {

class Item;

struct StrikeLook {
    std::optional<std::string> preferredSoundFX;  // none: "strike"
    std::optional<std::string> preferredHitFX;    // none: chosen by the striker
    Color preferredTintColor = Color::White();    // white: no tint
    float postAnimationFade = 0.f;                // alpha a second once the frames end; 0: none
};

class StrikeAnimation : public SkillAnimator {
public:
    explicit StrikeAnimation(std::string inSkillId = "STRIKE", StrikeLook inLook = {});

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;
    void ApplyPreferredFxToTarget(Character& inTarget);

    std::optional<std::string> preferredSoundFX;
    std::optional<std::string> preferredHitFX;
    Color preferredTintColor = Color::White();
    float postAnimationFade = 0.f;

private:
    void SpawnConstantFXFromWeapon(std::function<void()> inSpawnAction, float inDelay, int inNumToSpawn);
    Routine SpawnFX();
    void SpawnSawSmoke();
    void SpawnRedSparkle();
    void OnMainAnimationDelayComplete();

    const Item* weapon = nullptr;
    std::function<void()> constantFXSpawnAction;
    float constantFXSpawnDelay = 0.f;
    int numFXToSpawn = 0;
    std::shared_ptr<const Sprite> customFXSprite;
    RoutineHandle fxSpawnRoutine;
};

class DefendAnimation : public SkillAnimator {
public:
    DefendAnimation() : SkillAnimator("DEFEND") {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override { FinishCurrentStep(); }
};

class SurrenderAnimation : public SkillAnimator {
public:
    SurrenderAnimation() : SkillAnimator("SURRENDER") {}

protected:
    void PlayStartupAnimations() override { FinishCurrentStep(); }
    void PlayMainAnimations() override { FinishCurrentStep(); }
};

}  // namespace brim
