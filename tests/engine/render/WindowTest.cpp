#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "engine/render/CameraView.h"
#include "engine/window/Window.h"

namespace brim::test {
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

#if defined(__linux__) && !defined(__ANDROID__)
// On desktop Linux the window takes a desktop core context, where the drivers draw the same shaders faster;
// where the driver offers none of 4.3 or more it falls back to OpenGL ES 3.0.
TEST(WindowDeathTest, OnDesktopLinuxTheContextIsDesktopCoreElseES3) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* versionCap;  // the highest desktop version the driver is told to offer; null: its own
        bool desktop;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"3.3", false}}) {
        EXPECT_EXIT(
            {
                if (c.versionCap) setenv("MESA_GL_VERSION_OVERRIDE", c.versionCap, 1);
                const auto window = Window::Open({.offscreen = true});
                const std::string_view version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
                std::fprintf(stderr, "context %s\n", version.data());
                const bool es = version.starts_with("OpenGL ES 3");
                std::exit(window->IsDesktopContext() == !es ? (es ? 4 : 3) : 1);
            },
            testing::ExitedWithCode(c.desktop ? 3 : 4), "context")
            << (c.versionCap ? c.versionCap : "the driver's own");
    }
}
#endif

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
}  // namespace brim::test
