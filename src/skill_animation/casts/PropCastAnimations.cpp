/*
 * Plays casts that keep hold of their pictures between steps: jaws or pincers, scythes, a door,
 * and scales with a heart. Each starts in PlayMainAnimations and goes on through delays, Repeat
 * beats or an effect's removal event until the source moves back and the step completes. Handles
 * kept as members let the later callbacks find the pictures again and let cleanup take them away
 * or let go of them. The casts that need a target at the start complete the step at once when
 * there is none, since no later callback would do it.
 */
#include "skill_animation/casts/PropCastAnimations.h"

#include <algorithm>
#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"

namespace brim {

namespace {

constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};

void SetAlpha(SpriteRenderer* ioRenderer, float inAlpha) {
    if (ioRenderer) ioRenderer->SetColor(ioRenderer->GetColor().WithAlpha(inAlpha));
}

void PlaceAt(SpriteRenderer* ioRenderer, glm::vec2 inAt) {
    if (ioRenderer) ioRenderer->transform.SetPosition(glm::vec3(inAt, 0.f));
}

}  // namespace

// ---- Jaws and pincers

BiteAnimation::BiteAnimation()
    : BiteAnimation("BITE", {.upper = "fx_bite_upper_1",
                             .lower = "fx_bite_lower_1",
                             .upperClamped = "fx_bite_upper_2",
                             .lowerClamped = "fx_bite_lower_2",
                             .openingSound = "bite"}) {}

BiteAnimation::BiteAnimation(std::string inSkillId, JawsLook inLook)
    : CastAnimator(std::move(inSkillId)), look(std::move(inLook)) {}

LobsterClawsAnimation::LobsterClawsAnimation()
    : BiteAnimation("LOBSTER_CLAWS", {.upper = "fx_lobster_claw_top",
                                      .lower = "fx_lobster_claw_bottom",
                                      .clampSound = "lobster_claw",
                                      .burstAtFeet = true,
                                      .shakeSeconds = 0.4f,
                                      .followsTripSpeed = false}) {}

void BiteAnimation::PlayMainAnimations() {
    if (!look.openingSound.empty()) PlaySFX(look.openingSound);
    // Jaws left from an earlier use are destroyed before the handles are overwritten, as nothing
    // else here could reach them afterwards.
    RemoveJaws();
    Character* target = FirstTarget();
    if (!target) {
        MoveSourceBackToOriginThenCompleteCurrentStep();
        return;
    }
    const glm::vec2 c = target->GetCenterPosition();
    // The halves start 0.35 above and below the target's centre and close to 0.1, so each travels
    // 0.25. The upper one is sorted one step in front.
    rendrUpper = MakeProp(look.upper, {c.x, c.y + 0.35f}, 6001);
    rendrLower = MakeProp(look.lower, {c.x, c.y - 0.35f}, 6000);
    upperEndPos = {c.x, c.y + 0.1f};
    lowerEndPos = {c.x, c.y - 0.1f};
    // One length drives both tweens and the After below, so the clamp comes as the halves meet;
    // changing one alone would part the picture from the sound.
    const float close = look.closeSeconds * (look.followsTripSpeed ? TimeMod() : 1.f);
    if (SpriteRenderer* upper = rendrUpper.Get())
        Tween().MoveY(upper->gameObject, upperEndPos.y, close).Ease(Ease::LINEAR);
    if (SpriteRenderer* lower = rendrLower.Get())
        Tween().MoveY(lower->gameObject, lowerEndPos.y, close).Ease(Ease::LINEAR);
    After(close, [this] { OnClamp(); });
}

