#pragma once
// LordsPrison: the ball of light in which the darkest one holds the four lords. A base picture and a
// glassy inside drawn through the portal material, pulsing in six quick steps (full size down to 0.88 and
// back); it can fade in, grow or shrink slowly while the final boss gathers power, and crack in four
// stages before it bursts, each stage pulsing faster than the one before.

#include <array>
#include <memory>

#include "engine/scene/Component.h"

namespace brim {

class Sprite;
class SpriteRenderer;

// One of the four pieces the prison breaks into, picked with the view dice.
std::shared_ptr<const Sprite> RandomPrisonShard();

class LordsPrison : public Component {
public:
    static constexpr std::array<float, 6> PULSE_SCALES = {1.f, 0.95f, 0.91f, 0.88f, 0.91f, 0.95f};
    static constexpr float INNER_PORTAL_ALPHA = 0.7f;
    static constexpr float SCALE_DRIFT_PER_SECOND = 0.1f;

    SpriteRenderer* sprBase = nullptr;
    SpriteRenderer* sprInside = nullptr;
    bool isPulsing = true;
    float pulseDelay = 1.f / 6.f;  // seconds between two pulse steps
    int pulseIndex = 0;
    float pulseTimer = 0.f;
    float innerPortalAlpha = INNER_PORTAL_ALPHA;
    float wholePortalScale = 1.f;
    float wholePortalScaleAugment = 0.f;  // added to the whole scale each second; shows at the next pulse step
    int shatterState = 1;

    void SetScale(float inScale);
    void FadeIn();
    void SlowlyIncreaseOuterScale() { wholePortalScaleAugment = SCALE_DRIFT_PER_SECOND; }
    void SlowlyDecreaseOuterScale() { wholePortalScaleAugment = -SCALE_DRIFT_PER_SECOND; }
    // Crack stage 1 (whole) to 4 (about to burst): a step every 1/6, 1/8, 1/12 and 1/24 s.
    void SetShatterState(int inNum);
    void Cleanup() {}

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace brim
