#pragma once
// The weapon skills with choreographies of their own:
//   DualStrikeAnimation     leaps at the target trailing red sparks, strikes with the first weapon,
//                           reappears behind the target, strikes with the second and leaps home;
//   PickaxeAnimation        swings a borrowed pickaxe;
//   ShadowSlicerAnimation   throws the adventurer's weapon from edge to edge of the screen, eight passes
//                           (four for the lesser form), flashing purple every second pass;
//   SweepingSmashAnimation  hurls a spinning hammer out over the enemies and back.
// The thrown weapons need an adventurer's hands: anyone else using them is a mistake in the data.

#include <string>

#include "skill_animation/SkillAnimator.h"

namespace brim {

class Item;
class SpriteFX;

class DualStrikeAnimation : public SkillAnimator {
public:
    DualStrikeAnimation() : SkillAnimator("DUAL_STRIKE") {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine GenerateParticleTrail();
    void StartSecondAttack();
    void FinishSecondAttack();
    void JumpBackToOrigin();
    void FinishJumpBackToOrigin();

    const Item* weapon1 = nullptr;
    const Item* weapon2 = nullptr;
    int originalOrderInLayer = 0;
    float jumpAnimTime = 0.2f;
    RoutineHandle routineGenerateParticleTrail;
    bool showParticleTrail = false;
    bool handsSwapped = false;
};

class PickaxeAnimation : public SkillAnimator {
public:
    PickaxeAnimation() : SkillAnimator("PICKAXE") {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;

private:
    void OnMainAnimationDelayComplete();
    void OnMoveBackToOriginComplete();
};

class ShadowSlicerAnimation : public SkillAnimator {
public:
    explicit ShadowSlicerAnimation(std::string inSkillId = "SHADOW_SLICER") : SkillAnimator(std::move(inSkillId)) {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void CleanupAnimations() override;
    void RemoveProps() override;

private:
    void SendWeaponToSideOffScreen(int inSide);
    void FinishSlice();
    void ReturnWeaponToSource();
    void FinishSlices();
    void OnMainAnimationDelayComplete();

    Handle<SpriteFX> fxWeapon;
    int numSlicesMade = 0;
    int numSlicesToMake = 8;
    int curWeaponDirection = 1;
};

class SweepingSmashAnimation : public SkillAnimator {
public:
    SweepingSmashAnimation() : SkillAnimator("SWEEPING_SMASH") {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    void BringHammerBack();
    void FinishSmash();

    Handle<SpriteFX> fxWeapon;
    float hammerFlyTime = 0.35f;
};

}  // namespace brim