void BiteAnimation::OnClamp() {
    // A look without a clamped picture keeps the open one, so each half is tested separately.
    if (!look.upperClamped.empty())
        if (SpriteRenderer* upper = rendrUpper.Get()) upper->SetSprite(Picture("core", look.upperClamped));
    if (!look.lowerClamped.empty())
        if (SpriteRenderer* lower = rendrLower.Get()) lower->SetSprite(Picture("core", look.lowerClamped));
    if (!look.clampSound.empty()) PlaySFX(look.clampSound);
    if (look.burstAtFeet)
        if (Character* target = FirstTarget())
            Fx().RequestRadialBurst(target->GetBasePosition(), 10, Color::White(), 0.f);
    // Shake flips and shrinks this before using it, so the first offset is -0.027, the next
    // +0.0243 and the third about -0.0219. It is set anew at each clamp because the shrinking
    // carries over.
    shakeAmt = {0.f, 0.03f};
    const float shake = look.shakeSeconds * (look.followsTripSpeed ? TimeMod() : 1.f);
    Repeat([this] { Shake(); }, 1.f / 24.f, shake, [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

void BiteAnimation::Shake() {
    // Both halves worry the target together, down and up, each time nine tenths as far.
    shakeAmt *= -0.9f;
    // Offsets are added to the stored end positions, not to where the halves are now, so the
    // shaking cannot make them drift.
    PlaceAt(rendrUpper.Get(), upperEndPos + shakeAmt);
    PlaceAt(rendrLower.Get(), lowerEndPos + shakeAmt);
}

void BiteAnimation::RemoveJaws() {
    DestroyProp(rendrUpper);
    DestroyProp(rendrLower);
}

// The jaws are scene objects held by this class, so both CleanupAnimations and RemoveProps destroy
// them; whichever comes second finds empty handles.
void BiteAnimation::CleanupAnimations() {
    CastAnimator::CleanupAnimations();
    RemoveJaws();
}

void BiteAnimation::RemoveProps() {
    CastAnimator::RemoveProps();
    RemoveJaws();
}

// ---- Reap

void ReapAnimation::PlayMainAnimations() {
    PlaySFX("reap");
    RemoveScythes();
    // SpawnFX builds this up from beat to beat, so a new use has to start it from nothing again.
    alpha = 0.f;
    Character* target = FirstTarget();
    if (!target) {
        MoveSourceBackToOriginThenCompleteCurrentStep();
        return;
    }
    const glm::vec2 c = target->GetCenterPosition();
    const float y0 = c.y + 0.5f;
    rendrScythe1 = MakeProp("fx_scythe", {c.x - 0.1f, y0}, 6001);
    rendrScythe2 = MakeProp("fx_scythe", {c.x + 0.1f, y0}, 6000);
    if (SpriteRenderer* first = rendrScythe1.Get()) {
        first->SetFlipX(true);
        first->transform.SetRotation(45.f);
    }
    if (SpriteRenderer* second = rendrScythe2.Get()) second->transform.SetRotation(-45.f);
    SetAlpha(rendrScythe1.Get(), 0.f);
    SetAlpha(rendrScythe2.Get(), 0.f);
    // The spawner and the descent below both last 2 seconds, so the source moves back about when
    // the scythes settle. Neither length follows TimeMod().
    Repeat([this] { SpawnFX(); }, 1.f / 24.f, 2.f, [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
    // The scythes sink from 0.5 to 0.05 above the target's centre; OUT_BACK carries them a little
    // past that before they settle.
    for (SpriteRenderer* scythe : {rendrScythe1.Get(), rendrScythe2.Get()})
        if (scythe) Tween().MoveY(scythe->gameObject, y0 - 0.45f, 2.f).Ease(Ease::OUT_BACK);
}

void ReapAnimation::SpawnFX() {
    // At 0.03 a beat the cap is reached on the 34th call, about 1.4 seconds in, so the scythes are
    // solid for the rest of the descent.
    alpha = std::min(alpha + 0.03f, 1.f);
    SetAlpha(rendrScythe1.Get(), alpha);
    SetAlpha(rendrScythe2.Get(), alpha);
    Character* target = FirstTarget();
    // The scythes go on fading in without a target; only the motes need a position to rise from.
    if (!target) return;
    SpriteFX& mote = RequestFX("particle");
    mote.SetTint(kBlack);
    mote.SetScale(RandomIn(1.f, 2.f));
    mote.SetPositionRandomInsideOf(target->GetCenterPosition(), 0.5f, 1.f);
    mote.SetVelocity(0.f, RandomIn(1.f, 2.f));
    mote.SetFade(1.f);
}

void ReapAnimation::RemoveScythes() {
    DestroyProp(rendrScythe1);
    DestroyProp(rendrScythe2);
}

void ReapAnimation::CleanupAnimations() {
    CastAnimator::CleanupAnimations();
    RemoveScythes();
}

void ReapAnimation::RemoveProps() {
    CastAnimator::RemoveProps();
    RemoveScythes();
}

// ---- Closing time

void ClosingTimeAnimation::PlayMainAnimations() {
    SpriteFX& door = RequestFX("doorslam");
    door.SetPosition({-0.36f, 0.f});
    door.SetConstantScaling(-1.f);
    // Kept so that RemoveProps can take the door away before it lands.
    doorAnimFX = &door;
    // The door takes itself away when its frames have played: that is the moment it lands.
    doorLanding = door.ERemoved.Connect([this](ScreenFX&) { OnMainDoorRemoved(); });
}

void ClosingTimeAnimation::OnMainDoorRemoved() {
    // The connection and handle are let go before the check below, so they do not linger even when
    // the use is no longer animating and the rest is skipped.
    doorLanding.Disconnect();
    doorAnimFX.Reset();
    if (!IsAnimating()) return;
    PlaySFX("stomp");
    ShakeScreen(0.2f, 0.006f, 0.03f);
    for (Character* target : Targets()) RequestFX("hit_big").SetPosition(target->GetCenterPosition());
    Fx().RequestParticleBurst("wood", {0.f, 0.f}, 25, 1.f);
    Fx().RequestRadialBurst({0.f, 0.f}, 15, Color::White(), 0.5f);
    After(0.3f, [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

void ClosingTimeAnimation::RemoveProps() {
    CastAnimator::RemoveProps();
    // Disconnected before the door is removed, so that taking it away is not mistaken for its
    // landing, with a stomp and a step end to follow.
    doorLanding.Disconnect();
    RemoveProp(doorAnimFX);
}

// ---- Judgement

void JudgementAnimation::PlayMainAnimations() {
    PlaySFX("bell");
    Character* target = FirstTarget();
    if (!target) {
        MoveSourceBackToOriginThenCompleteCurrentStep();
        return;
    }
    SpriteFX& scales = RequestFX("custom_sprite");
    scales.SetSprite(Picture("core", "fx_judgement_1"));
    scales.CenterOnCharacter(target->GetCenterPosition());
    scales.FadeIn(0.5f);
    scales.SetOrderInLayer(6000);
    fxScaleStatic = &scales;
    SpriteFX& heart = RequestFX("custom_sprite");
    heart.SetSprite(Picture("core", "fx_judgement_heart_whole"));
    heart.CenterOnCharacter(target->GetCenterPosition());
    heart.FadeIn(0.5f);
    heart.SetOrderInLayer(6001);
    fxHeartWhole = &heart;
    // This delay starts a chain: ShowResult swaps in the tipping scales, their removal calls
    // FinishScaleTip, and that ends the step.
    After(2.2f, [this] { ShowResult(); });
}

void JudgementAnimation::ShowResult() {
    // Only the still scales make way for the animated ones; the whole heart stays until the
    // tipping is over.
    RemoveProp(fxScaleStatic);
    SpriteFX& tipping = RequestFX("judgement");
    // The animation is requested even if the target has gone, because its removal is what moves
    // the cast on.
    if (Character* target = FirstTarget()) tipping.CenterOnCharacter(target->GetCenterPosition());
    tipping.SetOrderInLayer(6000);
    fxScaleAnimated = &tipping;
    // The heart breaks when the scales have finished tipping.
    tipEnd = tipping.ERemoved.Connect([this](ScreenFX&) { FinishScaleTip(); });
}

void JudgementAnimation::FinishScaleTip() {
    tipEnd.Disconnect();
    fxScaleAnimated.Reset();
    if (!IsAnimating()) return;
    PlaySFX("slash_echo");
    RemoveProp(fxHeartWhole);
    // Without a target the settled scales, heart halves and burst are skipped, but the delay after
    // this block still ends the step.
    if (Character* target = FirstTarget()) {
        const glm::vec2 c = target->GetCenterPosition();
        SpriteFX& settled = RequestFX("custom_sprite");
        settled.SetSprite(Picture("core", "fx_judgement_5"));
        settled.CenterOnCharacter(c);
        settled.SetFade(1.5f);
        settled.SetOrderInLayer(6000);
        // The settled scales are left to fade by themselves.
        fxScaleStatic.Reset();
        // The sign in side picks the half's picture, its start 0.1 to that side of the centre and
        // its sideways throw, so the halves fly apart.
        for (float side : {-1.f, 1.f}) {
            SpriteFX& half = RequestFX("custom_sprite");
            half.SetSprite(
                Picture("core", side < 0.f ? "fx_judgement_heart_left_half" : "fx_judgement_heart_right_half"));
            half.SetPosition(c + glm::vec2(0.1f * side, 0.f));
            half.SetOrderInLayer(6001);
            half.SetFlicker(0.8f, 0.3f, 1.f / 60.f);
            half.SetGravity(7.f);
            half.SetVelocity(2.f * side, 2.f);
            half.SetConstantRotation(100.f);
            half.SetTimeout(4.f);
        }
        Fx().RequestRadialBurst(c, 15, kRed, 0.2f);
    }
    After(0.3f, [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

// Lets go of the effects without removing them, unlike RemoveProps. The disconnect keeps a later
// removal of the scales from calling back into a finished use.
void JudgementAnimation::CleanupAnimations() {
    CastAnimator::CleanupAnimations();
    tipEnd.Disconnect();
    fxScaleAnimated.Reset();
    fxHeartWhole.Reset();
    fxScaleStatic.Reset();
}

void JudgementAnimation::RemoveProps() {
    CastAnimator::RemoveProps();
    // Has to come before the scales are removed, or their removal event could start FinishScaleTip
    // in the middle of the teardown.
    tipEnd.Disconnect();
    RemoveProp(fxScaleStatic);
    RemoveProp(fxScaleAnimated);
    RemoveProp(fxHeartWhole);
}

}  // namespace brim
