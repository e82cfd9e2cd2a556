/*
 * Runs an app with a camera in its world and a drawer on the real window, then checks the count of
 * frames drawn and reads a saved picture back from a PNG file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/App.h"
#include "engine/assets/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenDrawer.h"
#include "engine/render/TestGraphics.h"
#include "engine/scene/GameObject.h"

namespace brim::test {
namespace {

TEST(ScreenDrawer, TheAppDrawsItsWorldsCamerasToTheWindowWhenAsked) {
    auto& graphics = TestGraphics::Get();
    App app;
    auto& camera = app.GetWorld().Create("Main Camera").AddComponent<Camera>();
    camera.SetClear(CameraClear::SOLID_COLOR, {1, 0, 1, 1});
    ScreenDrawer drawer(*graphics.window, *graphics.renderer);
    app.SetFrameDrawer(&drawer);
    app.Step();
    app.Draw();
    EXPECT_EQ(drawer.FramesDrawn(), 1u);

    const auto path = std::filesystem::temp_directory_path() / "brimhold-screen-drawer.png";
    drawer.DrawFrameAndSave(app.GetWorld(), path);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    auto image = Image::DecodePng(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, graphics.window->Width());
    // The image holds four bytes a pixel, so these four are one corner pixel: full red and blue
    // without green, the camera's clear colour {1, 0, 1, 1}.
    EXPECT_EQ((std::vector<std::uint8_t>(image->rgba.begin(), image->rgba.begin() + 4)),
              (std::vector<std::uint8_t>{255, 0, 255, 255}));
}

}  // namespace
}  // namespace brim::test
