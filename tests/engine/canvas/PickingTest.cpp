#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/input/Collider2D.h"
#include "engine/input/PointerCamera.h"
#include "engine/input/WorldRaycaster.h"

namespace brim::test {
namespace {

// A world camera for the pointer: the same view the renderer would draw.
class ViewCamera : public Component, public IPointerCamera {
public:
    CameraView view;
    glm::vec3 ScreenToWorld(glm::vec2 inScreen) const override {
        return glm::vec3(view.ScreenToWorld({inScreen.x, 742 - inScreen.y}, 1320, 742), 0.f);
    }
    bool SeesScreenPoint(glm::vec2) const override { return true; }
    std::uint32_t CullingMask() const override { return view.cullingMask; }
    float Depth() const override { return static_cast<float>(view.depth); }
};

// A thing in the world the player can click.
class Clickable : public Component, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

class PickingTest : public CanvasFixture {};

TEST_F(PickingTest, TheCanvasCoversTheWorldWhereItHasSomethingAndOnlyThere) {
    GameObject& mainCamera = world.Create("Main Camera");
    auto& worldView = mainCamera.AddComponent<ViewCamera>();
    mainCamera.AddComponent<WorldRaycaster>();
    GameObject& ground = world.Create("Ground");
    Collider2D::Box(ground, {10, 10});
    auto& clickable = ground.AddComponent<Clickable>();

    // The canvas is drawn through a camera above the world's.
    GameObject& uiCamera = world.Create("UI Camera");
    auto& uiView = uiCamera.AddComponent<ViewCamera>();
    uiView.view.depth = 10;
    uiView.view.position = {50, 0};
    canvas->SetCamera(&uiView.view, &uiView);
    canvas->UpdateLayout();
    EXPECT_EQ(canvas->Rect().Size(), glm::vec2(660, 371));
    (void)worldView;

    UIImage& panel = AddImage("Panel", {-200, 0}, {100, 100});
    Button& button = panel.gameObject.AddComponent<Button>();
    int pressed = 0;
    auto connection = button.onClick.Connect([&] { ++pressed; });

    Click({-200, 0});  // on the button
    Click({200, 0});   // nothing of the canvas there: the world takes it
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(clickable.clicks, 1);

    // A canvas switched off lets everything through to the world.
    canvas->SetEnabled(false);
    Click({-200, 0});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(clickable.clicks, 2);
}

}  // namespace
}  // namespace brim::test
