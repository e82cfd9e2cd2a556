/*
 * Sends the caster's weapon back and forth across the screen, then sets off a burst on every
 * target. SendWeaponToSideOffScreen and FinishSlice take turns through a timer until numSlicesMade
 * reaches numSlicesToMake, and ReturnWeaponToSource then leads on to the bursts. The timers run
 * whether or not the thrown sprite still lives, so losing it does not stop the sequence.
 */
#include <stdexcept>

#include "core/context/GameContext.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "skill_animation/weapons/WeaponSkillAnimations.h"

namespace brim {

void ShadowSlicerAnimation::PlayStartupAnimations() {
    // Any id other than SHADOW_SLICER_2 gets eight passes.
    numSlicesToMake = SkillId() == "SHADOW_SLICER_2" ? 4 : 8;
    SourcePlaysAttackAnimThenCompletesCurrentStep();
}

void ShadowSlicerAnimation::PlayMainAnimations() {
    PlaySFX("throw");
    Character* source = Source();
    if (source) source->HideHandEquipment();
    numSlicesMade = 0;
    const auto* adventurer = source ? dynamic_cast<const PlayerCharacterData*>(source->data) : nullptr;
    // A missing source also ends up here, as it leaves adventurer null. The lines below rely on
    // that and use source without a check.
    if (!adventurer) throw std::logic_error("Skill " + SkillId() + " cannot be used by non player characters");
    // The picture is looked up by the weapon's base id; with the slot empty, item 125 is thrown
    // instead.
    const std::string weaponId =
        adventurer->SlotIsEquipped("WEAPON_1")
            ? std::string(Item::ConvertIdToBaseId(adventurer->GetEquipmentIdInSlot("WEAPON_1")))
            : std::string("125");
    SpriteFX& thrown = RequestFX("custom_sprite");
    thrown.SetSprite(ItemIcon(weaponId));
    thrown.SetPosition(source->GetProjectileSpawnPosition());
    thrown.AddShadowTrail(0.f, 2.f);
    if (source->direction == 1) thrown.FlipX();
    fxWeapon = &thrown;
    SendWeaponToSideOffScreen(source->direction);
}

void ShadowSlicerAnimation::SendWeaponToSideOffScreen(int inSide) {
    PlaySFX("spin_into");
    curWeaponDirection = inSide;
    const float pass = 0.5f * TimeMod();
    if (SpriteFX* thrown = LiveProp(fxWeapon)) {
        thrown->SetConstantRotation(static_cast<float>(inSide) * -2000.f);
        thrown->FlipX();
        // Turns the constants into scene units at 100 to one. A half width of 240 would put the
        // end of the pass at 2.4 + 0.5 = 2.9, just past the edge, at a new random height each
        // time.
        const float halfWidth = static_cast<float>(GameContext::HALF_NATIVE_WIDTH) / 100.f;
        const float halfHeight = static_cast<float>(GameContext::HALF_NATIVE_HEIGHT) / 100.f;
        const float y = ViewServices::Dice().Range(-halfHeight, halfHeight);
        Tween().Move(thrown->gameObject, glm::vec3((halfWidth + 0.5f) * static_cast<float>(curWeaponDirection), y, 0.f),
                     pass);
    }
    After(pass, [this] { FinishSlice(); });
}

void ShadowSlicerAnimation::FinishSlice() {
    ++numSlicesMade;
    // Flashes on every second pass: with four passes, after the second and the fourth. A caster of
    // direction 1 sends those four to sides 1, -1, 1, -1.
    if (numSlicesMade % 2 == 0) CritFlash(ToColor(GameContext::COLOR_PURPLE));
    if (numSlicesMade < numSlicesToMake)
        SendWeaponToSideOffScreen(-curWeaponDirection);
    else
        ReturnWeaponToSource();
}

void ShadowSlicerAnimation::ReturnWeaponToSource() {
    SpriteFX* thrown = LiveProp(fxWeapon);
    Character* source = Source();
    if (thrown && source) Tween().Move(thrown->gameObject, glm::vec3(source->GetProjectileSpawnPosition(), 0.f), 0.2f);
    After(0.2f, [this] { FinishSlices(); });
}

void ShadowSlicerAnimation::FinishSlices() {
    // The flying weapon goes before the one in hand is shown again, so the two are not seen
    // together.
    RemoveProp(fxWeapon);
    if (Character* source = Source()) source->ShowHandEquipment();
    After(0.5f, [this] { OnMainAnimationDelayComplete(); });
}

void ShadowSlicerAnimation::OnMainAnimationDelayComplete() {
    PlaySFX("backdraft");
    for (Character* target : Targets()) {
        SpriteFX& burst = RequestFX("sonic_burst");
        burst.CenterOnCharacter(target->GetCenterPosition()).SetTint(ToColor(GameContext::COLOR_PURPLE));
        if (target->direction == -1) burst.FlipX();
    }
    After(0.5f, [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

void ShadowSlicerAnimation::CleanupAnimations() { SkillAnimator::CleanupAnimations(); }

void ShadowSlicerAnimation::RemoveProps() { RemoveProp(fxWeapon); }

}  // namespace brim
