/*
 * Builds a graphic's mesh on demand and keeps it until the dirty flag is set or the rectangle's
 * revision moves on.
 */
#include "engine/canvas/Graphic.h"

#include "engine/scene/GameObject.h"

namespace brim {

void Graphic::SetColor(Color inColor) {
    if (inColor == color) return;
    color = inColor;
    dirty = true;
}

// Found or added on first call, then cached, so later calls skip the component lookup.
RectTransform& Graphic::Rect() {
    if (!rect) {
        rect = gameObject.GetComponent<RectTransform>();
        if (!rect) rect = &gameObject.AddComponent<RectTransform>();
    }
    return *rect;
}

const CanvasMesh& Graphic::Mesh() {
    const unsigned revision = Rect().Revision();
    if (dirty || revision != builtRevision) {
        mesh.Clear();
        Populate(mesh);
        dirty = false;
        builtRevision = revision;
    }
    return mesh;
}

}  // namespace brim
