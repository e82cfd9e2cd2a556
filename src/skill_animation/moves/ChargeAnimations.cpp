/*
 * Moves the characters themselves with tweens, in chains where each stage sets a timer for the
 * next. The timers are separate from the tweens, so a delay has to match the length of the
 * movement it waits for. Characters are looked up again at each stage, and a stage that finds none
 * still passes control on. The trample carries its starting point along the chain, and the slam
 * carries the list of targets it turned over.
 */
#include "skill_animation/moves/ChargeAnimations.h"

#include "model/characters/CharacterData.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/ShakeType.h"

namespace brim {

// ---- Trample

void TrampleAnimation::PlayMainAnimations() {
    PlaySFX("meteor_rumble");
    if (Character* source = Source()) {
        sourceOrigin = source->transform.Position();
        source->SetShake(0.02f, 0.f, 0.03f, ShakeType::X_AXIS);
    }
    After(1.f, [this] { ChargeToTarget(); });
}

void TrampleAnimation::ChargeToTarget() {
    Character* source = Source();
    const Character* target = FirstTarget();
    if (source) {
        source->CancelShake();
        if (target)
            Tween().Move(source->gameObject, glm::vec3(target->GetBasePosition(), 0.f), 0.18f).Ease(Ease::IN_QUINT);
    }
    // Matches the 0.18 second charge above, so the impact falls as the caster arrives. It runs
    // without a target too, which keeps the chain going.
    After(0.18f, [this] { FinishCharge(); });
}

void TrampleAnimation::FinishCharge() {
    PlaySFX("ore_break");
    ShakeCamera(0.08f, 0.005f, 0.08f);
    if (const Character* target = FirstTarget())
        RequestFX("hit_big").SetScale(1.5f).SetPosition(target->GetCenterPosition());
    if (Character* source = Source()) Tween().Jump(source->gameObject, sourceOrigin, 1.8f, 1, 0.7f).Ease(Ease::IN_QUAD);
    After(0.7f, [this] { FinishTrample(); });
}

void TrampleAnimation::FinishTrample() {
    // The jump has already brought the caster home, so the step is finished directly instead of
    // through another move back. The whole trample takes 1 + 0.18 + 0.7 + 0.5 = 2.38 seconds.
    After(0.5f, [this] { FinishCurrentStep(); });
}

// ---- GravitySlam

std::vector<Character*> GravitySlamAnimation::LivingTargets() const {
    std::vector<Character*> living;
    for (Character* target : Targets())
        if (target->data && !target->data->dead()) living.push_back(target);
    return living;
}

void GravitySlamAnimation::PlayMainAnimations() {
    PlaySFX("jump");
    flipped.clear();
    for (Character* target : LivingTargets())
        Tween().MoveY(target->gameObject, target->transform.Position().y + 4.f, 0.8f).Ease(Ease::IN_QUINT);
    After(0.8f, [this] { FinishLift(); });
}

void GravitySlamAnimation::FinishLift() {
    PlaySFX("meteor_rumble");
    After(1.f, [this] { DropTargets(); });
}

void GravitySlamAnimation::DropTargets() {
    for (Character* target : LivingTargets()) {
        // Turned about its middle, so that it lands on its head where it stood rather than hanging below.
        if (!target->IsStandingOnHead()) {
            target->StandOnHead();
            // Only targets turned over here are recorded. One that was already on its head is left
            // out, so SetTargetsUpright does not undo a pose this skill did not give.
            flipped.emplace_back(target);
        }
        Tween().LocalMoveY(target->gameObject, target->origin.y, 0.2f).Ease(Ease::LINEAR);
    }
    After(0.2f, [this] { FinishDrop(); });
}

void GravitySlamAnimation::FinishDrop() {
    PlaySFX("ore_break");
    ShakeCamera(0.08f, 0.005f, 0.08f);
    for (Character* target : LivingTargets()) {
        RequestFX("hit_big").SetPosition(target->GetCenterPosition());
        target->SetShake(0.02f, 0.f, 0.03f, ShakeType::X_AXIS);
    }
    After(1.f, [this] { FinishSlam(); });
}

void GravitySlamAnimation::FinishSlam() {
    for (Character* target : LivingTargets()) target->CancelShake();
    SetTargetsUpright();
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

// Walks the recorded handles rather than LivingTargets(), so a target that died after being turned
// is still set upright, and one that no longer exists is skipped. Emptying the list makes a second
// call harmless, which matters because FinishSlam and RemoveProps both come here.
void GravitySlamAnimation::SetTargetsUpright() {
    for (const Handle<Character>& each : flipped)
        if (Character* target = each.Get()) target->StandUpright();
    flipped.clear();
}

void GravitySlamAnimation::RemoveProps() { SetTargetsUpright(); }

}  // namespace brim
