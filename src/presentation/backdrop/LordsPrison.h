#pragma once
// LordsPrison: the ball of light in which the darkest one holds the four lords. A gilded cage and a
// glowing sphere drawn through the path-portal material, which lays the cracks over it. It pulses in six
// quick steps (full size down to 0.88 and back); it can fade in, grow or shrink slowly while the final
// boss gathers power, and crack in four stages before it bursts, each stage pulsing faster than the last.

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
    // The sphere's ripple and the shift of its cracks, and how many times over they repeat across it.
    static constexpr float WAVE_STRENGTH = 0.03f;
    static constexpr float PORTAL_OFFSET_X = 0.3f;
    static constexpr float PORTAL_OFFSET_Y = 0.1f;
    static constexpr float TEXTURE_SHRINK = 0.7f;

    SpriteRenderer* sprBase = nullptr;
    SpriteRenderer* sprInside = nullptr;
    bool isPulsing = true;
    float pulseDelay = 1.f / 6.f;  // seconds between two pulse steps
    int pulseIndex = 0;
    float pulseTimer = 0.f;
    float innerPortalAlpha = INNER_PORTAL_ALPHA;
    float wholePortalScale = 1.f;
    float wholePortalScaleAugment = 0.f;  // added to the whole scale each second; shows at the next pulse step

    void SetScale(float inScale);
    void FadeIn();
    void SlowlyIncreaseOuterScale() { wholePortalScaleAugment = SCALE_DRIFT_PER_SECOND; }
    void SlowlyDecreaseOuterScale() { wholePortalScaleAugment = -SCALE_DRIFT_PER_SECOND; }
    // Crack stage 1 (the first blow) to 4 (about to burst): the sphere shows that stage's cracks and pulses
    // a step every 1/6, 1/8, 1/12 and 1/24 s.
    void SetShatterState(int inNum);
    void Cleanup() {}

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace brim
