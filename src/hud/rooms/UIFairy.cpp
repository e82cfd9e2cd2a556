/*
 * Plays the fairy's act as a chain in which each stage starts the next: the flight in Update, then
 * UseWand, WindUp, Cast and ShowFace. The floating and shaking flags tell Update which motion to
 * step, and both motions share animTimer. The later stages run on tweens and delayed calls. The
 * path result picks the colours, the sounds and the final face, so it must be set before Start.
 * Two signals let the owner follow along, one at the cast and one at the end.
 */
#include "hud/rooms/UIFairy.h"

#include <cmath>

#include "core/locale/Locale.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hud/hud/HudColors.h"
#include "presentation/ViewServices.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISound.h"

namespace brim {

namespace {

// Vertical offsets from the starting position: she begins 10 below it, sinks to 49 below at the
// seventh entry and ends 2 below.
constexpr float FLIGHT_DIP[UIFairy::FLIGHT_STEPS] = {-10, -20, -30, -38, -45, -48, -49, -47, -45,
                                                     -43, -41, -30, -20, -12, -8,  -5,  -3,  -2};
// Rings and sparks take this as their whole position; the fairy's own position is not added.
constexpr glm::vec2 WAND_OFFSET = {-0.86f, 1.2f};
constexpr float FLIGHT_STEP = 1.f / 18.f;
constexpr float SHAKE_STEP = 1.f / 30.f;
constexpr float SPARKLE_STEP = 1.f / 30.f;
constexpr float WIND_UP = 0.2f;

std::shared_ptr<const Sprite> Adventure(std::string_view inName) {
    return GameServices::Get().uiBuilder->GetSprite("adventure", inName);
}

Canvas* CanvasOf(Component& inComponent) { return inComponent.gameObject.GetComponentInParent<Canvas>(); }

}  // namespace

void UIFairy::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    UIImage& wings = builder.AddImageTo(gameObject, builder.InvisibleSprite(), 0, 0, false);
    animWings = &wings.gameObject.AddComponent<SpriteAnimator>();
    animWings->CreateAnimation("bad_fairy_wings", "adventure", 3, 1.f / 18.f, AnimationLoop::FORWARD);
    animWings->SetAlpha(0.7f);
    body = &builder.AddImageTo(gameObject, Adventure("bad_fairy_base_3"), 0, 0, false);
    face = &builder.AddImageTo(gameObject, Adventure("bad_fairy_face_1"), -5, 0, false);
    floating = true;
    shaking = false;
}

// The path is computed from wherever she stands now, so she must be placed before Start. Entry 0
// is applied here and Update goes on from entry 1; the remaining 17 steps of 1/18 second take at
// least 0.94 seconds, so the second line comes at about the end of the flight.
void UIFairy::Start() {
    const glm::vec2 at = glm::vec2(transform.LocalPosition());
    for (int i = 0; i < FLIGHT_STEPS; ++i) flyPositions[static_cast<std::size_t>(i)] = at + glm::vec2(0, FLIGHT_DIP[i]);
    transform.SetLocalPosition(flyPositions[0]);
    flyPositionIndex = 1;
    Speak();
    Tween().DelayedCall(1.f, [this] { Speak(); });
}

// Each line lasts 1.5 seconds and the second comes 1 second after the first, so the two overlap
// for half a second while they drift away.
void UIFairy::Speak() {
    ScreenFXFactory* fx = GameServices::Get().fxFactory;
    if (!fx) return;
    TextFX& words = fx->RequestTextFX(GameServices::Get().locale->Get("BAD_FAIRY_1"));
    words.SetPosition(glm::vec2(transform.Position()) + glm::vec2(0.5f, 0.2f));
    words.SetVelocity(0.6f, 0.3f);
    words.SetTimeout(1.5f);
    if (Canvas* above = CanvasOf(*this)) words.RenderAboveCanvas(*above);
    words.SetSize(3);
    // A trap's toll is grumbled; a heal is offered steadily.
    if (pathResult != AltPathResult::HEAL) words.SetShake(0.02f, 0, 1.f / 24.f, ShakeType::RANDOM);
}

