#pragma once
// WorldRaycaster: picks the world's colliders through the camera on its own object. Put it beside the
// camera; its priority is the camera's depth, so that screen canvases (whose raycasters rank higher)
// stay in front of the world.

#include <cstdint>

#include "engine/input/Raycaster.h"

namespace brim {

class IPointerCamera;

class WorldRaycaster : public Raycaster {
public:
    // Layers this raycaster picks, on top of the camera's own culling mask.
    std::uint32_t eventMask = ~std::uint32_t{0};

    void Raycast(glm::vec2 inScreen, std::vector<RaycastHit>& ioHits) override;

private:
    const IPointerCamera* Camera() const;
};

}  // namespace brim
