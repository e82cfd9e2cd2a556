#pragma once
// A picture on the graphics card. Art is kept premultiplied by its alpha so that filtering at fractional
// scales never darkens an outline; lookup tables (a plating colour map, a colour-swap table) keep their
// bytes exactly as written. Pixel rows run top-down in every call here, as in a PNG file.

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brim {

enum class TextureFilter {
    CRISP,  // art pixels: sharp edges at any scale, one smooth screen pixel where two art pixels meet
    POINT,  // exact texel lookups, for tables read by a shader
};

enum class TextureWrap { CLAMP, REPEAT };

struct TextureOptions {
    TextureFilter filter = TextureFilter::CRISP;
    TextureWrap wrap = TextureWrap::CLAMP;
    bool premultiply = true;  // false for tables whose bytes are data, not colour
};

class Texture {
public:
    // inRgba holds inWidth × inHeight × 4 bytes, or is empty for a texture of transparent black.
    static std::shared_ptr<Texture> FromPixels(int inWidth, int inHeight, std::span<const std::uint8_t> inRgba,
                                               TextureOptions inOptions = {});
    // The bytes the card is given for inRgba: rows bottom-up, premultiplied unless the options say not.
    // Touches no graphics context, so that a worker can make them ahead of the upload.
    static std::vector<std::uint8_t> CardRows(std::span<const std::uint8_t> inRgba, int inWidth, int inHeight,
                                              TextureOptions inOptions = {});
    // A texture of rows that CardRows made with the same options.
    static std::shared_ptr<Texture> FromCardRows(int inWidth, int inHeight, std::span<const std::uint8_t> inRows,
                                                 TextureOptions inOptions = {});
    // A texture whose storage someone else fills (a render target); premultiplied by nature.
    static std::shared_ptr<Texture> Blank(int inWidth, int inHeight, TextureOptions inOptions = {});

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces every pixel; inRgba must hold Width() × Height() × 4 bytes.
    void SetPixels(std::span<const std::uint8_t> inRgba);
    void SetWrap(TextureWrap inWrap);

    int Width() const { return width; }
    int Height() const { return height; }
    const TextureOptions& Options() const { return options; }
    // Whether every pixel of the last upload is fully opaque; never for storage the card fills itself.
    bool Opaque() const { return opaque; }
    GLuint Id() const { return id; }

private:
    Texture(int inWidth, int inHeight, TextureOptions inOptions);
    void ApplySampling();
    void Upload(std::span<const std::uint8_t> inRows);

    GLuint id = 0;
    int width = 0;
    int height = 0;
    TextureOptions options;
    bool opaque = false;
};

// Straight-alpha bytes to premultiplied ones, in place.
void PremultiplyAlpha(std::span<std::uint8_t> ioRgba);
// Premultiplied bytes back to straight alpha, in place (for pictures written to files).
void UnpremultiplyAlpha(std::span<std::uint8_t> ioRgba);

}  // namespace brim
