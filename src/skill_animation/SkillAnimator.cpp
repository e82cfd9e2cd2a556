/*
 * Drives a skill's use on screen from start to completion and supplies the helpers that the
 * individual animations build on. Play records the characters, the stage and how everyone stood,
 * fills the shared step list and runs its first step; each FinishCurrentStep then starts the next,
 * until the last step clears the use and emits EAnimationComplete. Abandon is the other way out:
 * it restores the recorded characters and emits the same event. The animating flag and the shared
 * current pointer decide whether a late callback still counts.
 */
#include "skill_animation/SkillAnimator.h"

#include <stdexcept>
#include <utility>

#include "adventure/skills/Skill.h"
#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "model/characters/CharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/characters/CreatureSprite.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "skill_animation/SkillAnimationStage.h"
#include "ui/GameServices.h"
#include "ui/IScreenShaker.h"
#include "ui/audio/AudioSystem.h"

namespace brim {

std::vector<std::function<void()>> SkillAnimator::stepsInAnimation;
int SkillAnimator::stepIndex = 0;
SkillAnimator* SkillAnimator::current = nullptr;

SkillAnimator::SkillAnimator(std::string inSkillId) : skillId(std::move(inSkillId)) {}

SkillAnimator::~SkillAnimator() {
    // Another animation may be the current one by now, and its use must stay registered; without
    // the reset, the shared pointer would outlive this object.
    if (current == this) current = nullptr;
}

// ---- The sequence

void SkillAnimator::Play(Character& inSource, const std::vector<Character*>& inTargets,
                         VisualAdventureObserver* inObserver) {
    animationSource = &inSource;
    // The same object serves use after use of its skill, so whatever the previous use left is
    // cleared before the new one is recorded.
    animationTargets.clear();
    for (Character* each : inTargets) animationTargets.emplace_back(each);
    adventureObserver = inObserver;
    targetsHit = 0;
    stage = &SkillAnimationStage::For(inSource);
    restingPlaces.clear();
    // Records a character once, however often it is named: a source A with the targets A, B and B
    // leaves two entries, A and B. The first record is kept, so nobody is put back twice.
    auto remember = [this](Character* inCharacter) {
        if (!inCharacter) return;
        for (const Rest& each : restingPlaces)
            if (each.character == inCharacter) return;
        // An order of 0 stands in when there is no animated sprite; PutAtRest checks for the
        // sprite again before it applies the order.
        restingPlaces.push_back(
            Rest{.character = inCharacter,
                 .direction = inCharacter->direction,
                 .order = inCharacter->animatedSprite ? inCharacter->GetOrderInLayer() : 0,
                 .shadowShown = inCharacter->HasShadow() && inCharacter->GetShadow()->rendrShadow->Enabled()});
    };
    remember(&inSource);
    for (Character* each : inTargets) remember(each);
    animating = true;
    current = this;

    stepsInAnimation.clear();
    // These must stay NUM_STEPS entries: Abandon sets the index to that number to point past the
    // end of the list.
    stepsInAnimation.emplace_back([this] { DisplayNameIfRequired(); });
    stepsInAnimation.emplace_back([this] { PlayStartupAnimations(); });
    stepsInAnimation.emplace_back([this] { AddDelayForNameDisplay(); });
    stepsInAnimation.emplace_back([this] { PlayMainAnimations(); });
    stepsInAnimation.emplace_back([this] { HideNameDisplay(); });
    stepsInAnimation.emplace_back([this] { FinishAndCleanupAnimations(); });
    stepIndex = 0;
    // The first step runs before Play returns, and steps that finish at once chain on from it, so
    // all the state above has to be in place by now.
    StepThroughAnimation();
}

void SkillAnimator::StepThroughAnimation() {
    if (stepIndex < 0 || stepIndex >= static_cast<int>(stepsInAnimation.size())) return;
    // The index moves first: a step that finishes at once runs the next one from inside itself.
    auto step = stepsInAnimation[static_cast<std::size_t>(stepIndex)];
    // While step 0 runs the index already reads 1, so a FinishCurrentStep from inside it picks up
    // step 1. The step itself is a copy, which stays valid if a completion listener starts another
    // use and the list is refilled under it.
    ++stepIndex;
    step();
}

// Each accepted call advances the sequence by one, so a step that called it twice would set off
// the step after next too early.
void SkillAnimator::FinishCurrentStep() {
    // A late call of a use that was abandoned, or of another animation's, changes nothing.
    if (!animating || current != this) return;
    StepThroughAnimation();
}

// Steps 1, 3 and 5 each ask this afresh. Existence is checked before the skill is looked up, and a
// source that has left the field counts as not announcing.
bool SkillAnimator::ShouldDisplayName() const {
    if (!Skill::Exists(skillId) || !Skill::GetSkill(skillId).displaysName) return false;
    const Character* source = Source();
    return source && source->data && source->data->curFaction() != Faction::PLAYER;
}

void SkillAnimator::DisplayNameIfRequired() {
    if (ShouldDisplayName())
        if (GlobalEventQueue* events = ViewServices::Events())
            events->BroadcastEvent(GlobalEvent::SHOW_SKILL_NAME_REQUESTED, nullptr, {skillId});
    FinishCurrentStep();
}

void SkillAnimator::AddDelayForNameDisplay() {
    // The name has been up since step 1, so this pause adds to the time the start-up took. With a
    // time modifier of 0.5 it lasts 0.3 x 0.5 = 0.15 seconds.
    if (ShouldDisplayName())
        After(NAME_DISPLAY_DELAY * TimeMod(), [this] { FinishCurrentStep(); });
    else
        FinishCurrentStep();
}

void SkillAnimator::HideNameDisplay() {
    if (ShouldDisplayName())
        if (GlobalEventQueue* events = ViewServices::Events())
            events->BroadcastEvent(GlobalEvent::HIDE_SKILL_NAME_REQUESTED, nullptr, {});
    FinishCurrentStep();
}

void SkillAnimator::CleanupAnimations() {
    animationSource.Reset();
    animationTargets.clear();
}

// The use is fully cleared before the event goes out, so a listener may start the next use from
// inside it; nothing here touches the state after the emit.
void SkillAnimator::FinishAndCleanupAnimations() {
    CleanupAnimations();
    adventureObserver = nullptr;
    animating = false;
    restingPlaces.clear();
    if (current == this) current = nullptr;
    if (EAnimationComplete.ListenerCount() > 0) EAnimationComplete.Emit();
}

// The animating check makes a second call, or one after a normal finish, do nothing, which keeps
// completion to one report per use. Characters are restored from restingPlaces, so that list is
// cleared only after the loop.
void SkillAnimator::Abandon() {
    if (!animating) return;
    RemoveProps();
    // Characters going down with the scene (or with the whole game) are left alone: their records may
    // already be gone.
    for (const Rest& each : restingPlaces)
        if (Character* character = each.character.Get(); character && !character->gameObject.IsDestroying())
            PutAtRest(*character, each);
    CleanupAnimations();
    adventureObserver = nullptr;
    animating = false;
    restingPlaces.clear();
    if (current == this) current = nullptr;
    // One past the last index, 5, so StepThroughAnimation returns at once. It is set before the
    // emit because a listener that starts a new use sets the index back to 0.
    stepIndex = NUM_STEPS;
    if (EAnimationComplete.ListenerCount() > 0) EAnimationComplete.Emit();
}

void SkillAnimator::AbandonUsesOn(const SkillAnimationStage& inStage) {
    // A use playing on a different stage is left running.
    if (current && current->animating && current->stage == &inStage) current->Abandon();
}

// The shake is cancelled first so that it does not go on over the restored position. Direction,
// order and shadow come from the record, while the pose is not recorded and simply becomes IDLE.
void SkillAnimator::PutAtRest(Character& ioCharacter, const Rest& inRest) const {
    ioCharacter.CancelShake();
    ioCharacter.transform.SetLocalRotation(0.f);
    ioCharacter.SnapToOrigin();
    if (ioCharacter.direction != inRest.direction) ioCharacter.SetDirection(inRest.direction);
    if (ioCharacter.animatedSprite) ioCharacter.SetOrderInLayer(inRest.order);
    if (inRest.shadowShown) {
        ioCharacter.ShowShadow();
        ioCharacter.SyncFullShadowPosition();
    }
    ioCharacter.RemoveTemporaryLeftHandSprite();
    ioCharacter.RemoveTemporaryRightHandSprite();
    ioCharacter.ShowHandEquipment();
    // Only the negative flash of the step forward is taken off: a creature of stone stays stone.
    if (CreatureSprite* creature = ioCharacter.GetCreatureSprite();
        creature && creature->rendrSprite->GetMaterial() == CharacterViews::GetMaterial(CharacterViews::MAT_NEGATIVE))
        ioCharacter.UninvertColors();
    ioCharacter.PlayAnim(CharacterAnimation::IDLE);
}

// ---- The use's characters

Character* SkillAnimator::FirstTarget() const {
    // Empty when the first target has left, even if later ones remain; Targets skips the missing
    // ones instead.
    return animationTargets.empty() ? nullptr : animationTargets.front().Get();
}

// The pointers are plain ones, good for immediate use; a later callback should ask again rather
// than keep them.
std::vector<Character*> SkillAnimator::Targets() const {
    std::vector<Character*> live;
    for (const auto& each : animationTargets)
        if (Character* target = each.Get()) live.push_back(target);
    return live;
}

bool SkillAnimator::SourceIsPlayerClass() const {
    const Character* source = Source();
    return source && dynamic_cast<const PlayerCharacterData*>(source->data) != nullptr;
}

// ---- Time

TweenFactory SkillAnimator::Tween() {
    // Without a stage nothing could ever run the callbacks that finish the step, so this throws
    // instead of skipping quietly. After goes through here and throws likewise.
    SkillAnimationStage* owner = stage.Get();
    if (!owner) throw std::logic_error("Skill animation '" + skillId + "' has no stage to play on");
    return owner->Tween();
}

TweenRef SkillAnimator::After(float inSeconds, std::function<void()> inCall) {
    // The seconds are taken as given: a caller that wants the time modifier multiplies it in
    // first, as AddDelayForNameDisplay does.
    return Tween().DelayedCall(inSeconds, std::move(inCall), false);
}

RoutineHandle SkillAnimator::StartRoutine(Routine inRoutine) {
    SkillAnimationStage* owner = stage.Get();
    if (!owner) throw std::logic_error("Skill animation '" + skillId + "' has no stage to play on");
    return owner->StartRoutine(std::move(inRoutine));
}

void SkillAnimator::StopRoutine(RoutineHandle& ioRoutine) {
    ioRoutine.Stop();
    ioRoutine = RoutineHandle{};
}

float SkillAnimator::TimeMod() { return GameContext::animationTimeMod; }

float SkillAnimator::FrameTime() const {
    const SkillAnimationStage* owner = stage.Get();
    return owner ? owner->GetWorld().Time().deltaTime : 0.f;
}

// ---- Effects, sounds and flashes

ScreenFXFactory& SkillAnimator::Fx() {
    if (!GameServices::IsInstalled() || !GameServices::Get().fxFactory)
        throw std::logic_error("Skill animations need the effects factory");
    return *GameServices::Get().fxFactory;
}

SpriteFX& SkillAnimator::RequestFX(std::string_view inId) { return Fx().RequestSpriteFX(inId); }

void SkillAnimator::PlaySFX(std::string_view inName) {
    // Logged before the services are looked up, so a sound is recorded even where no audio is
    // installed.
    if (soundLog) soundLog->emplace_back(inName);
    if (GameServices::IsInstalled())
        if (AudioSystem* audio = GameServices::Get().audioSystem) audio->PlaySFX(inName, 1.f);
}

void SkillAnimator::CritFlash(Color inColor) {
    // The observer is passed on even when it is null, so the installed function has to accept
    // that.
    if (critFlash) critFlash(adventureObserver, inColor);
}

void SkillAnimator::FlashBackground() {
    if (flashBackground) flashBackground(adventureObserver);
}

void SkillAnimator::ShakeCamera(float inStrength, float inReduceAmt, float inReduceInterval) {
    if (GameServices::IsInstalled())
        if (IScreenShaker* shaker = GameServices::Get().screenShaker)
            shaker->ShakeScreen(inStrength, inReduceAmt, inReduceInterval);
}

void SkillAnimator::StopCameraShake() {
    if (GameServices::IsInstalled())
        if (IScreenShaker* shaker = GameServices::Get().screenShaker) shaker->CancelScreenShake();
}

std::shared_ptr<const Sprite> SkillAnimator::ItemIcon(std::string_view inItemId) {
    return Picture("items", Item::GetItem(inItemId).GetBaseSprite(Gender::MALE, GameServices::CurrentFile()));
}

std::shared_ptr<const Sprite> SkillAnimator::Picture(const std::string& inAtlas, std::string_view inName) {
    return ViewServices::Bundles().Get(inAtlas, inName);
}

SpriteFX* SkillAnimator::LiveProp(const Handle<SpriteFX>& inProp) {
    SpriteFX* prop = inProp.Get();
    // The handle can still resolve after the effect has gone back to its pool, hence the second
    // check.
    return prop && prop->IsActiveInPool() ? prop : nullptr;
}

// The handle is emptied whether or not the effect was still out, so a repeated call does nothing.
void SkillAnimator::RemoveProp(Handle<SpriteFX>& ioProp) {
    if (SpriteFX* prop = LiveProp(ioProp)) prop->Remove();
    ioProp.Reset();
}

}  // namespace brim
