#pragma once
// UIDisc: a solid round shape on whole pixels, drawn as the painted rings of the art draw their windows:
// a pixel of the element's square belongs to the disc when its middle lies within (size - 1) / 2 of the
// square's middle. Under a SpriteMask it makes a round window whose edge follows the ring's own pixel
// steps, so that nothing seen through it is cut inside a pixel.

#include "engine/canvas/Graphic.h"

namespace brim {

class UIDisc : public Graphic {
public:
    bool HitTest(glm::vec2 inLocal) const override;

protected:
    void Populate(CanvasMesh& outMesh) override;
};

}  // namespace brim
