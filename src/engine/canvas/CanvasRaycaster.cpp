/*
 * Collects the hits at a screen point from the root canvas on this object and the canvases below
 * it. Each canvas turns the point into its own world position and picks there. The hits are
 * appended unsorted to the caller's list, with the values they are ranked by.
 */
#include "engine/canvas/CanvasRaycaster.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/GameObject.h"

namespace brim {

void CanvasRaycaster::Raycast(glm::vec2 inScreen, std::vector<RaycastHit>& ioHits) {
    Canvas* root = gameObject.GetComponent<Canvas>();
    // Nested canvases are walked from their root, so a raycaster beside one adds nothing.
    if (!root || !root->IsActiveAndEnabled() || !root->IsRoot()) return;
    std::vector<CanvasHit> hits;
    for (Canvas* canvas : gameObject.GetComponentsInChildren<Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        const auto world = canvas->ScreenToWorld(inScreen);
        if (!world) continue;
        // The vector is reused, so the previous canvas's hits must go first.
        hits.clear();
        canvas->Pick(*world, hits);
        const float priority = static_cast<float>(canvas->DrawCamera().depth);
        const int order = canvas->EffectiveSortingOrder();
        for (const CanvasHit& hit : hits) {
            ioHits.push_back(RaycastHit{.object = &hit.graphic->gameObject,
                                        .raycaster = this,
                                        .priority = priority,
                                        .sortingOrder = order,
                                        .depth = hit.drawIndex,
                                        .worldPosition = glm::vec3(*world, 0.f)});
        }
    }
}

}  // namespace brim
