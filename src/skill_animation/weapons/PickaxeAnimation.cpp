/*
 * Shows a pickaxe blow: slash effect and pickaxe first, then the sound and a pause, then the
 * return to the origin, where the pickaxe is taken away and the step ends.
 */
#include "presentation/fx/ScreenFXFactory.h"
#include "skill_animation/weapons/WeaponSkillAnimations.h"

namespace brim {

void PickaxeAnimation::PlayStartupAnimations() {
    if (Character* target = FirstTarget()) RequestFX("slash").CenterOnCharacter(target->GetCenterPosition());
    if (Character* source = Source()) source->GiveTemporaryLeftHandSprite(Picture("items", "substitute_pickaxe"));
    SourcePlaysAttackAnimThenCompletesCurrentStep();
}

void PickaxeAnimation::PlayMainAnimations() {
    PlaySFX("pickaxe");
    After(0.6f * TimeMod(), [this] { OnMainAnimationDelayComplete(); });
}

void PickaxeAnimation::OnMainAnimationDelayComplete() {
    MoveSourceBackToOrigin([this] { OnMoveBackToOriginComplete(); });
}

void PickaxeAnimation::OnMoveBackToOriginComplete() {
    if (Character* source = Source()) {
        source->RemoveTemporaryLeftHandSprite();
        source->PlayAnim(CharacterAnimation::IDLE);
    }
    // Outside the check above, so the step also ends when the source is gone.
    FinishCurrentStep();
}

}  // namespace brim
