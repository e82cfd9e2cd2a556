/*
 * Shows a blow with each of two weapons: the striker leaps at the first target, blinks behind it
 * for the second blow and leaps home, each stage scheduling the next with After. The startup step
 * sets jumpAnimTime, the weapons and the saved draw order that later stages read, so it has to run
 * first. A red spark loop runs from startup to FinishSecondAttack, with showParticleTrail muting
 * it in between. The handsSwapped flag lets either the normal ending or RemoveProps undo the swap,
 * but not both.
 */
#include <utility>

#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "skill_animation/weapons/WeaponSkillAnimations.h"
#include "ui/GameServices.h"

namespace brim {

void DualStrikeAnimation::PlayStartupAnimations() {
    handsSwapped = false;
    // Both stay null for a striker who is not a PlayerCharacterData, and an empty slot leaves its
    // own one null, so the weapon effect and sound calls can be handed null.
    weapon1 = weapon2 = nullptr;
    jumpAnimTime = 0.2f * TimeMod();
    Character* source = Source();
    Character* target = FirstTarget();
    if (!source || !target) {
        // Without a striker or a target the step still lasts as long as the jump would, but no
        // trail is started.
        After(jumpAnimTime, [this] { FinishCurrentStep(); });
        return;
    }
    // The weapons are the striker's own: the party's come out of the file's inventory, an arena
    // opponent's out of the catalogue.
    if (const auto* adventurer = dynamic_cast<const PlayerCharacterData*>(source->data)) {
        const std::string& first = adventurer->GetEquipmentIdInSlot("WEAPON_1");
        const std::string& second = adventurer->GetEquipmentIdInSlot("WEAPON_2");
        if (!first.empty()) weapon1 = adventurer->GetItem(first, GameServices::CurrentFile());
        if (!second.empty()) weapon2 = adventurer->GetItem(second, GameServices::CurrentFile());
    }
    ApplyWeaponFXToTarget(weapon1, *target);
    source->HideShadow();
    source->PlayAnim(CharacterAnimation::ATTACK);
    // The jump ends half a unit short of the target on the striker's side: for a target at x 3
    // that is 2.5 with direction 1 and 3.5 with direction -1.
    const glm::vec3 p = target->transform.Position();
    const float f = static_cast<float>(source->direction);
    Tween().Jump(source->gameObject, glm::vec3(p.x - 0.5f * f, p.y, p.z), 0.5f, 1, jumpAnimTime).Ease(Ease::OUT_QUAD);
    After(jumpAnimTime, [this] { FinishCurrentStep(); });
    // Read before the next line raises the striker to the top of the character range;
    // FinishJumpBackToOrigin puts this value back.
    originalOrderInLayer = source->GetOrderInLayer();
    source->SetOrderInLayer(RenderOrder::ADVENTURE_CHARACTER_RANGE.max);
    showParticleTrail = true;
    if (routineGenerateParticleTrail.Running()) StopRoutine(routineGenerateParticleTrail);
    routineGenerateParticleTrail = StartRoutine(GenerateParticleTrail());
}

// Loops until StopRoutine ends it. Clearing showParticleTrail only skips the three sparks of a
// frame, so StartSecondAttack can resume the trail by setting the flag, without a new routine.
Routine DualStrikeAnimation::GenerateParticleTrail() {
    Random& dice = ViewServices::Dice();
    while (true) {
        co_await EndOfFrame();
        Character* source = Source();
        if (showParticleTrail && source) {
            for (int i = 0; i < 3; ++i) {
                SpriteFX& spark = RequestFX("explosion_small");
                spark.SetOrderInLayer(RenderOrder::FX_BACK);
                spark.SetPositionRandomInsideOf(source->GetBasePosition(), 0.2f, 0.2f);
                spark.SetTint(Color{1.f, 0.f, 0.f, 1.f});
                spark.SetScale(dice.Range(0.5f, 1.f));
                spark.SetAlpha(dice.Range(0.3f, 0.8f));
            }
        }
        co_await NextFrame();
    }
}

void DualStrikeAnimation::PlayMainAnimations() {
    showParticleTrail = false;
    PlayWeaponSFX(weapon1);
    After(0.3f, [this] { StartSecondAttack(); });
}

void DualStrikeAnimation::StartSecondAttack() {
    showParticleTrail = true;
    Character* source = Source();
    Character* target = FirstTarget();
    // One and a half times the first jump, so 0.2 becomes 0.3 seconds, both times TimeMod(). The
    // fallback timer uses it too, keeping the same pace without a target.
    const float secondJump = 1.5f * jumpAnimTime;
    if (!source || !target) {
        After(secondJump, [this] { FinishSecondAttack(); });
        return;
    }
    RequestFX("dust_poof").CenterOnCharacter(source->GetCenterPosition());
    source->SetPose(CharacterPose::ATTACK_2);
    source->SwapHands();
    handsSwapped = true;
    // A blink: he stands behind the target and turns to face it.
    const glm::vec3 t = target->transform.Position();
    // The order matters: the blink uses the direction from before the flip, the jump after it the
    // new one. With the target at x 3 and direction 1, he appears at 4, turns to -1 and jumps half
    // a unit back towards the target.
    source->transform.SetPosition(glm::vec3(t.x + static_cast<float>(source->direction), t.y, t.z));
    source->FlipDirection();
    const glm::vec3 at = source->transform.LocalPosition();
    Tween()
        .LocalJump(source->gameObject, glm::vec3(at.x + 0.5f * static_cast<float>(source->direction), at.y, at.z), 0.5f,
                   1, secondJump)
        .Ease(Ease::OUT_QUAD);
    After(secondJump, [this] { FinishSecondAttack(); });
    ApplyWeaponFXToTarget(weapon2, *target);
    PlaySFX("backdraft");
}

void DualStrikeAnimation::FinishSecondAttack() {
    // The second weapon sounds as the jump ends, while its effect on the target was already
    // applied when the jump began.
    PlayWeaponSFX(weapon2);
    if (Character* source = Source()) source->transform.SetLocalRotation(0.f);
    After(0.3f * TimeMod(), [this] { JumpBackToOrigin(); });
    // Ends the trail here, so the leap home leaves no sparks.
    StopRoutine(routineGenerateParticleTrail);
}

void DualStrikeAnimation::JumpBackToOrigin() {
    if (Character* source = Source())
        Tween().LocalJump(source->gameObject, source->origin, 0.3f, 1, jumpAnimTime).Ease(Ease::OUT_QUAD);
    After(jumpAnimTime, [this] { FinishJumpBackToOrigin(); });
}

void DualStrikeAnimation::FinishJumpBackToOrigin() {
    if (Character* source = Source()) {
        source->FlipDirection();
        // The blink swapped his hands for the blow from behind; home again, they go back.
        if (std::exchange(handsSwapped, false)) source->SwapHands();
        source->PlayAnim(CharacterAnimation::IDLE);
        source->SetOrderInLayer(originalOrderInLayer);
        source->ShowShadow();
    }
    FinishCurrentStep();
}

void DualStrikeAnimation::RemoveProps() {
    StopRoutine(routineGenerateParticleTrail);
    showParticleTrail = false;
    weapon1 = weapon2 = nullptr;
    // Covers a use that ends between the blink and the return. After a normal finish the flag is
    // already false, so the hands are not swapped a second time.
    if (Character* source = Source(); source && handsSwapped) source->SwapHands();
    handsSwapped = false;
}

}  // namespace brim
