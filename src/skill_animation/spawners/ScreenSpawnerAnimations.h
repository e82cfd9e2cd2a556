#pragma once
// The spells that draw at fixed places of the field rather than on anyone:
//   AnimeBladeAnimation    twenty slashes in light and darker blue, a twelfth of a second apart, on the
//                          side the caster faces, drifting ever faster that way; mirrored against a target
//                          on the caster's right. The routine counts its own end.
//   CuspateBladeAnimation  one great flickering slash beside the first target while a curtain of yellow
//                          sparkles runs down the field for a second.
//   DialItUpAnimation      a green, warped copy of the field sits behind the characters for three and a
//                          half seconds while streaks fly leftward across it.

#include "skill_animation/SkillAnimator.h"

namespace brim {

class AnimeBladeAnimation : public SkillAnimator {
public:
    AnimeBladeAnimation();

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine GenerateSlashes();
    void FinishBlade();

    bool flipSpriteX = false;
    Color slashColor1;
    Color slashColor2;
    RoutineHandle routineGenerateSlashes;
};

class CuspateBladeAnimation : public SkillAnimator {
public:
    CuspateBladeAnimation() : SkillAnimator("CUSPATE_BLADE") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine GenerateSlashFX();
    void FinishSlash();

    glm::vec2 slashPos{0.f};
    glm::vec2 slashFXPos{0.f};
    RoutineHandle routineGenerateSlashFX;
};

class DialItUpAnimation : public SkillAnimator {
public:
    DialItUpAnimation() : SkillAnimator("DIAL_IT_UP") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine GenerateEffects();
    void FinishEffects();

    RoutineHandle routineGenerateFX;
    Handle<SpriteFX> fieldCopy;
};

}  // namespace brim
