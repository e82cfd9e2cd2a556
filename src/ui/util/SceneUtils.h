#pragma once
// The view half of the game's utilities: native pixels and world units (one unit is 100 pixels of the
// 660 by 371 native screen), the small scene pieces that menus, the town and the adventure view build by
// hand (sprite objects, clickable objects, pooled item icons), and the shared one-pixel sprites.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace brim {

class Button;
class InputAdapter;
class SpriteRenderer;
class UIImage;
struct Sprite;

namespace Utils {

constexpr float PixToUnit(float inValue) { return inValue / 100.f; }
constexpr float UnitToPix(float inValue) { return inValue * 100.f; }
// With inOrigin the point is already centred; without, it is measured from the native screen's top-left
// corner, y down, and comes back centred with y up.
glm::vec3 PixToUnit(float inX, float inY, bool inOrigin);
glm::vec3 UnitToPix(float inX, float inY, bool inOrigin);
// From a to b at length inSpeed; nothing when the points (almost) coincide.
glm::vec3 CalcVelocityFromAtoB(glm::vec3 inA, glm::vec3 inB, float inSpeed);

// "img_" + the sprite's name under inParent at the local point.
SpriteRenderer& AddSpriteTo(GameObject& inParent, std::shared_ptr<const Sprite> inSprite, float inX, float inY);
// A box collider (of that size when both are non-zero), the tag "ReceivesUIRaycasts" and an InputAdapter.
InputAdapter& AddInteraction(GameObject& inObject, float inColliderWidth = 0.f, float inColliderHeight = 0.f);

// The shared sprites of the atlas "core"; nothing while no bundle manager is installed.
std::shared_ptr<const Sprite> GetInvisibleSprite();
std::shared_ptr<const Sprite> GetBlackSprite();
std::shared_ptr<const Sprite> GetWhiteSprite();

// A new object named inObjectName (the type's name when empty) with a new T.
template <typename T>
T& CreateObjectWithComponent(World& inWorld, std::string inObjectName = {});

void SetAlpha(SpriteRenderer& ioSource, float inAlpha);
void SetAlpha(UIImage& ioSource, float inAlpha);
void SetScale(GameObject& ioSource, float inScale);
// The scale nearest to inWanted (or, with inAtMost, the largest not above it) at which every pixel of a
// picture covers the same whole number of screen pixels, at least one, on a canvas drawn at inCanvasScale
// screen pixels to an interface pixel. Pictures drawn at any other scale come out with uneven pixels.
float WholePixelScale(float inWanted, float inCanvasScale, bool inAtMost = false);
void SetRotation(GameObject& ioSource, float inDegrees);
void FlipVertical(GameObject& ioSource);
void FlipHorizontal(GameObject& ioSource);
void SetX(GameObject& ioSource, float inX);
void SetY(GameObject& ioSource, float inY);
float GetX(const GameObject& inSource);
float GetY(const GameObject& inSource);
// Enabled at full alpha; disabled at 0.3.
void EnableButton(Button& ioButton);
void DisableButton(Button& ioButton);

std::string TypeName(std::string_view inMangled);

}  // namespace Utils
}  // namespace brim

#include <typeinfo>

#include "engine/scene/World.h"

namespace brim::Utils {
template <typename T>
T& CreateObjectWithComponent(World& inWorld, std::string inObjectName) {
    if (inObjectName.empty()) inObjectName = TypeName(typeid(T).name());
    return inWorld.Create(std::move(inObjectName)).template AddComponent<T>();
}
}  // namespace brim::Utils
