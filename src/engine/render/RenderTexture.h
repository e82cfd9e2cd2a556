#pragma once
// A texture a camera can draw into: the capture textures behind character portraits and screen captures.
// Its colour is a Texture like any other, so a sprite or an image shows it directly; ReadPixels brings the
// picture back for saving or for building a plain texture from it.

#include <GLES3/gl3.h>

#include <memory>

#include "engine/render/Texture.h"

namespace brim {

class RenderTexture {
public:
    // Every render texture has a stencil (canvas masks drawn into it work as on screen); inDepthBits 24
    // adds the depth buffer some captures ask for.
    RenderTexture(int inWidth, int inHeight, int inDepthBits = 0, TextureFilter inFilter = TextureFilter::CRISP);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return color->Width(); }
    int Height() const { return color->Height(); }
    const std::shared_ptr<Texture>& ColorTexture() const { return color; }
    GLuint Framebuffer() const { return framebuffer; }

    // Top-down rows of straight-alpha RGBA bytes.
    std::vector<std::uint8_t> ReadPixels() const;
    // A new plain texture holding what was drawn here last (the capture outlives the next drawing).
    std::shared_ptr<Texture> CopyToTexture() const;

private:
    std::shared_ptr<Texture> color;
    GLuint framebuffer = 0;
    GLuint depth = 0;
};

// Top-down rows of RGBA bytes of the bound framebuffer's rectangle (x, y from the bottom left), with straight
// alpha, or as they are (premultiplied) when inStraightAlpha is false.
std::vector<std::uint8_t> ReadFramebufferPixels(int inX, int inY, int inWidth, int inHeight,
                                                bool inStraightAlpha = true);

}  // namespace brim
