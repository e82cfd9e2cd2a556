/*
 * Tests how a quad's place, tint and values decide the shader variant it is drawn with, and that
 * the choice leaves the picture right. The grid check is first tried alone on hand-made corners;
 * then quads go through the shared renderer into small render textures, whose pixels and draw call
 * counts are compared. Last, the game's shaders are compiled in their mixes of variants. A scene
 * is given the address of a local list of quads, so the list is removed again once rendered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Batcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TestGraphics.h"

namespace brim::test {
namespace {

TEST(ShaderVariants, QuadsOnThePixelGridAreTheUnturnedWholeScaledOnesWithEdgesOnPixels) {
    // World units are pixels of a 100 by 100 target here, its origin at the bottom left.
    const glm::mat4 toClip(glm::vec4(0.02f, 0, 0, 0), glm::vec4(0, 0.02f, 0, 0), glm::vec4(0, 0, 1, 0),
                           glm::vec4(-1, -1, 0, 1));
    // A corner at 10 becomes 0.02 * 10 - 1 = -0.8 in clip space, and this viewport takes it back
    // to (-0.8 + 1) / 2 * 100 = 10, so the cases' numbers read directly as screen pixels.
    const glm::vec4 viewport(0, 0, 100, 100);
    // A quad of an 8 by 4 texture, showing all of it, corners counter-clockwise from the bottom left.
    auto quad = [](glm::vec2 inAt, glm::vec2 inSize, float inTurn = 0.f, bool inFlipX = false) {
        // The quad turns about its lower left corner, with y a quarter turn ahead of x. Turned a
        // quarter from (50, 20), a 16 by 8 quad spans 42 to 50 across and 20 to 36 up: its edges
        // still meet pixels, and the turn alone must rule it out.
        const glm::vec2 x(std::cos(inTurn), std::sin(inTurn));
        const glm::vec2 y(-x.y, x.x);
        // A flip swaps the texture coordinates and leaves the corners where they are, so the
        // winding stays counter-clockwise.
        const float u0 = inFlipX ? 1.f : 0.f, u1 = inFlipX ? 0.f : 1.f;
        const glm::vec2 corners[4] = {inAt, inAt + x * inSize.x, inAt + x * inSize.x + y * inSize.y,
                                      inAt + y * inSize.y};
        const float us[4] = {u0, u1, u1, u0}, vs[4] = {0, 0, 1, 1};
        std::array<SpriteVertex, 4> vertices;
        for (int i = 0; i < 4; ++i) vertices[i] = {corners[i].x, corners[i].y, us[i], vs[i], 0, 0, 0xffffffff};
        return vertices;
    };
    struct Case {
        const char* name;
        std::array<SpriteVertex, 4> corners;
        bool onGrid;
    };
    // Across and down may differ in scale, but both must be whole numbers of at least one: 24 / 8
    // = 3 and 8 / 4 = 2 pass, while 12 / 8 = 1.5, 4 / 8 = 0.5 and a height of 0 / 4 = 0 do not.
    const std::vector<Case> cases = {
        {"one pixel a texel", quad({10, 20}, {8, 4}), true},
        {"three pixels a texel across, two down", quad({10, 20}, {24, 8}), true},
        {"flipped", quad({10, 20}, {16, 8}, 0.f, true), true},
        {"a quarter pixel off", quad({10.25f, 20}, {16, 8}), false},
        {"half a pixel off upwards", quad({10, 20.5f}, {16, 8}), false},
        {"a texel and a half a pixel", quad({10, 20}, {12, 6}), false},
        {"two texels a pixel", quad({10, 20}, {4, 2}), false},
        {"turned a little", quad({10, 20}, {16, 8}, 0.01f), false},
        {"turned a quarter", quad({50, 20}, {16, 8}, 1.5707964f), false},
        {"no height", quad({10, 20}, {16, 0}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuadOnPixelGrid(c.corners, toClip, viewport, 8, 4), c.onGrid) << c.name;
    }
    // The same quad in a viewport that starts at a half pixel is off the grid.
    EXPECT_FALSE(QuadOnPixelGrid(quad({10, 20}, {16, 8}), toClip, {0.5f, 0, 100, 100}, 8, 4));
}

// A render texture whose camera shows 200 pixels a world unit: two screen pixels an art pixel.
struct GridTarget {
    RenderTexture texture{132, 74};
    CameraView camera;
    GridTarget() {
        // The camera points at this object's own texture, so a copy of the struct would still draw
        // into the first one's.
        camera.target = &texture;
        // The size is half the height in world units: 37 / 200 = 0.185, so the 74 rows span 0.37
        // units.
        camera.orthographicSize = 74.f / 2.f / 200.f;
        camera.clearColor = Color::Black();
    }
    // World position of a screen pixel's lower left corner (x right, y up from the bottom).
    static float WorldX(float inPixel) { return (inPixel - 66.f) / 200.f; }
    // Half the texture's size is taken off because the camera looks at the world's origin: pixel
    // 37 up is world 0, and pixel 30 is -0.035.
    static float WorldY(float inPixel) { return (inPixel - 37.f) / 200.f; }
};

TEST(ShaderVariants, TheGridsNearestSamplingShowsTheCrispPixelsAndCrispSamplingStaysOffIt) {
    auto& graphics = TestGraphics::Get();
    DrawRegistry scene;
    GridTarget target;
    // Four texels in a row: red, green, blue, white.
    const std::vector<std::uint8_t> art = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto stripe = Texture::FromPixels(4, 1, art);
    // The quad is 8 by 2 pixels for 4 by 1 texels, two pixels a texel both ways, so the left edge
    // alone decides whether it is on the grid.
    auto draw = [&](float inLeftPixel) {
        TestQuads quads;
        DrawState state{.texture = stripe.get()};
        quads.quads.push_back({state, RectQuad({GridTarget::WorldX(inLeftPixel), GridTarget::WorldY(30),
                                                GridTarget::WorldX(inLeftPixel + 8), GridTarget::WorldY(32)},
                                               {0, 0, 1, 1}, Color::White())});
        scene.Add(&quads);
        graphics.renderer->RenderCamera(target.camera, scene);
        scene.Remove(&quads);
        return target.texture.ReadPixels();
    };
    // Row 43 from the top is row 73 - 43 = 30 from the bottom, the lower of the two rows the quad
    // covers.
    const int row = 74 - 31;  // rows are read from the top
    const Pixel texels[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    // On the grid: every screen pixel shows its whole texel, none a blend of two.
    const auto onGrid = draw(20);
    for (int x = 20; x < 28; ++x) EXPECT_EQ(At(onGrid, 132, x, row), texels[(x - 20) / 2]) << "x " << x;
    // A quarter pixel to the right: the pixel holding each seam blends its two texels, the rest are whole.
    const auto off = draw(20.25f);
    // The seams now lie at 22.25, 24.25 and 26.25. Nearest sampling would give pixel 22, whose
    // centre is 22.5, pure green, so a blend there shows that the crisp sampling was used.
    for (int seam : {22, 24, 26}) {
        const Pixel p = At(off, 132, seam, row);
        EXPECT_FALSE(p == texels[(seam - 20) / 2 - 1] || p == texels[(seam - 20) / 2]) << "seam at x " << seam;
    }
    // Pixel 23 lies wholly within the green texel, which runs from 22.25 to 24.25.
    EXPECT_EQ(At(off, 132, 23, row), texels[1]);
}

TEST(ShaderVariants, ARunOfWhiteAndTintedQuadsKeepsOneCallAndEveryTint) {
    auto& graphics = TestGraphics::Get();
    DrawRegistry scene;
    GridTarget target;
    auto white = SolidTexture(255, 255, 255);
    auto reddened = graphics.materials.Get("matUnlitSprite")->Instantiate();
    reddened->SetMainColor({1, 0, 0, 1});
    const Material* plain = graphics.materials.Get("matUnlitSprite").get();
    struct Case {
        const char* name;
        const Material* material;
        Color left, right;
        Pixel leftPixel, rightPixel;
    };
    const Pixel drawnWhite{255, 255, 255, 255}, drawnRed{255, 0, 0, 255}, drawnGreen{0, 255, 0, 255};
    // The first two cases swap the tints, so a variant chosen from the run's first quad alone
    // would lose the green in one of them. The third has white corners and takes its red from the
    // material, so looking at the corners alone is not enough either.
    const std::vector<Case> cases = {
        {"white first", plain, Color::White(), {0, 1, 0, 1}, drawnWhite, drawnGreen},
        {"tinted first", plain, {0, 1, 0, 1}, Color::White(), drawnGreen, drawnWhite},
        {"in white, of a red material", reddened.get(), Color::White(), Color::White(), drawnRed, drawnRed},
    };
    for (const Case& c : cases) {
        TestQuads quads;
        // Two orders, so that the quads are two items of the list and one run of the batcher.
        for (auto [left, color] : {std::pair{10.f, c.left}, std::pair{70.f, c.right}}) {
            // The comparison serves as the order: 0 for the quad at 10, 1 for the one at 70.
            quads.quads.push_back({DrawState{.texture = white.get(), .material = c.material, .order = left > 50.f},
                                   RectQuad({GridTarget::WorldX(left), GridTarget::WorldY(20),
                                             GridTarget::WorldX(left + 40), GridTarget::WorldY(50)},
                                            {0, 0, 1, 1}, color)});
        }
        scene.Add(&quads);
        const RenderStats stats = graphics.renderer->RenderCamera(target.camera, scene);
        scene.Remove(&quads);
        EXPECT_EQ(stats.drawCalls, 1) << c.name;
        const auto pixels = target.texture.ReadPixels();
        EXPECT_EQ(At(pixels, 132, 30, 74 - 35), c.leftPixel) << c.name;
        EXPECT_EQ(At(pixels, 132, 90, 74 - 35), c.rightPixel) << c.name;
    }
}

TEST(ShaderVariants, EachDrawTakesTheVariantItsValuesCallFor) {
    auto& graphics = TestGraphics::Get();
    // The text starts right after the bracket because GLSL ES wants the version on the very first
    // line.
    const std::string vertex = R"(#version 300 es
uniform mat4 u_ViewProjection;
layout(location = 0) in vec2 a_Position;
void main() { gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0); }
)";
    // To GLSL the variant lines are mere comments, but Shader::Compile reads them: each gives a
    // define and the value that switches it on. Green is written in any mix, so a pixel's red and
    // blue tell which variants ran.
    const std::string fragment = R"(#version 300 es
// variant RED if _Red
// variant BLUE if _Blue
precision mediump float;
uniform float _Red; // default 0
uniform float _Blue; // default 0
out vec4 o_Color;
void main() {
    o_Color = vec4(0.0, 1.0, 0.0, 1.0);
#ifdef RED
    o_Color.r = max(_Red, 0.5);  // half red would show the variant where its value is zero
#endif
#ifdef BLUE
    o_Color.b = max(_Blue, 0.5);
#endif
}
)";
    auto shader = Shader::Compile("two variants", vertex, fragment);
    ASSERT_EQ(shader->Variants().size(), 2u);
    EXPECT_EQ(shader->GridBit(), 0u);
    EXPECT_EQ(shader->Properties().size(), 2u) << "the full program has both variants in";
    Material material("two variants", shader);

    DrawRegistry scene;
    RenderTexture texture(64, 64);
    CameraView camera;
    camera.target = &texture;
    camera.orthographicSize = 1.f;
    PropertyBlock red, blue, both;
    red.SetFloat("_Red", 1.f);
    blue.SetFloat("_Blue", 1.f);
    both.SetFloat("_Red", 1.f);
    both.SetFloat("_Blue", 1.f);
    TestQuads quads;
    const PropertyBlock* values[4] = {nullptr, &red, &blue, &both};
    for (int i = 0; i < 4; ++i) {
        // Each quad is half a unit wide, 16 of the 64 pixels: the second runs from -0.5 to 0,
        // pixels 16 to 32, and is read at its middle, 24.
        const float left = -1.f + 0.5f * static_cast<float>(i);
        quads.quads.push_back({DrawState{.material = &material, .values = values[i]},
                               RectQuad({left, -1.f, left + 0.5f, 1.f}, {0, 0, 1, 1}, Color::White())});
    }
    scene.Add(&quads);
    const RenderStats stats = graphics.renderer->RenderCamera(camera, scene);
    scene.Remove(&quads);
    // No two of the four quads hold the same values, so none can share a call.
    EXPECT_EQ(stats.drawCalls, 4);
    const auto pixels = texture.ReadPixels();
    EXPECT_EQ(At(pixels, 64, 8, 32), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(pixels, 64, 24, 32), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(At(pixels, 64, 40, 32), (Pixel{0, 255, 255, 255}));
    EXPECT_EQ(At(pixels, 64, 56, 32), (Pixel{255, 255, 255, 255}));

    // The lines lack a condition, use the wrong word, or name a value the shader does not have.
    // Each goes in just below the version line, with the rest of the shader as it compiled above,
    // so the added line is what makes it throw.
    for (const char* line : {"// variant RED", "// variant RED when _Red", "// variant RED if red"}) {
        EXPECT_THROW(
            Shader::Compile("bad", vertex,
                            std::string("#version 300 es\n") + line + "\n" + fragment.substr(fragment.find('\n') + 1)),
            ShaderError)
            << line;
    }
}

TEST(ShaderVariants, EveryShaderOfTheGameCompilesInEveryMixOfItsVariants) {
    // A variant is compiled when a draw first asks for it: one that does not compile would stop a frame.
    auto& graphics = TestGraphics::Get();
    int mixes = 0;
    for (const std::string& name : graphics.materials.Names()) {
        const Shader& shader = graphics.materials.Get(name)->GetShader();
        // Two variants give 3, so the loop tries 0 to 3; a shader without variants gives 0 and is
        // still compiled once. The shift and the loop's end need fewer than 32 variants.
        const std::uint32_t all = (1u << shader.Variants().size()) - 1;
        for (std::uint32_t bits = 0; bits <= all; ++bits) {
            EXPECT_NO_THROW(shader.ProgramFor(bits)) << name << " with variants " << bits;
            ++mixes;
        }
    }
    // Four variants make 2 to the 4th = 16 mixes, and each other material adds at least one, so
    // ten materials would need 16 + 10 - 1 = 25.
    EXPECT_GE(mixes, 16 + static_cast<int>(graphics.materials.Names().size()) - 1)
        << "the plain sprite's four variants are among them";
}

}  // namespace
}  // namespace brim::test
