#include <gtest/gtest.h>

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace brim::test {
namespace {

// 660 by 372 keeps one art pixel to one screen pixel with the world origin on a pixel corner (330, 186).
constexpr int WIDTH = 660, HEIGHT = 372;

// Art written as letters: r red, g green, b blue, w white, . clear; the first string is the top row.
std::shared_ptr<const Sprite> MakeSprite(std::vector<std::string> inRows, float inPivotX = 0.f, float inPivotY = 0.f,
                                         std::optional<SpriteBorder> inBorder = std::nullopt) {
    static const std::map<char, std::array<std::uint8_t, 4>> colours = {{'r', {255, 0, 0, 255}},
                                                                        {'g', {0, 255, 0, 255}},
                                                                        {'b', {0, 0, 255, 255}},
                                                                        {'w', {255, 255, 255, 255}},
                                                                        {'.', {0, 0, 0, 0}}};
    const int w = static_cast<int>(inRows[0].size()), h = static_cast<int>(inRows.size());
    // The art sits inside a larger page, one pixel in, as in an atlas.
    Image page{.width = w + 2,
               .height = h + 2,
               .rgba = std::vector<std::uint8_t>(static_cast<std::size_t>((w + 2) * (h + 2) * 4))};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto& c = colours.at(inRows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
            std::copy(c.begin(), c.end(), page.rgba.begin() + ((y + 1) * (w + 2) + x + 1) * 4);
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "test";
    sprite->page = std::make_shared<TexturePage>("test_page", std::move(page));
    sprite->rect = {1, 1, w, h};
    sprite->width = w;
    sprite->height = h;
    sprite->pivotX = inPivotX;
    sprite->pivotY = inPivotY;
    sprite->border = inBorder;
    return sprite;
}

struct Scene {
    TestGraphics& graphics = TestGraphics::Get();  // first: the render texture needs the context
    World world;
    RenderTexture target{WIDTH, HEIGHT};
    Camera& camera;
    std::vector<std::uint8_t> pixels;

    Scene() : camera(world.Create("Main Camera").AddComponent<Camera>()) {
        camera.SetOrthographicSize(CameraView::NativeFitSize(static_cast<float>(WIDTH) / HEIGHT));
        camera.SetTarget(&target);
    }
    SpriteRenderer& Add(std::shared_ptr<const Sprite> inSprite, glm::vec2 inAt = {0.f, 0.f}) {
        auto& renderer = world.Create("sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::move(inSprite));
        renderer.transform.SetLocalPosition(inAt);
        return renderer;
    }
    void Draw() {
        ASSERT_TRUE(camera.Render());
        pixels = target.ReadPixels();
    }
    // The colour letter of the screen pixel (x, y), y down from the top; '?' for anything else.
    char At(int inX, int inY) const {
        const std::size_t i = (static_cast<std::size_t>(inY) * WIDTH + static_cast<std::size_t>(inX)) * 4;
        const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        if (r == 255 && g == 0 && b == 0) return 'r';
        if (r == 0 && g == 255 && b == 0) return 'g';
        if (r == 0 && g == 0 && b == 255) return 'b';
        if (r == 255 && g == 255 && b == 255) return 'w';
        if (r == 0 && g == 0 && b == 0) return '.';
        return '?';
    }
    // The letters of row y from x0 up to x1 (exclusive).
    std::string Row(int inY, int inX0, int inX1) const {
        std::string row;
        for (int x = inX0; x < inX1; ++x) row += At(x, inY);
        return row;
    }
};

TEST(SpriteRenderer, PivotSitsOnTheObjectAndFlipsMirrorAboutIt) {
    Scene scene;
    auto sprite = MakeSprite({"rrgg", "rrgg"}, 0.5f, 0.f);  // pivot at the bottom middle
    auto& plain = scene.Add(sprite, {0.f, 0.f});
    auto& flipped = scene.Add(sprite, {0.f, 0.1f});
    flipped.SetFlipX(true);
    auto& moved = scene.Add(sprite, {-1.f, -0.5f});
    moved.transform.SetLocalScale(2.f);
    scene.Draw();
    // Plain: x 328..332 from the pivot at 330, rows 184 and 185 just above the origin line.
    EXPECT_EQ(scene.Row(185, 326, 334), "..rrgg..");
    EXPECT_EQ(scene.Row(184, 326, 334), "..rrgg..");
    EXPECT_EQ(scene.Row(183, 326, 334), "........");
    // Flipped, ten pixels up: mirrored about the same pivot.
    EXPECT_EQ(scene.Row(175, 326, 334), "..ggrr..");
    // Scaled twice about its pivot at (230, 236).
    EXPECT_EQ(scene.Row(235, 224, 236), "..rrrrgggg..");
    EXPECT_EQ(scene.Row(232, 224, 236), "..rrrrgggg..");
    EXPECT_EQ(scene.Row(231, 224, 236), "............");
    (void)plain;
}

TEST(SpriteRenderer, WorldBoundsCoverWhatIsDrawnThroughFlipsAndScale) {
    Scene scene;
    // Four pixels wide, pivot a quarter in: flipped, it reaches three pixels left of its point, not one.
    auto& renderer = scene.Add(MakeSprite({"rrgg", "rrgg"}, 0.25f, 0.f), {1.f, 0.5f});
    renderer.SetFlipX(true);
    renderer.transform.SetLocalScale(2.f);
    const WorldRect drawn = renderer.WorldBounds();
    EXPECT_NEAR(drawn.minX, 1.f - 0.06f, 1e-5f);
    EXPECT_NEAR(drawn.maxX, 1.f + 0.02f, 1e-5f);
    EXPECT_NEAR(drawn.minY, 0.5f, 1e-5f);
    EXPECT_NEAR(drawn.maxY, 0.5f + 0.04f, 1e-5f);
    // and that is where the pixels land: screen x 424..432, rows 128..131 above the line y = 0.5
    scene.Draw();
    EXPECT_EQ(scene.Row(135, 422, 434), "..ggggrrrr..");
    EXPECT_EQ(scene.Row(132, 422, 434), "..ggggrrrr..");
    EXPECT_EQ(scene.Row(131, 422, 434), "............");
}

TEST(SpriteRenderer, SlicedKeepsCornersAndTiledRepeatsAcrossTheSize) {
    Scene scene;
    auto& sliced = scene.Add(MakeSprite({"bgb", "grg", "bgb"}, 0.f, 0.f, SpriteBorder{1, 1, 1, 1}));
    sliced.SetDrawMode(SpriteDrawMode::SLICED);
    sliced.SetSize({0.07f, 0.04f});
    auto& tiled = scene.Add(MakeSprite({"rg"}), {0.f, -0.5f});
    tiled.SetDrawMode(SpriteDrawMode::TILED);
    tiled.SetSize({0.05f, 0.01f});
    scene.Draw();
    EXPECT_EQ(scene.Row(182, 329, 338), ".bgggggb.");
    EXPECT_EQ(scene.Row(183, 329, 338), ".grrrrrg.");
    EXPECT_EQ(scene.Row(184, 329, 338), ".grrrrrg.");
    EXPECT_EQ(scene.Row(185, 329, 338), ".bgggggb.");
    EXPECT_EQ(scene.Row(235, 329, 337), ".rgrgr..");
}

TEST(SpriteRenderer, OwnValuesStayWithTheRendererAndOrdersInterleaveWithOtherDrawables) {
    Scene scene;
    const auto& material = TestGraphics::Get().materials.Get("matUnlitSprite");
    auto sprite = MakeSprite({"rrrr"});
    auto& flashing = scene.Add(sprite, {0.f, 0.f});
    flashing.SetMaterial(material);
    flashing.SetColor({0, 0, 1, 1});
    flashing.Properties().SetFloat("_FlashStrength", 1.f);
    auto& calm = scene.Add(sprite, {0.f, 0.1f});
    calm.SetMaterial(material);

    // A white "menu" quad at order 10 over the right half of the calm sprite: it covers the calm one at
    // order 5 and would lie under the flashing one at 15.
    TestQuads menu;
    DrawState state{.texture = TestGraphics::Get().renderer->GetBatcher().WhiteTexture().get(), .order = 10};
    menu.quads.push_back({state, RectQuad({0.02f, 0.1f, 0.1f, 0.11f}, {0, 0, 1, 1}, Color::White())});
    DrawRegistry::ForWorld(scene.world).Add(&menu);
    calm.SetSortingOrder(5);  // under the menu
    flashing.SetSortingOrder(15);
    scene.Draw();
    DrawRegistry::ForWorld(scene.world).Remove(&menu);

    EXPECT_EQ(scene.Row(185, 329, 335), ".bbbb.");  // flashes solid in its own colour
    EXPECT_EQ(scene.Row(175, 329, 334), ".rrww");   // the calm one keeps its art; the menu covers its right half
    EXPECT_EQ(material->GetFloat("_FlashStrength"), 0.f);
}

TEST(SpriteRenderer, LeavesTheDrawingWhenDisabledOrDestroyed) {
    Scene scene;
    auto& sprite = scene.Add(MakeSprite({"r"}));
    auto& registry = DrawRegistry::ForWorld(scene.world);
    EXPECT_EQ(registry.DrawableCount(), 1u);
    sprite.SetEnabled(false);
    EXPECT_EQ(registry.DrawableCount(), 0u);
    sprite.SetEnabled(true);
    scene.Draw();
    EXPECT_EQ(scene.At(330, 185), 'r');
    sprite.gameObject.Destroy();
    scene.world.BeginStep({});
    scene.world.FinishStep();
    EXPECT_EQ(registry.DrawableCount(), 0u);
    scene.Draw();
    EXPECT_EQ(scene.At(330, 185), '.');
}

}  // namespace
}  // namespace brim::test
