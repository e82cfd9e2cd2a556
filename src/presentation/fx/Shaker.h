#pragma once
// Shaker: jitters its object around a remembered local position with a strength that decays by a share
// each step. Every screen effect carries one, switched off until asked; on-screen characters and the
// path portals use it too. Whoever starts a shake sets the origin first.
//
// RANDOM jumps anywhere within the strength on both axes; X_AXIS alternates right and left (Y_AXIS up and
// down), each side a little nearer than the last. Below a strength of 0.01 the shake ends and the object
// is back at its origin. A reduction of 0 shakes until cancelled.

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "presentation/fx/ShakeType.h"

namespace brim {

class Shaker : public Component {
public:
    float shakeStrength = 0.f;   // 0: idle
    float shakeReduction = 0.f;  // share of the strength lost per step
    float shakeInterval = 0.f;
    float shakeTimer = 0.f;
    ShakeType shakeType = ShakeType::RANDOM;
    glm::vec3 origin{0.f};

    // Timer and origin are left as they are.
    void SetShake(float strength, float reduceAmt, float reduceInterval, ShakeType type);
    // Strength 0, the object back at its origin.
    void CancelShake();

protected:
    void Update() override;
};

}  // namespace brim
