/*
 * Draws a small layered world and reads single pixels back to tell which layer is on top. The
 * fixture builds the layers and steps the app once; after that each read renders a fresh frame
 * without advancing time. A read straight after a fade call therefore sees the cover still full,
 * and the app has to be stepped for the fade to move on.
 */
#include <gtest/gtest.h>

#include "core/context/GameContext.h"
#include "engine/app/App.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/screens/TransitionController.h"

namespace brim::test {
namespace {

std::shared_ptr<const Sprite> Solid(std::uint8_t inR, std::uint8_t inG, std::uint8_t inB) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 4; ++i) rgba.insert(rgba.end(), {inR, inG, inB, 255});
    auto page = std::make_shared<const TexturePage>("solid.png", Image{.width = 2, .height = 2, .rgba = rgba});
    return std::make_shared<const Sprite>(
        Sprite{.name = "solid", .page = page, .rect = {0, 0, 2, 2}, .width = 2, .height = 2});
}

// The shell's layering in small: a red scene through the main camera, a HUD that shows green on the
// right half of the screen through the interface camera, and the cover.
class TransitionControllerTest : public ::testing::Test {
protected:
    TransitionControllerTest() {
        TestGraphics::Get();
        const std::uint32_t uiBit = 1u << GameContext::LAYER_UI;
        auto& scene = world.Create("Main Camera").AddComponent<Camera>();
        // The two masks are complements, so an object is drawn by one camera or the other, not by
        // both.
        scene.SetCullingMask(~uiBit);
        scene.SetClear(CameraClear::SOLID_COLOR, Color::Black());
        GameObject& interfaceObject = world.Create(TransitionController::UI_CAMERA);
        auto& interface = interfaceObject.AddComponent<Camera>();
        interface.SetCullingMask(uiBit);
        interface.SetDepth(10);
        // Clearing depth alone keeps the colours the main camera drew, so the red scene shows
        // wherever the HUD draws nothing.
        interface.SetClear(CameraClear::DEPTH_ONLY);

        GameObject& backdrop = world.Create("Backdrop");
        backdrop.AddComponent<SpriteRenderer>().SetSprite(Solid(255, 0, 0));
        backdrop.transform.SetLocalScale(glm::vec3(1000.f));

        GameObject& hud = world.Create("HUD");
        hud.SetLayer(GameContext::LAYER_UI);
        auto& canvas = hud.AddComponent<Canvas>();
        canvas.SetCamera(&interface.View(), &interface);
        canvas.SetSortingOrder(250);
        GameObject& panel = world.Create("Panel", &hud);
        auto& rect = panel.AddComponent<RectTransform>();
        // With no size of its own the panel fills its anchors, columns 32 to 63 of 64, so a read
        // at 0.25 misses it and one at 0.75 hits it.
        rect.SetAnchors({0.5f, 0.f}, {1.f, 1.f});
        rect.SetSizeDelta({0.f, 0.f});
        panel.AddComponent<UIImage>(Solid(0, 255, 0));

        GameObject& overlay = world.Create("Transition");
        overlay.SetLayer(GameContext::LAYER_UI);
        cover = &TransitionController::Create(overlay, Solid(0, 0, 0), Solid(255, 255, 255));
        cover->Init();
        app.Step();
    }

    // The window's pixel at a fraction of its width, halfway up, as red, green and blue.
    std::array<int, 3> At(float inX) {
        auto& renderer = *TestGraphics::Get().renderer;
        renderer.SetScreenSize(64, 64);
        renderer.RenderFrame(world);
        const std::vector<std::uint8_t> pixels = renderer.ReadScreenPixels();
        // Row 32, four bytes a pixel: 0.25 gives column 16 and index (2048 + 16) * 4 = 8256. The
        // fraction must stay below 1, or the read runs into the next row.
        const auto i = (32u * 64u + static_cast<std::size_t>(inX * 64.f)) * 4u;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    App app;
    // Bound from app, so it has to be declared after it.
    World& world = app.GetWorld();
    TransitionController* cover = nullptr;
};

TEST_F(TransitionControllerTest, ACoverUnderTheInterfaceHidesTheSceneAloneAndOneOverItHidesTheHudToo) {
    using Rgb = std::array<int, 3>;
    EXPECT_EQ(At(0.25f), (Rgb{0, 0, 0})) << "the cover starts shown";
    EXPECT_EQ(At(0.75f), (Rgb{0, 0, 0}));

    cover->FadeFromBlack(false, 1.f, 1.f);
    EXPECT_EQ(At(0.25f), (Rgb{0, 0, 0})) << "the scene is covered";
    EXPECT_EQ(At(0.75f), (Rgb{0, 255, 0})) << "the HUD stays above the cover";
    // Seventy steps are about 1.17 seconds, enough for the fade to end.
    for (int step = 0; step < 70; ++step) app.Step();
    EXPECT_EQ(At(0.25f), (Rgb{255, 0, 0})) << "the fade is over";

    cover->ShowBlack(true);
    EXPECT_EQ(At(0.75f), (Rgb{0, 0, 0})) << "over the interface the HUD is covered as well";
    // The first argument places the cover over the interface or under it for this call, so the
    // true given to ShowBlack does not carry over.
    cover->FadeFromWhite(false, 1.f, 1.f);
    EXPECT_EQ(At(0.25f), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(0.75f), (Rgb{0, 255, 0})) << "and under it again the next time";
}

}  // namespace
}  // namespace brim::test
