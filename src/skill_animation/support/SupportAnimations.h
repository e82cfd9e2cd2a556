#pragma once
// The support skills, each moving its caster its own way and showing what the skill brings:
//   FishAnimation      a rod in hand, the caster casts its lure out and, after a wait, lands the fish
//                      the battle decided it caught (or plays a sorry note when nothing bit)
//   CookAnimation      the chef cooks the battle's meal: its picture rises while sparks glitter on the
//                      diners, white for a friendly dish and red for a hostile one
//   FirstAidAnimation  the medic leaps to the first target, pumps a syringe into it (good tonic for a
//                      friend, a bad brew for a foe) and leaps back; the biohazard uses it too
//   GrillHealAnimation grilled food is lobbed at every target; when the last lands they glitter green
//
// The battle decides the catch and the meal before the use is shown; these only show them.

#include <string>

#include "model/items/AdventureArea.h"
#include "skill_animation/casts/CastAnimator.h"

namespace brim {

class FishData;
class SpriteRenderer;

class FishAnimation : public CastAnimator {
public:
    FishAnimation() : CastAnimator("FISH") {}

    // The catch of the use being shown, none when nothing bit, and the water it came from. A use played
    // through the observer reads both from the trip when it starts; one played without (a preview, a
    // test) shows whatever was set here.
    static inline const FishData* curFish = nullptr;
    static inline AdventureArea curArea = AdventureArea::CAVERNS;

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    void OnLureFinished();
    void OnMainAnimationDelayComplete();
    void OnMoveBackToOriginComplete();

    Handle<SpriteRenderer> rendrLure;
};

class CookAnimation : public CastAnimator {
public:
    CookAnimation() : CastAnimator("COOK") {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    Routine SpawnParticles();
    void FinishParticles();

    RoutineHandle routineFX;
};

class FirstAidAnimation : public CastAnimator {
public:
    FirstAidAnimation() : FirstAidAnimation("FIRST_AID") {}
    explicit FirstAidAnimation(std::string inSkillId) : CastAnimator(std::move(inSkillId)) {}

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void CleanupAnimations() override;
    void RemoveProps() override;

private:
    Routine PlaySyringePump();
    void OnMainAnimationComplete();
    void OnMoveBackToOriginComplete();

    std::shared_ptr<const Sprite> sprSyringe1;
    std::shared_ptr<const Sprite> sprSyringe2;
    int originalRenderOrder = 0;
    RoutineHandle routinePump;
};

class GrillHealAnimation : public CastAnimator {
public:
    GrillHealAnimation() : CastAnimator("GRILL_HEAL") {}

protected:
    void PlayStartupAnimations() override { SourcePlaysAttackAnimThenCompletesCurrentStep(); }
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    void FoodHitTarget(Handle<Character> inTarget);
    Routine SpawnFX();
    void OnMainAnimationDelayComplete();

    // Kept from use to use: the first sparkle frame and kind of a use depend on the uses before it.
    float particleTimer = 0.f;
    int largeParticleCounter = 0;
    int foodsThrown = 0;
    RoutineHandle routineSpawnParticles;
    std::vector<ScopedConnection> landings;
};

}  // namespace brim
