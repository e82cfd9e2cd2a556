#pragma once
// The spells that draw at fixed places of the field rather than on anyone:
//   AnimeBladeAnimation    twenty slashes in light and darker blue, a twelfth of a second apart, on the
//                          side the caster faces, drifting ever faster that way; mirrored against a target
//                          on the caster's right. The routine counts its own end.
//   CuspateBladeAnimation  one great flickering slash beside the first target while a curtain of yellow
//                          sparkles runs down the field for a second.
//   DialItUpAnimation      a green, warped copy of the field sits behind the characters for three and a
//                          half seconds while streaks fly leftward across it.

#include "skill_animation/spawners/StreamSkillAnimator.h"

namespace brim {

class AnimeBladeAnimation : public StreamSkillAnimator {
public:
    AnimeBladeAnimation();

protected:
    void PlayMainAnimations() override;

private:
    Routine GenerateSlashes();
    void FinishBlade();

    bool flipSpriteX = false;
    Color slashColor1;
    Color slashColor2;
};

class CuspateBladeAnimation : public StreamSkillAnimator {
public:
    CuspateBladeAnimation() : StreamSkillAnimator("CUSPATE_BLADE") {}

protected:
    void PlayMainAnimations() override;

private:
    Routine GenerateSlashFX();

    glm::vec2 slashPos{0.f};
    glm::vec2 slashFXPos{0.f};
};

class DialItUpAnimation : public StreamSkillAnimator {
public:
    DialItUpAnimation() : StreamSkillAnimator("DIAL_IT_UP") {}

protected:
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine GenerateEffects();
    void FinishEffects();

    Handle<SpriteFX> fieldCopy;
};

}  // namespace brim
