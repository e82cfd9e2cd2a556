// The engine's parts reach each other without the game's help: a scene camera picks the sprites it draws
// in the order it draws them, and fades, tints and resizes reach renderers, canvas pictures and groups.

#include <gtest/gtest.h>

#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/input/Collider2D.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace brim::test {
namespace {

class Counter : public Component, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

class Wiring : public CanvasFixture {
protected:
    // A sprite object at a world point with a collider of 1 by 1 unit.
    Counter& AddSprite(const char* inName, glm::vec2 inAt, int inOrder) {
        GameObject& object = world.Create(inName);
        object.transform.SetLocalPosition(inAt);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSortingOrder(inOrder);
        Collider2D::Box(object, {1.f, 1.f});
        return object.AddComponent<Counter>();
    }
    // The window pixel (origin bottom-left) over a world point, for a camera at the origin showing the
    // native height on the 1320x742 screen.
    static glm::vec2 ScreenOfWorld(glm::vec2 inWorld) { return glm::vec2(660, 371) + inWorld * 200.f; }
    void ClickWorld(glm::vec2 inWorld) { Click((ScreenOfWorld(inWorld) - glm::vec2(660, 371)) / 2.f); }
};

TEST_F(Wiring, ASceneCameraPicksWhatItDrawsFrontmostFirst) {
    canvas->gameObject.SetActive(false);  // only the world under the pointer
    GameObject& cameraObject = world.Create("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    ASSERT_NE(cameraObject.GetComponent<WorldRaycaster>(), nullptr);

    Counter& back = AddSprite("Back", {1.f, 0.5f}, 1);
    Counter& front = AddSprite("Front", {1.2f, 0.5f}, 5);
    ClickWorld({1.1f, 0.5f});  // where both overlap: the higher order is drawn in front
    ClickWorld({0.6f, 0.5f});  // the back one alone
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(back.clicks, 1);

    // A camera drawing into a texture, or one turned off, sees no screen point.
    camera.SetCullingMask(0);
    ClickWorld({1.1f, 0.5f});
    EXPECT_EQ(front.clicks, 1);
}

TEST_F(Wiring, FadesTintsAndResizesReachRenderersPicturesAndGroups) {
    auto& sprite = world.Create("Sprite").AddComponent<SpriteRenderer>();
    sprite.SetColor(Color{1.f, 0.f, 0.f, 1.f});
    UIImage& image = AddImage("Image", {0, 0}, {10, 10});
    auto& group = image.gameObject.AddComponent<CanvasGroup>();
    RectTransform& rect = image.Rect();

    auto& owner = world.Create("Owner").AddComponent<Counter>();
    owner.Tween().Fade(sprite, 0.f, 0.5f);
    owner.Tween().Tint(image, Color{0.f, 0.f, 1.f, 1.f}, 0.5f);
    owner.Tween().Fade(group, 0.25f, 0.5f);
    owner.Tween().Resize(rect, glm::vec2(40.f, 20.f), 0.5f);
    app.Steps(40);

    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.f);
    EXPECT_FLOAT_EQ(sprite.GetColor().r, 1.f);  // a fade keeps the hue
    EXPECT_FLOAT_EQ(image.GetColor().b, 1.f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
    EXPECT_EQ(rect.Size(), glm::vec2(40.f, 20.f));
}

}  // namespace
}  // namespace brim::test
