/*
 * Flies one projectile to each target, with the look record choosing the opening move, path,
 * trail, impact mark and ending. Launch adds a Flight per projectile and arranges for OnArrival to
 * be called with its index: by the effect's removal for a straight flight, by a timer for an arc.
 * OnArrival counts the arrivals, and the one that matches numTargets starts the ending, which
 * completes the step. RemoveProps cuts the signals and empties the flight list, so that late
 * callbacks find nothing to act on.
 */
#include "skill_animation/projectiles/ProjectileAnimation.h"

#include <utility>

#include "core/util/Color.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/LordsPrison.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/IScreenShaker.h"

namespace brim {

namespace {

constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
constexpr Color kEmberYellow = ToColor(GameContext::COLOR_YELLOW);

// Draws x before y in separate statements, because the evaluation order of call arguments is not
// fixed.
glm::vec2 Jitter(glm::vec2 inAt, float inRange) {
    Random& dice = ViewServices::Dice();
    const float x = dice.Range(-inRange, inRange);
    const float y = dice.Range(-inRange, inRange);
    return inAt + glm::vec2(x, y);
}

// Does nothing when the services or the shaker are absent.
void ShakeScreen(float inStrength, float inReduceAmt, float inReduceInterval) {
    if (GameServices::IsInstalled())
        if (IScreenShaker* shaker = GameServices::Get().screenShaker)
            shaker->ShakeScreen(inStrength, inReduceAmt, inReduceInterval);
}

}  // namespace

ProjectileAnimation::ProjectileAnimation(std::string inSkillId, ProjectileLook inLook)
    : SkillAnimator(std::move(inSkillId)), look(std::move(inLook)) {}

void ProjectileAnimation::PlayStartupAnimations() {
    switch (look.start) {
        case StartMove::CAST:
            SourcePlaysCastAnimThenCompletesCurrentStep();
            break;
        case StartMove::HIDE_HANDS_THEN_ATTACK:
            // Hidden before the attack begins. In this class only the HANDS_BACK ending shows them
            // again, so the two settings belong together.
            if (Character* source = Source()) source->HideHandEquipment();
            SourcePlaysAttackAnimThenCompletesCurrentStep();
            break;
        case StartMove::ATTACK:
            SourcePlaysAttackAnimThenCompletesCurrentStep();
            break;
    }
}

void ProjectileAnimation::PlayMainAnimations() {
    PlaySFX(look.launchSound);
    const std::vector<Character*> targets = Targets();
    // Set before the first launch, since OnArrival compares its count with the full number of
    // targets.
    numTargets = targets.size();
    flights.clear();
    flights.reserve(numTargets);
    // No launch means no arrival, so the ending has to be started here or the step would never
    // complete.
    if (numTargets == 0) {
        EndAfterLastArrival();
        return;
    }
    for (Character* target : targets) Launch(*target);
}

void ProjectileAnimation::Launch(Character& inTarget) {
    Character* source = Source();
    // Without a caster, facing defaults to 1, which leaves the sign of the spin unchanged.
    const float f = source ? static_cast<float>(source->direction) : 1.f;
    SpriteFX& projectile = RequestFX(look.fx);
    if (!look.customSprite.empty()) projectile.SetSprite(Picture("core", look.customSprite));
    // A missing caster forces the start point relative to the target, because there is no spawn
    // position to ask for.
    const glm::vec2 start = look.from == LaunchPoint::CENTER_ABOVE || !source
                                ? inTarget.GetCenterPosition() + look.fromOffset
                                : source->GetProjectileSpawnPosition();
    projectile.SetPosition(start);
    if (look.flicker) projectile.SetFlicker(0.9f, 0.7f, 0.022222223f);
    // The slime colour wins when both tints are set.
    if (look.slimeTint)
        projectile.SetTint(look.slimeColor);
    else if (look.tint)
        projectile.SetTint(*look.tint);
    if (look.spin != 0.f) projectile.SetConstantRotation(look.spin * f);
    if (look.scale != 1.f) projectile.SetScale(look.scale);
    // Decided by the first target alone, so the projectiles of one volley are mirrored alike even
    // if their targets stand on different sides.
    if (look.mirroredWhenFirstTargetLeft)
        if (Character* first = FirstTarget(); first && TargetIsToTheLeftOfSource(*first)) projectile.FlipX();
    glm::vec2 aim = inTarget.GetCenterPosition();
    if (look.aim == AimPoint::BASE) aim = inTarget.GetBasePosition();
    if (look.aim == AimPoint::BASE_RAISED) aim = inTarget.GetBasePosition() + glm::vec2(0.f, 0.5f);
    // With BASE_RAISED the projectile flies to half a unit above the base but is turned towards
    // the centre; otherwise it faces the point it flies to.
    if (look.turned)
        projectile.RotateToFacePoint(
            glm::vec3(look.aim == AimPoint::BASE_RAISED ? inTarget.GetCenterPosition() : aim, 0.f));

    // The callbacks carry this index rather than a pointer into the vector, so OnArrival can test
    // it against the current size after the list has been cleared.
    const std::size_t index = flights.size();
    flights.push_back(Flight{.projectile = &projectile});
    Handle<Character> target = &inTarget;
    if (look.arcSeconds > 0.f) {
        // The tween and the timer share this value, so the arrival falls at the end of the arc. An
        // arc of 0.6 with TimeMod 0.5 takes 0.3 seconds if scaled and 0.6 if not.
        const float seconds = look.arcSeconds * (look.arcScaled ? TimeMod() : 1.f);
        Tween().Jump(projectile.gameObject, glm::vec3(aim, 0.f), -0.5f, 1, seconds).Ease(Ease::IN_EXPO);
        After(seconds, [this, index, target] { OnArrival(index, target); });
    } else {
        // Connected before sending, so that even an immediate arrival is counted.
        flights[index].arrival =
            projectile.ERemoved.Connect([this, index, target](ScreenFX&) { OnArrival(index, target); });
        SendProjectileToTarget(projectile, aim, look.speed);
    }
    if (look.trail != ProjectileTrail::NONE) flights[index].trail = StartRoutine(Trail(&projectile));
}

void ProjectileAnimation::OnArrival(std::size_t inFlight, Handle<Character> inTarget) {
    // Turns away callbacks that come after the animation has ended or its flights have been
    // cleared.
    if (!IsAnimating() || inFlight >= flights.size()) return;
    // Counted before the target is looked up, so a target that vanished in flight still counts;
    // otherwise the total would never be reached and the step would hang.
    ++targetsHit;
    Flight& flight = flights[inFlight];
    StopRoutine(flight.trail);
    flight.arrival.Disconnect();
    // An arc ends with its projectile still on the field, so it is removed here. A straight flight
    // gets here through its own removal, and only the handle needs dropping.
    if (look.arcSeconds > 0.f) RemoveProp(flight.projectile);
    flight.projectile.Reset();
    for (const std::string& sound : look.arrivalSounds) PlaySFX(sound);
    if (look.shakeEachArrival) ShakeScreen(0.05f, 0.003f, 0.03f);
    if (Character* target = inTarget.Get()) MarkArrival(*target);
    // Equality rather than "at least" lets the ending start once, on the last arrival, after that
    // target has been marked.
    if (targetsHit == static_cast<int>(numTargets)) EndAfterLastArrival();
}

// Ground effects use the base position and body effects the centre. None of these marks is tracked
// in flights, so RemoveProps does not take them away.
void ProjectileAnimation::MarkArrival(Character& inTarget) {
    Random& dice = ViewServices::Dice();
    const glm::vec2 center = inTarget.GetCenterPosition();
    const glm::vec2 base = inTarget.GetBasePosition();
    switch (look.mark) {
        case ArrivalMark::NONE:
            break;
        case ArrivalMark::AIR_EXPLOSION:
            Fx().RequestAirExplosion("air_explosion_1", center);
            break;
        case ArrivalMark::ARC_BURST:
            Fx().RequestAirExplosion(look.arcBurst, center);
            break;
        case ArrivalMark::DARK_FLAME:
            RequestFX("dark_flame").SetPosition(base);
            break;
        case ArrivalMark::SPLASH:
            RequestFX("splash").CenterOnCharacter(center).SetTint(look.slimeColor);
            break;
        case ArrivalMark::WEB:
            RequestFX("web").CenterOnCharacter(center);
            break;
        case ArrivalMark::SMOKE:
            for (int i = 0; i < 10; ++i) RequestFX("smoke_poof").SetPositionRandomInsideOf(center, 0.5f, 0.5f);
            break;
        case ArrivalMark::CRYSTAL_BURST:
            Fx().RequestRadialBurst(center, 8, kBlack, 0.f);
            for (int i = 0; i < 20; ++i) {
                SpriteFX& shard = RequestFX("custom_sprite");
                shard.SetSprite(RandomPrisonShard());
                shard.SetTint(kBlack).SetPositionRandomInsideOf(center, 0.5f, 0.5f);
                const float vx = dice.Range(-3.f, 3.f);
                const float vy = dice.Range(-3.f, 3.f);
                shard.SetVelocity(vx, vy).SetFade(2.f);
            }
            break;
        case ArrivalMark::RUBBLE:
            RequestFX("dust_poof").SetPosition(center);
            for (int i = 0; i < 10; ++i) {
                // Ten pieces: indices 0 to 3 are small, 4 to 6 tiny and 7 to 9 medium.
                SpriteFX& rubble = RequestFX(i < 4 ? "rubble_small" : i < 7 ? "rubble_tiny" : "rubble_med");
                rubble.SetPosition(center);
                const float vx = dice.Range(-0.4f, 0.4f);
                const float vy = dice.Range(2.f, 3.f);
                // Pieces thrown up faster last longer: an upward speed of 2 gives 0.8 seconds, and
                // 3 gives 1.2.
                rubble.SetVelocity(vx, vy).SetGravity(6.f).SetTimeout(vy * 0.4f);
                // Even indices flicker, which is five of the ten.
                if (i % 2 == 0) rubble.SetFlicker(1.f, 0.3f, 0.05f);
            }
            break;
        case ArrivalMark::NAIL: {
            SpriteFX& wobble = RequestFX("nail_wobble");
            wobble.SetPosition(base + glm::vec2(0.f, -0.1f));
            wobble.ChangeAnimationFrameSequence({1, 2, 3, 2, 1, 4, 5, 4, 1, 2, 1, 4, 1});
            wobble.SetPostAnimationFade(1.5f);
            Fx().RequestRadialBurst(base, 12, Color::White(), 0.f);
            for (int i = 0; i < 15; ++i) {
                SpriteFX& bit = RequestFX("particle");
                bit.SetTint(kBlack).SetScale(1.5f).SetPosition(base);
                const float vx = dice.Range(-1.f, 1.f);
                const float vy = dice.Range(3.f, 5.f);
                bit.SetVelocity(vx, vy).SetGravity(18.f).SetTimeout(1.f);
                // The spin follows the sideways drift, with a drift of exactly zero treated as
                // rightward.
                bit.SetConstantRotation(vx < 0.f ? -200.f : 200.f);
                bit.AddBounceBelowOrigin(0.f).SetBounceLimit(4).SetFade(0.9f);
            }
            break;
        }
    }
}

// Each ending must lead to the step being completed, as nothing else does so after the last
// arrival. Waits are scaled by TimeMod: a wait of 0.5 with TimeMod 2 lasts one second.
void ProjectileAnimation::EndAfterLastArrival() {
    switch (look.end) {
        case ArrivalEnd::AT_ONCE:
            MoveSourceBackToOriginThenCompleteCurrentStep();
            break;
        case ArrivalEnd::WAIT:
            After(look.wait * TimeMod(), [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
            break;
        case ArrivalEnd::BOULDER:
            PlaySFX("boulder");
            ShakeScreen(0.06f, 0.003f, 0.03f);
            After(look.wait * TimeMod(), [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
            break;
        case ArrivalEnd::HANDS_BACK:
            // Uses the callback form because the hands and idle pose must be restored between the
            // walk home and the end of the step. The step finishes even if the caster is gone.
            MoveSourceBackToOrigin([this] {
                if (Character* source = Source()) {
                    source->ShowHandEquipment();
                    source->PlayAnim(CharacterAnimation::IDLE);
                }
                FinishCurrentStep();
            });
            break;
    }
}

// The handle is taken by value because the coroutine outlives the call that starts it; a reference
// to the caller's temporary would dangle after the first wait. The loop ends once the projectile
// is no longer live.
Routine ProjectileAnimation::Trail(Handle<SpriteFX> inProjectile) {
    Random& dice = ViewServices::Dice();
    for (int n = 1;; ++n) {
        SpriteFX* projectile = LiveProp(inProjectile);
        if (!projectile) co_return;
        const glm::vec2 at(projectile->transform.Position());
        SpriteFX& bit = RequestFX("particle");
        switch (look.trail) {
            case ProjectileTrail::EMBERS:
                bit.SetPosition(Jitter(at, 0.1f)).SetFade(1.3f);
                bit.SetVelocity(look.emberVelocity.x, look.emberVelocity.y)
                    .SetTint(look.emberTint ? *look.emberTint : kEmberYellow);
                break;
            case ProjectileTrail::DRIPS:
                bit.SetOrderInLayer(RenderOrder::FX_FRONT);
                bit.SetPosition(Jitter(at, 0.05f)).SetFade(1.7f).SetVelocity(0.f, -1.f);
                // Odd passes take the alternate colour, starting with the first.
                bit.SetTint(n % 2 == 1 ? look.slimeColorAlt : look.slimeColor);
                // A bubble on every fifth pass, which at 0.02 seconds a pass is roughly every
                // tenth of a second.
                if (n % 5 == 0) {
                    SpriteFX& bubble = RequestFX("bubble");
                    bubble.ChangeAnimationType(AnimationLoop::NONE);
                    bubble.SetTint(look.slimeColor).SetPosition(at);
                }
                break;
            case ProjectileTrail::EMBERS_AND_SMOKE:
                bit.SetOrderInLayer(RenderOrder::FX_FRONT);
                bit.SetPosition(Jitter(at, 0.05f)).SetFade(1.7f).SetScale(dice.Range(0.7f, 2.f));
                bit.SetVelocity(0.f, 1.f).SetTint(n % 2 == 1 ? look.emberColorAlt : look.emberColor);
                // Smoke appears on passes 2, 5, 8 and so on, one layer below the embers.
                if ((n + 1) % 3 == 0)
                    RequestFX("smoke_poof").SetOrderInLayer(RenderOrder::FX_FRONT - 1).SetPosition(at);
                break;
            case ProjectileTrail::NONE:
                break;
        }
        co_await Seconds(0.02f);
    }
}

void ProjectileAnimation::RemoveProps() {
    for (Flight& flight : flights) {
        // Disconnected before the projectile is removed; otherwise the removal could count as an
        // arrival and start the ending in the middle of cleanup.
        flight.arrival.Disconnect();
        StopRoutine(flight.trail);
        RemoveProp(flight.projectile);
    }
    flights.clear();
}

}  // namespace brim
