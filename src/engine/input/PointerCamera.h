#pragma once
// IPointerCamera: what the world raycaster needs of a camera. The renderer's camera implements it;
// the world raycaster sits on the same object as the camera.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace brim {

class IPointerCamera {
public:
    virtual ~IPointerCamera() = default;
    // The world point under a screen point (window pixels, origin bottom-left), on the plane z = 0.
    virtual glm::vec3 ScreenToWorld(glm::vec2 inScreen) const = 0;
    // Whether the point lies in the part of the window the camera draws to.
    virtual bool SeesScreenPoint(glm::vec2 inScreen) const = 0;
    // Bit n set: objects on layer n are seen.
    virtual std::uint32_t CullingMask() const = 0;
    // Cameras drawn later (higher depth) are in front.
    virtual float Depth() const = 0;
};

// What a world object can say about where it is drawn, so that picking agrees with the picture. The
// renderer's sprite renderer implements it; objects without one sort as layer 0, order 0.
class IPickOrder {
public:
    virtual ~IPickOrder() = default;
    virtual int PickSortingLayer() const = 0;
    virtual int PickSortingOrder() const = 0;
};

}  // namespace brim
