/*
 * Sends the caster hopping over to the first target, has it swipe, and hops it back; a ransack
 * adds a red glitter on the way and a cutting blow after the swipe. Startup hides the shadow and
 * hand equipment and raises the draw order, and OnMoveBackToOriginComplete restores them, so the
 * two must be kept in step. Timers link the stages, while the glitter runs beside them as a
 * routine that has to be stopped from outside.
 */
#include "skill_animation/moves/StealAnimation.h"

#include "core/context/GameContext.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"

namespace brim {

namespace {

constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr float HOP_HEIGHT = 0.8f;

}  // namespace

void StealAnimation::PlayStartupAnimations() {
    const float d = 0.3f * TimeMod();
    Character* thief = Source();
    const Character* mark = FirstTarget();
    reordered = false;
    if (thief) {
        thief->PlayAnim(CharacterAnimation::NONE);
        thief->SetPose(CharacterPose::ATTACK_1);
        thief->HideShadow();
        thief->HideHandEquipment();
        if (mark) {
            const float f = static_cast<float>(thief->direction);
            // Stops short of the mark on the thief's own side: with a direction of 1 and a mark at
            // x = 3, the thief lands at 2.55, and with -1 at 3.45.
            const glm::vec3 beside = mark->transform.LocalPosition() + glm::vec3(-0.45f * f, 0.f, 0.f);
            Tween().LocalJump(thief->gameObject, beside, HOP_HEIGHT, 1, d).Ease(Ease::LINEAR);
            // The old order must be saved before the next call overwrites it. The reordered flag
            // records that the saved value belongs to this use.
            originalRenderOrder = thief->GetOrderInLayer();
            // In front of its mark while it works.
            thief->SetOrderInLayer(mark->GetOrderInLayer() + 100);
            reordered = true;
        }
    }
    After(d, [this] { FinishCurrentStep(); });
    routineSpawnFX = StartRoutine(SpawnFX());
}

Routine StealAnimation::SpawnFX() {
    const Color purple = ToColor(GameContext::COLOR_ESSENCE_1);
    // Has no end of its own: PlayMainAnimations or RemoveProps stops it. The wait for the next
    // frame stands outside the condition, so the loop gives way even when there is nothing to
    // draw; otherwise it would spin forever within one frame.
    while (true) {
        const Character* thief = Source();
        if (IsRansack() && thief) {
            const glm::vec2 center = thief->GetCenterPosition();
            // The counter goes up once a frame, so the two big sparkles alternate: even counts
            // take the first, odd counts the second.
            SpriteFX& big = RequestFX(fxCounter % 2 == 1 ? "sparkle_big_2" : "sparkle_big_1");
            big.SetPositionRandomInsideOf(center, 0.2f, 0.2f);
            big.ChangeAnimationSpeed(0.0625f);
            big.SetTint(kRed);
            big.SetAlpha(0.8f);
            SpriteFX& small = RequestFX("sparkle");
            small.SetPositionRandomInsideOf(center, 0.2f, 0.2f);
            small.SetTint(purple);
        }
        ++fxCounter;
        co_await NextFrame();
    }
}

void StealAnimation::PlayMainAnimations() {
    StopRoutine(routineSpawnFX);
    if (Character* thief = Source()) thief->SetPose(CharacterPose::IDLE_1);
    After(0.1f, [this] { PlaySwipeAnimation(); });
}

void StealAnimation::PlaySwipeAnimation() {
    PlaySFX("steal");
    if (Character* thief = Source()) {
        thief->SetPose(CharacterPose::DEFEND);
        // The jab goes to the right whichever way the thief faces.
        Tween()
            .MoveX(thief->gameObject, thief->transform.Position().x + 0.25f, 0.07f)
            .SetLoops(2, LoopType::YOYO)
            .Ease(Ease::LINEAR);
    }
    // Two legs of 0.07 seconds, out and back, make 0.14; a change to the jab's length or loops has
    // to be made here too.
    After(0.14f, [this] { OnSwipeComplete(); });
}

// Both branches end in OnMainAnimationComplete. Counted from the start of the main step, a plain
// steal gets there after 0.1 + 0.14 + 0.1 = 0.34 seconds, and a ransack after 0.1 + 0.14 + 0.05 +
// 0.4 = 0.69.
void StealAnimation::OnSwipeComplete() {
    Character* thief = Source();
    if (IsRansack()) {
        if (thief) {
            thief->ShowHandEquipment();
            thief->SetPose(CharacterPose::ATTACK_1);
        }
        After(0.05f, [this] { PlayRansackAttack(); });
    } else {
        if (thief) thief->SetPose(CharacterPose::IDLE_1);
        After(0.1f, [this] { OnMainAnimationComplete(); });
    }
}

void StealAnimation::PlayRansackAttack() {
    PlaySFX("crosscut");
    if (Character* thief = Source()) thief->SetPose(CharacterPose::ATTACK_2);
    if (const Character* mark = FirstTarget())
        RequestFX("crosscut").CenterOnCharacter(mark->GetCenterPosition()).SetTint(kRed);
    After(0.4f, [this] { OnMainAnimationComplete(); });
}

void StealAnimation::OnMainAnimationComplete() {
    const float d = 0.3f * TimeMod();
    if (Character* thief = Source()) {
        thief->SetPose(CharacterPose::ATTACK_1);
        thief->HideShadow();
        Tween().LocalJump(thief->gameObject, thief->origin, HOP_HEIGHT, 1, d).Ease(Ease::LINEAR);
    }
    After(d, [this] { OnMoveBackToOriginComplete(); });
}

void StealAnimation::OnMoveBackToOriginComplete() {
    if (Character* thief = Source()) {
        thief->PlayAnim(CharacterAnimation::IDLE);
        // Without a mark the order was never changed or saved in this use, so restoring it then
        // would apply a stale value.
        if (reordered) thief->SetOrderInLayer(originalRenderOrder);
        thief->SyncFullShadowPosition();
        thief->ShowShadow();
        thief->ShowHandEquipment();
    }
    FinishCurrentStep();
}

void StealAnimation::RemoveProps() { StopRoutine(routineSpawnFX); }

}  // namespace brim
