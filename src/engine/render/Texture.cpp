/*
 * Turns top-down RGBA bytes into OpenGL textures and keeps their sampling state. FromPixels makes
 * storage through Blank, then SetPixels checks the byte count, has CardRows flip and premultiply a
 * copy, and passes that to Upload. FromCardRows joins the same path at Upload, with rows prepared
 * earlier. Construction, upload, sampling changes and destruction all need the GL context current,
 * and all but destruction leave this texture bound to GL_TEXTURE_2D on the active unit.
 */
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace brim {

namespace {

// GL counts rows bottom-up; every caller here speaks top-down.
std::vector<std::uint8_t> FlipRows(std::span<const std::uint8_t> inRgba, int inWidth, int inHeight) {
    // The input must hold inWidth × inHeight × 4 bytes, since the copy trusts the dimensions. With
    // three rows, row 0 lands in row 2 and row 1 stays in place.
    std::vector<std::uint8_t> flipped(inRgba.size());
    const std::size_t row = static_cast<std::size_t>(inWidth) * 4;
    for (int y = 0; y < inHeight; ++y) {
        std::copy_n(inRgba.data() + row * static_cast<std::size_t>(y), row,
                    flipped.data() + row * static_cast<std::size_t>(inHeight - 1 - y));
    }
    return flipped;
}

}  // namespace

void PremultiplyAlpha(std::span<std::uint8_t> ioRgba) {
    for (std::size_t i = 0; i + 3 < ioRgba.size(); i += 4) {
        const unsigned a = ioRgba[i + 3];
        // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha
        // 255 leaves a colour unchanged.
        for (std::size_t c = 0; c < 3; ++c) ioRgba[i + c] = static_cast<std::uint8_t>((ioRgba[i + c] * a + 127) / 255);
    }
}

void UnpremultiplyAlpha(std::span<std::uint8_t> ioRgba) {
    for (std::size_t i = 0; i + 3 < ioRgba.size(); i += 4) {
        const unsigned a = ioRgba[i + 3];
        // Nothing can be recovered at alpha 0, and the division below would be by zero.
        if (a == 0) continue;
        for (std::size_t c = 0; c < 3; ++c) {
            // Rounding loses a little on the way back: 100 at alpha 128 gives 25564 / 128 = 199,
            // though 200 went in. The cap matters when a colour exceeds its alpha: 200 at alpha
            // 100 comes to 510, which would wrap in a byte.
            ioRgba[i + c] = static_cast<std::uint8_t>(std::min(255u, (ioRgba[i + c] * 255u + a / 2) / a));
        }
    }
}

Texture::Texture(int inWidth, int inHeight, TextureOptions inOptions)
    : width(inWidth), height(inHeight), options(inOptions) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Allocates level 0 at its final size without pixels; Upload later replaces the contents and
    // never the storage.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling();
}

Texture::~Texture() {
    if (id) glDeleteTextures(1, &id);
}

std::shared_ptr<Texture> Texture::Blank(int inWidth, int inHeight, TextureOptions inOptions) {
    if (inWidth <= 0 || inHeight <= 0) {
        throw std::invalid_argument(fmt::format("A texture of {} by {} pixels cannot be made", inWidth, inHeight));
    }
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<Texture>(new Texture(inWidth, inHeight, inOptions));
}

std::shared_ptr<Texture> Texture::FromPixels(int inWidth, int inHeight, std::span<const std::uint8_t> inRgba,
                                             TextureOptions inOptions) {
    auto texture = Blank(inWidth, inHeight, inOptions);
    // Without pixels there is no upload, so Opaque() stays false.
    if (!inRgba.empty()) texture->SetPixels(inRgba);
    return texture;
}

std::vector<std::uint8_t> Texture::CardRows(std::span<const std::uint8_t> inRgba, int inWidth, int inHeight,
                                            TextureOptions inOptions) {
    std::vector<std::uint8_t> rows = FlipRows(inRgba, inWidth, inHeight);
    if (inOptions.premultiply) PremultiplyAlpha(rows);
    return rows;
}

std::shared_ptr<Texture> Texture::FromCardRows(int inWidth, int inHeight, std::span<const std::uint8_t> inRows,
                                               TextureOptions inOptions) {
    const std::size_t expected = static_cast<std::size_t>(inWidth) * static_cast<std::size_t>(inHeight) * 4;
    if (inRows.size() != expected) {
        throw std::invalid_argument(
            fmt::format("{} bytes given for a texture of {} by {} pixels", inRows.size(), inWidth, inHeight));
    }
    auto texture = Blank(inWidth, inHeight, inOptions);
    texture->Upload(inRows);
    return texture;
}

void Texture::SetPixels(std::span<const std::uint8_t> inRgba) {
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (inRgba.size() != expected) {
        throw std::invalid_argument(
            fmt::format("{} bytes given for a texture of {} by {} pixels", inRgba.size(), width, height));
    }
    Upload(CardRows(inRgba, width, height, options));
}

void Texture::Upload(std::span<const std::uint8_t> inRows) {
    opaque = true;
    // Stops at the first alpha below 255. Premultiplying leaves alpha alone, so the answer is the
    // same for colour and table textures.
    for (std::size_t i = 3; i < inRows.size() && opaque; i += 4) opaque = inRows[i] == 255;
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed. This setting belongs to the context, not the texture: under an
    // alignment of 8, a row 3 pixels wide would be read as 16 bytes instead of 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, inRows.data());
}

void Texture::SetWrap(TextureWrap inWrap) {
    options.wrap = inWrap;
    ApplySampling();
}

void Texture::ApplySampling() {
    glBindTexture(GL_TEXTURE_2D, id);
    // Crisp sampling lets the hardware blend exactly at the seam between two art pixels; the sprite shaders
    // move every other sample to its texel's centre (see shaders/sprite.frag.glsl).
    const GLint filter = options.filter == TextureFilter::CRISP ? GL_LINEAR : GL_NEAREST;
    // Only level 0 exists, so the minifying filter must be one without mipmaps; GL's default
    // expects them and would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = options.wrap == TextureWrap::CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace brim
