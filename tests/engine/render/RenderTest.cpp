#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/assets/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TestGraphics.h"

namespace brim::test {
namespace {

// A camera on a render texture, native framing: 3.71 units high.
struct Target {
    RenderTexture texture;
    CameraView camera;
    Target(int inWidth, int inHeight) : texture(inWidth, inHeight) {
        camera.target = &texture;
        camera.orthographicSize = CameraView::NativeFitSize(static_cast<float>(inWidth) / static_cast<float>(inHeight));
        camera.clearColor = Color::Black();
    }
};

TestQuads::Quad QuadOf(const Texture* inTexture, int inOrder, WorldRect inWorld = {-0.5f, -0.5f, 0.5f, 0.5f},
                       const PropertyBlock* inValues = nullptr, const Material* inMaterial = nullptr) {
    DrawState state{.texture = inTexture, .material = inMaterial, .values = inValues, .order = inOrder};
    return {state, RectQuad(inWorld, {0, 0, 1, 1}, Color::White())};
}

// At two screen pixels to a native one, every whole native pixel of the world meets whole screen pixels,
// through the projection the renderer draws with and through the camera's own mapping, whether the window
// has an even or an odd count of pixels across and down; and the camera shows the same span of the world.
TEST(CameraView, TheWorldsWholePixelsLandOnWholeScreenPixelsAtOddAndEvenSizes) {
    const struct { int width, height; } sizes[] = {{1320, 742}, {1321, 743}, {1321, 742}, {1320, 743}};
    for (const auto& size : sizes) {
        CameraView camera;
        camera.position = {0.37f, -0.12f};
        camera.orthographicSize = static_cast<float>(size.height) / 2.f / 200.f;
        const glm::mat4 projection = camera.ViewProjection(size.width, size.height);
        const WorldRect visible = camera.VisibleRect(size.width, size.height);
        EXPECT_NEAR(visible.maxX - visible.minX, static_cast<float>(size.width) / 200.f, 1e-4f);
        for (const glm::vec2 at : {glm::vec2(0.f), glm::vec2(0.37f, -0.12f), glm::vec2(-1.23f, 0.85f)}) {
            const glm::vec4 clip = projection * glm::vec4(at, 0.f, 1.f);
            const float x = (clip.x + 1.f) / 2.f * static_cast<float>(size.width);
            const float y = (clip.y + 1.f) / 2.f * static_cast<float>(size.height);
            const glm::vec2 mapped = camera.WorldToScreen(at, size.width, size.height);
            EXPECT_NEAR(x, std::round(x), 1e-2f) << size.width << "x" << size.height << " at " << at.x;
            EXPECT_NEAR(y, std::round(y), 1e-2f) << size.width << "x" << size.height << " at " << at.y;
            EXPECT_NEAR(mapped.x, x, 1e-2f) << size.width << "x" << size.height;
            EXPECT_NEAR(mapped.y, static_cast<float>(size.height) - y, 1e-2f) << size.width << "x" << size.height;
        }
    }
}

TEST(Renderer, DrawCallsFollowRunsOfLikeQuadsInSortedOrder) {
    auto& graphics = TestGraphics::Get();
    DrawRegistry scene;
    auto a = SolidTexture(255, 0, 0);
    auto b = SolidTexture(0, 255, 0);
    Target target(64, 64);
    struct Case {
        const char* name;
        std::vector<std::pair<const Texture*, int>> quads;  // texture, order
        int drawCalls;
    };
    const std::vector<Case> cases = {
        {"one texture", {{a.get(), 0}, {a.get(), 0}, {a.get(), 3}, {a.get(), 1}}, 1},
        {"interleaved at one order keep their order", {{a.get(), 0}, {b.get(), 0}, {a.get(), 0}, {b.get(), 0}}, 4},
        {"interleaved orders sort into runs", {{a.get(), 0}, {b.get(), 1}, {a.get(), 0}, {b.get(), 1}}, 2},
        {"an order between splits a run", {{a.get(), 0}, {a.get(), 2}, {b.get(), 1}}, 3},
    };
    for (const Case& c : cases) {
        TestQuads quads;
        for (auto [texture, order] : c.quads) quads.quads.push_back(QuadOf(texture, order));
        scene.Add(&quads);
        const RenderStats stats = graphics.renderer->RenderCamera(target.camera, scene);
        scene.Remove(&quads);
        EXPECT_EQ(stats.drawCalls, c.drawCalls) << c.name;
    }
}

TEST(Renderer, QuadsTheCardWouldDrawAlikeShareOneCall) {
    auto& graphics = TestGraphics::Get();
    DrawRegistry scene;
    auto blue = SolidTexture(0, 0, 255);
    Target target(64, 64);
    const Material* plain = graphics.materials.Get("matUnlitSprite").get();
    const Material* overlay = graphics.materials.Get("matUnlitSpriteColorOverlay").get();
    auto reddened = graphics.materials.Get("matUnlitSprite")->Instantiate();
    reddened->SetMainColor({1, 0, 0, 1});
    PropertyBlock unread, unflashed, flashing;
    unread.SetFloat("_LuminanceCutoff", 1.f);   // the plain sprite has no such value
    unflashed.SetFloat("_FlashStrength", 0.f);  // what the material holds already
    flashing.SetFloat("_FlashStrength", 1.f);
    struct Half {
        const Material* material;
        const PropertyBlock* values;
    };
    struct Case {
        const char* name;
        Half left, right;
        int drawCalls;
        Pixel leftPixel;
    };
    const Pixel drawnBlue{0, 0, 255, 255};
    const std::vector<Case> cases = {
        {"no material is the default one", {nullptr, nullptr}, {plain, nullptr}, 1, drawnBlue},
        {"a value the shader never reads", {nullptr, &unread}, {plain, nullptr}, 1, drawnBlue},
        {"a value equal to the material's", {plain, &unflashed}, {nullptr, nullptr}, 1, drawnBlue},
        {"a value the shader reads, changed", {plain, &flashing}, {plain, nullptr}, 2, {255, 255, 255, 255}},
        {"the same values in another shader", {overlay, nullptr}, {plain, nullptr}, 2, drawnBlue},
        {"a material of its own colour", {reddened.get(), nullptr}, {plain, nullptr}, 2, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        TestQuads quads;
        quads.quads = {QuadOf(blue.get(), 0, {-1.f, -0.5f, 0.f, 0.5f}, c.left.values, c.left.material),
                       QuadOf(blue.get(), 0, {0.f, -0.5f, 1.f, 0.5f}, c.right.values, c.right.material)};
        scene.Add(&quads);
        const RenderStats stats = graphics.renderer->RenderCamera(target.camera, scene);
        scene.Remove(&quads);
        EXPECT_EQ(stats.drawCalls, c.drawCalls) << c.name;
        const auto pixels = target.texture.ReadPixels();
        EXPECT_EQ(At(pixels, 64, 24, 32), c.leftPixel) << c.name;
        EXPECT_EQ(At(pixels, 64, 40, 32), drawnBlue) << c.name;
    }
}

TEST(Renderer, LaterOrdersCoverEarlierOnesAndMasksCullByLayer) {
    auto& graphics = TestGraphics::Get();
    DrawRegistry scene;
    auto red = SolidTexture(255, 0, 0);
    auto green = SolidTexture(0, 255, 0);
    Target target(64, 64);
    TestQuads front, back, hidden;
    front.quads.push_back(QuadOf(green.get(), 10));
    back.quads.push_back(QuadOf(red.get(), -10));
    hidden.layer = 5;
    hidden.quads.push_back(QuadOf(red.get(), 20));
    target.camera.cullingMask = ~(1u << 5);
    scene.Add(&front);  // added first, drawn last
    scene.Add(&back);
    scene.Add(&hidden);
    graphics.renderer->RenderCamera(target.camera, scene);
    scene.Remove(&front);
    scene.Remove(&back);
    scene.Remove(&hidden);
    EXPECT_EQ(At(target.texture.ReadPixels(), 64, 32, 32), (Pixel{0, 255, 0, 255}));
}

TEST(Renderer, SpriteLandsWherePivotSaysWithCrispArtPixelsAtFractionalScale) {
    auto& graphics = TestGraphics::Get();
    DrawRegistry scene;
    // 1080 screen pixels for 371 art pixels: 2.91 screen pixels per art pixel.
    Target target(1920, 1080);
    // A 9 by 2 art-pixel stripe of alternating blue and white columns, blue at both ends.
    std::vector<std::uint8_t> art;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 9; ++x) {
            const std::uint8_t white = x % 2 ? 255 : 0;
            art.insert(art.end(), {white, white, 255, 255});
        }
    }
    auto stripe = Texture::FromPixels(9, 2, art);
    const double scale = 1080.0 / 371.0;
    const int row = 1080 / 2 - 3;  // inside the stripe, which rises from the centre line
    // Pivot at the stripe's left bottom corner, placed at world (0.5 + shift, 0).
    auto draw = [&](float inShift) {
        TestQuads quads;
        quads.quads.push_back(QuadOf(stripe.get(), 0, {0.5f + inShift, 0.f, 0.5f + inShift + 0.09f, 0.02f}));
        scene.Add(&quads);
        graphics.renderer->RenderCamera(target.camera, scene);
        scene.Remove(&quads);
        return target.texture.ReadPixels();
    };
    // Where the white columns' light sits along the row, in screen pixels.
    auto whiteCentre = [&](const std::vector<std::uint8_t>& inPixels) {
        double sum = 0, weighted = 0;
        for (int x = 900; x < 1300; ++x) {
            const double white = At(inPixels, 1920, x, row).r / 255.0;
            sum += white;
            weighted += white * (x + 0.5);
        }
        return weighted / sum;
    };
    // Moving by a fraction of a screen pixel moves the picture by just that much: no jumps, no shimmer.
    // (The quad's own outline is the rasteriser's and moves by whole pixels; the white columns lie inside.)
    const double resting = whiteCentre(draw(0.f));
    for (double shift : {0.25, 0.5, 0.75}) {
        const double moved = whiteCentre(draw(static_cast<float>(shift / 1080.0 * 3.71)));
        EXPECT_NEAR(moved - resting, shift, 0.1) << "shifted by " << shift << " screen pixels";
    }

