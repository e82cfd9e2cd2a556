#pragma once
// SkillAnimator: the base of every skill's animation, and the six steps that each use of a skill runs
// through on screen: show the name (when an enemy uses a skill that announces itself), the skill's own
// start-up (usually the step forward), a short pause while the name is read, the skill's main animation
// (effects, hits, the step back), hide the name, and the clean-up, which reports completion once.
//
// A step says it is done by calling FinishCurrentStep, at once or later from a tween, a delayed call or
// a routine; the next step then runs from inside that call. The step list and its index are shared by
// every animation, because only one use is shown at a time: the trip stands paused until the use reports
// completion.
//
// The animation only reads. It moves the characters it was handed and puts effects on screen, and it
// keeps its characters through checked handles, so a character that leaves the field in mid-use is
// simply skipped. Its tweens, delayed calls and routines belong to the SkillAnimationStage of the scene:
// when the scene goes in mid-use, they end with it, the animation takes its props back, puts the
// characters that remain at rest and still reports completion, once.
//
// This class also carries the moves and weapon effects that most skills share: the step forward to the
// attack or the cast position and back, the weapon's swing sound and hit effect, and straight projectiles.

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Color.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "presentation/characters/Character.h"
#include "presentation/observer/SkillAnimationTable.h"

namespace brim {

class Item;
class ScreenFX;
class ScreenFXFactory;
class SkillAnimationStage;
class SpriteFX;
struct Sprite;

class SkillAnimator : public SkillAnimation {
public:
    static constexpr int NUM_STEPS = 6;
    // The pause that lets the player read an enemy's skill name, before animationTimeMod.
    static constexpr float NAME_DISPLAY_DELAY = 0.3f;

    explicit SkillAnimator(std::string inSkillId);
    ~SkillAnimator() override;

    void ProcessAnimations(Character& inSource, const std::vector<Character*>& inTargets,
                           VisualAdventureObserver& inObserver) final {
        Play(inSource, inTargets, &inObserver);
    }
    // The same, with or without an observer to flash the backdrop through.
    void Play(Character& inSource, const std::vector<Character*>& inTargets, VisualAdventureObserver* inObserver);

    // The scene of the use has gone: the animation removes its props, puts the characters that remain at
    // rest and reports completion (once, as always).
    void Abandon();
    // Abandons the use on screen when it plays on that stage.
    static void AbandonUsesOn(const SkillAnimationStage& inStage);

    const std::string& SkillId() const { return skillId; }
    bool IsAnimating() const { return animating; }
    int TargetsHit() const { return targetsHit; }
    static int StepIndex() { return stepIndex; }
    // The animation of the use on screen, or none.
    static SkillAnimator* Current() { return current; }

    // How a use flashes the battle's backdrop: through the observer that started it (none when the use is
    // played without one). The observer's side installs these; without them the animations keep their
    // timing and flash nothing.
    static inline std::function<void(VisualAdventureObserver*, Color)> critFlash;
    static inline std::function<void(VisualAdventureObserver*)> flashBackground;
    // Every sound a use asks for, in order, besides playing it; for tests and the driver.
    static inline std::vector<std::string>* soundLog = nullptr;

protected:
    // Step 2 and step 4: each calls FinishCurrentStep exactly once per use, at once or later.
    virtual void PlayStartupAnimations() = 0;
    virtual void PlayMainAnimations() = 0;
    // Called in step 6 and when a use is abandoned; an override takes its props back and calls the base,
    // which lets go of the characters.
    virtual void CleanupAnimations();
    // Props the animation still holds when the use is abandoned (a thrown weapon, a trail); the base has none.
    virtual void RemoveProps() {}

    void FinishCurrentStep();

    // The use in progress. The characters read empty once they leave the field.
    Character* Source() const { return animationSource.Get(); }
    Character* FirstTarget() const;
    std::vector<Character*> Targets() const;
    VisualAdventureObserver* Observer() const { return adventureObserver; }
    bool SourceIsPlayerClass() const;

    // Tweens, delayed calls and routines of the use, owned by the scene's stage.
    TweenFactory Tween();
    // A call after inSeconds of game time.
    TweenRef After(float inSeconds, std::function<void()> inCall);
    RoutineHandle StartRoutine(Routine inRoutine);
    void StopRoutine(RoutineHandle& ioRoutine);
    static float TimeMod();
    // The game time the last frame took, on the stage's clock (0 without a stage).
    float FrameTime() const;

    // Effects, sounds and flashes.
    static ScreenFXFactory& Fx();
    static SpriteFX& RequestFX(std::string_view inId);
    static void PlaySFX(std::string_view inName);
    void CritFlash(Color inColor);
    void FlashBackground();
    // The camera's shake, through the shell's shaker; nothing where none is installed.
    static void ShakeCamera(float inStrength, float inReduceAmt, float inReduceInterval);
    static void StopCameraShake();
    // The male picture of a catalogue item, from the items atlas.
    static std::shared_ptr<const Sprite> ItemIcon(std::string_view inItemId);
    static std::shared_ptr<const Sprite> Picture(const std::string& inAtlas, std::string_view inName);
    // A prop the animation holds: the effect while it is still out of its pool, else none.
    static SpriteFX* LiveProp(const Handle<SpriteFX>& inProp);
    static void RemoveProp(Handle<SpriteFX>& ioProp);

    // Shared moves. Each calls its callback once, also when the source has left meanwhile.
    void MoveSourceToAttackPosition(std::function<void()> onComplete);
    void MoveSourceToCastPosition(std::function<void()> onComplete);
    void MoveSourceBackToOrigin(std::function<void()> onComplete);
    void MoveSourceBackToOriginThenCompleteCurrentStep();
    void SourcePlaysAttackAnimThenCompletesCurrentStep();
    void SourcePlaysCastAnimThenCompletesCurrentStep();
    // Straight at the destination at inSpeed x the game's speed; the effect's removal is its arrival.
    static void SendProjectileToTarget(ScreenFX& inFx, glm::vec2 inDestination, float inSpeed);

    // Weapons: the swing sound and the hit effect of an item (none: bare hands).
    static void PlayWeaponSFX(const Item* inWeapon);
    void ApplyWeaponFXToTarget(const Item* inWeapon, Character& inTarget);
    void PlaceAdditionalSmashesAroundTarget(Character& inTarget);
    bool TargetIsToTheRightOfSource(const Character& inTarget) const;
    bool TargetIsToTheLeftOfSource(const Character& inTarget) const;

    int targetsHit = 0;

private:
    void StepThroughAnimation();
    void DisplayNameIfRequired();
    void AddDelayForNameDisplay();
    void HideNameDisplay();
    void FinishAndCleanupAnimations();
    bool ShouldDisplayName() const;
    void OnFinishInvertColorFlash();
    void OnFinishGenericMoveBackToOrigin();
    void PlaceSmashAt(glm::vec2 inPos);
    struct Rest;
    void PutAtRest(Character& ioCharacter, const Rest& inRest) const;

    // The six steps of the use on screen, shared by every animation.
    static std::vector<std::function<void()>> stepsInAnimation;
    static int stepIndex;
    static SkillAnimator* current;

    std::string skillId;
    Handle<Character> animationSource;
    std::vector<Handle<Character>> animationTargets;
    VisualAdventureObserver* adventureObserver = nullptr;
    Handle<SkillAnimationStage> stage;
    bool animating = false;
    // How each character stood when the use began, to put it back if the scene goes mid-use.
    struct Rest {
        Handle<Character> character;
        int direction = 1;
        int order = 0;
        bool shadowShown = false;
    };
    std::vector<Rest> restingPlaces;
};

}  // namespace brim
