#pragma once
// The drawables and cameras of one world, in the order they joined. Components join while enabled and
// leave when disabled; either may happen while a frame is being drawn (a drawable that leaves is skipped
// from then on, one that joins is drawn from the next camera on). The app hands a world's registry to
// Renderer::RenderFrame after each step.

#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/Drawable.h"

namespace brim {

class World;

class DrawRegistry {
public:
    // The registry of a world, made on first use. A world's components leave it before the world is gone.
    static DrawRegistry& ForWorld(const World& inWorld);

    void Add(IDrawable* inDrawable);
    void Remove(IDrawable* inDrawable);
    void Add(CameraView* inCamera);
    void Remove(CameraView* inCamera);

    // Enabled cameras, lowest depth first; equal depths in the order they joined.
    const std::vector<CameraView*>& CamerasInOrder();
    const std::vector<IDrawable*>& Drawables() const { return drawables; }  // may hold nulls while iterating
    std::size_t DrawableCount() const;

    // While set, leaving leaves a null in place; Compact removes them.
    void SetIterating(bool inIterating);

private:
    std::vector<IDrawable*> drawables;
    std::vector<CameraView*> cameras;
    std::vector<CameraView*> cameraOrder;
    int iterating = 0;
};

}  // namespace brim
