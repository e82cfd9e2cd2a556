#pragma once
// DarkLordPortal: the swirling hole the dark lord escapes through. Two rings turn against each other over
// a disc of drifting swirls; it opens from a fifth of its size in four quick steps, and spins its swirl
// twice as fast each time he speeds it up by jumping in. The dark lord's character makes it at (0, 0.6)
// when his escape begins and destroys it when the escape is over.

#include "engine/scene/Component.h"

namespace brim {

class SpriteRenderer;

class DarkLordPortal : public Component {
public:
    static constexpr float GROW_STEP_SECONDS = 1.f / 18.f;
    static constexpr float GROW_STEP = 0.2f;
    static constexpr float RING_DEGREES_PER_SECOND = 120.f;

    SpriteRenderer* rendrPortalOuter = nullptr;
    SpriteRenderer* rendrPortalInnerRing = nullptr;
    SpriteRenderer* rendrPortalSphere = nullptr;
    bool needsToGrow = true;
    float growTimer = 0.f;
    float displayPercentage = 0.2f;
    float portalSpeed = 1.f / 180.f;  // added to the swirl's offsets every frame
    float portalOffsetX = 0.f;
    float portalOffsetY = 0.f;

    void IncreasePortalSpeed() { portalSpeed *= 2.f; }
    void Cleanup() {}

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace brim
