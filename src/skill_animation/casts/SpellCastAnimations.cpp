/*
 * Plays spells whose effects appear on the targets themselves, apart from the camouflage, which
 * acts on the caster. PlayMainAnimations starts the sound, walks Targets() to place sprites and
 * bursts, and last of all schedules the caster's return, through MoveBackAfter or a callback that
 * calls MoveSourceBackToOriginThenCompleteCurrentStep. That last call sits outside the target
 * loops, so the step is finished once per cast and not once per target. The curse and the water
 * spout also read the targets again later, while the spell is running.
 */
#include "skill_animation/casts/SpellCastAnimations.h"

#include "core/context/GameContext.h"
#include "engine/scene/GameObject.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"

namespace brim {

namespace {

constexpr Color kMagenta{1.f, 0.f, 1.f, 1.f};
constexpr int BEHIND_THE_CHARACTERS = -9950;

}  // namespace

void BoltAnimation::PlayMainAnimations() {
    PlaySFX("bolt");
    ShakeScreen(0.1f, 0.005f, 0.06f);
    FlashBackground();
    for (Character* target : Targets()) {
        SpriteFX& bolt = RequestFX("lightning_bolt");
        bolt.SetPosition(target->GetBasePosition() + glm::vec2(0.f, -0.1f));
        bolt.SetPostAnimationFade(3.f);
    }
    MoveBackAfter(0.5f, 0.f);
}

void CamoAnimation::PlayMainAnimations() {
    PlaySFX("dark_ball");
    // Without a source nothing is camouflaged, but the return is still scheduled, so the cast does
    // not hang.
    if (Character* source = Source()) source->ApplyCamouflage();
    MoveBackAfter(1.f, 0.f);
}

void CleanseAllAnimation::PlayMainAnimations() {
    PlaySFX("bubbles_finish");
    for (Character* target : Targets()) {
        Fx().RequestParticleBurst("particle", target->GetCenterPosition(), 20, 1.f, Color::White());
        for (int i = 0; i < 5; ++i) {
            SpriteFX& bubble = RequestFX("custom_sprite");
            bubble.SetSprite(Picture("core", "fx_bubble_2"));
            bubble.SetPositionRandomInsideOf(target->GetCenterPosition(), 0.35f, 0.35f);
            bubble.SetOrderInLayer(6000);
            bubble.SetScale(RandomIn(0.6f, 1.f));
            // The sideways speed is 0.1 either left or right, never zero, so a bubble always
            // slants as it rises; only the upward speed varies in size.
            const float drift = 0.1f * RandomSign();
            bubble.SetVelocity(drift, RandomIn(0.2f, 0.5f));
            bubble.SetFade(RandomIn(1.f, 1.2f));
            bubble.SetTint(Color::White());
        }
    }
    After(0.5f * TimeMod(), [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

void ConcussiveBlastAnimation::PlayMainAnimations() {
    PlaySFX("hit_hard");
    for (Character* target : Targets()) {
        const glm::vec2 at = target->GetCenterPosition() + glm::vec2(0.f, 0.15f);
        for (int turn : {0, -90, -180}) {
            SpriteFX& ring = RequestFX("sonic_burst");
            ring.SetPosition(at);
            ring.SetTint(Color::White());
            ring.SetRotation(turn);
        }
    }
    MoveBackAfter(0.3f, 0.1f * TimeMod());
}

void ConstrictAnimation::PlayMainAnimations() {
    PlaySFX("constrict");
    // One length serves both the coils' timeout and the caster's wait, so the coils let go as the
    // caster is due to leave. With a TimeMod() of 0.5 both take 0.75 seconds. Change them
    // together.
    const float squeeze = 1.5f * TimeMod();
    for (Character* target : Targets()) {
        SpriteFX& coils = RequestFX("constrict_front");
        coils.SetPosition(target->GetCenterPosition());
        coils.SetTimeout(squeeze);
    }
    MoveBackAfter(squeeze, 0.1f * TimeMod());
}

void CurseAnimation::PlayMainAnimations() {
    PlaySFX("dark_slash");
    // Sets the length of the motes' punch, the delay before the clouds, and, with 0.2 seconds
    // added, the caster's wait. At a TimeMod() of 1 the clouds come at 1.2 seconds and the return
    // is due at 1.4.
    const float d = 1.2f * TimeMod();
    for (Character* target : Targets()) {
        RequestFX("air_explosion_2").CenterOnCharacter(target->GetCenterPosition());
        const glm::vec2 c = target->GetCenterPosition();
        for (int i = 0; i < 15; ++i) {
            SpriteFX& mote = RequestFX("dark_ball");
            mote.SetPosition(c);
            // Fifteen motes at 24 degrees make a full circle: 0, 24, 48 and so on up to 336.
            // Changing the count means changing the angle too. The rotation must be set before the
            // tween below, which takes its direction from transform.Up().
            mote.SetRotation(24 * i);
            mote.AddFXTrail("sparkle", ToColor(GameContext::COLOR_ESSENCE_2), 0.03f);
            // Out along its own heading and back, trembling; the mote ends with the punch. The punch is the
            // mote's own, so that it still ends if the battle goes before it does.
            mote.SetActiveTween(mote.Tween().PunchPosition(mote.gameObject, mote.transform.Up(), d, 3, 0.1f));
        }
    }
    After(d, [this] { PlaceSecondaryEffects(); });
    MoveBackAfter(d + 0.2f, 0.1f * TimeMod());
}

void CurseAnimation::PlaceSecondaryEffects() {
    // Targets and their positions are read afresh here, because the motes have been flying for d
    // seconds since the first burst.
    for (Character* target : Targets()) {
        SpriteFX& cloud = RequestFX("custom_sprite");
        cloud.SetSprite(Picture("core", "fx_noxin_14"));
        cloud.CenterOnCharacter(target->GetCenterPosition());
        cloud.SetAlpha(0.8f);
        cloud.SetFade(1.5f);
        cloud.SetConstantScaling(2.f);
        Fx().RequestRadialBurst(target->GetCenterPosition(), 25, ToColor(GameContext::COLOR_ESSENCE_1), 0.f);
    }
}

void NoxinAnimation::PlayMainAnimations() {
    PlaySFX("noxin");
    SpriteFX& haze = ScreenOverlay();
    haze.SetOrderInLayer(BEHIND_THE_CHARACTERS);
    haze.SetFade(0.6f);
    haze.SetTint(kMagenta);
    haze.AddSinWaveToTexture(1.4f);
    for (Character* target : Targets())
        RequestFX("noxin").SetPosition(target->GetBasePosition() + glm::vec2(0.f, 0.5f));
    MoveBackAfter(0.35f * TimeMod(), 0.1f * TimeMod());
}

void SolarBeamAnimation::PlayMainAnimations() {
    PlaySFX("solar_beam");
    ShakeScreen(0.1f, 0.005f, 0.06f);
    for (Character* target : Targets()) {
        SpriteFX& beam = RequestFX("solar_beam");
        beam.SetRotation(-90);
        beam.SetPosition(target->GetBasePosition());
        beam.SetPostAnimationFade(0.6f);
    }
    MoveBackAfter(0.5f, 0.f);
}

void WaterSpoutAnimation::PlayMainAnimations() {
    PlaySFX("stellar_blast");
    // GenerateEffects runs about 45 times a second for 1.5 seconds, some 67 spouts per target. As
    // a spout lasts 0.6 seconds, roughly 27 overlap on one target at a time. The caster's return
    // hangs on the end of the repeat, so no second timer has to be kept in step with it.
    Repeat([this] { GenerateEffects(); }, 1.f / 45.f, 1.5f,
           [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

void WaterSpoutAnimation::GenerateEffects() {
    for (Character* target : Targets()) {
        SpriteFX& spout = RequestFX("water_spout");
        spout.SetPositionRandomInsideOf(target->GetCenterPosition(), 0.4f, 0.4f);
        spout.SetTimeout(0.6f);
    }
}

}  // namespace brim
