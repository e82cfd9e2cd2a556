/*
 * Plays a leap attack as a chain of delayed callbacks: crouch, leap, unseen pause, fall, impact,
 * bounce and return, each stage scheduling the next with After. A stage that finds its caster,
 * figure or target gone still schedules its successor, so the chain reaches FinishStomp and the
 * step completes. The stages share the figure and flare handles, the caster's starting place and
 * his facing. The casterHidden flag ties hiding the caster to bringing him back, whether the chain
 * runs out or RemoveProps cuts it short.
 */
#include "skill_animation/moves/StompAnimation.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"

namespace brim {

namespace {

constexpr Color kYellow = ToColor(GameContext::COLOR_YELLOW);
constexpr Color kMagenta{1.f, 0.f, 1.f, 1.f};

}  // namespace

// Members initialise in the order the class declares them, so stompType must stay declared ahead
// of emberColor, which reads it. Any id other than STOMP_2 gives type 1 and yellow.
StompAnimation::StompAnimation(std::string inSkillId)
    : SkillAnimator(std::move(inSkillId)),
      stompType(SkillId() == "STOMP_2" ? 2 : 1),
      emberColor(stompType == 2 ? kMagenta : kYellow) {}

SpriteRenderer* StompAnimation::FigureRenderer() const {
    GameObject* object = figure.Get();
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

SpriteRenderer* StompAnimation::FlareRenderer() const {
    GameObject* object = footFlare.Get();
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

// The sprite name ends in the type, so type 2 loads fx_stomp_2. With no opening move to wait for,
// the step finishes at once.
void StompAnimation::PlayStartupAnimations() {
    sprFootFX = Picture("core", "fx_stomp_" + std::to_string(stompType));
    FinishCurrentStep();
}

void StompAnimation::PlayMainAnimations() {
    casterHidden = false;
    if (Character* source = Source()) {
        // Recorded before the crouch tween lowers him by 0.1, so that he later returns to his
        // standing height.
        sourceOrigin = source->transform.Position();
        Tween().MoveY(source->gameObject, sourceOrigin.y - 0.1f, 0.2f).Ease(Ease::IN_OUT_CIRC);
    }
    // Neither the crouch nor this wait is scaled by TimeMod; they must stay equal for the leap to
    // start as the crouch ends.
    After(0.2f, [this] { FinishedJumpSquat(); });
}

void StompAnimation::FinishedJumpSquat() {
    PlaySFX("jump");
    Character* source = Source();
    if (!source) {
        // With no caster there is no figure either, but the chain goes on at the same pace so that
        // the step still ends.
        After(0.2f * TimeMod(), [this] { FinishInitialJump(); });
        return;
    }
    // Kept in a member because the fall, impact and spin read it long after this call. As a sign
    // it also mirrors the leap: facing 1 flies one unit right and three up, tilted by -25; facing
    // -1 goes left, tilted by 25.
    sourceDirection = source->direction;
    const float s = static_cast<float>(sourceDirection);
    GameObject& lord = source->GetWorld().Create("img_darker_lord_stomp");
    auto& renderer = lord.AddComponent<SpriteRenderer>();
    renderer.SetSprite(Picture("enemy", "darker_lord_stomp"));
    renderer.SetFlipX(sourceDirection == 1);
    renderer.SetSortingOrder(RenderOrder::FX_FRONT);
    const glm::vec3 takeOff = source->transform.Position() + glm::vec3(0.f, 0.7f, 0.f);
    lord.transform.SetPosition(takeOff);
    lord.transform.SetLocalRotation(-25.f * s);
    figure = &lord;
    Tween().Move(lord, takeOff + glm::vec3(s, 3.f, 0.f), 0.2f * TimeMod()).Ease(Ease::LINEAR);
    // Lasts as long as the tween above, so the figure is hidden just as it reaches the top.
    After(0.2f * TimeMod(), [this] { FinishInitialJump(); });

    SpriteFX& dust = RequestFX("dust_poof");
    dust.SetPosition(glm::vec2(sourceOrigin) + glm::vec2(0.f, 0.25f));
    dust.SetScale(1.2f);
    dust.SetAlpha(0.8f);
    // The figure stands in for the caster until he is back.
    source->gameObject.SetActive(false);
    source->HideShadow();
    // Tells BringCasterBack that there is something to undo; without it the caster would stay
    // inactive.
    casterHidden = true;
}

void StompAnimation::FinishInitialJump() {
    // Only the drawing is switched off. The object must live on, because InflictStomp moves this
    // same figure above the target.
    if (SpriteRenderer* renderer = FigureRenderer()) renderer->SetEnabled(false);
    After(0.3f, [this] { InflictStomp(); });
}

void StompAnimation::InflictStomp() {
    PlaySFX("meteor_fall");
    GameObject* lord = figure.Get();
    const Character* target = FirstTarget();
    // The usual fall time is waited out even when nothing can fall. A figure without a target
    // stays undrawn for the rest of the chain.
    if (!lord || !target) {
        After(0.5f * TimeMod(), [this] { OnDarkLordHit(); });
        return;
    }
    if (SpriteRenderer* renderer = FigureRenderer()) renderer->SetEnabled(true);
    const float s = static_cast<float>(sourceDirection);
    const float d = static_cast<float>(target->direction);
    const glm::vec2 c = target->GetCenterPosition();
    // The fall comes in from the side the target faces. A target centred at (3, 1) with direction
    // -1 gives a landing at (2.5, 1.5), a start at (1.5, 5.5) and a tilt of 15.
    const glm::vec3 landing(c.x + 0.5f * d, c.y + 0.5f, 0.f);
    lord->transform.SetPosition(landing + glm::vec3(d, 4.f, 0.f));
    lord->transform.SetLocalRotation(-15.f * d);
    Tween().Move(*lord, landing, 0.5f * TimeMod()).Ease(Ease::LINEAR);
    After(0.5f * TimeMod(), [this] { OnDarkLordHit(); });

    // As a child of the figure, the flare follows the fall and the tilt without a tween of its
    // own.
    GameObject& flare = lord->AddChild("img_" + (sprFootFX ? sprFootFX->name : std::string("fx_stomp")));
    flare.transform.SetLocalPosition(glm::vec3(0.5f * s, -0.5f, 0.f));
    flare.transform.SetLocalRotation(lord->transform.LocalRotation());
    flare.transform.SetLocalScale(1.3f);
    auto& flareRenderer = flare.AddComponent<SpriteRenderer>();
    flareRenderer.SetSprite(sprFootFX);
    flareRenderer.SetSortingOrder(RenderOrder::FX_FRONT + 1);
    if (const SpriteRenderer* renderer = FigureRenderer()) flareRenderer.SetFlipX(renderer->FlipX());
    footFlare = &flare;
    lordTravel = StartRoutine(DarkLordTravel());
}

// Leaves an ember and a puff at the foot on each pass and flickers the flare. The loop ends by
// itself once the figure is gone, but the figure outlives the impact, so OnDarkLordHit has to stop
// it.
Routine StompAnimation::DarkLordTravel() {
    Random& dice = ViewServices::Dice();
    const float s = static_cast<float>(sourceDirection);
    while (const GameObject* lord = figure.Get()) {
        const glm::vec2 foot = glm::vec2(lord->transform.Position()) + glm::vec2(0.5f * s, -0.5f);
        // Drawn into locals one by one, since C++ leaves the order of evaluating call arguments
        // open and two draws inside one call could swap.
        const float ex = dice.Range(-0.1f, 0.1f);
        const float ey = dice.Range(-0.1f, 0.1f);
        SpriteFX& ember = RequestFX("particle");
        ember.SetOrderInLayer(RenderOrder::FX_FRONT + 2);
        ember.SetPosition(foot + glm::vec2(ex, ey));
        ember.SetFade(1.5f).SetVelocity(0.f, 1.f);
        ember.SetScale(dice.Range(0.7f, 2.f));
        ember.SetTint(emberColor);
        const float px = dice.Range(-0.2f, 0.2f);
        const float py = dice.Range(-0.2f, 0.2f);
        SpriteFX& puff = RequestFX("smoke_poof");
        puff.SetAlpha(0.3f);
        puff.SetOrderInLayer(RenderOrder::FX_FRONT + 1);
        puff.SetPosition(foot + glm::vec2(px, py));
        if (SpriteRenderer* flare = FlareRenderer()) {
            Color color = flare->GetColor();
            // Alternates between 0.6 and 0.9. Exact comparison works because the alpha was set
            // from these same members; any other starting value goes to 0.6 first.
            color.a = color.a == fxAlpha1 ? fxAlpha2 : fxAlpha1;
            flare->SetColor(color);
        }
        co_await Seconds(0.01f);
    }
}

void StompAnimation::OnDarkLordHit() {
    // Stopped before the bounce, or the embers would follow the figure home.
    StopRoutine(lordTravel);
    PlaySFX("stomp");
    ShakeCamera(0.1f, 0.003f, 0.03f);
    const float s = static_cast<float>(sourceDirection);
    if (const Character* target = FirstTarget())
        for (float turn : {0.f, 90.f, 180.f}) {
            SpriteFX& burst = RequestFX("sonic_burst");
            burst.CenterOnCharacter(target->GetCenterPosition());
            burst.SetTint(emberColor);
            // Facing 1 gives turns of 45, 135 and 225; facing -1 gives -45, 45 and 135.
            burst.SetRotation(static_cast<int>(45.f * s + turn));
        }
    After(0.3f, [this] { BounceDarkLordOffTarget(); });
}

void StompAnimation::BounceDarkLordOffTarget() {
    if (GameObject* flare = footFlare.Get()) flare->Destroy();
    footFlare.Reset();
    GameObject* lord = figure.Get();
    const Character* source = Source();
    if (lord && source)
        Tween()
            .Jump(*lord, glm::vec3(source->GetCenterPosition(), 0.f), 1.8f, 1, 0.7f * TimeMod())
            .Ease(Ease::IN_QUAD)
            .OnUpdate([this] { SpinDarkerLord(); });
    // Matches the length of the jump, and runs even if there was nothing to bounce.
    After(0.7f * TimeMod(), [this] { FinishStomp(); });
}

// Runs on each update of the bounce tween. Scaling by frame time keeps the turning rate
// independent of the frame rate: a frame of 0.02 seconds turns the figure by 16 degrees, in the
// sense of the caster's facing.
void StompAnimation::SpinDarkerLord() {
    if (GameObject* lord = figure.Get())
        lord->transform.SetLocalRotation(lord->transform.LocalRotation() +
                                         FrameTime() * 800.f * static_cast<float>(sourceDirection));
}

void StompAnimation::FinishStomp() {
    if (GameObject* lord = figure.Get()) lord->Destroy();
    figure.Reset();
    // The figure is gone before the caster shows, so the two are not seen together, and he is
    // active again before the next step starts.
    BringCasterBack();
    FinishCurrentStep();
}

// Called from both the normal end and the cleanup; the flag makes a second call do nothing.
void StompAnimation::BringCasterBack() {
    Character* source = Source();
    if (!source || !casterHidden) return;
    casterHidden = false;
    source->gameObject.SetActive(true);
    source->transform.SetPosition(sourceOrigin);
    source->ShowShadow();
}

void StompAnimation::RemoveProps() {
    StopRoutine(lordTravel);
    if (GameObject* flare = footFlare.Get()) flare->Destroy();
    footFlare.Reset();
    if (GameObject* lord = figure.Get()) lord->Destroy();
    figure.Reset();
    // A caster who is himself being destroyed is left alone rather than reactivated.
    if (Character* source = Source(); source && !source->gameObject.IsDestroying()) BringCasterBack();
}

}  // namespace brim
