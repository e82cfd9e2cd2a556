#pragma once
// Anything that puts quads on screen: sprite renderers, world text, canvases. Each registers with the
// Renderer while it is enabled; every camera whose culling mask holds the drawable's layer asks it for its
// quads, each tagged with its own sorting layer and order.

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace brim {

class IDrawable {
public:
    virtual ~IDrawable() = default;
    virtual int DrawLayer() const = 0;  // 0..31, matched against CameraView::cullingMask
    // inVisible is the camera's view of the world, for drawables that skip what lies outside it.
    virtual void Submit(DrawList& ioList, const CameraView& inCamera, const WorldRect& inVisible) = 0;
};

}  // namespace brim
