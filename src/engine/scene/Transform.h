#pragma once
// Transform: where a scene object stands relative to its parent. The game is flat, so a transform is a
// position (z only sorts and never moves things on screen), a turn about the view axis in degrees and a
// scale. The world matrix is cached and recomputed only after this transform or one above it changed.
// Every scene object owns exactly one, reached as `object.transform` (or `transform` in a component).

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace brim {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& inObject) : object(inObject) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Object() const { return object; }
    Transform* Parent() const;

    // Local values, relative to the parent.
    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(glm::vec3 inPosition);
    void SetLocalPosition(glm::vec2 inPosition) { SetLocalPosition(glm::vec3(inPosition, localPosition.z)); }
    void SetLocalX(float inX) { SetLocalPosition(glm::vec3(inX, localPosition.y, localPosition.z)); }
    void SetLocalY(float inY) { SetLocalPosition(glm::vec3(localPosition.x, inY, localPosition.z)); }
    void SetLocalZ(float inZ) { SetLocalPosition(glm::vec3(localPosition.x, localPosition.y, inZ)); }
    float LocalRotation() const { return localRotation; }  // degrees, counter-clockwise
    void SetLocalRotation(float inDegrees);
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec3 inScale);
    void SetLocalScale(float inUniform) { SetLocalScale(glm::vec3(inUniform, inUniform, 1.f)); }

    // World values. Setting one keeps the others where they are in the world.
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 inPosition);
    void SetPosition(glm::vec2 inPosition) { SetPosition(glm::vec3(inPosition, Position().z)); }
    float Rotation() const;
    void SetRotation(float inDegrees);
    // The world scale as far as a scale can say it: exact unless a rotated parent is scaled unevenly.
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 inLocal) const;
    glm::vec3 InverseTransformPoint(glm::vec3 inWorld) const;
    // The local axes in world space, unit length.
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    // Moved in world space; a shorthand for SetPosition(Position() + inBy).
    void Translate(glm::vec3 inBy) { SetPosition(Position() + inBy); }

private:
    friend class GameObject;
    void MarkDirty();

    GameObject& object;
    glm::vec3 localPosition{0.f};
    float localRotation = 0.f;
    glm::vec3 localScale{1.f};
    mutable glm::mat4 world{1.f};
    mutable bool dirty = true;
};

}  // namespace brim
