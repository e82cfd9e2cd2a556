/*
 * Stops the running effect routine, calming the camera first where the spell asked for it, and can
 * delay the caster's step back.
 */
#include "skill_animation/spawners/StreamSkillAnimator.h"

namespace brim {

void StreamSkillAnimator::EndStream() {
    if (calmsCamera) StopCameraShake();
    StopRoutine(stream);
}

void StreamSkillAnimator::EndStreamThenStepBack(float inDelay) {
    EndStream();
    if (inDelay > 0.f)
        After(inDelay, [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
    else
        MoveSourceBackToOriginThenCompleteCurrentStep();
}

}  // namespace brim
