#pragma once
// The spells that pour a stream of short-lived effects out of the caster. Each steps forward with its
// cast, starts one routine that places effects every frame (they move, fade and vanish by themselves),
// stops it on a clock, and steps back:
//   BurpAnimation          sparks and growing yell bubbles from the mouth for a second while the camera
//                          shakes, then six fizz bubbles; as Screech, the bubbles are purple, the camera
//                          keeps still and nothing fizzes.
//   TauntAnimation         one taunt mark rising over the head; no stream.
//   FlusterstormAnimation  two seconds of sparks, magenta yell bubbles and purple gusts, camera shaking.
//   LovestruckAnimation    the same storm of red sparks and hearts, without bubbles.
//   MeditateAnimation      two points circle the caster, one passing in front and one behind, sinking as
//                          they go and dropping green sparks; the fifth pass ends the shower.
// The timers and counters live on the one animation of each skill and carry over from use to use.

#include <memory>
#include <string>

#include "skill_animation/SkillAnimator.h"

namespace brim {

// Burp and Screech.
class BurpAnimation : public SkillAnimator {
public:
    explicit BurpAnimation(std::string inSkillId) : SkillAnimator(std::move(inSkillId)) {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    bool IsScreech() const { return SkillId() == "SCREECH"; }
    Routine GenerateBurpEffects();
    void FinishBurp();

    RoutineHandle routineBurpEffects;
    glm::vec2 posBurpMouth{0.f};
    float fxTimer = 0.f;
};

class TauntAnimation : public SkillAnimator {
public:
    TauntAnimation() : SkillAnimator("TAUNT") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
};

class FlusterstormAnimation : public SkillAnimator {
public:
    FlusterstormAnimation() : SkillAnimator("FLUSTERSTORM") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine GenerateStormEffects();
    void FinishStorm();

    RoutineHandle routineStormEffects;
    float fxTimer = 0.f;
};

class LovestruckAnimation : public SkillAnimator {
public:
    LovestruckAnimation() : SkillAnimator("LOVESTRUCK") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysCastAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine GenerateStormEffects();
    void FinishStorm();

    RoutineHandle routineStormEffects;
};

// Meditate and its second form.
class MeditateAnimation : public SkillAnimator {
public:
    explicit MeditateAnimation(std::string inSkillId) : SkillAnimator(std::move(inSkillId)) {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine CreateParticleShower();
    void PlaceParticleAt(const std::string& inFXId, glm::vec2 inPos, bool inFront);
    void FinishParticleShower();

    glm::vec2 fxPointA{0.f};
    glm::vec2 fxPointB{0.f};
    bool pointAInFront = false;
    glm::vec2 frontMovVec{0.f};
    glm::vec2 backMovVec{0.f};
    float rightBound = 0.f;
    Color colorFront = Color::White();
    Color colorBack = Color::White();
    RoutineHandle routineCreateShower;
    int bounces = 0;
    float particleTimer = 0.f;
};

}  // namespace brim
