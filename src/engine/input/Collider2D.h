#pragma once
// Collider2D: a box or circle in an object's local space that the world raycaster can hit. The shape
// turns and scales with the transform. Only picking uses colliders; there is no physics.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace brim {

class World;

class Collider2D : public Component {
public:
    enum class Shape { BOX, CIRCLE };

    static Collider2D& Box(GameObject& inObject, glm::vec2 inSize, glm::vec2 inOffset = glm::vec2(0.f));
    static Collider2D& Circle(GameObject& inObject, float inRadius, glm::vec2 inOffset = glm::vec2(0.f));

    Collider2D(Shape inShape, glm::vec2 inSize, glm::vec2 inOffset);

    Shape GetShape() const { return shape; }
    glm::vec2 Size() const { return size; }  // a box's width and height; a circle's diameter in x
    void SetSize(glm::vec2 inSize) { size = inSize; }
    float Radius() const { return size.x * 0.5f; }
    void SetRadius(float inRadius) { size = glm::vec2(inRadius * 2.f); }
    glm::vec2 Offset() const { return offset; }
    void SetOffset(glm::vec2 inOffset) { offset = inOffset; }

    bool OverlapPoint(glm::vec2 inWorld) const;

    // The enabled colliders of a world, in the order they were enabled.
    static const std::vector<Collider2D*>& All(World& inWorld);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Shape shape;
    glm::vec2 size;
    glm::vec2 offset;
};

}  // namespace brim
