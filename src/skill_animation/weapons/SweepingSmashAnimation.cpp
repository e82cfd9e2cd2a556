/*
 * Throws a spinning hammer out and back in a loop, then shows a big hit on every target and sends
 * the striker home. The flight is two jumps chained by timers, with fxWeapon holding the hammer
 * between them until FinishSmash or RemoveProps removes it.
 */
#include <stdexcept>

#include "model/characters/PlayerCharacterData.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "skill_animation/weapons/WeaponSkillAnimations.h"

namespace brim {

void SweepingSmashAnimation::PlayStartupAnimations() { SourcePlaysAttackAnimThenCompletesCurrentStep(); }

void SweepingSmashAnimation::PlayMainAnimations() {
    PlaySFX("slash_sword");
    Character* source = Source();
    if (source) source->HideHandEquipment();
    // Past this check source cannot be null, so the rest of the method uses it freely.
    if (!source || !dynamic_cast<const PlayerCharacterData*>(source->data))
        throw std::logic_error("Skill " + SkillId() + " cannot be used by non player characters");
    const glm::vec2 s = source->GetProjectileSpawnPosition();
    SpriteFX& hammer = RequestFX("custom_sprite");
    hammer.SetSprite(ItemIcon("181"));
    hammer.SetPosition(s);
    hammer.AddShadowTrail(0.f, 1.f);
    hammer.SetConstantRotation(2000.f);
    if (source->direction == 1) hammer.FlipX();
    fxWeapon = &hammer;
    // The whole flight; each way takes half, 0.175 seconds times TimeMod(), and the timers use the
    // same half as the jumps.
    hammerFlyTime = 0.35f * TimeMod();
    const float f = static_cast<float>(source->direction);
    Tween()
        .Jump(hammer.gameObject, glm::vec3(s.x + 3.f * f, s.y, 0.f), 0.6f, 1, 0.5f * hammerFlyTime)
        .Ease(Ease::LINEAR);
    After(0.5f * hammerFlyTime, [this] { BringHammerBack(); });
}

void SweepingSmashAnimation::BringHammerBack() {
    SpriteFX* hammer = LiveProp(fxWeapon);
    Character* source = Source();
    // Back below the straight line, so the swing reads as a loop.
    if (hammer && source)
        Tween()
            .Jump(hammer->gameObject, glm::vec3(source->GetProjectileSpawnPosition(), 0.f), -0.6f, 1,
                  0.5f * hammerFlyTime)
            .Ease(Ease::LINEAR);
    After(0.5f * hammerFlyTime, [this] { FinishSmash(); });
}

void SweepingSmashAnimation::FinishSmash() {
    PlaySFX("boulder");
    for (Character* target : Targets())
        RequestFX("hit_big").CenterOnCharacter(target->GetCenterPosition()).SetPostAnimationFade(3.f);
    // Removed before the hand equipment hidden at the throw is shown again.
    RemoveProp(fxWeapon);
    if (Character* source = Source()) source->ShowHandEquipment();
    After(0.1f * TimeMod(), [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

void SweepingSmashAnimation::RemoveProps() { RemoveProp(fxWeapon); }

}  // namespace brim
