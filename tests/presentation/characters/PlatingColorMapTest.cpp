// A plated item in the game's own material: the map the platings are built with puts each plating's
// colours on the metal, so a ruby sword reads red and an emerald one green.
#include <gtest/gtest.h>

#include "engine/render/CameraView.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TestGraphics.h"
#include "model/items/PlatingData.h"
#include "presentation/characters/CharacterViews.h"

namespace brim::test {
namespace {

struct Rgb {
    int r, g, b;
};

// Bright metal, filling a small target, drawn in the material with the plating's mapping colour.
Rgb DrawPlated(const Material& inMaterial, std::string_view inPlatingType) {
    auto& graphics = TestGraphics::Get();
    std::vector<std::uint8_t> metal;
    for (int i = 0; i < 16; ++i) metal.insert(metal.end(), {200, 200, 200, 255});
    auto art = Texture::FromPixels(4, 4, metal);
    RenderTexture target(16, 16);
    CameraView camera;
    camera.target = &target;
    camera.orthographicSize = 0.5f;
    PropertyBlock values;
    TestQuads quads;
    DrawState state{.texture = art.get(), .material = &inMaterial, .values = &values};
    const Color mapping = ToColor(PlatingData::GetPlatingData(inPlatingType).mappingColor());
    quads.quads.push_back({state, RectQuad({-0.5f, -0.5f, 0.5f, 0.5f}, {0, 0, 1, 1}, mapping)});
    DrawRegistry scene;
    scene.Add(&quads);
    graphics.renderer->RenderCamera(camera, scene);
    const auto pixels = target.ReadPixels();
    const std::size_t i = (8 * 16 + 8) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

TEST(PlatingColorMap, EachPlatingColoursTheMetalItsOwnWay) {
    PlatingData::CreatePlatingData();
    auto material = TestGraphics::Get().materials.Get(std::string(CharacterViews::MAT_ENHANCED_ITEM))->Instantiate();
    CharacterViews::ApplyPlatingColorMap(*material);
    const std::shared_ptr<Texture> map = material->GetTexture("_ColorMap");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Width(), 256);
    EXPECT_EQ(map->Height(), 2);
    EXPECT_EQ(map->Options().filter, TextureFilter::POINT);

    const Rgb ruby = DrawPlated(*material, "44");
    EXPECT_GT(ruby.r, 200);
    EXPECT_LT(ruby.g, 90);
    EXPECT_LT(ruby.b, 90);
    const Rgb emerald = DrawPlated(*material, "42");
    EXPECT_GT(emerald.g, emerald.r + 50);
    EXPECT_GT(emerald.g, emerald.b + 50);
    const Rgb gold = DrawPlated(*material, "32");
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 180);
    EXPECT_LT(gold.b, gold.g - 60);
}

}  // namespace
}  // namespace brim::test