void UIFairy::Update() {
    const float dt = GetWorld().Time().deltaTime;
    if (floating) {
        animTimer += dt;
        if (animTimer > FLIGHT_STEP) {
            animTimer = 0;
            if (flyPositionIndex < FLIGHT_STEPS)
                transform.SetLocalPosition(flyPositions[static_cast<std::size_t>(flyPositionIndex)]);
            // On the last entry the index goes from 17 to 18 and UseWand runs in the same tick. It
            // clears floating, so this branch is not entered again.
            if (++flyPositionIndex >= FLIGHT_STEPS) UseWand();
        }
    } else if (shaking) {
        animTimer += dt;
        if (animTimer > SHAKE_STEP) {
            animTimer = 0;
            // The nudge is relative and changes sign after each step, so x swings between the
            // starting point and 6 to its right.
            transform.SetLocalX(transform.LocalPosition().x + shakeAmt);
            shakeAmt = -shakeAmt;
        }
    }
    // Sparkles run on their own timer through every stage. The count goes up even when there is no
    // effects factory to draw one.
    sparkleTimer += dt;
    if (sparkleTimer > SPARKLE_STEP) {
        sparkleTimer = 0;
        ++sparkles;
        if (ScreenFXFactory* fx = GameServices::Get().fxFactory) {
            SpriteFX& sparkle = fx->RequestSpriteFX("sparkle");
            sparkle.ChangeAnimationType(AnimationLoop::FORWARD);
            Random& dice = ViewServices::Dice();
            sparkle.SetPosition(glm::vec2(transform.Position()) +
                                glm::vec2(dice.Range(-0.8f, 0.8f), dice.Range(-0.8f, -0.7f)));
            if (Canvas* above = CanvasOf(*this)) sparkle.RenderAboveCanvas(*above);
            sparkle.SetFade(0.6f);
            sparkle.SetGravity(1);
            sparkle.SetConstantRotation(-150);
        }
    }
}

// Clears animTimer because the shake now uses it with a shorter step. The second ring follows
// after 0.15 seconds and the wind-up after 0.5.
void UIFairy::UseWand() {
    PlayUISfx("fairy_charge");
    floating = false;
    shaking = true;
    animTimer = 0;
    SpawnWandRing();
    Tween().DelayedCall(0.15f, [this] { SpawnWandRing(); });
    Tween().DelayedCall(0.5f, [this] { WindUp(); });
}

void UIFairy::SpawnWandRing() {
    ScreenFXFactory* fx = GameServices::Get().fxFactory;
    if (!fx) return;
    SpriteFX& ring = fx->RequestSpriteFX("ring_med");
    ring.SetPosition(WAND_OFFSET);
    if (Canvas* above = CanvasOf(*this)) ring.RenderAboveCanvas(*above);
    ring.SetFade(1.5f);
    ring.SetConstantScaling(-1.5f);
}

// Shaking stops first, so that Update no longer moves her while the tweens run. Rise and tilt both
// last 0.2 seconds, and the end of the tilt triggers the cast.
void UIFairy::WindUp() {
    shaking = false;
    body->SetSprite(Adventure("bad_fairy_base_3"));
    Tween().LocalMoveY(gameObject, transform.LocalPosition().y + 15, WIND_UP).Ease(Ease::OUT_EXPO);
    Tween().LocalRotate(gameObject, -15, WIND_UP).Ease(Ease::OUT_EXPO).OnComplete([this] { Cast(); });
}

