/*
 * Plays a weapon or natural strike: the startup step picks the look, puts a hit effect on each
 * target and starts the attack, and the main step plays the sound and steps back after a short
 * delay. Adventurers take effect and sound from the weapon in hand, others from the preferred look
 * or a default. Two weapons also leave a trail, spawned by one routine that reads its action,
 * delay and count from members, so these are set before it starts. The skill "STRIKE" clears its
 * choices after each use because they would otherwise carry over to the next striker.
 */
#include "skill_animation/strikes/StrikeAnimation.h"

#include <utility>

#include "model/characters/CharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "presentation/RenderOrder.h"
#include "presentation/fx/ScreenFXFactory.h"

namespace brim {

namespace {

bool IsWhite(Color inColor) {
    const float dr = inColor.r - 1.f, dg = inColor.g - 1.f, db = inColor.b - 1.f, da = inColor.a - 1.f;
    // Compares the squared distance, so a channel may be off by nearly 0.00001. Alpha counts too:
    // a half-transparent white is not white here and gets applied as a tint.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

StrikeAnimation::StrikeAnimation(std::string inSkillId, StrikeLook inLook)
    : SkillAnimator(std::move(inSkillId)),
      preferredSoundFX(std::move(inLook.preferredSoundFX)),
      preferredHitFX(std::move(inLook.preferredHitFX)),
      preferredTintColor(inLook.preferredTintColor),
      postAnimationFade(inLook.postAnimationFade) {}

void StrikeAnimation::PlayStartupAnimations() {
    Character* source = Source();
    // Null for a missing source as well as for one that is not an adventurer; both then take the
    // path of the preferred look.
    const auto* adventurer = source ? dynamic_cast<const PlayerCharacterData*>(source->data) : nullptr;
    // Each use looks at its own striker's hands: a weapon seen on the last user is not this one's.
    weapon = nullptr;
    if (adventurer) {
        const std::string& held = adventurer->GetEquipmentIdInSlot("WEAPON_1");
        // An empty slot leaves the weapon null, and that null is what the hit effect and the sound
        // are given.
        if (!held.empty()) {
            const std::string base(Item::ConvertIdToBaseId(held));
            // This trail waits 0.1 seconds and then spawns 8 puffs over about 0.27 seconds; the
            // other starts at once with 15 echoes over 0.25. Neither scales with TimeMod().
            if (base == "152")
                After(0.1f, [this] { SpawnConstantFXFromWeapon([this] { SpawnSawSmoke(); }, 1.f / 30.f, 8); });
            else if (base == "192")
                SpawnConstantFXFromWeapon([this] { SpawnRedSparkle(); }, 1.f / 60.f, 15);
            weapon = &Item::GetItem(base);
        }
    }
    // For a striker without a weapon slot, the first target fills in a missing hit effect and the
    // rest reuse it: "smash_1" if the striker's data has the blunt flag, otherwise "slash".
    for (Character* target : Targets()) {
        if (adventurer) {
            ApplyWeaponFXToTarget(weapon, *target);
            continue;
        }
        if (!preferredHitFX)
            preferredHitFX =
                source && source->data && source->data->FlagIsSet(CharacterFlags::BLUNT_DMG) ? "smash_1" : "slash";
        ApplyPreferredFxToTarget(*target);
    }
    SourcePlaysAttackAnimThenCompletesCurrentStep();
}

void StrikeAnimation::ApplyPreferredFxToTarget(Character& inTarget) {
    if (!preferredHitFX) return;
    SpriteFX& hit = RequestFX(*preferredHitFX);
    hit.CenterOnCharacter(inTarget.GetCenterPosition());
    if (*preferredHitFX == "smash_1") PlaceAdditionalSmashesAroundTarget(inTarget);
    // Zero means no fade was asked for, so the effect keeps its own ending.
    if (postAnimationFade != 0.f) hit.SetPostAnimationFade(postAnimationFade);
    if (!IsWhite(preferredTintColor)) hit.SetTint(preferredTintColor);
    // The effects are drawn for a target on the striker's left.
    if (TargetIsToTheRightOfSource(inTarget)) hit.FlipX();
}

void StrikeAnimation::PlayMainAnimations() {
    if (SourceIsPlayerClass())
        PlayWeaponSFX(weapon);
    else
        PlaySFX(preferredSoundFX ? *preferredSoundFX : "strike");
    // The hit effects were placed in the startup step; this delay only times the step back.
    After(0.2f * TimeMod(), [this] { OnMainAnimationDelayComplete(); });
}

void StrikeAnimation::OnMainAnimationDelayComplete() {
    if (SkillId() == "STRIKE") {
        // The shared plain strike chooses again for its next user.
        weapon = nullptr;
        preferredSoundFX.reset();
        preferredHitFX.reset();
    }
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

void StrikeAnimation::RemoveProps() {
    // The routine is stopped before its action is cleared, so an abandoned use spawns nothing
    // more.
    StopRoutine(fxSpawnRoutine);
    constantFXSpawnAction = nullptr;
    customFXSprite.reset();
    if (SkillId() == "STRIKE") {
        weapon = nullptr;
        preferredSoundFX.reset();
        preferredHitFX.reset();
    }
}

// ---- The weapon's trail

void StrikeAnimation::SpawnConstantFXFromWeapon(std::function<void()> inSpawnAction, float inDelay, int inNumToSpawn) {
    // The routine reads these three members as it runs, so they must be in place before it starts.
    constantFXSpawnAction = std::move(inSpawnAction);
    constantFXSpawnDelay = inDelay;
    numFXToSpawn = inNumToSpawn;
    // One trail at a time: the handle is about to be overwritten, and the older routine could then
    // no longer be stopped.
    if (fxSpawnRoutine.Running()) StopRoutine(fxSpawnRoutine);
    fxSpawnRoutine = StartRoutine(SpawnFX());
}

Routine StrikeAnimation::SpawnFX() {
    for (int i = 0; i < numFXToSpawn; ++i) {
        // Once the use is over the trail runs out without spawning.
        if (Source() && constantFXSpawnAction) constantFXSpawnAction();
        co_await Seconds(constantFXSpawnDelay);
    }
    // Lets go of the action and the icon once the count is used up; RemoveProps() does the same
    // for a trail cut short.
    constantFXSpawnAction = nullptr;
    customFXSprite.reset();
}

void StrikeAnimation::SpawnSawSmoke() {
    Character* source = Source();
    if (!source) return;
    const glm::vec2 c = source->GetCenterPosition();
    // Multiplying by the facing puts the puff 0.3 in front of the centre: for a centre at x = 2
    // that is 2.3 facing 1 and 1.7 facing -1.
    const float f = static_cast<float>(source->direction);
    RequestFX("smoke_poof")
        .SetScale(0.6f)
        .SetAlpha(0.6f)
        .SetVelocity(0.f, 1.3f)
        .SetPositionRandomInsideOf({c.x + 0.3f * f, c.y}, 0.1f, 0.1f);
}

void StrikeAnimation::SpawnRedSparkle() {
    Character* source = Source();
    if (!source) return;
    // Fetched by the first echo and shared by the rest of the trail.
    if (!customFXSprite) customFXSprite = ItemIcon("192");
    const glm::vec2 c = source->GetCenterPosition();
    const float f = static_cast<float>(source->direction);
    SpriteFX& echo = RequestFX("custom_sprite");
    echo.SetSprite(customFXSprite);
    echo.SetScale(0.5f).SetTint(Color{1.f, 0.f, 0.f, 1.f}).SetAlpha(0.8f);
    echo.SetFade(2.f).SetConstantScaling(1.f);
    echo.SetPositionRandomInsideOf({c.x + 0.3f * f, c.y + 0.1f}, 0.1f, 0.1f);
    echo.SetOrderInLayer(RenderOrder::ADVENTURE_CHARACTER_SHADOWS);
}

// ---- Standing still

void DefendAnimation::PlayStartupAnimations() {
    if (Character* source = Source()) source->PlayAnim(CharacterAnimation::DEFEND);
    // Doesn't wait for the pose, and completes the step even without a source, so the use can't
    // stall here.
    FinishCurrentStep();
}

}  // namespace brim
