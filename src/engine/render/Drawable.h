#pragma once
// Anything that puts quads on screen: sprite renderers, world text, canvases. Each joins its world's
// DrawRegistry while it is enabled; every camera whose culling mask holds the drawable's layer then asks it
// for its quads, each tagged with its own sorting layer and order.

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace brim {

// What a drawable gets while one camera gathers its quads.
struct DrawPass {
    DrawList& list;
    const CameraView& camera;
    WorldRect visible;  // the camera's view of the world, for drawables that skip what lies outside it
};

class IDrawable {
public:
    virtual ~IDrawable() = default;
    virtual int DrawLayer() const = 0;  // 0..31, matched against CameraView::cullingMask
    virtual void Submit(DrawPass& ioPass) = 0;
};

}  // namespace brim