// Snaps from the -15 tilt to 15, dives 80 and then climbs back 40. With the 15 gained in the
// wind-up she comes to rest about 25 below where the wind-up began. From here to the final signal
// takes about 2.17 seconds: 0.17 + 0.3 + 0.7 + 1.
void UIFairy::Cast() {
    PlayUISfx("fairy_cast");
    body->SetSprite(Adventure("bad_fairy_base_1"));
    transform.SetLocalRotation(15);
    Tween().LocalMoveY(gameObject, transform.LocalPosition().y - 80, 0.17f).Ease(Ease::OUT_CUBIC).OnComplete([this] {
        auto back = Tween().Sequence();
        // The height is read when the dive has ended, so the 40 counts from its lowest point.
        // Reading it outside the callback would measure from the top.
        back.Append(Tween().LocalMoveY(gameObject, transform.LocalPosition().y + 40, 0.3f).Ease(Ease::LINEAR));
        back.Join(Tween().LocalRotate(gameObject, 0, 0.3f).Ease(Ease::LINEAR));
        back.OnComplete([this] { Tween().DelayedCall(0.7f, [this] { ShowFace(); }); });
    });

    struct Look {
        const char* effect;
        Color tint;
        Color sparks;
    };
    // Used as it stands for HEAL, which has no case of its own below.
    Look look{"dust_poof", {0, 1, 1, 1}, {0, 1, 1, 1}};
    switch (pathResult) {
        case AltPathResult::FLAME_TRAP:
            look = {"fireball", Color::White(), hudcolors::SPARKLE_YELLOW};
            break;
        case AltPathResult::POISON_TRAP:
            look = {"dust_poof", hudcolors::PURPLE, hudcolors::PURPLE};
            break;
        case AltPathResult::DROWSY_TRAP:
            look = {"dust_poof", {0, 0, 1, 1}, {0, 0, 1, 1}};
            break;
        default:
            break;
    }
    Spiral(look.effect, look.tint, 4, 6, 1);
    Spiral("particle_13", Color::White(), 6, 7, 0.7f);
    const Color sparks = look.sparks;
    Tween().DelayedCall(0.15f, [this, sparks] { Spiral("particle_15", sparks, 4, 6, 1); });
    Tween().DelayedCall(0.3f, [this, sparks] { Spiral("particle_18", sparks, 4, 6, 1); });
    // Sent while the dive is still starting and before the two delayed spirals, so listeners react
    // at the moment of the cast and not after the animation.
    EWandCastFinish.Emit();
}

// Sends out 18 sparks, 20 degrees apart, which makes one full circle. At speed 6, spark 0 gets
// velocity (0, 6) and spark 9 about (0, -6); the velocity rotation then bends the straight paths
// into a spiral.
void UIFairy::Spiral(const char* inEffect, Color inTint, float inRotation, float inSpeed, float inFade) {
    ScreenFXFactory* fx = GameServices::Get().fxFactory;
    if (!fx) return;
    const float dr = inTint.r - 1, dg = inTint.g - 1, db = inTint.b - 1, da = inTint.a - 1;
    // Squared distance from white, with a small tolerance for rounding. A white tint gives 0 and
    // skips SetTint, while {0, 1, 1, 1} gives 1 and applies it.
    const bool tinted = dr * dr + dg * dg + db * db + da * da >= 1e-10f;
    Canvas* above = CanvasOf(*this);
    for (int j = 0; j < 18; ++j) {
        const float angle = 20.f * static_cast<float>(j) * 3.14159265f / 180.f;
        SpriteFX& spark = fx->RequestSpriteFX(inEffect);
        spark.SetPosition(WAND_OFFSET);
        if (above) spark.RenderAboveCanvas(*above);
        spark.SetVelocity(-std::sin(angle) * inSpeed, std::cos(angle) * inSpeed);
        spark.SetVelocityRotation(inRotation);
        spark.SetFade(inFade);
        if (tinted) spark.SetTint(inTint);
    }
}

// Holds the face for 1 second before the final signal, which the room uses to let the player
// continue.
void UIFairy::ShowFace() {
    const bool heal = pathResult == AltPathResult::HEAL;
    PlayUISfx(heal ? "fairy_happy" : "fairy_sad");
    face->SetSprite(Adventure(heal ? "bad_fairy_face_2" : "bad_fairy_face_3"));
    Tween().DelayedCall(1.f, [this] { EFullAnimationFinished.Emit(); });
}

void UIFairy::Cleanup() {
    if (animWings) animWings->Cleanup();
    EWandCastFinish.DisconnectAll();
    EFullAnimationFinished.DisconnectAll();
}

}  // namespace brim
