/*
 * Compiles the game's materials and checks what they put on screen by drawing one quad and reading
 * back a pixel. Each picture check goes through DrawWith, which renders solid art with a given
 * material, colour and property values into a small off-screen target and returns the pixel near
 * its middle. The expected colours are either exact within a small tolerance or loose bounds where
 * only the tendency matters. The tests share one graphics setup, obtained from TestGraphics::Get.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/RenderTexture.h"
#include "engine/render/TestGraphics.h"

namespace brim::test {
namespace {

TEST(Materials, EveryMaterialOfTheGameCompiles) {
    auto& materials = TestGraphics::Get().materials;
    for (const char* name : {"matUnlitSprite",    "matUnlitSpriteColorOverlay",
                             "matSinWave",        "matBottleFill",
                             "matDarkLordPortal", "matPathPortal",
                             "matPathWarpPortal", "matDissolve",
                             "matGrayscale",      "matWhite",
                             "matNegative",       "matGlowTolerance",
                             "matCamouflage",     "matRelicBottle",
                             "matDisplacement",   "matEnhancedItem",
                             "matHueShift",       "matColumnColorSwap",
                             "fontDefault",       "fontPlain"}) {
        // EXPECT rather than ASSERT, so one run names each material that is missing.
        EXPECT_TRUE(materials.Find(name)) << name;
    }
    // Find gives a result that can be tested, while Get throws for an unknown name.
    EXPECT_THROW(materials.Get("matNoSuchThing"), std::out_of_range);
    // Starting values come from the shader's own notes.
    EXPECT_FLOAT_EQ(materials.Get("matDissolve")->GetFloat("_Cutoff"), 1.f);
    EXPECT_EQ(materials.Get("matHueShift")->GetColor("_HueShift"), (Color{1, 0, 0, 1}));
}

TEST(Materials, AShaderThatDoesNotCompileSaysWhichAndWhy) {
    // Called for its setup alone: compiling a shader needs a live graphics context.
    TestGraphics::Get();
    try {
        // The vertex stage is valid and only the fragment stage uses an undeclared name, so the
        // message must point to matBroken.frag.
        Shader::Compile("matBroken", "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n",
                        "#version 300 es\nprecision mediump float;\nout vec4 o;\nvoid main() { o = nonsense; }\n");
        // Reached only if nothing was thrown; an exception of another type would escape the catch
        // and fail the test as well.
        FAIL() << "compiled";
    } catch (const ShaderError& error) {
        EXPECT_NE(std::string(error.what()).find("matBroken.frag"), std::string::npos) << error.what();
    }
}

// Plain ints, so failure messages print numbers where 8-bit values would print as characters.
// Alpha is left out.
struct Rgb {
    int r, g, b;
};

// Draws a full-target quad of solid art in a material and reads the middle pixel.
Rgb DrawWith(const std::string& inMaterial, std::array<std::uint8_t, 4> inArt, Color inColor,
             const std::function<void(PropertyBlock&)>& inValues, float inLocalY = 0.5f) {
    auto& graphics = TestGraphics::Get();
    std::vector<std::uint8_t> art;
    for (int i = 0; i < 16; ++i) art.insert(art.end(), inArt.begin(), inArt.end());
    auto texture = Texture::FromPixels(4, 4, art);
    RenderTexture target(16, 16);
    CameraView camera;
    camera.target = &target;
    // Half the height of the view: the target shows y -0.5 to 0.5, exactly one unit.
    camera.orthographicSize = 0.5f;
    PropertyBlock values;
    // Tests without property values pass nullptr, which becomes an empty function here.
    if (inValues) inValues(values);
    TestQuads quads;
    // The state holds raw pointers to the texture and the values, so both must live until
    // RenderCamera has returned.
    DrawState state{.texture = texture.get(), .material = graphics.materials.Get(inMaterial).get(), .values = &values};
    // The quad is tall enough that the middle pixel sits at inLocalY of the picture.
    const float bottom = -inLocalY, top = 1.f - inLocalY;
    // The quad is one unit high and slides with inLocalY: for 0.3 it runs from -0.3 to 0.7, so the
    // target's middle at y 0 lies 0.3 up the picture. Only 0.5 covers the whole target.
    quads.quads.push_back({state, RectQuad({-0.5f, bottom, 0.5f, top}, {0, 0, 1, 1}, inColor)});
    DrawRegistry scene;
    scene.Add(&quads);
    graphics.renderer->RenderCamera(camera, scene);
    const auto pixels = target.ReadPixels();
    // Column 8 of row 8, four bytes per pixel. Its centre is half a pixel off the exact middle,
    // 1/32 of the picture, so heights to be tested should keep clear of an edge by more than that.
    const std::size_t i = (8 * 16 + 8) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

TEST(Materials, EachDoesWhatItsUsersExpect) {
    // Three steps of slack out of 255 absorb rounding in the shaders and the target.
    auto near = [](int inValue, int inExpected) { return std::abs(inValue - inExpected) <= 3; };
    const Color white = Color::White();
    const std::array<std::uint8_t, 4> red{255, 0, 0, 255}, grey{128, 128, 128, 255}, dark{40, 40, 40, 255};

    Rgb c = DrawWith("matGrayscale", red, white, nullptr);
    // Red weighs 0.299 in the usual luma formula, and 0.299 of 255 is about 76.
    EXPECT_TRUE(near(c.r, 76) && near(c.g, 76) && near(c.b, 76)) << c.r << " " << c.g << " " << c.b;
    c = DrawWith("matWhite", red, {0, 1, 0, 1}, nullptr);
    EXPECT_TRUE(near(c.r, 0) && near(c.g, 255) && near(c.b, 0));
    c = DrawWith("matNegative", red, white, nullptr);
    EXPECT_TRUE(near(c.r, 0) && near(c.g, 255) && near(c.b, 255));
    c = DrawWith("matUnlitSprite", red, {0, 0, 1, 1}, [](PropertyBlock& v) { v.SetFloat("_FlashStrength", 1.f); });
    // Multiplying red art by blue would give black, so full blue shows that the flash replaces the
    // art's colour.
    EXPECT_TRUE(near(c.r, 0) && near(c.b, 255));

    // Dissolve: whole at cutoff 1, gone at 0.
    c = DrawWith("matDissolve", red, white, [](PropertyBlock& v) { v.SetFloat("_Cutoff", 1.f); });
    EXPECT_TRUE(near(c.r, 255));
    c = DrawWith("matDissolve", red, white, [](PropertyBlock& v) { v.SetFloat("_Cutoff", 0.f); });
    EXPECT_TRUE(near(c.r, 0));

    // Glow: dark art shines only once the threshold falls to it.
    c = DrawWith("matGlowTolerance", dark, white, [](PropertyBlock& v) { v.SetFloat("_Threshold", 1.f); });
    EXPECT_TRUE(near(c.r, 0));
    c = DrawWith("matGlowTolerance", dark, white, [](PropertyBlock& v) { v.SetFloat("_Threshold", 0.f); });
    EXPECT_TRUE(near(c.r, 255) && near(c.g, 255));

    // Hue shift by green turns red towards green.
    c = DrawWith("matHueShift", red, white, [](PropertyBlock& v) { v.SetColor("_HueShift", {0, 1, 0, 1}); });
    EXPECT_GT(c.g, 150);
    EXPECT_LT(c.r, 60);

    // Tinted overlay: grey art takes the tint's hue; untinted it multiplies.
    c = DrawWith("matUnlitSpriteColorOverlay", grey, {0, 0, 1, 1},
                 [](PropertyBlock& v) { v.SetFloat("_OverlayStrength", 1.f); });
    // Plain multiplication would give a blue of only about 128, so passing 200 needs the overlay.
    EXPECT_GT(c.b, 200);
    EXPECT_LT(c.r, 60);

    // Plated metal takes the plating colour the renderer's colour points at.
    std::vector<std::uint8_t> map(256 * 2 * 4, 0);
    for (int row = 0; row < 2; ++row) {
        // Texel 6 starts at byte 24 in row 0 and at byte 1048 in row 1. Both rows get the same
        // colours, so the row that is sampled makes no difference.
        const std::size_t at = static_cast<std::size_t>(row * 256 + 6) * 4;  // plating 3: columns 6 and 7
        map[at] = 255, map[at + 3] = 255;                                    // primary red
        map[at + 4 + 2] = 255, map[at + 4 + 3] = 255;                        // secondary blue
    }
    // Point filtering and no premultiplying keep the looked-up colours exact, without blending in
    // the empty neighbours.
    auto colorMap = Texture::FromPixels(256, 2, map, {.filter = TextureFilter::POINT, .premultiply = false});
    // The added 0.000390625 is a tenth of a texel (0.1 / 256), which puts each coordinate inside
    // its texel and not on the border with the one before.
    const Color mapping{6.f / 256 + 0.000390625f, 7.f / 256 + 0.000390625f, 0, 1};
    const std::array<std::uint8_t, 4> brightMetal{200, 200, 200, 255}, shadedMetal{70, 70, 70, 255};
    // The same mapping is drawn twice: bright metal must come out in the primary red, shaded metal
    // in the secondary blue.
    c = DrawWith("matEnhancedItem", brightMetal, mapping,
                 [&](PropertyBlock& v) { v.SetTexture("_ColorMap", colorMap); });
    EXPECT_GT(c.r, 200);
    EXPECT_LT(c.b, 140);
    c = DrawWith("matEnhancedItem", shadedMetal, mapping,
                 [&](PropertyBlock& v) { v.SetTexture("_ColorMap", colorMap); });
    EXPECT_GT(c.b, 90);
    EXPECT_LT(c.r, 20);

    // The bottle is filled to its level and clear above it.
    auto level = [](PropertyBlock& v) { v.SetFloat("_LiquidOffsetY", 0.6f), v.SetFloat("_WaveStrength", 0.f); };
    EXPECT_TRUE(near(DrawWith("matBottleFill", red, white, level, 0.3f).r, 255));
    EXPECT_TRUE(near(DrawWith("matBottleFill", red, white, level, 0.9f).r, 0));

    // Plain text is the text colour exactly, whatever the glyph page's colour.
    c = DrawWith("fontPlain", grey, {0.2f, 0.4f, 0.6f, 1}, nullptr);
    // These are 0.2, 0.4 and 0.6 of 255. Multiplying by the grey page would roughly halve them.
    EXPECT_TRUE(near(c.r, 51) && near(c.g, 102) && near(c.b, 153));
}

}  // namespace
}  // namespace brim::test
