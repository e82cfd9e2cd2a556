#include "engine/assets/TexturePage.h"

#include "engine/render/Texture.h"

namespace brim {

TexturePage::TexturePage(std::string inName, Image inPixels)
    : name(std::move(inName)), width(inPixels.width), height(inPixels.height), pixels(std::move(inPixels)) {}

TexturePage::TexturePage(std::string inName, std::shared_ptr<Texture> inTexture)
    : name(std::move(inName)), width(inTexture->Width()), height(inTexture->Height()), texture(std::move(inTexture)) {}

TexturePage::~TexturePage() = default;

const Texture& TexturePage::GpuTexture() const {
    if (!texture) {
        texture = Texture::FromPixels(width, height, pixels.rgba);
        // The card has them now; an atlas page can be sixty megabytes.
        pixels = Image{};
    }
    return *texture;
}

}  // namespace brim
