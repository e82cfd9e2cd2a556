/*
 * Draws at fixed field coordinates, turned or mirrored by the way the caster faces or the side the
 * first target stands on. Each main step places or prepares what it needs first and starts its
 * stream from there. The slashes of the first spell are counted by the routine, which then ends
 * the step itself. The other two routines loop without end, so a timer set in the same main step
 * has to end the stream before the caster steps back.
 */
#include "skill_animation/spawners/ScreenSpawnerAnimations.h"

#include "core/context/GameContext.h"
#include "core/util/Color.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"

namespace brim {

// ---- AnimeBlade

AnimeBladeAnimation::AnimeBladeAnimation()
    : StreamSkillAnimator("ANIME_BLADE"),
      slashColor1(ToColor(HexToColor("9cd9ff"))),
      slashColor2(ToColor(HexToColor("59bfff"))) {}

void AnimeBladeAnimation::PlayMainAnimations() {
    PlaySFX("anime_blade");
    const Character* first = FirstTarget();
    // Without a target the slashes stay unmirrored. The flag is set before the stream starts
    // because the routine reads it for each slash.
    flipSpriteX = first && TargetIsToTheRightOfSource(*first);
    StartStream(GenerateSlashes());
}

Routine AnimeBladeAnimation::GenerateSlashes() {
    const Character* source = Source();
    // The facing is read once, so all twenty slashes share one point: x is 1.3 for a direction of
    // 1 and -1.3 for -1. A missing source counts as 1.
    const float f = source ? static_cast<float>(source->direction) : 1.f;
    const glm::vec2 slashPoint{1.3f * f, -0.3f};
    for (int i = 0; i < 20; ++i) {
        SpriteFX& slash = RequestFX("mega_claw");
        slash.SetPositionRandomInsideOf(slashPoint, 0.2f, 0.2f);
        slash.SetVelocityAugment(0.05f * f, 0.f);
        slash.SetAlpha(0.8f);
        slash.SetPostAnimationFade(1.f);
        slash.SetConstantScaling(1.f);
        if (flipSpriteX) slash.FlipX();
        // Passes 0, 2, 4 and so on are turned upside down in the first colour and tilted by 3; the
        // odd ones stay upright in the second colour, tilted by -3.
        if (i % 2 == 0) {
            slash.FlipY();
            slash.SetTint(slashColor1).SetRotation(3);
        } else {
            slash.SetTint(slashColor2).SetRotation(-3);
        }
        co_await Seconds(0.083333336f);
    }
    // Reached after the wait that follows the last slash: 20 waits of a twelfth of a second, about
    // 1.67 seconds, whatever TimeMod() is.
    FinishBlade();
}

void AnimeBladeAnimation::FinishBlade() {
    After(0.1f * TimeMod(), [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

// ---- CuspateBlade

void CuspateBladeAnimation::PlayMainAnimations() {
    PlaySFX("cuspate_blade");
    const Character* first = FirstTarget();
    // No target gives false, which puts the slash on the left at x = -1.8.
    const bool toTheRight = first && TargetIsToTheRightOfSource(*first);
    const float x = toTheRight ? 1.8f : -1.8f;
    slashPos = {x, -0.3f};
    slashFXPos = {x, 1.2f};
    SpriteFX& slash = RequestFX("omnislash");
    slash.SetPosition(slashPos);
    slash.ChangeAnimationSpeed(1.f / 6.f);
    slash.SetFlicker(0.5f, 0.8f, 1.f / 30.f);
    slash.SetTint(ToColor(GameContext::COLOR_LIGHT_BLUE));
    if (toTheRight) slash.FlipX();
    // The second of slashing is fixed; only the short pause before stepping back scales with
    // TimeMod().
    After(1.f, [this] { EndStreamThenStepBack(0.1f * TimeMod()); });
    StartStream(GenerateSlashFX());
}

Routine CuspateBladeAnimation::GenerateSlashFX() {
    Random& dice = ViewServices::Dice();
    constexpr Color yellow = ToColor(GameContext::COLOR_YELLOW);
    while (true) {
        // One roll serves as both opacity and upward speed, so fainter sparkles also rise more
        // slowly.
        const float a = dice.Range(0.5f, 1.f);
        SpriteFX& sparkle = RequestFX("sparkle_big_1");
        sparkle.SetScale(dice.Range(0.75f, 1.75f));
        sparkle.SetAlpha(a);
        sparkle.SetVelocity(0.f, a);
        sparkle.SetPositionRandomInsideOf(slashFXPos, 1.f, 0.1f);
        sparkle.SetTint(yellow);
        // The drop is per frame, not per second: at 60 frames a second the curtain sinks from 1.2
        // to about -1.8. The main step sets the height again for each use.
        slashFXPos.y -= 0.05f;
        co_await NextFrame();
    }
}

// ---- DialItUp

void DialItUpAnimation::PlayMainAnimations() {
    SpriteFX& copy = Fx().RequestScreenCaptureFX();
    // Above the backdrop, below the characters' shadows.
    copy.SetOrderInLayer(-9950);
    copy.SetTimeout(3.5f);
    copy.SetTint(Color{0.f, 1.f, 0.f, 1.f});
    copy.AddDisplacementTexture();
    // The handle lets RemoveProps() take the copy away if the use is abandoned before its timeout.
    fieldCopy = &copy;
    PlaySFX("dial_up");
    StartStream(GenerateEffects());
    After(3.5f, [this] { FinishEffects(); });
}

Routine DialItUpAnimation::GenerateEffects() {
    Random& dice = ViewServices::Dice();
    while (true) {
        // A streak lives one second and so covers 3 to 6 units: one born at x = 4 ends between 1
        // and -2.
        const float vx = dice.Range(-6.f, -3.f);
        const float x = dice.Range(-3.f, 4.f);
        const float y = dice.Range(-1.5f, 1.5f);
        SpriteFX& streak = RequestFX("particle");
        streak.SetTimeout(1.f).SetVelocity(vx, 0.f).SetPosition({x, y});
        streak.SetTint(Color::White());
        streak.SetScale(dice.Range(1.f, 2.f));
        co_await NextFrame();
    }
}

void DialItUpAnimation::FinishEffects() {
    EndStream();
    // Only the handle is let go here; the copy's own timeout is set to the same 3.5 seconds.
    fieldCopy.Reset();
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

void DialItUpAnimation::RemoveProps() {
    // The base call ends the stream, which this override would otherwise leave running.
    StreamSkillAnimator::RemoveProps();
    RemoveProp(fieldCopy);
}

}  // namespace brim
