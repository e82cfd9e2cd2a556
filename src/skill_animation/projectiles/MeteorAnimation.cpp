/*
 * Drops one meteor effect on the first target and treats the effect's own removal as the moment of
 * impact. While it falls, a routine follows it through a handle and leaves embers and smoke. The
 * impact stops that routine, plays the explosion, shake and flash, and after a pause sends the
 * caster home, which completes the step. Cleanup has to cut the removal signal before it takes the
 * rock away.
 */
#include "skill_animation/projectiles/MeteorAnimation.h"

#include "core/ids/Option.h"
#include "core/util/Color.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/IScreenShaker.h"
#include "ui/screens/TransitionController.h"

namespace brim {

// With no save file the answer is yes; with one, only the option's ON value counts.
bool ScreenFlashesAllowed() {
    const SaveFile* file = GameServices::CurrentFile();
    return !file || file->OptionSetTo(Option::FLASH_EFFECTS, static_cast<int>(OptionValue::ON));
}

void MeteorAnimation::PlayMainAnimations() {
    PlaySFX("meteor_fall");
    emberColor = ToColor(HexToColor("b70000"));
    emberColorAlt = ToColor(GameContext::COLOR_YELLOW);
    Character* target = FirstTarget();
    // With nothing to hit there will be no impact to end the step, so it is ended here.
    if (!target) {
        MoveSourceBackToOriginThenCompleteCurrentStep();
        return;
    }
    const glm::vec2 c = target->GetCenterPosition();
    const float d = static_cast<float>(target->direction);
    SpriteFX& falling = RequestFX("meteor");
    // Starts one unit to the side the target faces and four above its centre. For direction -1
    // that is up and to the left, with a rotation of 30.
    falling.SetPosition(c + glm::vec2(d, 4.f)).SetOrderInLayer(RenderOrder::FX_FRONT);
    falling.SetRotation(static_cast<int>(-30.f * d));
    rock = &falling;
    // A handle, because the target may be gone by the time the rock lands.
    Handle<Character> hit = target;
    // Connected before the rock is sent, so its arrival cannot be missed.
    rockArrival = falling.ERemoved.Connect([this, hit](ScreenFX&) { OnRockHit(hit); });
    SendProjectileToTarget(falling, c, 4.f);
    // Started after rock is set; its first pass would otherwise find nothing and end.
    rockTravel = StartRoutine(RockTravel());
}

Routine MeteorAnimation::RockTravel() {
    Random& dice = ViewServices::Dice();
    // The inner loop advances n across passes. With three embers a pass the colours keep
    // alternating: yellow, red, yellow, then red, yellow, red.
    for (int n = 1;;) {
        SpriteFX* falling = LiveProp(rock);
        if (!falling) co_return;
        const glm::vec2 at(falling->transform.Position());
        for (int i = 0; i < 3; ++i, ++n) {
            const float x = dice.Range(-0.1f, 0.1f);
            const float y = dice.Range(-0.1f, 0.1f);
            SpriteFX& ember = RequestFX("particle");
            ember.SetOrderInLayer(RenderOrder::FX_FRONT + 2);
            ember.SetPosition(at + glm::vec2(x, y));
            ember.SetFade(1.5f);
            ember.SetVelocity(0.f, 1.f);
            ember.SetScale(dice.Range(0.7f, 2.f));
            ember.SetTint(n % 2 == 1 ? emberColorAlt : emberColor);
        }
        const float x = dice.Range(-0.2f, 0.2f);
        const float y = dice.Range(-0.2f, 0.2f);
        RequestFX("smoke_poof").SetOrderInLayer(RenderOrder::FX_FRONT + 1).SetPosition(at + glm::vec2(x, y));
        co_await Seconds(0.01f);
    }
}

void MeteorAnimation::OnRockHit(Handle<Character> inTarget) {
    if (!IsAnimating()) return;
    rockArrival.Disconnect();
    StopRoutine(rockTravel);
    // The rock is already on its way out, so it is forgotten instead of being removed again later.
    rock.Reset();
    PlaySFX("hit_hard");
    PlaySFX("meteor_rumble");
    // Only the explosion needs the target. The sounds, shake and closing pause go ahead without
    // it.
    if (Character* target = inTarget.Get())
        RequestFX("explosion_1").SetPosition(target->GetBasePosition() + glm::vec2(0.f, -0.2f));
    if (GameServices::IsInstalled()) {
        if (IScreenShaker* shaker = GameServices::Get().screenShaker) shaker->ShakeScreen(0.1f, 0.003f, 0.03f);
        // The flash is a courtesy the player may decline; the pause after the impact stays the same.
        if (TransitionController* covers = GameServices::Get().transitionController; covers && ScreenFlashesAllowed())
            covers->FadeFromWhite(false, 0.6f * TimeMod(), 1.f);
    }
    // Stands outside the services check, so the step ends even where there is no interface to
    // shake or flash.
    After(1.5f * TimeMod(), [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

void MeteorAnimation::CleanupAnimations() {
    SkillAnimator::CleanupAnimations();
    rock.Reset();
}

void MeteorAnimation::RemoveProps() {
    // Must come before RemoveProp, or removing the rock could be taken for a hit.
    rockArrival.Disconnect();
    StopRoutine(rockTravel);
    RemoveProp(rock);
}

}  // namespace brim