    const auto pixels = draw(0.f);
    const double left = 960.0 + 50.0 * scale;  // x of world 0.5
    // Walk the row: every screen pixel is white, blue, black, or a single blend at a seam; each art pixel
    // covers 2.91 screen pixels, so runs of pure colour are 2 or 3 pixels long, never fewer or more.
    int firstLit = -1;
    std::vector<int> runs;
    int run = 0;
    Pixel previous{0, 0, 0, 255};
    for (int x = 900; x < 1300; ++x) {
        const Pixel p = At(pixels, 1920, x, row);
        const bool white = p == Pixel{255, 255, 255, 255};
        const bool blue = p == Pixel{0, 0, 255, 255};
        const bool black = p == Pixel{0, 0, 0, 255};
        if (firstLit < 0 && !black) firstLit = x;
        const bool previousPure = previous == Pixel{255, 255, 255, 255} || previous == Pixel{0, 0, 255, 255} ||
                                  previous == Pixel{0, 0, 0, 255};
        if (!white && !blue && !black) {
            EXPECT_TRUE(previousPure) << "two blended pixels side by side at x " << x;
        }
        if ((white || blue) && p == previous) {
            ++run;
        } else {
            if (run > 0) runs.push_back(run);
            run = (white || blue) ? 1 : 0;
        }
        previous = p;
    }
    EXPECT_NEAR(firstLit, left, 1.0);
    ASSERT_GE(runs.size(), 8u);
    for (int length : runs) {
        EXPECT_GE(length, 1);
        EXPECT_LE(length, 3);
    }
    int total = 0;
    for (int length : runs) total += length;
    EXPECT_NEAR(total, 9 * scale, 9.0);  // pure pixels plus at most one blend per seam
}

TEST(Renderer, RendererValuesStayWithTheirRenderer) {
    auto& graphics = TestGraphics::Get();
    DrawRegistry scene;
    const auto& material = graphics.materials.Get("matUnlitSprite");
    auto blue = SolidTexture(0, 0, 255);
    Target target(64, 64);
    PropertyBlock flash;
    flash.SetFloat("_FlashStrength", 1.f);
    TestQuads quads;
    // Left: flashes in its colour (red). Right: the same material, its own values none.
    auto left = QuadOf(blue.get(), 0, {-1.f, -0.5f, 0.f, 0.5f}, &flash, material.get());
    for (auto& v : left.corners) v.color = PackColor({1, 0, 0, 1});
    auto right = QuadOf(blue.get(), 0, {0.f, -0.5f, 1.f, 0.5f}, nullptr, material.get());
    quads.quads = {left, right};
    scene.Add(&quads);
    const RenderStats stats = graphics.renderer->RenderCamera(target.camera, scene);
    scene.Remove(&quads);
    const auto pixels = target.texture.ReadPixels();
    EXPECT_EQ(At(pixels, 64, 24, 32), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(pixels, 64, 40, 32), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(material->GetFloat("_FlashStrength"), 0.f);
    EXPECT_EQ(stats.drawCalls, 2);
}

TEST(Renderer, CaptureInMidUpdateKeepsItsPictureAfterLaterDrawing) {
    auto& graphics = TestGraphics::Get();
    DrawRegistry scene;
    Target capture(330, 185);
    TestQuads quads;
    auto green = SolidTexture(0, 255, 0);
    quads.quads.push_back(QuadOf(green.get(), 0, {-10, -10, 10, 10}));
    scene.Add(&quads);
    graphics.renderer->RenderCamera(capture.camera, scene);
    auto kept = capture.texture.CopyToTexture();
    quads.quads.clear();
    graphics.renderer->RenderCamera(capture.camera, scene);  // the capture texture is now black
    scene.Remove(&quads);
    EXPECT_EQ(At(capture.texture.ReadPixels(), 330, 100, 100), (Pixel{0, 0, 0, 255}));

    // Show the kept copy full frame in a second target.
    Target shown(64, 64);
    TestQuads show;
    show.quads.push_back(QuadOf(kept.get(), 0, {-10, -10, 10, 10}));
    scene.Add(&show);
    graphics.renderer->RenderCamera(shown.camera, scene);
    scene.Remove(&show);
    EXPECT_EQ(At(shown.texture.ReadPixels(), 64, 32, 32), (Pixel{0, 255, 0, 255}));
}

TEST(Renderer, ClearsOnlyItsViewportAndLeavesTheRestWhenToldNotToClear) {
    auto& graphics = TestGraphics::Get();
    DrawRegistry scene;
    Target target(64, 64);
    target.camera.clearColor = {1, 0, 0, 1};
    graphics.renderer->RenderCamera(target.camera, scene);
    CameraView right = target.camera;
    right.viewportX = 0.5f;
    right.viewportWidth = 0.5f;
    right.clearColor = {0, 0, 1, 1};
    graphics.renderer->RenderCamera(right, scene);
    CameraView none = target.camera;
    none.clear = CameraClear::NOTHING;
    graphics.renderer->RenderCamera(none, scene);
    const auto pixels = target.texture.ReadPixels();
    EXPECT_EQ(At(pixels, 64, 10, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(pixels, 64, 50, 10), (Pixel{0, 0, 255, 255}));
}

}  // namespace
}  // namespace brim::test

namespace brim::test {
namespace {

TEST(Renderer, SpriteMasksAndClipRectanglesKeepTheirContentsInside) {
    auto& graphics = TestGraphics::Get();
    auto green = SolidTexture(0, 255, 0);
    auto white = graphics.renderer->GetBatcher().WhiteTexture().get();
    RenderTexture target(64, 64);
    CameraView camera;
    camera.target = &target;
    camera.orthographicSize = 1.f;  // 32 pixels a unit
    const WorldRect whole{-1, -1, 1, 1}, leftHalf{-1, -1, 0, 1}, top{-1, 0, 1, 1};
    TestQuads quads;
    // A mask over the left half, a full green square inside it, the mask closed again; then a white square
    // clipped to the top half, at a later order.
    auto quad = [&](const Texture* inTexture, WorldRect inWhere, int inOrder, StencilMode inMode, bool inClip) {
        DrawState state{.texture = inTexture, .order = inOrder, .clipped = inClip, .clip = top, .stencil = inMode};
        quads.quads.push_back({state, RectQuad(inWhere, {0, 0, 1, 1}, Color::White())});
    };
    quad(white, leftHalf, 0, StencilMode::INCREMENT, false);
    quads.quads.back().state.stencilRef = 0;
    quad(green.get(), whole, 0, StencilMode::EQUAL, false);
    quads.quads.back().state.stencilRef = 1;
    quad(white, leftHalf, 0, StencilMode::DECREMENT, false);
    quads.quads.back().state.stencilRef = 0;
    quad(white, {-0.25f, -1, 0.25f, 1}, 1, StencilMode::NONE, true);
    DrawRegistry scene;
    scene.Add(&quads);
    graphics.renderer->RenderCamera(camera, scene);
    const auto pixels = target.ReadPixels();
    auto at = [&](int inX, int inY) {
        const std::size_t i = (static_cast<std::size_t>(inY) * 64 + static_cast<std::size_t>(inX)) * 4;
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    EXPECT_EQ(at(10, 50), (std::array<int, 3>{0, 255, 0}));      // inside the mask
    EXPECT_EQ(at(54, 50), (std::array<int, 3>{0, 0, 0}));        // outside it: nothing, the mask itself unseen
    EXPECT_EQ(at(32, 10), (std::array<int, 3>{255, 255, 255}));  // clipped square, top half
    EXPECT_EQ(at(32, 54), (std::array<int, 3>{0, 0, 0}));        // ... and not below
    EXPECT_EQ(at(20, 54), (std::array<int, 3>{0, 255, 0}));      // the mask was closed after its contents
}

TEST(Renderer, ScreenshotsWriteWhatTheWindowShows) {
    auto& graphics = TestGraphics::Get();
    graphics.renderer->SetScreenSize(graphics.window->Width(), graphics.window->Height());
    CameraView camera;
    camera.clearColor = {0, 0, 1, 1};
    DrawRegistry scene;
    scene.Add(&camera);
    graphics.renderer->RenderFrame(scene);
    const auto path = std::filesystem::temp_directory_path() / "brimhold-render-screenshot.png";
    graphics.renderer->SaveScreenshot(path);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    auto image = Image::DecodePng(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, graphics.window->Width());
    EXPECT_EQ((std::vector<std::uint8_t>(image->rgba.begin(), image->rgba.begin() + 4)),
              (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_THROW(graphics.renderer->SaveScreenshot("/nonexistent-folder/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace brim::test

namespace brim::test {
namespace {

// Art drawn over a red target, by how it covers it: the target shows through wherever the art or its tint
// is see-through, whether or not the texture is opaque, and an opaque texture changed to a see-through one
// is blended again.
TEST(Renderer, SeeThroughArtOrTintLetsTheTargetShowAndOpaqueArtCoversIt) {
    auto& graphics = TestGraphics::Get();
    const std::vector<std::uint8_t> holed = {0, 0, 255, 255, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255};
    auto opaque = SolidTexture(0, 0, 255);
    auto seeThrough = Texture::FromPixels(2, 2, holed);
    auto madeSeeThrough = SolidTexture(0, 0, 255);
    madeSeeThrough->SetPixels(holed);
    struct Case {
        const char* what;
        const Texture* texture;
        Color tint;
        Pixel left, right;  // the bottom row's left and right halves
    } cases[] = {
        {"opaque art in white", opaque.get(), Color::White(), {0, 0, 255, 255}, {0, 0, 255, 255}},
        {"opaque art, half see-through tint", opaque.get(), {1, 1, 1, 0.5f}, {128, 0, 127, 255}, {128, 0, 127, 255}},
        {"art with a hole", seeThrough.get(), Color::White(), {0, 0, 255, 255}, {255, 0, 0, 255}},
        {"opaque art given a hole", madeSeeThrough.get(), Color::White(), {0, 0, 255, 255}, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderTexture target(64, 64);
        CameraView camera;
        camera.target = &target;
        camera.orthographicSize = 1.f;  // 32 pixels a unit: one art pixel covers 32 by 32
        camera.clearColor = {1, 0, 0, 1};
        TestQuads quads;
        quads.quads.push_back({DrawState{.texture = c.texture}, RectQuad({-1, -1, 1, 1}, {0, 0, 1, 1}, c.tint)});
        DrawRegistry scene;
        scene.Add(&quads);
        graphics.renderer->RenderCamera(camera, scene);
        const auto pixels = target.ReadPixels();
        const Pixel left = At(pixels, 64, 10, 10), right = At(pixels, 64, 54, 10);
        EXPECT_NEAR(left.r, c.left.r, 1);
        EXPECT_NEAR(left.b, c.left.b, 1);
        EXPECT_NEAR(right.r, c.right.r, 1);
        EXPECT_NEAR(right.b, c.right.b, 1);
    }
}

// A mask left open by one drawing (its closing quads never drawn) holds nothing back from the next one,
// whichever way that one clears, and even when a drawing without masks came between.
TEST(Renderer, AMaskLeftOpenByOneDrawingDoesNotReachTheNext) {
    auto& graphics = TestGraphics::Get();
    auto green = SolidTexture(0, 255, 0);
    auto white = graphics.renderer->GetBatcher().WhiteTexture().get();
    RenderTexture target(64, 64);
    CameraView camera;
    camera.target = &target;
    camera.orthographicSize = 1.f;
    const WorldRect whole{-1, -1, 1, 1}, leftHalf{-1, -1, 0, 1}, rightHalf{0, -1, 1, 1};
    auto masked = [&](WorldRect inMask, bool inClose) {
        auto quads = std::make_unique<TestQuads>();
        auto add = [&](const Texture* inTexture, WorldRect inWhere, StencilMode inMode, std::uint8_t inRef) {
            DrawState state{.texture = inTexture, .stencil = inMode, .stencilRef = inRef};
            quads->quads.push_back({state, RectQuad(inWhere, {0, 0, 1, 1}, Color::White())});
        };
        add(white, inMask, StencilMode::INCREMENT, 0);
        add(green.get(), whole, StencilMode::EQUAL, 1);
        if (inClose) add(white, inMask, StencilMode::DECREMENT, 0);
        return quads;
    };
    for (CameraClear clear : {CameraClear::SOLID_COLOR, CameraClear::NOTHING}) {
        SCOPED_TRACE(clear == CameraClear::SOLID_COLOR ? "cleared" : "not cleared");
        camera.clear = CameraClear::SOLID_COLOR;
        camera.clearColor = Color::Black();
        auto open = masked(leftHalf, false);
        DrawRegistry first;
        first.Add(open.get());
        graphics.renderer->RenderCamera(camera, first);
        DrawRegistry between;  // nothing masked
        graphics.renderer->RenderCamera(camera, between);
        auto closed = masked(rightHalf, true);
        DrawRegistry next;
        next.Add(closed.get());
        camera.clear = clear;
        graphics.renderer->RenderCamera(camera, next);
        const auto pixels = target.ReadPixels();
        EXPECT_EQ(At(pixels, 64, 54, 30), (Pixel{0, 255, 0, 255}));  // inside the second mask
        EXPECT_EQ(At(pixels, 64, 10, 30), (Pixel{0, 0, 0, 255}));    // inside only the first one
    }
}

}  // namespace
}  // namespace brim::test
