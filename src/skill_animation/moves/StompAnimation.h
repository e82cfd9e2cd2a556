#pragma once
// StompAnimation: the leap attack of the darker lord's two stomps. The caster crouches and is gone: a
// figure of the lord leaps out of sight, falls on the first target trailing embers with a flare under
// his foot, lands with a shake and three shock bursts, and bounces back spinning to where the caster
// stood, who then reappears exactly there. The figure is always the lord's, whoever stomps.
//   STOMP_1  a gold foot flare, yellow embers and bursts;
//   STOMP_2  the second flare and magenta embers and bursts.
// The figure and its flare are scene objects of this animation alone; leaving the scene mid-leap takes
// them back and brings the caster back to his place.

#include <memory>
#include <string>

#include "skill_animation/SkillAnimator.h"

namespace brim {

class GameObject;
class SpriteRenderer;

class StompAnimation : public SkillAnimator {
public:
    explicit StompAnimation(std::string inSkillId);

    // The figure standing in for the caster during the leap, while there is one.
    GameObject* Figure() const { return figure.Get(); }
    GameObject* FootFlare() const { return footFlare.Get(); }

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    void FinishedJumpSquat();
    void FinishInitialJump();
    void InflictStomp();
    Routine DarkLordTravel();
    void OnDarkLordHit();
    void BounceDarkLordOffTarget();
    void SpinDarkerLord();
    void FinishStomp();
    void BringCasterBack();
    SpriteRenderer* FigureRenderer() const;
    SpriteRenderer* FlareRenderer() const;

    int stompType = 1;
    Color emberColor;
    float fxAlpha1 = 0.6f;
    float fxAlpha2 = 0.9f;
    std::shared_ptr<const Sprite> sprFootFX;
    glm::vec3 sourceOrigin{0.f};
    int sourceDirection = 1;
    Handle<GameObject> figure;
    Handle<GameObject> footFlare;
    RoutineHandle lordTravel;
    bool casterHidden = false;
};

}  // namespace brim
