#pragma once
// A camera for tests of picking: one pixel is one world unit, and the whole window is seen.

#include "engine/input/PointerCamera.h"
#include "engine/scene/Component.h"

namespace brim::test {

class TestCamera : public Component, public IPointerCamera {
public:
    glm::vec3 ScreenToWorld(glm::vec2 inScreen) const override { return glm::vec3(inScreen, 0.f); }
    bool SeesScreenPoint(glm::vec2) const override { return true; }
    std::uint32_t CullingMask() const override { return mask; }
    float Depth() const override { return 0.f; }
    std::uint32_t mask = ~0u;
};

}  // namespace brim::test
