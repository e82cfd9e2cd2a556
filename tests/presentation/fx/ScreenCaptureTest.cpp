// A copy of the screen laid over the field it copies, drawn through the real renderer: it must stand on
// the field pixel for pixel, whether the capture has an odd or an even count of rows.

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/ViewFixture.h"
#include "presentation/camera/CameraController.h"
#include "presentation/fx/ScreenFXFactory.h"

namespace brim::test {
namespace {

// A patch whose every pixel differs from its neighbours, so a copy one row or column off shows.
std::shared_ptr<const Sprite> Patch(int inWidth, int inHeight) {
    Image page{.width = inWidth,
               .height = inHeight,
               .rgba = std::vector<std::uint8_t>(static_cast<std::size_t>(inWidth * inHeight * 4), 255)};
    for (int y = 0; y < inHeight; ++y)
        for (int x = 0; x < inWidth; ++x) {
            const std::size_t i = static_cast<std::size_t>((y * inWidth + x) * 4);
            page.rgba[i] = static_cast<std::uint8_t>(40 + 9 * y);
            page.rgba[i + 1] = static_cast<std::uint8_t>(40 + 11 * x);
            page.rgba[i + 2] = static_cast<std::uint8_t>((x + y) % 2 ? 230 : 20);
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "patch";
    sprite->page = std::make_shared<TexturePage>("patch_page", std::move(page));
    sprite->rect = {0, 0, inWidth, inHeight};
    sprite->width = inWidth;
    sprite->height = inHeight;
    return sprite;
}

class ScreenCopy : public ViewFixture {
protected:
    // The renderer's window goes back to its size however the test ends.
    ~ScreenCopy() override { graphics.renderer->SetScreenSize(shownWidth, shownHeight); }

    TestGraphics& graphics = TestGraphics::Get();  // first: the render textures need the context
    const int shownWidth = graphics.renderer->ScreenWidth();
    const int shownHeight = graphics.renderer->ScreenHeight();
};

TEST_F(ScreenCopy, TheCopyStandsOnTheFieldItCopies) {
    ViewServices::materials = &graphics.materials;
    struct Case {
        int screenWidth, screenHeight;
        CaptureSize capture;
    };
    // A window at twice the native size, and one two rows taller: 371 rows of capture, then 372.
    const Case cases[] = {{.screenWidth = 1320, .screenHeight = 742, .capture = {660, 371}},
                          {.screenWidth = 1320, .screenHeight = 744, .capture = {660, 372}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.screenHeight);
        graphics.renderer->SetScreenSize(each.screenWidth, each.screenHeight);
        ASSERT_EQ(CaptureTextureSize(each.screenWidth, each.screenHeight), each.capture);
        RenderTexture screen(each.screenWidth, each.screenHeight);
        GameObject& cameraObject = world().Create("Main Camera");
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.SetOrthographicSize(
            CameraView::NativeFitSize(static_cast<float>(each.screenWidth) / static_cast<float>(each.screenHeight)));
        camera.SetClear(CameraClear::SOLID_COLOR, Color::FromBytes(28, 24, 52));
        camera.SetTarget(&screen);
        services.mainCamera = &cameraObject.AddComponent<CameraController>();

        GameObject& field = world().Create("Field");
        auto& patch = field.AddComponent<SpriteRenderer>();
        patch.SetSprite(Patch(24, 16));
        field.transform.SetLocalPosition(glm::vec3(0.37f, -0.42f, 0.f));
        ASSERT_TRUE(camera.Render());
        const auto live = screen.ReadPixels();

        ScreenFXFactory factory(world());
        SpriteFX& copy = factory.RequestScreenCaptureFX();
        ASSERT_NE(copy.captureTex, nullptr);
        ASSERT_EQ(copy.captureTex->Height(), each.capture.height);
        field.SetActive(false);
        ASSERT_TRUE(camera.Render());
        const auto copied = screen.ReadPixels();

        int differ = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < each.screenHeight; ++y)
            for (int x = 0; x < each.screenWidth; ++x)
                if (At(live, each.screenWidth, x, y) != At(copied, each.screenWidth, x, y) && differ++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        EXPECT_EQ(differ, 0) << "first at " << firstX << ", " << firstY;

        copy.Remove();
        services.mainCamera = nullptr;
        field.Destroy();
        cameraObject.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace brim::test
