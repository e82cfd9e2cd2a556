#pragma once
// MeteorAnimation: a burning rock drops on the first target from high on the side it faces, trailing
// embers and smoke; the impact explodes at its feet, shakes the screen and flashes it white below the
// interface (unless the player turned flashes off: then the use keeps its time without the flash).

#include "skill_animation/SkillAnimator.h"

namespace brim {

class MeteorAnimation : public SkillAnimator {
public:
    MeteorAnimation() : SkillAnimator("METEOR") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void CleanupAnimations() override;
    void RemoveProps() override;

private:
    Routine RockTravel();
    void OnRockHit(Handle<Character> inTarget);

    Handle<SpriteFX> rock;
    RoutineHandle rockTravel;
    ScopedConnection rockArrival;
    Color emberColor = Color::White();
    Color emberColorAlt = Color::White();
};

// Whether the player lets the game flash the screen; on when no file is in play.
bool ScreenFlashesAllowed();

}  // namespace brim
