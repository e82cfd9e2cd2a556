#pragma once
// CanvasRaycaster: what the pointer hits on a canvas, for the event system. It sits beside the root canvas
// (a root canvas brings one) and picks that canvas and the canvases nested in it. Hits rank by the depth
// of the camera the canvas is drawn with (overlay canvases before every camera), then by the canvas's
// sorting order, then by drawing order, so that picking agrees with the picture across canvas and world.
// Clipped-away parts of masked lists take no clicks, nor does a subtree whose group lets rays pass.

#include "engine/input/Raycaster.h"

namespace brim {

class CanvasRaycaster : public Raycaster {
public:
    void Raycast(glm::vec2 inScreen, std::vector<RaycastHit>& ioHits) override;
};

}  // namespace brim
