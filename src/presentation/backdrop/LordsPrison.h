#pragma once
// LordsPrison: the ball of light in which the darkest one holds the four lords. A base picture and a
// glassy inside drawn through the portal material, breathing in scale; it can fade in, grow or shrink
// slowly while the final boss gathers power, and crack in four stages before it bursts.

#include "engine/scene/Component.h"

namespace brim {

class SpriteRenderer;

class LordsPrison : public Component {
public:
    static constexpr float PULSE_AMOUNT = 0.03f;

    SpriteRenderer* sprBase = nullptr;
    SpriteRenderer* sprInside = nullptr;
    float outerScale = 1.f;
    float scaleSpeed = 0.f;  // added to the scale each second
    float pulsePeriod = 1.2f;
    float pulseTimer = 0.f;
    int shatterState = 1;

    void SetScale(float inScale);
    void FadeIn();
    void SlowlyIncreaseOuterScale() { scaleSpeed = 0.1f; }
    void SlowlyDecreaseOuterScale() { scaleSpeed = -0.1f; }
    // Crack stage 1 (whole) to 4 (about to burst); each stage breathes faster.
    void SetShatterState(int inNum);
    void Cleanup() {}

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace brim
