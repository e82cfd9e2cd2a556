/*
 * Turns a screen point into a world point through the camera on the same object, then tests the
 * world's colliders against it in x and y and appends a hit for each one that passes the layer
 * masks.
 */
#include "engine/input/WorldRaycaster.h"

#include "engine/input/Collider2D.h"
#include "engine/input/PointerCamera.h"
#include "engine/scene/GameObject.h"

namespace brim {

const IPointerCamera* WorldRaycaster::Camera() const { return gameObject.GetComponent<IPointerCamera>(); }

void WorldRaycaster::Raycast(glm::vec2 inScreen, std::vector<RaycastHit>& ioHits) {
    const IPointerCamera* camera = Camera();
    if (!camera || !camera->SeesScreenPoint(inScreen)) return;
    const glm::vec3 point = camera->ScreenToWorld(inScreen);
    const std::uint32_t mask = camera->CullingMask() & eventMask;
    const float cameraZ = transform.Position().z;
    for (Collider2D* collider : Collider2D::All(GetWorld())) {
        GameObject& object = collider->gameObject;
        const int layer = object.Layer();
        // The range check must come before the shift: shifting a 32-bit mask by a negative count,
        // or by 32 or more, is undefined.
        if (layer < 0 || layer > 31 || !((mask >> layer) & 1u)) continue;
        if (!collider->OverlapPoint(glm::vec2(point))) continue;
        RaycastHit hit{.object = &object, .raycaster = this, .priority = camera->Depth()};
        // The pick order is optional; an object without one leaves the hit's sorting fields at
        // their defaults.
        if (const IPickOrder* order = object.GetComponent<IPickOrder>()) {
            hit.sortingLayer = order->PickSortingLayer();
            hit.sortingOrder = order->PickSortingOrder();
        }
        const glm::vec3 at = object.transform.Position();
        // The camera looks along +z: the smaller an object's z, the nearer it is.
        hit.distance = at.z - cameraZ;
        hit.worldPosition = glm::vec3(point.x, point.y, at.z);
        ioHits.push_back(hit);
    }
}

}  // namespace brim
