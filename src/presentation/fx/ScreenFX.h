#pragma once
// ScreenFX: the base of every short-lived thing that moves across the screen — a hit spark, a flying coin,
// a rising number, a key flying into a lock. An effect is a pooled scene object: taken from the effects
// factory, set up by a chain of setters in the same frame, then it moves, spins, scales, fades, flickers,
// bounces and leaves trails on its own every frame until one of its removal rules fires (faded out, too
// old, far enough, bounced enough, its tween done) or its owner removes it, and it goes back to the pool.
//
// Velocities are world units a second, angles degrees. The velocity augment and the velocity rotation are
// applied whole once a frame, not scaled by the frame time: the game's flights are tuned per frame.
//
// An effect held after its removal is a pooled object that may already serve someone else: callers learn
// of the removal through ERemoved, whose handlers run once, after the effect was reset, and are dropped.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <utility>

#include "base/Signal.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "presentation/fx/ShakeType.h"
#include "ui/pools/PooledComponent.h"

namespace brim {

class Canvas;
class ScreenFX;
class Character;
class ScreenFXFactory;
class Shaker;
class GameObject;

// The listeners of one removal: called once, then dropped; listeners that join while they are being called
// wait for the next removal.
class RemovalSignal {
public:
    [[nodiscard]] ScopedConnection Connect(std::function<void(ScreenFX&)> inHandler) {
        return signal->Connect(std::move(inHandler));
    }
    std::size_t ListenerCount() const { return signal->ListenerCount(); }
    void FireOnce(ScreenFX& inEffect) {
        auto firing = std::exchange(signal, std::make_unique<Signal<ScreenFX&>>());
        firing->Emit(inEffect);
    }

private:
    std::unique_ptr<Signal<ScreenFX&>> signal = std::make_unique<Signal<ScreenFX&>>();
};

class ScreenFX : public PooledComponent {
public:
    glm::vec3 velocity{0.f};
    glm::vec3 velocityAugment{0.f};
    float velocityRotation = 0.f;
    float localGravity = 0.f;
    glm::vec3 originPosition{0.f};  // the place last given by SetPosition
    bool applySinToX = false;
    int sinDirection = 1;
    float sinFrequency = 0.f;  // radians of sway per unit of height
    bool timesOut = false;
    float timeAlive = 0.f;
    float timeAllowedToLive = 0.f;
    bool hasDistanceLimit = false;
    float distanceLimit = 0.f;
    float distanceTraveled = 0.f;
    bool bounces = false;
    bool hasBounceLimit = false;
    int numBounces = 0;
    int bounceLimit = 0;
    float floorY = 0.f;
    std::function<void()> bounceFinishAction;
    bool removeAfterBounceLimitReached = false;
    bool loopsPositionIfOffscreen = false;
    float rotation = 0.f;  // degrees a second
    glm::vec3 scaling{0.f};
    float fade = 0.f;  // alpha lost a second; negative fades in
    TweenRef activeTween;
    SequenceRef twnSequence;
    Shaker* shaker = nullptr;
    bool flickers = false;
    float flickerAlphaA = 1.f;
    float flickerAlphaB = 1.f;
    float flickerInterval = 0.f;
    float flickerTimer = 0.f;
    bool flickerStateIsA = true;
    bool hasTrail = false;
    std::string trailFXId;
    Color trailColor = Color::White();
    float trailDelay = 0.f;
    float trailTimer = 0.f;
    RemovalSignal ERemoved;

    // The set-up chain.
    ScreenFX& SetPosition(glm::vec2 inPos);
    ScreenFX& SetZ(float inZ);
    ScreenFX& SetPositionRandomInsideOf(glm::vec2 inOrigin, float inXRange, float inYRange);
    ScreenFX& LoopPositionIfOffscreen();
    ScreenFX& SetRotation(int inRotation);
    ScreenFX& RotateToFacePoint(glm::vec3 inPoint);
    // The centre of an on-screen character's body.
    ScreenFX& CenterOnCharacter(glm::vec2 inCenterPosition);
    // Keeps the effect's local values under its new parent.
    ScreenFX& SetParent(GameObject* inParent);
    virtual ScreenFX& SetOrderInLayer(int inOrder) = 0;
    virtual int GetOrderInLayer() const = 0;
    virtual ScreenFX& SetAlpha(float inAlpha) = 0;
    virtual float GetAlpha() const = 0;
    ScreenFX& RenderAboveHUD();
    ScreenFX& RenderAboveMenus();
    ScreenFX& RenderAboveCanvas(Canvas& inCanvas);
    ScreenFX& SetTimeout(float inTimeout);
    ScreenFX& SetScale(float inScale);
    ScreenFX& SetConstantRotation(float inRotation);
    ScreenFX& SetConstantScaling(float inScaling);
    ScreenFX& FadeIn(float inAmt);
    ScreenFX& SetFade(float inFade);
    ScreenFX& SetVelocity(float inXMov, float inYMov);
    // Flies straight at the destination and is removed on the frame it has covered the distance.
    void SendToTarget(glm::vec2 inDestination, float inSpeed, bool inApplyGameSpeed);
    ScreenFX& RemoveAfterDistanceTraveled(float inAmt);
    ScreenFX& SetVelocityAugment(float inXAugment, float inYAugment);
    ScreenFX& SetVelocityRotation(float inDegrees);
    ScreenFX& SetGravity(float inGravity);
    ScreenFX& SetBounceLimit(int inLimit);
    // A floor inFloorValue below where the effect is now.
    ScreenFX& AddBounceBelowOrigin(float inFloorValue);
    ScreenFX& SetFlicker(float inAlphaA, float inAlphaB, float inInterval);
    void SetShake(float inStrength, float inReduceAmt, float inReduceInterval, ShakeType inType);
    ScreenFX& AddSineWaveToX(int inDir, float inFrequency);
    ScreenFX& AddSparkleTrail(float inDelay);
    ScreenFX& AddFXTrail(const std::string& inFxId, Color inColor, float inDelay);
    // The tween that drives this effect; the effect is removed when it completes.
    void SetActiveTween(TweenRef inTween);
    ScreenFX& RemoveAfterTweenCompletes();
    ScreenFX& RemoveAfterBounceLimitReached();
    virtual void BounceLimitReached();
    virtual void Remove();

    // The pool's side: a hand-out begins a new generation of the object (PooledComponent); the return
    // resets everything a caller may have set.
    void DeactivateForPool() override;

    ScreenFXFactory* Factory() const { return factory; }

protected:
    explicit ScreenFX(ScreenFXFactory* inFactory);
    void Update() override;
    void OnDestroy() override;
    // The base's per-frame work; false when the effect removed itself on the way.
    bool UpdateScreenFX(float inDeltaTime);

    ScreenFXFactory* factory;

private:
    friend class ScreenFXFactory;
    void SpawnTrail();
};

// The unit vector from inA to inB times inSpeed; zero when the two are closer than 0.00001.
glm::vec3 CalcVelocityFromAtoB(glm::vec2 inA, glm::vec2 inB, float inSpeed);

}  // namespace brim
