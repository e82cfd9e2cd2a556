#pragma once
// Raycaster: a component that tells the EventSystem which of its objects lie under a screen point.
// The world raycaster (colliders through a camera) is one; a canvas brings its own. A raycaster takes
// part while it is enabled on an active object.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace brim {

class World;

class Raycaster : public Component {
public:
    // Adds every object it can see under inScreen (window pixels, origin bottom-left) to ioHits.
    virtual void Raycast(glm::vec2 inScreen, std::vector<RaycastHit>& ioHits) = 0;

    // The raycasters of a world in the order they were enabled.
    static const std::vector<Raycaster*>& All(World& inWorld);

protected:
    // Subclasses that override these call them too.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brim
