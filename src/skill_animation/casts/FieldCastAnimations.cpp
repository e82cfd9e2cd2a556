/*
 * Plays the casts that cover the field instead of marking targets. Some lay down a tinted screen
 * picture or a batch of effects at once and then wait in MoveBackAfter; others hand
 * GenerateEffects to Repeat, which makes a few effects per beat and ends the step from its finish
 * callback. Casts that change something outside their own effects, the screen shake or the
 * backdrop, undo it both at the normal finish and in RemoveProps.
 */
#include "skill_animation/casts/FieldCastAnimations.h"

#include <string>

#include "core/context/GameContext.h"
#include "core/util/Color.h"
#include "presentation/backdrop/AdventureBackground.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/SpriteFX.h"
#include "presentation/observer/VisualAdventureObserver.h"

namespace brim {

namespace {

constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr Color kMagenta{1.f, 0.f, 1.f, 1.f};
constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};
constexpr int BEHIND_THE_CHARACTERS = -9950;

}  // namespace

void BoilAnimation::PlayMainAnimations() {
    PlaySFX("boil");
    SpriteFX& seethe = ScreenOverlay();
    seethe.SetFade(0.4f);
    seethe.SetScale(1.1f);
    seethe.SetOrderInLayer(6000);
    seethe.SetTint(kRed);
    seethe.AddSinWaveToTexture(0.2f);
    // The two seconds are fixed; only the short second wait follows TimeMod().
    MoveBackAfter(2.f, 0.1f * TimeMod());
}

void DarkDreamsAnimation::PlayMainAnimations() {
    PlaySFX("dark_dreams");
    SpriteFX& dream = ScreenOverlay();
    dream.SetOrderInLayer(BEHIND_THE_CHARACTERS);
    dream.SetFade(0.2f);
    dream.SetTint(kMagenta);
    dream.AddSinWaveToTexture(0.1f);
    for (int i = 0; i < 75; ++i) {
        SpriteFX& star = RequestFX("sparkle_big_2");
        star.ChangeAnimationType(AnimationLoop::FORWARD);
        star.SetPositionRandomInsideOf({0.f, 1.f}, 6.f, 1.f);
        star.SetVelocity(0.f, RandomIn(-1.f, -0.5f));
        star.AddShadowTrail(0.25f, 0.6f);
        star.SetConstantRotation(100.f);
        star.SetTint(kMagenta);
        star.SetFade(0.8f);
    }
    // A second wait of 0 makes the source move back in the same call that ends the first.
    MoveBackAfter(2.f, 0.f);
}

void DelugeAnimation::PlayMainAnimations() {
    PlaySFX("deluge");
    SpriteFX& flood = ScreenOverlay();
    flood.SetFade(0.4f);
    flood.SetScale(1.1f);
    flood.SetOrderInLayer(6000);
    flood.SetTint(ToColor(GameContext::COLOR_LIGHT_BLUE));
    flood.AddSinWaveToTexture(1.4f);
    for (int i = 0; i < 400; ++i) {
        SpriteFX& bubble = RequestFX("fizz_bubble_" + std::to_string(RandomWhole(1, 3)));
        bubble.SetPositionRandomInsideOf({0.f, 0.f}, 6.6f, 3.f);
        bubble.SetVelocity(0.f, RandomIn(1.f, 2.f));
        // Lifetime and speed are drawn separately, so a bubble climbs from about 1 unit (1 a
        // second for 1 second) to about 4 (2 a second for 2).
        bubble.SetTimeout(RandomIn(1.f, 2.f));
        bubble.SetAlpha(RandomIn(0.3f, 0.8f));
        // One in five sways as it rises.
        if (i % 5 == 0) bubble.AddSineWaveToX(1, 3.f);
    }
    MoveBackAfter(1.f, 0.1f * TimeMod());
}

void EviscerateAnimation::PlayMainAnimations() {
    // At a TimeMod() of 1 this makes about eighteen cuts. TimeMod() stretches the total and not
    // the beat, so a longer use has more cuts, not slower ones.
    Repeat([this] { GenerateEffects(); }, 1.f / 18.f, 1.f * TimeMod(), [this] { FinishEffects(); });
}

void EviscerateAnimation::GenerateEffects() {
    ShakeScreen(0.08f, 0.005f, 0.08f);
    PlaySFX("eviscerate");
    SpriteFX& cut = RequestFX("eviscerate");
    cut.SetPositionRandomInsideOf({0.f, 0.f}, 3.f, 2.f);
    cut.SetRotation(RandomWhole(0, 359));
    cut.SetPostAnimationFade(2.f);
}

