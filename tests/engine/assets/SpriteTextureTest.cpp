/*
 * Draws an atlas sprite through the real renderer and reads the result back, to show that its page
 * reaches the card on first use and that the sprite's own part of it appears upright. A second
 * test changes the page file between linking and drawing, and expects an error in place of a wrong
 * picture.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFixtures.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TestGraphics.h"
#include "engine/render/Texture.h"

namespace brim::test {
namespace {

TEST(SpriteTextureTest, APageGoesToTheCardOnFirstUseAndTheSpriteShowsItsOwnPixelsUpright) {
    auto& graphics = TestGraphics::Get();
    ScratchFolder folder;
    folder.Write("items.json", R"({ "atlas": "items", "pages": ["items_0.png"],
      "sprites": [ { "name": "i12", "page": 0, "x": 2, "y": 3, "w": 4, "h": 5, "ox": 0, "oy": 0,
                     "sw": 4, "sh": 5, "px": 0.5, "py": 0.5 } ] })");
    folder.Write("items_0.png", PngBytes(16, 16));
    // The atlas is not kept past this statement, so the sprite has to keep its page usable by
    // itself.
    auto sprite = SpriteAtlas::Load((folder / "items.json").string())->CreateSprite("i12");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->page->IsUploaded());

    const Texture& texture = sprite->page->GpuTexture();
    EXPECT_TRUE(sprite->page->IsUploaded());
    EXPECT_EQ(texture.Width(), 16);
    EXPECT_EQ(texture.Height(), 16);
    // Once the page is on the card its pixels in memory are given up, and a further call returns
    // the same texture.
    EXPECT_TRUE(sprite->page->Pixels().Empty());
    EXPECT_EQ(&sprite->page->GpuTexture(), &texture);

    // Ten screen pixels an art pixel: a 40 by 50 target that sees exactly the sprite's quad.
    RenderTexture target(40, 50);
    CameraView camera;
    camera.target = &target;
    // This is half the view's height, so the view is 1 unit high and 40 / 50 = 0.8 wide, exactly
    // the quad from (-0.4, -0.5) to (0.4, 0.5).
    camera.orthographicSize = 0.5f;
    TestQuads quads;
    quads.quads.push_back(
        {DrawState{.texture = &texture}, RectQuad({-0.4f, -0.5f, 0.4f, 0.5f}, sprite->UvRect(), Color::White())});
    DrawRegistry scene;
    scene.Add(&quads);
    graphics.renderer->RenderCamera(camera, scene);
    const std::vector<std::uint8_t> pixels = target.ReadPixels();

    // Page pixel (x, y) is (x, y, 7): the screen's top-left art pixel is the sprite's (2, 3).
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Samples the middle of each 10 by 10 block, away from its edges. Row 1, column 2
            // reads screen pixel (25, 15) at byte (15 * 40 + 25) * 4 = 2500 and expects red 4 and
            // green 4.
            const std::size_t at = (static_cast<std::size_t>(row * 10 + 5) * 40 + (column * 10 + 5)) * 4;
            EXPECT_EQ(pixels[at + 0], 2 + column) << column << "," << row;
            EXPECT_EQ(pixels[at + 1], 3 + row) << column << "," << row;
            EXPECT_EQ(pixels[at + 2], 7);
        }
    }
}

TEST(SpriteTextureTest, APageFileSpoiltAfterItWasLinkedIsAnAssetErrorWhenDrawn) {
    TestGraphics::Get();
    ScratchFolder folder;
    folder.Write("items.json", R"({ "atlas": "items", "pages": ["items_0.png"],
      "sprites": [ { "name": "i12", "page": 0, "x": 2, "y": 3, "w": 4, "h": 5, "ox": 0, "oy": 0,
                     "sw": 4, "sh": 5, "px": 0.5, "py": 0.5 } ] })");
    folder.Write("items_0.png", PngBytes(16, 16));
    auto sprite = SpriteAtlas::Load((folder / "items.json").string())->CreateSprite("i12");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->page->Width(), 16);  // known from the file's header alone

    // A valid picture, but 8 by 8 where 16 by 16 was linked, so the sprite's rectangle would no
    // longer select the same share of the page.
    folder.Write("items_0.png", PngBytes(8, 8));
    EXPECT_THROW(sprite->page->GpuTexture(), AssetError);
    folder.Write("items_0.png", "gone bad");
    EXPECT_THROW(sprite->page->GpuTexture(), AssetError);
    EXPECT_FALSE(sprite->page->IsUploaded());
}

}  // namespace
}  // namespace brim::test
