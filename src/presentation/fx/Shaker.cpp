/*
 * Steps a decaying jitter from frame time: when the timer reaches the interval, the object is
 * placed anew from its origin, so offsets don't add up and the origin must be set beforehand.
 */
#include "presentation/fx/Shaker.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/ViewServices.h"

namespace brim {

void Shaker::SetShake(float strength, float reduceAmt, float reduceInterval, ShakeType type) {
    shakeStrength = strength;
    shakeReduction = reduceAmt;
    shakeInterval = reduceInterval;
    shakeType = type;
}

void Shaker::CancelShake() {
    shakeStrength = 0.f;
    transform.SetLocalPosition(origin);
}

void Shaker::Update() {
    if (shakeStrength == 0.f) return;
    shakeTimer += GetWorld().Time().deltaTime;
    if (shakeTimer < shakeInterval) return;
    glm::vec3 position = origin;
    switch (shakeType) {
        case ShakeType::X_AXIS:
            position.x += shakeStrength;
            // The flipped sign puts the next step on the other side. Strength 4 with reduction
            // 0.25 gives +4, then -3, then +2.25.
            shakeStrength = -shakeStrength;
            break;
        case ShakeType::Y_AXIS:
            position.y += shakeStrength;
            shakeStrength = -shakeStrength;
            break;
        case ShakeType::RANDOM: {
            Random& dice = ViewServices::Dice();
            position.x += dice.Range(-shakeStrength, shakeStrength);
            position.y += dice.Range(-shakeStrength, shakeStrength);
            break;
        }
    }
    transform.SetLocalPosition(position);
    shakeTimer = 0.f;
    shakeStrength *= 1.f - shakeReduction;
    // Strength may be negative here, so its size is compared.
    if (std::abs(shakeStrength) < 0.01f) CancelShake();
}

}  // namespace brim
