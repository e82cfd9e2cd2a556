/*
 * Free helpers that hand-built scene pieces share: converting between native pixels and world
 * units, making sprite and clickable objects, fetching shared sprites, and adjusting the transform
 * or alpha of an object. They keep no state of their own; sprites and the bundle manager are
 * looked up through GameServices at each call. An object usually gets its sprite from AddSpriteTo
 * first and its collider from AddInteraction afterwards, since the collider's default size is
 * taken from the sprite already there.
 */
#include "ui/util/SceneUtils.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>

#include "core/ids/Tag.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/input/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/GameServices.h"
#include "ui/input/InputAdapter.h"

namespace brim::Utils {

namespace {
// Half of the 660 by 371 native screen at 100 pixels to a unit: 660 / 200 = 3.3 and 371 / 200 =
// 1.855.
constexpr float HALF_NATIVE_WIDTH_UNITS = 3.3f;
constexpr float HALF_NATIVE_HEIGHT_UNITS = 1.855f;

std::shared_ptr<const Sprite> CoreSprite(std::string_view inName) {
    if (!GameServices::IsInstalled() || !GameServices::Get().bundleManager) return nullptr;
    return GameServices::Get().bundleManager->Get("core", inName);
}
}  // namespace

glm::vec3 PixToUnit(float inX, float inY, bool inOrigin) {
    if (inOrigin) return {inX / 100.f, inY / 100.f, 0.f};
    // The top-left pixel (0, 0) becomes (-3.3, 1.855), and the middle (330, 185.5) becomes (0, 0).
    return {inX / 100.f - HALF_NATIVE_WIDTH_UNITS, HALF_NATIVE_HEIGHT_UNITS - inY / 100.f, 0.f};
}

glm::vec3 UnitToPix(float inX, float inY, bool) { return {inX * 100.f, inY * 100.f, 0.f}; }

glm::vec3 CalcVelocityFromAtoB(glm::vec3 inA, glm::vec3 inB, float inSpeed) {
    const glm::vec3 between = inB - inA;
    const float distance = glm::length(between);
    // Without this, two coinciding points would divide by a length of zero.
    if (distance <= 0.00001f) return glm::vec3(0.f);
    return between / distance * inSpeed;
}

SpriteRenderer& AddSpriteTo(GameObject& inParent, std::shared_ptr<const Sprite> inSprite, float inX, float inY) {
    // The name has to be read before the sprite is moved into the renderer below; a null sprite
    // gives plain "img_".
    GameObject& object = inParent.AddChild("img_" + (inSprite ? inSprite->name : std::string()));
    object.transform.SetLocalPosition(glm::vec3(inX, inY, 0.f));
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(inSprite));
    return renderer;
}

InputAdapter& AddInteraction(GameObject& inObject, float inColliderWidth, float inColliderHeight) {
    glm::vec2 size{1.f, 1.f};
    glm::vec2 offset{0.f};
    // Left at its default, a box fits the sprite the object shows.
    if (const auto* renderer = inObject.GetComponent<SpriteRenderer>(); renderer && renderer->GetSprite()) {
        const WorldRect bounds = renderer->LocalBounds();
        size = {bounds.maxX - bounds.minX, bounds.maxY - bounds.minY};
        // The box follows the middle of the bounds, so a sprite not centred on its object is still
        // covered: from 0 to 2 across gives width 2 and offset 1.
        offset = {(bounds.minX + bounds.maxX) * 0.5f, (bounds.minY + bounds.maxY) * 0.5f};
    }
    // A given size replaces the sprite's and is centred on the object; if either side is zero,
    // both are ignored.
    if (inColliderWidth != 0.f && inColliderHeight != 0.f) {
        size = {inColliderWidth, inColliderHeight};
        offset = glm::vec2(0.f);
    }
    Collider2D::Box(inObject, size, offset);
    inObject.SetTag(std::string(Tag::RECEIVES_UI_RAYCASTS));
    return inObject.AddComponent<InputAdapter>();
}

std::shared_ptr<const Sprite> GetInvisibleSprite() { return CoreSprite("invisible_pixel"); }
std::shared_ptr<const Sprite> GetBlackSprite() { return CoreSprite("tex_black"); }
std::shared_ptr<const Sprite> GetWhiteSprite() { return CoreSprite("tex_white"); }

void SetAlpha(SpriteRenderer& ioSource, float inAlpha) { ioSource.SetAlpha(inAlpha); }
void SetAlpha(UIImage& ioSource, float inAlpha) { ioSource.SetAlpha(inAlpha); }

float WholePixelScale(float inWanted, float inCanvasScale, bool inAtMost) {
    // A canvas scale of zero or less counts as 1, which keeps the division at the end valid.
    const float canvas = inCanvasScale > 0.f ? inCanvasScale : 1.f;
    const float pixels = inWanted * canvas;
    // A hair below a whole number still counts as that number: 0.6 on a canvas of 5 is 3 pixels.
    const float whole = inAtMost ? std::floor(pixels + 1e-3f) : std::round(pixels);
    // 0.5 on a canvas of 3 is 1.5 pixels: rounded to 2 it answers 0.667, with inAtMost 1 pixel and
    // 0.333. The floor of one pixel wins even over inAtMost, so 0.1 on that canvas also gives
    // 0.333.
    return std::max(1.f, whole) / canvas;
}

void SetScale(GameObject& ioSource, float inScale) {
    ioSource.transform.SetLocalScale(glm::vec3(inScale, inScale, 1.f));
}

void SetRotation(GameObject& ioSource, float inDegrees) { ioSource.transform.SetLocalRotation(inDegrees); }

void FlipVertical(GameObject& ioSource) {
    glm::vec3 scale = ioSource.transform.LocalScale();
    scale.y = -scale.y;
    ioSource.transform.SetLocalScale(scale);
}

void FlipHorizontal(GameObject& ioSource) {
    glm::vec3 scale = ioSource.transform.LocalScale();
    scale.x = -scale.x;
    ioSource.transform.SetLocalScale(scale);
}

void SetX(GameObject& ioSource, float inX) {
    const glm::vec3 at = ioSource.transform.LocalPosition();
    // Depth is not carried over: z becomes 0, here and in SetY.
    ioSource.transform.SetLocalPosition(glm::vec3(inX, at.y, 0.f));
}

void SetY(GameObject& ioSource, float inY) {
    const glm::vec3 at = ioSource.transform.LocalPosition();
    ioSource.transform.SetLocalPosition(glm::vec3(at.x, inY, 0.f));
}

float GetX(const GameObject& inSource) { return inSource.transform.LocalPosition().x; }
float GetY(const GameObject& inSource) { return inSource.transform.LocalPosition().y; }

void EnableButton(Button& ioButton) {
    ioButton.SetEnabled(true);
    if (Graphic* image = ioButton.TargetGraphic()) image->SetAlpha(1.f);
}

void DisableButton(Button& ioButton) {
    ioButton.SetEnabled(false);
    if (Graphic* image = ioButton.TargetGraphic()) image->SetAlpha(0.3f);
}

std::string TypeName(std::string_view inMangled) {
    int status = 0;
    const std::string mangled(inMangled);
    // The demangler needs a terminated string, hence the copy, and answers a malloc'd buffer that
    // must be freed here. "N4brim11UIButtonBuyE" becomes "brim::UIButtonBuy"; a name it cannot
    // read comes back unchanged, and freeing null does nothing.
    char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

}  // namespace brim::Utils
