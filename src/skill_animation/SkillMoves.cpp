// The moves most skills share: the step forward to the attack or the cast position and back, straight
// projectiles, and what a weapon sounds like and leaves on its target.
//
// Every move's callback runs from a delayed call of the stage rather than from the move's own tween: a
// character that leaves the field ends its tweens silently, and the use must still go on to its end.

#include "core/context/GameContext.h"
#include "model/characters/CharacterData.h"
#include "model/items/Item.h"
#include "presentation/RenderOrder.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "skill_animation/SkillAnimator.h"

namespace brim {

namespace {

constexpr float STEP_FORWARD = 0.6f;
constexpr float STEP_TIME = 0.12f;
constexpr float STEP_BACK_TIME = 0.09f;
constexpr float HOP_HEIGHT = 0.2f;

bool StaysInGround(const Character& inCharacter) {
    return inCharacter.data && inCharacter.data->FlagIsSet(CharacterFlags::IN_GROUND);
}

}  // namespace

void SkillAnimator::MoveSourceToAttackPosition(std::function<void()> onComplete) {
    const float d = STEP_TIME * TimeMod();
    Character* source = Source();
    if (!source) {
        After(d, std::move(onComplete));
        return;
    }
    source->SnapToOrigin();
    if (StaysInGround(*source)) {
        // It cannot leave its hole: it flashes in negative instead.
        if (source->GetCreatureSprite()) source->InvertColors();
        After(1.7f * d, [this] { OnFinishInvertColorFlash(); });
        After(1.8f * d, std::move(onComplete));
        return;
    }
    const glm::vec3 origin = source->origin;
    const glm::vec3 destination(origin.x + STEP_FORWARD * static_cast<float>(source->direction), origin.y, origin.z);
    if (source->IsFlying())
        Tween().LocalMoveX(source->gameObject, destination.x, d).Ease(Ease::OUT_QUAD);
    else
        Tween().LocalJump(source->gameObject, destination, HOP_HEIGHT, 1, d).Ease(Ease::OUT_QUAD);
    After(d, std::move(onComplete));
}

void SkillAnimator::OnFinishInvertColorFlash() {
    if (Character* source = Source(); source && source->GetCreatureSprite()) source->UninvertColors();
}

void SkillAnimator::MoveSourceToCastPosition(std::function<void()> onComplete) {
    const float d = STEP_TIME * TimeMod();
    Character* source = Source();
    if (source) {
        source->SnapToOrigin();
        if (!StaysInGround(*source))
            Tween()
                .LocalMoveX(source->gameObject, source->origin.x + STEP_FORWARD * static_cast<float>(source->direction),
                            d)
                .Ease(Ease::LINEAR);
    }
    After(d, std::move(onComplete));
}

void SkillAnimator::MoveSourceBackToOrigin(std::function<void()> onComplete) {
    const float d = STEP_BACK_TIME * TimeMod();
    if (Character* source = Source()) Tween().LocalMoveX(source->gameObject, source->origin.x, d).Ease(Ease::LINEAR);
    After(d, std::move(onComplete));
}

void SkillAnimator::MoveSourceBackToOriginThenCompleteCurrentStep() {
    MoveSourceBackToOrigin([this] { OnFinishGenericMoveBackToOrigin(); });
}

void SkillAnimator::OnFinishGenericMoveBackToOrigin() {
    if (Character* source = Source()) source->PlayAnim(CharacterAnimation::IDLE);
    FinishCurrentStep();
}

void SkillAnimator::SourcePlaysAttackAnimThenCompletesCurrentStep() {
    if (Character* source = Source()) source->PlayAnim(CharacterAnimation::ATTACK);
    MoveSourceToAttackPosition([this] { FinishCurrentStep(); });
}

void SkillAnimator::SourcePlaysCastAnimThenCompletesCurrentStep() {
    if (Character* source = Source()) source->PlayAnim(CharacterAnimation::CAST);
    MoveSourceToCastPosition([this] { FinishCurrentStep(); });
}

void SkillAnimator::SendProjectileToTarget(ScreenFX& inFx, glm::vec2 inDestination, float inSpeed) {
    inFx.SendToTarget(inDestination, inSpeed, true);
}

// ---- Weapons

void SkillAnimator::PlayWeaponSFX(const Item* inWeapon) {
    if (!inWeapon) {
        PlaySFX("strike");
        return;
    }
    const std::string& base = inWeapon->baseId();
    if (base == "99" || base == "246")
        PlaySFX("dark_slash");
    else if (base == "102" || base == "178")
        PlaySFX("pan");
    else if (base == "152")
        PlaySFX("buzzblade");
    else if (base == "181")
        PlaySFX("hit_hard");
    else if (base == "192")
        PlaySFX("time_sword");
    else if (base == "203")
        PlaySFX("reap");
    else
        PlaySFX("strike");
}

void SkillAnimator::ApplyWeaponFXToTarget(const Item* inWeapon, Character& inTarget) {
    const glm::vec2 center = inTarget.GetCenterPosition();
    // Blunt first: a dark blade that deals blunt damage smashes like a club.
    if (!inWeapon || inWeapon->DealsBluntDamage()) {
        RequestFX("smash_1").CenterOnCharacter(center);
        PlaceAdditionalSmashesAroundTarget(inTarget);
        return;
    }
    const std::string& base = inWeapon->baseId();
    if (base == "99" || base == "246")
        RequestFX("crosscut").SetTint(ToColor(GameContext::COLOR_PURPLE)).CenterOnCharacter(center);
    else if (base == "192")
        RequestFX("eye_laser").SetTint(ToColor(GameContext::COLOR_ESSENCE_1)).CenterOnCharacter(center);
    else
        RequestFX("slash").CenterOnCharacter(center);
}

void SkillAnimator::PlaceAdditionalSmashesAroundTarget(Character& inTarget) {
    // The points are fixed now: the smashes land where the blow fell, even if the target moves on.
    const glm::vec2 c = inTarget.GetCenterPosition();
    After(0.1f, [this, at = c + glm::vec2(0.1f, -0.1f)] { PlaceSmashAt(at); });
    After(0.2f, [this, at = c + glm::vec2(-0.1f, -0.2f)] { PlaceSmashAt(at); });
    After(0.3f, [this, at = c + glm::vec2(0.f, -0.1f)] { PlaceSmashAt(at); });
}

void SkillAnimator::PlaceSmashAt(glm::vec2 inPos) {
    RequestFX("smash_1").SetPosition(inPos).SetOrderInLayer(RenderOrder::FX_FRONT);
}

bool SkillAnimator::TargetIsToTheRightOfSource(const Character& inTarget) const {
    const Character* source = Source();
    return source && source->data && inTarget.data && inTarget.data->spawnPosition.x > source->data->spawnPosition.x;
}

bool SkillAnimator::TargetIsToTheLeftOfSource(const Character& inTarget) const {
    const Character* source = Source();
    return source && source->data && inTarget.data && inTarget.data->spawnPosition.x < source->data->spawnPosition.x;
}

}  // namespace brim
