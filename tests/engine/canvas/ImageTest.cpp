#include <gtest/gtest.h>

#include "engine/canvas/CanvasFixture.h"

namespace brim::test {
namespace {

using ImageTest = CanvasFixture;

std::vector<UIRect> QuadRects(const CanvasMesh& inMesh) {
    std::vector<UIRect> rects;
    for (const CanvasQuad& quad : inMesh.Quads()) rects.push_back({quad.position[0], quad.position[2]});
    return rects;
}

TEST_F(ImageTest, SlicedKeepsCornersAndShrinksBordersThatDoNotFit) {
    auto panel = MakeSprite("panel", {0, 0, 12, 12}, SpriteBorder{4, 3, 4, 5});
    UIImage& image = AddImage("Panel", {0, 0}, {100, 40});
    image.SetSprite(panel);
    image.SetType(ImageType::SLICED);
    auto rects = QuadRects(image.Mesh());
    ASSERT_EQ(rects.size(), 9u);
    EXPECT_EQ(rects[0], (UIRect{{-50, -20}, {-46, -17}}));  // lower-left corner, 4 by 3
    EXPECT_EQ(rects[4], (UIRect{{-46, -17}, {46, 15}}));    // centre
    EXPECT_EQ(rects[8], (UIRect{{46, 15}, {50, 20}}));      // upper-right corner, 4 by 5
    // The centre samples the sprite inside its border: page rows 5 to 9 from the top.
    const CanvasQuad& centre = image.Mesh().Quads()[4];
    EXPECT_FLOAT_EQ(centre.uv[0].x, 4.f / 128);
    EXPECT_FLOAT_EQ(centre.uv[0].y, 1.f - 9.f / 128);
    EXPECT_FLOAT_EQ(centre.uv[2].y, 1.f - 5.f / 128);

    // Six wide: the left and right borders (4 + 4) share the six pixels.
    image.Rect().SetSizeDelta({6, 40});
    rects = QuadRects(image.Mesh());
    ASSERT_EQ(rects.size(), 6u);  // the empty middle column is left out
    EXPECT_FLOAT_EQ(rects[0].Width(), 3);

    image.SetFillCenter(false);
    image.Rect().SetSizeDelta({100, 40});
    EXPECT_EQ(image.Mesh().Quads().size(), 8u);
}

TEST_F(ImageTest, TiledRepeatsAtNativeSizeAndCutsTheLastCopies) {
    auto brick = MakeSprite("brick", {10, 20, 8, 4});
    UIImage& image = AddImage("Wall", {0, 0}, {20, 6});
    image.SetSprite(brick);
    image.SetType(ImageType::TILED);
    auto rects = QuadRects(image.Mesh());
    // Columns of 8, 8 and 4; rows of 4 and 2.
    ASSERT_EQ(rects.size(), 6u);
    EXPECT_EQ(rects[2], (UIRect{{6, -3}, {10, 1}}));
    EXPECT_EQ(rects[5], (UIRect{{6, 1}, {10, 3}}));
    // The cut copy at the top right shows the left half and the lower half of the brick.
    const CanvasQuad& cut = image.Mesh().Quads()[5];
    EXPECT_FLOAT_EQ(cut.uv[2].x, 14.f / 128);
    EXPECT_FLOAT_EQ(cut.uv[0].y, 1.f - 24.f / 128);
    EXPECT_FLOAT_EQ(cut.uv[2].y, 1.f - 22.f / 128);
}

TEST_F(ImageTest, SimpleKeepsTrimmedMarginsAndCanKeepTheAspect) {
    Sprite trimmed = *MakeSprite("gem", {0, 0, 10, 6});
    trimmed.width = 20, trimmed.height = 10;
    trimmed.offsetX = 5, trimmed.offsetY = 1;  // the pixels start 5 in and 1 down
    UIImage& image = AddImage("Gem", {0, 0}, {40, 20});
    image.SetSprite(std::make_shared<const Sprite>(trimmed));
    EXPECT_EQ(QuadRects(image.Mesh()), (std::vector<UIRect>{{{-10, -4}, {10, 8}}}));

    image.Rect().SetSizeDelta({40, 40});
    image.SetPreserveAspect(true);  // a 2:1 frame fitted into a square, centred by the pivot
    EXPECT_EQ(QuadRects(image.Mesh()), (std::vector<UIRect>{{{-10, -4}, {10, 8}}}));

    image.SetNativeSize();
    EXPECT_EQ(image.Rect().Size(), glm::vec2(20, 10));
}

}  // namespace
}  // namespace brim::test
