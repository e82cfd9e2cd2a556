#include "engine/render/TextureCache.h"

namespace brim {

const Texture& TextureCache::For(const std::shared_ptr<const TexturePage>& inPage) {
    Entry& entry = textures[inPage.get()];
    // A page freed and another made at the same address must not inherit the old picture.
    if (!entry.texture || entry.page.expired() || entry.page.lock() != inPage) {
        const Image& pixels = inPage->Pixels();
        entry.page = inPage;
        entry.texture = Texture::FromPixels(pixels.width, pixels.height, pixels.rgba);
    }
    return *entry.texture;
}

void TextureCache::Purge() {
    std::erase_if(textures, [](const auto& inEntry) { return inEntry.second.page.expired(); });
}

}  // namespace brim
