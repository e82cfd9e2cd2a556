#include "engine/assets/TexturePage.h"

#include <fmt/format.h>

#include "base/SafeFile.h"
#include "engine/assets/AssetError.h"
#include "engine/render/Texture.h"

namespace brim {

TexturePage::TexturePage(std::string inName, Image inPixels)
    : name(std::move(inName)), width(inPixels.width), height(inPixels.height), pixels(std::move(inPixels)) {}

TexturePage::TexturePage(std::string inName, std::shared_ptr<Texture> inTexture)
    : name(std::move(inName)), width(inTexture->Width()), height(inTexture->Height()), texture(std::move(inTexture)) {}
TexturePage::TexturePage(std::string inName, std::string inPath, int inWidth, int inHeight)
    : name(std::move(inName)), path(std::move(inPath)), width(inWidth), height(inHeight) {}

TexturePage::~TexturePage() = default;

void TexturePage::DecodeFromFile() const {
    if (path.empty() || !pixels.Empty()) return;
    auto bytes = ReadWholeFile(path);
    std::string reason = "the file is missing or unreadable";
    std::optional<Image> decoded = bytes ? Image::DecodePng(*bytes, &reason) : std::nullopt;
    if (!decoded || decoded->width != width || decoded->height != height)
        throw AssetError(
            fmt::format("{}: the page can no longer be read ({})", path, decoded ? "its size has changed" : reason));
    pixels = std::move(*decoded);
}

const Image& TexturePage::Pixels() const {
    if (!texture) DecodeFromFile();
    return pixels;
}

const Texture& TexturePage::GpuTexture() const {
    if (!texture) {
        DecodeFromFile();
        texture = Texture::FromPixels(width, height, pixels.rgba);
        // The card has them now; an atlas page can be sixty megabytes.
        pixels = Image{};
    }
    return *texture;
}

}  // namespace brim
