#pragma once
// StreamSkillAnimator: the base of the spells that pour out a stream of short-lived effects. The spell
// steps forward with its cast and starts one routine that places effects frame by frame (they move, fade
// and vanish by themselves); on its own clock it ends the stream and steps back. An abandoned use ends
// the stream too, and a spell that shakes the camera while it pours calms it whenever the stream ends.

#include <string>

#include "skill_animation/SkillAnimator.h"

namespace brim {

class StreamSkillAnimator : public SkillAnimator {
public:
    explicit StreamSkillAnimator(std::string inSkillId, bool inCalmsCamera = false)
        : SkillAnimator(std::move(inSkillId)), calmsCamera(inCalmsCamera) {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void RemoveProps() override { EndStream(); }

    void StartStream(Routine inRoutine) { stream = StartRoutine(std::move(inRoutine)); }
    void EndStream();
    // Ends the stream and steps back after inDelay seconds of game time (at once for none).
    void EndStreamThenStepBack(float inDelay = 0.f);

private:
    RoutineHandle stream;
    bool calmsCamera = false;
};

}  // namespace brim
