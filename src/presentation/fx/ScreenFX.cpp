/*
 * Moves and ages an effect once a frame and ends it when one of its removal rules is met. The
 * setters mostly just store values and flags; UpdateScreenFX reads them in a fixed order:
 * movement, wrapping, sway, bounce, fade, flicker, trail, spin, scaling, and last the time and
 * distance limits. Every ending goes through Remove, which hands the object to the pool and then
 * tells the listeners. DeactivateForPool must therefore undo whatever a setter switched on, or the
 * next user of the object would inherit it.
 */
#include "presentation/fx/ScreenFX.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/util/Chance.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/Shaker.h"
#include "presentation/fx/SpriteFX.h"

namespace brim {

namespace {
constexpr float PI = 3.14159265358979f;
// How far behind its source a trail effect stands; the draw order breaks ties of order by depth.
constexpr float TRAIL_DEPTH = 0.01f;
}  // namespace

// The early return keeps two nearly equal points from causing a division by a length of zero,
// which would put NaN into the velocity and from there into the position.
glm::vec3 CalcVelocityFromAtoB(glm::vec2 inA, glm::vec2 inB, float inSpeed) {
    const glm::vec2 delta = inB - inA;
    const float length = glm::length(delta);
    if (length < 0.00001f) return glm::vec3(0.f);
    return glm::vec3(delta / length * inSpeed, 0.f);
}

// The creation step: every effect carries a shaker, off until asked.
ScreenFX::ScreenFX(ScreenFXFactory* inFactory) : factory(inFactory) {
    shaker = &gameObject.AddComponent<Shaker>();
    shaker->SetEnabled(false);
}

// Sets the local position, so under a parent the place is relative to that parent. The depth is
// reset to zero.
ScreenFX& ScreenFX::SetPosition(glm::vec2 inPos) {
    originPosition = glm::vec3(inPos, 0.f);
    transform.SetLocalPosition(originPosition);
    return *this;
}

// Works on the world position, unlike SetPosition, and leaves x and y alone.
ScreenFX& ScreenFX::SetZ(float inZ) {
    glm::vec3 position = transform.Position();
    position.z = inZ;
    transform.SetPosition(position);
    return *this;
}

// Goes through SetPosition, so originPosition becomes the drawn point and not inOrigin.
ScreenFX& ScreenFX::SetPositionRandomInsideOf(glm::vec2 inOrigin, float inXRange, float inYRange) {
    return SetPosition(GetRandomInsideOf(inOrigin, inXRange, inYRange, ViewServices::Dice()));
}

ScreenFX& ScreenFX::LoopPositionIfOffscreen() {
    loopsPositionIfOffscreen = true;
    return *this;
}

ScreenFX& ScreenFX::SetRotation(int inRotation) {
    transform.SetLocalRotation(static_cast<float>(inRotation));
    return *this;
}

// Turns the effect's right-hand axis toward the point: a point straight above gives 90 degrees,
// one straight to the left 180. The angle is worked out once from the current place, so position
// the effect first.
ScreenFX& ScreenFX::RotateToFacePoint(glm::vec3 inPoint) {
    const glm::vec3 from = transform.Position();
    transform.SetRotation(std::atan2(inPoint.y - from.y, inPoint.x - from.x) * 180.f / PI);
    return *this;
}

// Sets the world position and, unlike SetPosition, leaves originPosition as it was.
ScreenFX& ScreenFX::CenterOnCharacter(glm::vec2 inCenterPosition) {
    transform.SetPosition(glm::vec3(inCenterPosition, 0.f));
    return *this;
}

ScreenFX& ScreenFX::SetParent(GameObject* inParent) {
    gameObject.SetParent(inParent, false);
    return *this;
}

ScreenFX& ScreenFX::RenderAboveHUD() {
    gameObject.SetLayer(GameContext::LAYER_UI);
    return SetOrderInLayer(RenderOrder::HUD + 1);
}

ScreenFX& ScreenFX::RenderAboveMenus() {
    gameObject.SetLayer(GameContext::LAYER_UI);
    return SetOrderInLayer(RenderOrder::MENU_RANGE.max + 1);
}

// The canvas's order is read once, here; if the canvas is re-sorted later, the effect does not
// follow.
ScreenFX& ScreenFX::RenderAboveCanvas(Canvas& inCanvas) {
    gameObject.SetLayer(GameContext::LAYER_UI);
    return SetOrderInLayer(inCanvas.EffectiveSortingOrder() + 1);
}

// The age is counted from the hand-out, not from this call: an effect already 2 seconds old that
// is given 0.5 goes on its next update.
ScreenFX& ScreenFX::SetTimeout(float inTimeout) {
    timeAllowedToLive = inTimeout;
    timesOut = true;
    return *this;
}

// Multiplies the present scale instead of replacing it, so 2 followed by 0.5 ends at 1.
ScreenFX& ScreenFX::SetScale(float inScale) {
    transform.SetLocalScale(transform.LocalScale() * inScale);
    return *this;
}

ScreenFX& ScreenFX::SetConstantRotation(float inRotation) {
    rotation = inRotation;
    return *this;
}

// The growth is added, not compounded: 0.5 takes a scale of 1 to 1.5 after one second and to 2
// after two.
ScreenFX& ScreenFX::SetConstantScaling(float inScaling) {
    scaling = glm::vec3(inScaling, inScaling, 0.f);
    return *this;
}

// Shares the fade field with SetFade, so whichever is called last decides the direction. An amount
// of 2 reaches full alpha in about half a second.
ScreenFX& ScreenFX::FadeIn(float inAmt) {
    SetAlpha(0.f);
    fade = -inAmt;
    return *this;
}

ScreenFX& ScreenFX::SetFade(float inFade) {
    fade = inFade;
    return *this;
}

ScreenFX& ScreenFX::SetVelocity(float inXMov, float inYMov) {
    velocity = glm::vec3(inXMov, inYMov, 0.f);
    return *this;
}

// Position the effect first, as both direction and distance are taken from where it stands now.
// The travelled distance restarts at zero so that earlier movement does not shorten the flight.
// When the effect is already at the destination, the limit is zero and the next update removes it.
void ScreenFX::SendToTarget(glm::vec2 inDestination, float inSpeed, bool inApplyGameSpeed) {
    if (inApplyGameSpeed) inSpeed *= GameContext::animationSpeedMod;
    const glm::vec2 from(transform.Position());
    velocity = CalcVelocityFromAtoB(from, inDestination, inSpeed);
    distanceTraveled = 0.f;
    hasDistanceLimit = true;
    distanceLimit = glm::length(inDestination - from);
}

// Does not restart the count: distance already covered since the hand-out is included.
ScreenFX& ScreenFX::RemoveAfterDistanceTraveled(float inAmt) {
    distanceLimit = inAmt;
    hasDistanceLimit = true;
    return *this;
}

ScreenFX& ScreenFX::SetVelocityAugment(float inXAugment, float inYAugment) {
    velocityAugment = glm::vec3(inXAugment, inYAugment, 0.f);
    return *this;
}

ScreenFX& ScreenFX::SetVelocityRotation(float inDegrees) {
    velocityRotation = inDegrees;
    return *this;
}

ScreenFX& ScreenFX::SetGravity(float inGravity) {
    localGravity = inGravity;
    return *this;
}

// Has an effect only together with AddBounceBelowOrigin, which switches bouncing on.
ScreenFX& ScreenFX::SetBounceLimit(int inLimit) {
    bounceLimit = inLimit;
    hasBounceLimit = true;
    return *this;
}

// With a local y of 1 and a floor value of 0.4, the floor lies at 0.6. It stays there if the
// effect is repositioned later.
ScreenFX& ScreenFX::AddBounceBelowOrigin(float inFloorValue) {
    bounces = true;
    floorY = transform.LocalPosition().y - inFloorValue;
    return *this;
}

ScreenFX& ScreenFX::SetFlicker(float inAlphaA, float inAlphaB, float inInterval) {
    flickers = true;
    flickerAlphaA = inAlphaA;
    flickerAlphaB = inAlphaB;
    flickerInterval = inInterval;
    flickerTimer = 0.f;
    flickerStateIsA = true;
    SetAlpha(inAlphaA);
    return *this;
}

// Takes the current local position as the shake's origin, so place the effect before shaking it.
void ScreenFX::SetShake(float inStrength, float inReduceAmt, float inReduceInterval, ShakeType inType) {
    shaker->SetEnabled(true);
    shaker->origin = transform.LocalPosition();
    shaker->SetShake(inStrength, inReduceAmt, inReduceInterval, inType);
}

ScreenFX& ScreenFX::AddSineWaveToX(int inDir, float inFrequency) {
    sinDirection = inDir;
    sinFrequency = inFrequency;
    applySinToX = true;
    return *this;
}

ScreenFX& ScreenFX::AddSparkleTrail(float inDelay) { return AddFXTrail("sparkle", Color::White(), inDelay); }

ScreenFX& ScreenFX::AddFXTrail(const std::string& inFxId, Color inColor, float inDelay) {
    hasTrail = true;
    trailFXId = inFxId;
    trailColor = inColor;
    trailDelay = inDelay;
    trailTimer = 0.f;
    return *this;
}

// A second tween while the first still runs is refused, since two would drive the same effect.
void ScreenFX::SetActiveTween(TweenRef inTween) {
    if (activeTween.IsActive())
        throw std::logic_error("Cannot assign an active tween to spriteFX that already has an active tween");
    activeTween = inTween;
    RemoveAfterTweenCompletes();
}

// The callback holds a bare pointer to this effect. DeactivateForPool kills the tween, so a late
// completion can't remove the object while it serves its next user.
ScreenFX& ScreenFX::RemoveAfterTweenCompletes() {
    if (!activeTween.IsActive())
        throw std::logic_error("tried to kill screenfx after tween completes, but tween was never defined");
    activeTween.OnComplete([this] { Remove(); });
    return *this;
}

ScreenFX& ScreenFX::RemoveAfterBounceLimitReached() {
    removeAfterBounceLimitReached = true;
    return *this;
}

// The removal check comes after the action because the action may already have removed the effect.
void ScreenFX::BounceLimitReached() {
    if (bounceFinishAction) {
        auto action = bounceFinishAction;  // the action may reset the effect and clear its own slot
        action();
    }
    if (removeAfterBounceLimitReached && IsActiveInPool()) Remove();
}

// The listener check spares the new signal that FireOnce allocates, which matters as most effects
// may end with nobody listening.
void ScreenFX::Remove() {
    ObjectPoolRecycler{}.Recycle(*this);
    if (ERemoved.ListenerCount() > 0) ERemoved.FireOnce(*this);
}

void ScreenFX::DeactivateForPool() {
    // Killed and then emptied, so that SetActiveTween finds no active tween on the next use and
    // does not throw.
    activeTween.Kill();
    twnSequence.Kill();
    activeTween = {};
    twnSequence = {};
    // Whatever this effect set going for itself (the wait before a flight to the gold bag) ends with it.
    Tweens& tweens = GetWorld().GetTweens();
    tweens.KillTweensOwnedBy(*this);
    tweens.KillTweensOf(gameObject);
    velocity = velocityAugment = glm::vec3(0.f);
    velocityRotation = localGravity = timeAlive = timeAllowedToLive = 0.f;
    distanceLimit = distanceTraveled = floorY = 0.f;
    numBounces = bounceLimit = 0;
    timesOut = applySinToX = hasDistanceLimit = bounces = hasBounceLimit = false;
    removeAfterBounceLimitReached = loopsPositionIfOffscreen = false;
    bounceFinishAction = nullptr;
    if (shaker->Enabled()) {
        shaker->CancelShake();
        shaker->SetEnabled(false);
    }
    flickers = hasTrail = false;
    fade = rotation = 0.f;
    scaling = glm::vec3(0.f);
    // Unparented before the transform is reset, so the neutral values are not relative to the old
    // parent.
    gameObject.SetParent(nullptr, false);
    transform.SetLocalRotation(0.f);
    transform.SetLocalScale(glm::vec3(1.f));
    transform.SetPosition(glm::vec3(0.f));
    gameObject.SetLayer(GameContext::LAYER_DEFAULT);
    PooledComponent::DeactivateForPool();
    gameObject.DontDestroyOnLoad();
}

void ScreenFX::Update() { UpdateScreenFX(GetWorld().Time().deltaTime); }

// Once this returns false the object has been reset and may be in use elsewhere, so a caller must
// not touch it any further that frame.
bool ScreenFX::UpdateScreenFX(float inDeltaTime) {
    const float dt = inDeltaTime;
    const glm::vec3 step = velocity * dt;
    transform.SetLocalPosition(transform.LocalPosition() + step);
    // Changed after the move, so the first frame travels at exactly the velocity that was set.
    velocity = velocity - glm::vec3(0.f, 1.f, 0.f) * localGravity * dt + velocityAugment;

    if (loopsPositionIfOffscreen) {
        glm::vec3 position = transform.LocalPosition();
        // Wraps only what leaves on the left or at the bottom, in local coordinates: x of -3.1
        // comes back at 3.
        if (position.x < -3.f) position.x = 3.f;
        if (position.y < -1.5f) position.y = 1.5f;
        transform.SetLocalPosition(position);
    }
    if (velocityRotation != 0.f) {
        const float radians = velocityRotation * PI / 180.f;
        const float c = std::cos(radians), s = std::sin(radians);
        velocity = glm::vec3(velocity.x * c - velocity.y * s, velocity.x * s + velocity.y * c, velocity.z);
    }
    if (applySinToX) {
        glm::vec3 position = transform.LocalPosition();
        // The sway depends on height, not on time: an effect that does not rise or fall drifts
        // steadily one way. This sideways movement does not count toward the distance limit.
        position.x += dt * std::sin(position.y * sinFrequency) * static_cast<float>(sinDirection);
        transform.SetLocalPosition(position);
    }
    timeAlive += dt;
    distanceTraveled += glm::length(step);
    if (glm::dot(velocity, velocity) >= 1e-10f) shaker->origin = transform.LocalPosition();

    // Only a falling effect bounces, so one that is already on its way up is not turned round
    // again.
    if (bounces && velocity.y < 0.f && transform.LocalPosition().y < floorY) {
        const glm::vec3 position = transform.LocalPosition();
        transform.SetLocalPosition(glm::vec3(position.x, floorY, 0.f));
        ++numBounces;
        // Keeps six tenths of the speed: falling at 5 it leaves the floor at 3, and the spin slows
        // by the same share.
        velocity.y = -0.6f * velocity.y;
        rotation = 0.6f * rotation;
        if (hasBounceLimit && numBounces >= bounceLimit) {
            // Everything is stopped before the call, so a finish action can set a new velocity
            // without it being wiped here.
            bounces = false;
            localGravity = 0.f;
            velocity = glm::vec3(0.f);
            rotation = 0.f;
            BounceLimitReached();
            if (!IsActiveInPool()) return false;
        }
    }
    if (fade != 0.f) {
        const float alpha = GetAlpha() - fade * dt;
        SetAlpha(alpha);
        if (alpha <= 0.f) {
            Remove();
            return false;
        }
        if (alpha >= 1.f) fade = 0.f;
    }
    if (flickers) {
        flickerTimer += dt;
        if (flickerTimer > flickerInterval) {
            // Restarts from zero instead of carrying the remainder, so there is at most one swap a
            // frame. The trail timer below works the same way: a delay of 0.03 at 60 frames a
            // second spawns one on every second frame.
            flickerTimer = 0.f;
            SetAlpha(flickerStateIsA ? flickerAlphaB : flickerAlphaA);
            flickerStateIsA = !flickerStateIsA;
        }
    }
    if (hasTrail) {
        trailTimer += dt;
        if (trailTimer > trailDelay) {
            trailTimer = 0.f;
            SpawnTrail();
        }
    }
    if (rotation != 0.f) transform.SetLocalRotation(transform.LocalRotation() + rotation * dt);
    if (scaling != glm::vec3(0.f)) transform.SetLocalScale(transform.LocalScale() + scaling * dt);
    if ((timesOut && timeAlive > timeAllowedToLive) || (hasDistanceLimit && distanceTraveled >= distanceLimit)) {
        Remove();
        return false;
    }
    return true;
}

// Without a factory, as after the factory's destruction, the effect simply leaves no trail. The
// copy is placed by world position and is not parented, so it stays behind while its source moves
// on.
void ScreenFX::SpawnTrail() {
    if (!factory) return;
    Random& dice = ViewServices::Dice();
    const glm::vec3 here = transform.Position();
    SpriteFX& trail = factory->RequestSpriteFX(trailFXId);
    trail.SetPosition(glm::vec2(here.x + dice.Range(-0.1f, 0.1f), here.y + dice.Range(-0.1f, 0.1f)));
    // Same order, a hair deeper: the trail is drawn behind what leaves it, so a coin, a key or a fallen
    // hero's pack stays in plain sight with its sparkles round its edges.
    trail.SetZ(here.z + TRAIL_DEPTH);
    trail.SetOrderInLayer(GetOrderInLayer());
    trail.SetTint(trailColor);
    trail.gameObject.SetLayer(gameObject.Layer());
}

// The factory pointer is null for effects the factory has let go of, and after its own
// destruction; then there is no pool to tell.
void ScreenFX::OnDestroy() {
    // Destroyed with a scene object it was parented to: the pool must not hand out what is gone.
    if (factory) factory->Forget(*this);
}

}  // namespace brim
