/*
 * Keeps a list, per world, of the enabled box and circle shapes, and tests whether a world point
 * falls inside one. Enabling a component appends it to the list that All returns, and disabling
 * takes it out again.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace brim {

namespace {
struct ColliderList {
    std::vector<Collider2D*> list;
};
}  // namespace

Collider2D& Collider2D::Box(GameObject& inObject, glm::vec2 inSize, glm::vec2 inOffset) {
    return inObject.AddComponent<Collider2D>(Shape::BOX, inSize, inOffset);
}

Collider2D& Collider2D::Circle(GameObject& inObject, float inRadius, glm::vec2 inOffset) {
    // The diameter goes into both parts of size, so Radius reads half of x: radius 3 is stored as
    // (6, 6).
    return inObject.AddComponent<Collider2D>(Shape::CIRCLE, glm::vec2(inRadius * 2.f), inOffset);
}

Collider2D::Collider2D(Shape inShape, glm::vec2 inSize, glm::vec2 inOffset)
    : shape(inShape), size(inSize), offset(inOffset) {}

bool Collider2D::OverlapPoint(glm::vec2 inWorld) const {
    if (shape == Shape::BOX) {
        const glm::vec2 local = glm::vec2(transform.InverseTransformPoint(glm::vec3(inWorld, transform.Position().z)));
        // Size (2, 4) with offset (1, 0) spans (0, -2) to (2, 2); points on the edge count as
        // inside.
        const glm::vec2 from = offset - size * 0.5f;
        const glm::vec2 to = offset + size * 0.5f;
        return local.x >= from.x && local.x <= to.x && local.y >= from.y && local.y <= to.y;
    }
    // A circle stays round under uneven scale, with the larger of the two, as artists expect.
    const glm::vec3 scale = transform.LossyScale();
    // A mirrored object has a negative scale; without abs the radius could turn negative and no
    // point would match.
    const float radius = Radius() * std::max(std::abs(scale.x), std::abs(scale.y));
    const glm::vec2 centre = glm::vec2(transform.TransformPoint(glm::vec3(offset, 0.f)));
    return glm::distance(centre, inWorld) <= radius;
}

const std::vector<Collider2D*>& Collider2D::All(World& inWorld) { return inWorld.Shared<ColliderList>().list; }

void Collider2D::OnEnable() { GetWorld().Shared<ColliderList>().list.push_back(this); }

void Collider2D::OnDisable() { std::erase(GetWorld().Shared<ColliderList>().list, this); }

}  // namespace brim
