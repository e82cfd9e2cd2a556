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

#include "skill_animation/spawners/StreamSkillAnimator.h"

namespace brim {

// Burp and Screech.
class BurpAnimation : public StreamSkillAnimator {
public:
    explicit BurpAnimation(std::string inSkillId) : StreamSkillAnimator(std::move(inSkillId), true) {}

protected:
    void PlayMainAnimations() override;

private:
    bool IsScreech() const { return SkillId() == "SCREECH"; }
    Routine GenerateBurpEffects();
    void FinishBurp();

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

// Flusterstorm and Lovestruck: two seconds of a storm around the caster with the camera shaking; each
// says what one frame of its storm pours out around the caster's centre.
class StormAnimation : public StreamSkillAnimator {
public:
    explicit StormAnimation(std::string inSkillId) : StreamSkillAnimator(std::move(inSkillId), true) {}

protected:
    void PlayMainAnimations() final;
    virtual void PourStormFrame(glm::vec2 inCenter) = 0;

private:
    Routine GenerateStormEffects();
};

class FlusterstormAnimation : public StormAnimation {
public:
    FlusterstormAnimation() : StormAnimation("FLUSTERSTORM") {}

protected:
    void PourStormFrame(glm::vec2 inCenter) override;

private:
    float fxTimer = 0.f;
};

class LovestruckAnimation : public StormAnimation {
public:
    LovestruckAnimation() : StormAnimation("LOVESTRUCK") {}

protected:
    void PourStormFrame(glm::vec2 inCenter) override;
};

// Meditate and its second form.
class MeditateAnimation : public StreamSkillAnimator {
public:
    explicit MeditateAnimation(std::string inSkillId) : StreamSkillAnimator(std::move(inSkillId)) {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;

private:
    Routine CreateParticleShower();
    void PlaceParticleAt(const std::string& inFXId, glm::vec2 inPos, bool inFront);

    glm::vec2 fxPointA{0.f};
    glm::vec2 fxPointB{0.f};
    bool pointAInFront = false;
    glm::vec2 frontMovVec{0.f};
    glm::vec2 backMovVec{0.f};
    float rightBound = 0.f;
    Color colorFront = Color::White();
    Color colorBack = Color::White();
    int bounces = 0;
    float particleTimer = 0.f;
};

}  // namespace brim
