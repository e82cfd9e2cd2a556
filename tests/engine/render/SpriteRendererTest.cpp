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
    int width, height;
    RenderTexture target;
    Camera& camera;
    std::vector<std::uint8_t> pixels;

    // At 660 by 372 one art pixel to a screen pixel; a zoom of 2 shows two to a pixel.
    explicit Scene(int inWidth = WIDTH, int inHeight = HEIGHT, float inZoom = 1.f)
        : width(inWidth),
          height(inHeight),
          target(inWidth, inHeight),
          camera(world.Create("Main Camera").AddComponent<Camera>()) {
        camera.SetOrthographicSize(CameraView::NativeFitSize(static_cast<float>(inWidth) / inHeight) / inZoom);
        camera.SetTarget(&target);
    }
    SpriteRenderer& Add(std::shared_ptr<const Sprite> inSprite, glm::vec2 inAt = {0.f, 0.f},
                        GameObject* inParent = nullptr) {
        auto& renderer = world.Create("sprite", inParent).AddComponent<SpriteRenderer>();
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
        const std::size_t i =
            (static_cast<std::size_t>(inY) * static_cast<std::size_t>(width) + static_cast<std::size_t>(inX)) * 4;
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
    // The letters of a whole row or column with the clear pixels left out.
    std::string Lit(std::string inLetters) const {
        std::erase(inLetters, '.');
        return inLetters;
    }
    std::string LitRow(int inY) const { return Lit(Row(inY, 0, width)); }
    std::string LitColumn(int inX) const {
        std::string column;
        for (int y = 0; y < height; ++y) column += At(inX, y);
        return Lit(column);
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

TEST(SpriteRenderer, UprightPicturesLandOnWholePixelsWhereverTheyStand) {
    Scene scene;
    // A centred pivot on an odd width, and objects standing between pixels: each picture moves to the
    // nearest pixel as one, halves upward, so no art pixel straddles two screen pixels.
    auto odd = MakeSprite({"rgb"}, 0.5f, 0.f);
    struct Placed {
        glm::vec2 at;
        float scale;
        bool tiled;
        int row, from, to;
        const char* drawn;
    };
    const Placed placed[] = {
        {{0.f, 0.f}, 1.f, false, 185, 327, 334, "..rgb.."},          // pivot at 1.5 px: the corner -1.5 goes up
        {{0.004f, -0.1f}, 1.f, false, 195, 327, 334, "..rgb.."},     // -1.1 rounds to -1
        {{-0.0165f, -0.2f}, 1.f, false, 205, 325, 332, "..rgb.."},   // -3.15 rounds to -3
        {{0.0025f, -0.3f}, 2.f, false, 215, 326, 335, ".rrggbb.."},  // -2.75 rounds to -3
        {{0.0051f, -0.4f}, 1.f, true, 225, 329, 339, "..rgrgr..."},  // a tiled size moves as one: 0.51 to 1
    };
    auto tile = MakeSprite({"rg"});
    for (const Placed& p : placed) {
        auto& renderer = scene.Add(p.tiled ? tile : odd, p.at);
        renderer.transform.SetLocalScale(p.scale);
        if (p.tiled) {
            renderer.SetDrawMode(SpriteDrawMode::TILED);
            renderer.SetSize({0.05f, 0.01f});
        }
    }
    scene.Draw();
    for (const Placed& p : placed) EXPECT_EQ(scene.Row(p.row, p.from, p.to), p.drawn) << "row " << p.row;

    // The grid is the target's wherever the camera stands and whatever its height; a picture under a
    // parent between pixels, and a flipped one, land on it too.
    struct Case {
        const char* what;
        int height;
        float zoom;
        glm::vec2 camera, parent, at;
        bool flip;
        const char *row, *column;
    };
    const Case cases[] = {
        {"camera between pixels", HEIGHT, 1.f, {0.005f, 0.0025f}, {}, {0.001f, 0.0013f}, false, "rgb", "r"},
        {"odd height", 371, 1.f, {}, {}, {0.f, 0.0007f}, false, "rgb", "r"},
        {"two to a pixel", HEIGHT, 2.f, {0.0013f, 0.f}, {}, {0.0021f, 0.0013f}, false, "rrggbb", "rr"},
        {"under a parent", HEIGHT, 2.f, {}, {0.0037f, -0.0021f}, {0.03f, 0.f}, false, "rrggbb", "rr"},
        {"flipped", HEIGHT, 2.f, {}, {}, {0.0029f, 0.0011f}, true, "bbggrr", "bb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene view(WIDTH, c.height, c.zoom);
        view.camera.transform.SetLocalPosition(c.camera);
        GameObject& parent = view.world.Create("parent");
        parent.transform.SetLocalPosition(c.parent);
        view.Add(odd, c.at, &parent).SetFlipX(c.flip);
        view.Draw();
        int row = -1, column = -1;
        for (int y = 0; y < view.height && row < 0; ++y) {
            for (int x = 0; x < view.width && row < 0; ++x) {
                if (view.At(x, y) != '.') row = y, column = x;
            }
        }
        ASSERT_GE(row, 0);
        EXPECT_EQ(view.LitRow(row), c.row);
        EXPECT_EQ(view.LitColumn(column), c.column);
    }
}

TEST(SpriteRenderer, PicturesThatTouchStayTouchingWhereverTheyStand) {
    // Two tiles side by side, as the road's are, stepped along by fractions of a pixel: at two screen
    // pixels to an art pixel they stay crisp and shut; at a scale that is no whole number they blend at
    // their seam but never part.
    auto red = MakeSprite({"rrr"});
    auto green = MakeSprite({"ggg"});
    for (const auto& [size, whole] : {std::pair{glm::ivec2{WIDTH, HEIGHT}, true}, {glm::ivec2{960, 540}, false}}) {
        SCOPED_TRACE(size.x);
        Scene scene(size.x, size.y, whole ? 2.f : 1.f);
        constexpr int STEPS = 24;
        for (int i = 0; i < STEPS; ++i) {
            const glm::vec2 at{-0.5f + static_cast<float>(i) * 0.0137f, 0.8f - static_cast<float>(i) * 0.07f};
            scene.Add(red, at);
            scene.Add(green, at + glm::vec2{0.03f, 0.f});
        }
        scene.Draw();
        for (int y = 0; y < scene.height; ++y) {
            const std::string row = scene.Row(y, 0, scene.width);
            const std::size_t first = row.find_first_not_of('.'), last = row.find_last_not_of('.');
            if (first == std::string::npos) continue;
            const std::string drawn = row.substr(first, last - first + 1);
            EXPECT_EQ(drawn.find('.'), std::string::npos) << "row " << y << ": " << drawn;
            if (whole) {
                EXPECT_EQ(drawn, "rrrrrrgggggg") << "row " << y;
            }
        }
    }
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
