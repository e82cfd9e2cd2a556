#pragma once
// UIFairy: the little toll-keeper who waits behind a trapped or healing door. She swoops in along a dip,
// charges her wand with two shrinking rings, winds up, casts a spiral of sparks downward in the colour of
// what she brings (flame, poison, sleep or a heal), and pulls a face: happy for a heal, sad for a trap.
// She reports the instant of the cast (the party then feels it) and the end of her whole act.

#include <array>

#include "adventure/paths/AutoKeyAndPathSettings.h"
#include "base/Signal.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace brim {

class SpriteAnimator;
class UIImage;

class UIFairy : public Component {
public:
    static constexpr int FLIGHT_STEPS = 18;

    void SetPathResult(AltPathResult inResult) { pathResult = inResult; }
    AltPathResult GetPathResult() const { return pathResult; }
    void Cleanup();

    Signal<> EWandCastFinish;
    Signal<> EFullAnimationFinished;

    UIImage& imgBody() const { return *body; }
    UIImage& imgFace() const { return *face; }
    bool isFloatingUpAndDown() const { return floating; }
    bool isShaking() const { return shaking; }
    int sparklesMade() const { return sparkles; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Speak();
    void UseWand();
    void SpawnWandRing();
    void WindUp();
    void Cast();
    void Spiral(const char* inEffect, Color inTint, float inRotation, float inSpeed, float inFade);
    void ShowFace();

    AltPathResult pathResult = AltPathResult::HEAL;
    SpriteAnimator* animWings = nullptr;
    UIImage* body = nullptr;
    UIImage* face = nullptr;
    float animTimer = 0;
    std::array<glm::vec2, FLIGHT_STEPS> flyPositions{};
    int flyPositionIndex = 0;
    bool floating = true;
    bool shaking = false;
    float shakeAmt = 6;
    float sparkleTimer = 0;
    int sparkles = 0;
};

}  // namespace brim
