/*
 * Turns local position, turn and scale into a cached world matrix and answers world-space
 * questions from it. Setters store a local value and call MarkDirty; LocalToWorld rebuilds on
 * demand, parents first. World setters convert their value through the parent and end in the local
 * setters.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "engine/scene/GameObject.h"

namespace brim {

namespace {
float Radians(float inDegrees) { return inDegrees * 0.017453292519943295f; }
}  // namespace

Transform* Transform::Parent() const { return object.Parent() ? &object.Parent()->transform : nullptr; }

// Keeps the rule that everything below a dirty transform is dirty too. LocalToWorld upholds it
// from the other side, since it cleans the ancestors before the transform itself.
void Transform::MarkDirty() {
    if (dirty) return;  // everything below was marked when this was
    dirty = true;
    for (GameObject* child : object.Children()) child->transform.MarkDirty();
}

void Transform::SetLocalPosition(glm::vec3 inPosition) {
    localPosition = inPosition;
    MarkDirty();
}

void Transform::SetLocalRotation(float inDegrees) {
    localRotation = inDegrees;
    MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 inScale) {
    localScale = inScale;
    MarkDirty();
}

// Scales first, then turns, then moves: with scale 2, turn 90 and position (5, 0), the point (1,
// 0) becomes (2, 0), then (0, 2), then (5, 2).
const glm::mat4& Transform::LocalToWorld() const {
    if (dirty) {
        glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition);
        local = glm::rotate(local, Radians(localRotation), glm::vec3(0.f, 0.f, 1.f));
        local = glm::scale(local, localScale);
        const Transform* parent = Parent();
        world = parent ? parent->LocalToWorld() * local : local;
        dirty = false;
    }
    return world;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::TransformPoint(glm::vec3 inLocal) const {
    return glm::vec3(LocalToWorld() * glm::vec4(inLocal, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 inWorld) const {
    return glm::vec3(WorldToLocal() * glm::vec4(inWorld, 1.f));
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(glm::vec3 inPosition) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(inPosition) : inPosition);
}

namespace {
// A parent mirrored on one axis (a character turned to face the other way) turns its children the
// other way round.
bool Mirrored(const glm::mat4& inMatrix) {
    return inMatrix[0][0] * inMatrix[1][1] - inMatrix[0][1] * inMatrix[1][0] < 0.f;
}
}  // namespace

float Transform::Rotation() const {
    const Transform* parent = Parent();
    if (!parent) return localRotation;
    return parent->Rotation() + (Mirrored(parent->LocalToWorld()) ? -localRotation : localRotation);
}

// Undoes Rotation: under a mirrored parent turned 30, a wanted 20 leaves a turn of -10, stored as
// 10, and Rotation reads 30 - 10 = 20 again. Angles are not wrapped to a full circle.
void Transform::SetRotation(float inDegrees) {
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalRotation(inDegrees);
        return;
    }
    const float turn = inDegrees - parent->Rotation();
    SetLocalRotation(Mirrored(parent->LocalToWorld()) ? -turn : turn);
}

// Column lengths lose the signs, so a flip on y alone, (1, -1), reads back as (-1, 1), and a
// negative z reads as positive.
glm::vec3 Transform::LossyScale() const {
    const glm::mat4& m = LocalToWorld();
    float sx = glm::length(glm::vec3(m[0]));
    float sy = glm::length(glm::vec3(m[1]));
    float sz = glm::length(glm::vec3(m[2]));
    // A negative determinant means one axis is mirrored; give the sign to x, as the flip usually is.
    float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return glm::vec3(det < 0.f ? -sx : sx, sy, sz);
}

glm::vec3 Transform::Right() const {
    const glm::mat4& m = LocalToWorld();
    glm::vec3 axis(m[0]);
    float length = glm::length(axis);
    // A scale of zero leaves no direction to normalise, so the plain axis stands in instead of a
    // division by zero.
    return length > 0.f ? axis / length : glm::vec3(1.f, 0.f, 0.f);
}

glm::vec3 Transform::Up() const {
    const glm::mat4& m = LocalToWorld();
    glm::vec3 axis(m[1]);
    float length = glm::length(axis);
    return length > 0.f ? axis / length : glm::vec3(0.f, 1.f, 0.f);
}

}  // namespace brim
