#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/CameraView.h"
#include "engine/window/Window.h"

namespace brim {
namespace {

TEST(WindowDeathTest, NoGraphicsEndsInATypedError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            try {
                Window::Open({.hidden = true});
            } catch (const GraphicsUnavailable& error) {
                std::fprintf(stderr, "%s\n", error.what());
                std::exit(3);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(3), "No OpenGL ES 3.0");
}

TEST(CameraView, ShowsTheNativeWidthOrHeightWhicheverFits) {
    EXPECT_FLOAT_EQ(CameraView::NativeFitSize(4.f / 3.f), 3.3f / (4.f / 3.f));
    EXPECT_FLOAT_EQ(CameraView::NativeFitSize(2.f), 1.855f);
    EXPECT_FLOAT_EQ(CameraView::NativeFitSize(1920.f / 1080.f), 3.3f / (1920.f / 1080.f));  // just narrower

    CameraView camera;
    camera.orthographicSize = CameraView::NativeFitSize(2400.f / 1080.f);
    const WorldRect visible = camera.VisibleRect(2400, 1080);
    EXPECT_FLOAT_EQ(visible.maxY - visible.minY, 3.71f);
    EXPECT_GT(visible.maxX - visible.minX, 6.6f);
    // Pointer pixels from the top left map to world and back.
    const glm::vec2 world = camera.ScreenToWorld({0.f, 0.f}, 2400, 1080);
    EXPECT_FLOAT_EQ(world.x, visible.minX);
    EXPECT_FLOAT_EQ(world.y, visible.maxY);
    const glm::vec2 back = camera.WorldToScreen({0.25f, -0.5f}, 2400, 1080);
    const glm::vec2 again = camera.ScreenToWorld(back, 2400, 1080);
    EXPECT_NEAR(again.x, 0.25f, 1e-5f);
    EXPECT_NEAR(again.y, -0.5f, 1e-5f);
}

}  // namespace
}  // namespace brim
