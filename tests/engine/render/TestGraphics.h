#pragma once
// One offscreen window, renderer and material registry shared by the drawing tests, opened on first use.
// Tests draw into render textures and read the pixels back.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/MaterialRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace brim::test {

struct TestGraphics {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    MaterialRegistry materials;

    // Kept to the end of the process, never closed: closing would unload the driver before the leak check
    // runs and make the driver's own bookkeeping look lost.
    static TestGraphics& Get() {
        static TestGraphics* graphics = new TestGraphics();
        return *graphics;
    }
    static std::filesystem::path ShaderFolder() {
        const char* source = std::getenv("BRIMHOLD_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "assets" / "shaders";
    }

private:
    TestGraphics() {
        window = Window::Open({.width = 64, .height = 64, .offscreen = true, .vsync = false});
        renderer = std::make_unique<Renderer>();
        materials.LoadFolder(ShaderFolder());
        renderer->GetBatcher().SetDefaultMaterial(materials.Get("matUnlitSprite"));
    }
};

// A drawable that hands over whatever quads a test gives it.
class TestQuads : public IDrawable {
public:
    struct Quad {
        DrawState state;
        std::array<SpriteVertex, 4> corners;
    };
    int layer = 0;
    std::vector<Quad> quads;

    int DrawLayer() const override { return layer; }
    void Submit(DrawPass& ioPass) override {
        for (const Quad& quad : quads) ioPass.list.AddQuad(quad.state, quad.corners);
    }
};

// A texture of solid colour.
inline std::shared_ptr<Texture> SolidTexture(std::uint8_t inR, std::uint8_t inG, std::uint8_t inB, int inSize = 2) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < inSize * inSize; ++i) pixels.insert(pixels.end(), {inR, inG, inB, 255});
    return Texture::FromPixels(inSize, inSize, pixels);
}

// One RGBA pixel of a read-back, in the order the target stores them (bottom row first).
struct Pixel {
    int r, g, b, a;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

inline Pixel At(const std::vector<std::uint8_t>& inPixels, int inWidth, int inX, int inY) {
    const std::size_t i =
        (static_cast<std::size_t>(inY) * static_cast<std::size_t>(inWidth) + static_cast<std::size_t>(inX)) * 4;
    return {inPixels[i], inPixels[i + 1], inPixels[i + 2], inPixels[i + 3]};
}

}  // namespace brim::test
