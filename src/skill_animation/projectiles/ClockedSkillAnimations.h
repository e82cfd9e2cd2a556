#pragma once
// The two skills that run on clocks rather than on arrivals:
//   ArmageddonAnimation   a hundred prison shards sink through the field while seven black meteors fall
//                         for three seconds; at their impact the picture freezes and fades, the screen
//                         flashes white (unless the player turned flashes off), shakes, and explodes for
//                         three more seconds. In the opening cutscene the impact fades the whole screen to
//                         white for good instead.
//   WrongNumberAnimation  a stream of random digits pours at the target for a second and a half, some
//                         bouncing off it; then the number the skill rolled hangs over the target through
//                         three tones and ends with that number's own sound and mark.

#include <vector>

#include "skill_animation/SkillAnimator.h"

namespace brim {

class ArmageddonAnimation : public SkillAnimator {
public:
    ArmageddonAnimation() : SkillAnimator("ARMAGEDDON") {}

    void BehaveAsIntroCutsceneVersion() override { isIntroCutsceneVersion = true; }
    bool IsIntroCutsceneVersion() const { return isIntroCutsceneVersion; }

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    void OnMainMeteorHit();
    Routine GenerateEffects();
    void FinishArmageddon();
    void RemoveShards();

    RoutineHandle routineSpawnFX;
    bool isIntroCutsceneVersion = false;
    std::vector<Handle<SpriteFX>> fxShards;
    Handle<SpriteFX> firstMeteor;
    ScopedConnection meteorArrival;
};

class WrongNumberAnimation : public SkillAnimator {
public:
    WrongNumberAnimation() : SkillAnimator("WRONG_NUMBER") {}

    // The number of the use, as the skill's rule rolled it before the use was shown.
    int FinalNumber() const;

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine FireNumbersAtTarget();
    void FinishNumberFire();
    void PlayFinalNumberFX();

    RoutineHandle routineSendNumbers;
    int numFXGenerated = 0;
};

}  // namespace brim
