/*
 * Shows effects that spread from the caster and seek no target. All but Taunt run a routine that
 * adds one frame's effects, waits for the next frame and repeats, so something has to stop it: a
 * timer for the burp and the storms, a count of bounces for Meditate. The storms share one loop,
 * and each subclass pours its own frame into it. Where an effect should come less often than every
 * frame, a member adds up frame times until its period has passed. Each use ends with the caster's
 * step back.
 */
#include "skill_animation/spawners/CasterSpawnerAnimations.h"

#include <glm/geometric.hpp>

#include "core/context/GameContext.h"
#include "core/util/Chance.h"
#include "core/util/Color.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"

namespace brim {

namespace {

// A yell bubble comes when more than this has gathered since the last.
constexpr float BUBBLE_PERIOD = 0.125f;

// A spark flung from a point that vanishes a moment later.
void PlaceSpark(ScreenFXFactory& inFx, glm::vec2 inAt, float inSpread, float inScaleMin, float inScaleMax,
                Color inTint) {
    // Each axis is drawn alone, so a spread of 2 allows a speed of up to about 2.8 along a
    // diagonal.
    Random& dice = ViewServices::Dice();
    const float vx = dice.Range(-inSpread, inSpread);
    const float vy = dice.Range(-inSpread, inSpread);
    SpriteFX& spark = inFx.RequestSpriteFX("particle");
    spark.SetTint(inTint);
    spark.SetScale(dice.Range(inScaleMin, inScaleMax));
    spark.SetPosition(inAt).SetVelocity(vx, vy).SetTimeout(0.3f);
}

// A slow drift is flung twice as hard, so that nothing lingers on the caster.
glm::vec2 AtLeastBrisk(glm::vec2 inVelocity) { return glm::length(inVelocity) < 1.f ? inVelocity * 2.f : inVelocity; }

}  // namespace

// ---- Burp and Screech

void BurpAnimation::PlayMainAnimations() {
    PlaySFX(IsScreech() ? "screech" : "big_burp");
    if (!IsScreech()) ShakeCamera(0.04f, 0.f, 0.f);
    StartStream(GenerateBurpEffects());
    After(1.f, [this] { FinishBurp(); });
}

Routine BurpAnimation::GenerateBurpEffects() {
    Random& dice = ViewServices::Dice();
    // The mouth is fixed once, at the start, and FinishBurp uses the same point; without a source
    // the last value stays.
    if (const Character* source = Source()) posBurpMouth = source->GetCenterPosition() + glm::vec2(0.f, 0.25f);
    const auto yell = Picture("core", "fx_smash_1_3");
    const Color bubbleTint = IsScreech() ? ToColor(GameContext::COLOR_ESSENCE_1) : Color::White();
    while (true) {
        for (int i = 0; i < 2; ++i) PlaceSpark(Fx(), posBurpMouth, 2.f, 0.5f, 1.5f, Color::White());
        fxTimer += FrameTime();
        // The timer restarts at zero instead of keeping the rest. From zero at 60 frames a second
        // it passes 0.125 on the eighth frame, at about 0.133 s, and a long frame still gives one
        // bubble.
        if (fxTimer > BUBBLE_PERIOD) {
            fxTimer = 0.f;
            SpriteFX& bubble = RequestFX("custom_sprite");
            bubble.SetSprite(yell);
            bubble.SetTint(bubbleTint);
            bubble.SetAlpha(0.4f);
            bubble.SetRotation(dice.Range(0, 360));
            bubble.SetPosition(posBurpMouth).SetFade(1.f).SetConstantScaling(10.f);
        }
        co_await NextFrame();
    }
}

void BurpAnimation::FinishBurp() {
    EndStream();
    if (!IsScreech()) {
        Random& dice = ViewServices::Dice();
        for (int i = 0; i < 6; ++i) {
            SpriteFX& fizz = RequestFX(i % 2 == 1 ? "fizz_bubble_4" : "fizz_bubble_3");
            fizz.SetPositionRandomInsideOf(posBurpMouth, 0.25f, 0.25f);
            fizz.SetVelocity(0.f, dice.Range(0.2f, 0.7f)).SetFade(0.6f);
        }
    }
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

// ---- Taunt

void TauntAnimation::PlayMainAnimations() {
    PlaySFX("taunt");
    if (const Character* source = Source()) {
        SpriteFX& mark = RequestFX("taunt");
        mark.SetPosition(source->GetCenterPosition() + glm::vec2(0.f, 0.35f));
        mark.SetVelocity(0.f, 0.2f).SetFade(0.8f);
    }
    // The wait scales with TimeMod, 0.15 s at 0.5, and runs even when there was no source to mark,
    // so the step completes either way.
    After(0.3f * TimeMod(), [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

// ---- Flusterstorm and Lovestruck

void StormAnimation::PlayMainAnimations() {
    PlaySFX("fluster");
    ShakeCamera(0.04f, 0.f, 0.f);
    StartStream(GenerateStormEffects());
    After(2.f, [this] { EndStreamThenStepBack(); });
}

Routine StormAnimation::GenerateStormEffects() {
    while (true) {
        const Character* source = Source();
        // Looked up every frame, so the storm follows the caster; if there is none it pours at (0,
        // 0) until the timer ends it.
        PourStormFrame(source ? source->GetCenterPosition() : glm::vec2(0.f));
        co_await NextFrame();
    }
}

void FlusterstormAnimation::PourStormFrame(glm::vec2 inCenter) {
    Random& dice = ViewServices::Dice();
    for (int i = 0; i < 2; ++i) PlaceSpark(Fx(), inCenter, 10.f, 1.f, 2.5f, Color::White());
    fxTimer += FrameTime();
    if (fxTimer > BUBBLE_PERIOD) {
        fxTimer = 0.f;
        SpriteFX& bubble = RequestFX("custom_sprite");
        bubble.SetSprite(Picture("core", "fx_smash_1_3"));
        bubble.SetTint(ToColor(GameContext::COLOR_ESSENCE_2));
        bubble.SetAlpha(0.6f);
        bubble.SetScale(2.f);
        bubble.SetRotation(dice.Range(0, 360));
        bubble.SetPosition(inCenter).SetFade(1.f).SetConstantScaling(10.f);
    }
    const float vx = dice.Range(-8.f, 8.f);
    const float vy = dice.Range(-8.f, 8.f);
    SpriteFX& gust = RequestFX("wind");
    gust.SetTint(ToColor(GameContext::COLOR_PURPLE));
    gust.SetScale(dice.Range(0.5f, 1.f));
    gust.SetAlpha(dice.Range(0.4f, 0.9f));
    // A draw of (0.6, 0.3) has a length of about 0.67 and becomes (1.2, 0.6); from length 1 up it
    // stays as drawn.
    const glm::vec2 velocity = AtLeastBrisk({vx, vy});
    gust.SetPosition(inCenter).SetTimeout(0.4f).SetVelocity(velocity.x, velocity.y);
}

// Pours red sparks and one heart a frame, with no timer between them, so a higher frame rate gives
// more hearts.
void LovestruckAnimation::PourStormFrame(glm::vec2 inCenter) {
    Random& dice = ViewServices::Dice();
    constexpr Color red{1.f, 0.f, 0.f, 1.f};
    for (int i = 0; i < 2; ++i) PlaceSpark(Fx(), inCenter, 10.f, 1.f, 2.5f, red);
    const float vx = dice.Range(-8.f, 8.f);
    const float vy = dice.Range(-8.f, 8.f);
    SpriteFX& heart = RequestFX("custom_sprite");
    heart.SetSprite(Picture("ui", "icon_hp"));
    heart.SetScale(dice.Range(1.f, 2.f));
    heart.SetAlpha(dice.Range(0.4f, 0.9f));
    const glm::vec2 velocity = AtLeastBrisk({vx, vy});
    heart.SetPosition(inCenter).SetTimeout(0.4f).SetVelocity(velocity.x, velocity.y);
}

// ---- Meditate

void MeditateAnimation::PlayStartupAnimations() {
    colorFront = ToColor(HexToColor("26ad00"));
    colorBack = ToColor(HexToColor("002109"));
    SourcePlaysCastAnimThenCompletesCurrentStep();
}

void MeditateAnimation::PlayMainAnimations() {
    PlaySFX("meditate");
    frontMovVec = {4.f, -0.6f};
    backMovVec = {-4.f, -0.6f};
    const Character* source = Source();
    const glm::vec2 c = source ? source->GetCenterPosition() : glm::vec2(0.f);
    // B starts left and in front, A right and behind, 1.4 apart. At speed 4 a crossing takes 0.35
    // s, so five take about 1.75 s while both points sink about 1.05, from 0.56 above the centre
    // to about 0.49 below it.
    fxPointA = c + glm::vec2(0.7f, 0.56f);
    fxPointB = c + glm::vec2(-0.7f, 0.56f);
    rightBound = fxPointA.x;
    bounces = 0;
    particleTimer = 0.f;
    pointAInFront = false;
    StartStream(CreateParticleShower());
}

Routine MeditateAnimation::CreateParticleShower() {
    Random& dice = ViewServices::Dice();
    while (true) {
        const float dt = FrameTime();
        // The point going right passes in front of the caster; at the right edge the two swap.
        glm::vec2& front = pointAInFront ? fxPointA : fxPointB;
        glm::vec2& back = pointAInFront ? fxPointB : fxPointA;
        front += frontMovVec * dt;
        back += backMovVec * dt;
        if (front.x > rightBound) {
            // Only the right edge is tested: both points move equally fast, so the other is at the
            // left edge by then and goes right next. front and back still name the old roles for
            // the rest of this pass, so the particles below go by A and B with the flipped flag.
            front.x = rightBound;
            ++bounces;
            pointAInFront = !pointAInFront;
        }
        particleTimer += dt;
        if (particleTimer > 0.041666668f) {
            particleTimer = 0.f;
            const std::string id = FlipCoin(dice) ? "clink_1" : "clink_2";
            PlaceParticleAt(id, fxPointA, pointAInFront);
            PlaceParticleAt(id, fxPointB, !pointAInFront);
        }
        if (bounces >= 5) {
            EndStreamThenStepBack(0.1f);
            // Without this return the next frame would find bounces still at 5 and end the stream
            // again.
            co_return;
        }
        co_await NextFrame();
    }
}

void MeditateAnimation::PlaceParticleAt(const std::string& inFXId, glm::vec2 inPos, bool inFront) {
    Random& dice = ViewServices::Dice();
    // One layer serves both the clink and its spark, so a pair is never split between the front
    // and the back.
    const int order = inFront ? RenderOrder::FX_FRONT : RenderOrder::FX_BACK;
    SpriteFX& clink = RequestFX(inFXId);
    clink.SetPosition(inPos);
    clink.SetRotation(dice.Range(0, 360));
    clink.SetScale(dice.Range(0.5f, 1.f));
    clink.SetTint(inFront ? colorFront : colorBack).SetOrderInLayer(order);
    SpriteFX& spark = RequestFX("particle");
    spark.SetFade(1.f).SetVelocity(0.f, 1.f);
    spark.SetTint(Color::White());
    spark.SetScale(1.5f);
    spark.SetPosition(inPos).SetOrderInLayer(order);
}

}  // namespace brim
