#pragma once
// CastAnimator: the shape most spells share. The caster steps forward with its cast animation, the spell
// plays its sound and puts its effects on the targets or over the whole field, waits a beat or two, and
// the caster slides back. This base holds the pieces those spells are made of: the waits before the step
// back, a spawner that makes effects at a steady beat for a while, the camera's shake, the picture of
// the screen laid over the field, and the visuals' own dice.

#include <functional>
#include <glm/vec2.hpp>

#include "skill_animation/SkillAnimator.h"

namespace brim {

class Random;
class SpriteRenderer;

class CastAnimator : public SkillAnimator {
public:
    using SkillAnimator::SkillAnimator;

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void RemoveProps() override;

    // After inFirst seconds runs inFinish (when given), then after inSecond more the caster slides back
    // and the step ends. A second wait of 0 slides back from inside the first call.
    void MoveBackAfter(float inFirst, float inSecond, std::function<void()> inFinish = nullptr);
    // Runs inAction at once, then again after every inInterval seconds while the intervals waited add up
    // (in single precision) to less than inDuration, then runs inOnFinish. One spawner a use.
    void Repeat(std::function<void()> inAction, float inInterval, float inDuration, std::function<void()> inOnFinish);
    void StopRepeating();

    static void ShakeScreen(float inStrength, float inReduceAmt, float inReduceInterval);
    static void CancelScreenShake();
    // A picture of the screen as it is now, laid over the field at the factory's order.
    static SpriteFX& ScreenOverlay();

    // A prop of the use: a scene object of its own showing a picture of the core atlas at a world point,
    // in the scene the use plays in. It goes with the scene if the player leaves mid-use.
    Handle<SpriteRenderer> MakeProp(std::string_view inSprite, glm::vec2 inAt, int inOrder);
    static void DestroyProp(Handle<SpriteRenderer>& ioProp);

    static Random& Dice();
    static float RandomIn(float inMin, float inMax);
    // A whole number from inMin to inMax, both included.
    static int RandomWhole(int inMin, int inMax);
    static float RandomSign();
    static bool CoinFlip();

private:
    Routine RepeatRoutine(std::function<void()> inAction, float inInterval, float inDuration,
                          std::function<void()> inOnFinish);

    RoutineHandle repeater;
};

}  // namespace brim