void EviscerateAnimation::FinishEffects() {
    // The last cut asked for a fresh shake just one beat ago, so it is cancelled before the step
    // completes.
    CancelScreenShake();
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

// Stopping the spawner means its finish callback will not come, so the shake has to be cancelled
// here as well.
void EviscerateAnimation::RemoveProps() {
    CastAnimator::RemoveProps();
    CancelScreenShake();
}

FilthRainAnimation::FilthRainAnimation()
    : CastAnimator("FILTH_RAIN"),
      colorGreenRain(ToColor(HexToColor("00851f"))),
      colorBrownRain(ToColor(HexToColor("85632c"))) {}

void FilthRainAnimation::PlayMainAnimations() {
    PlaySFX("rain");
    for (int i = 0; i < 100; ++i) {
        SpriteFX& drop = RequestFX("droplet");
        drop.SetRotation(-45);
        const float s = RandomIn(2.f, 3.f);
        drop.SetTimeout(2.f * TimeMod());
        // The same speed on both axes gives an exact diagonal down to the left, whatever s is
        // drawn, in keeping with the drop's 45 degree turn.
        drop.SetVelocity(-s, -s);
        drop.SetTint(CoinFlip() ? colorGreenRain : colorBrownRain);
        drop.SetFlicker(0.1f, 0.6f, CoinFlip() ? 1.f / 24.f : 1.f / 45.f);
        drop.LoopPositionIfOffscreen();
        const float x = RandomIn(-3.f, 3.f);
        drop.SetPosition({x, RandomIn(-1.5f, 1.5f)});
    }
    MoveBackAfter(2.f * TimeMod(), 0.f);
}

void ForetellAnimation::PlayMainAnimations() {
    // Cleared first, so that a use without an observer never lightens a backdrop it did not
    // darken.
    backdropDarkened = false;
    if (VisualAdventureObserver* observer = Observer(); observer) {
        observer->adventureBackground().Darken();
        backdropDarkened = true;
    }
    PlaySFX("foretell");
    // The hands' timeout and the spawner share this length, so the hands go at about the moment
    // the source moves back.
    const float t = 1.5f * TimeMod();
    Repeat([this] { GenerateEffects(); }, 1.f / 60.f, t, [this] { FinishEffects(); });
    for (float side : {1.f, -1.f}) {
        SpriteFX& hand = RequestFX("custom_sprite");
        hand.SetSprite(Picture("core", "fx_foretell_hand"));
        hand.SetPosition({0.4f * side, 0.f});
        if (side < 0.f) hand.FlipX();
        hand.SetFlicker(0.5f, 0.9f, 1.f / 30.f);
        hand.SetVelocity(0.f, 0.15f);
        hand.SetTimeout(t);
    }
    SpriteFX& omen = RequestFX("foretell");
    omen.SetPosition({0.f, 0.f});
    omen.SetPostAnimationFade(1.5f);
}

void ForetellAnimation::GenerateEffects() {
    SpriteFX& spark = RequestFX("clink_2");
    spark.SetPosition({0.f, 0.f});
    spark.SetTimeout(2.f);
    // Drawn on its own line because C++ does not fix the order in which function arguments are
    // evaluated; this way x always takes the first number from the shared dice.
    const float vx = RandomIn(-4.f, 4.f);
    spark.SetVelocity(vx, RandomIn(-4.f, 4.f));
    spark.SetTint(kBlue);
    spark.SetScale(1.f);
}

void ForetellAnimation::FinishEffects() {
    LightenBackdrop();
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

// Reached from both the normal finish and RemoveProps. The flag pairs one Lighten with one Darken,
// so the second caller does nothing.
void ForetellAnimation::LightenBackdrop() {
    if (!backdropDarkened) return;
    backdropDarkened = false;
    if (VisualAdventureObserver* observer = Observer(); observer) observer->adventureBackground().Lighten();
}

// The spawner is stopped first, so FinishEffects will not follow; the backdrop is then restored
// here if it is still dark.
void ForetellAnimation::RemoveProps() {
    CastAnimator::RemoveProps();
    LightenBackdrop();
}

void StellarBlastAnimation::PlayMainAnimations() {
    PlaySFX("stellar_blast");
    // The length is not scaled by TimeMod(), so a use has about ninety beats, each making one
    // spark and one star.
    Repeat([this] { GenerateEffects(); }, 1.f / 60.f, 1.5f,
           [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

void StellarBlastAnimation::GenerateEffects() {
    SpriteFX& spark = RequestFX("particle");
    spark.SetPosition({0.f, 0.f});
    spark.SetTimeout(2.f);
    const float vx = RandomIn(-4.f, 4.f);
    spark.SetVelocity(vx, RandomIn(-4.f, 4.f));
    spark.SetTint(Color::White());
    spark.SetScale(1.5f);
    SpriteFX& star = RequestFX("star_burst");
    const float x = RandomIn(-3.f, 3.f);
    star.SetPosition({x, RandomIn(-1.5f, 1.5f)});
    star.SetTint(Color{1.f, 235.f / 255.f, 4.f / 255.f, 1.f});
}

}  // namespace brim
