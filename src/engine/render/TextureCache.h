#pragma once
// The card's copy of each texture page, made the first time something draws from the page and let go once
// nobody holds the page any more (a flushed bundle's pages leave the card at the next frame).

#include "engine/assets/TexturePage.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>

namespace brim {

class TextureCache {
public:
    const Texture& For(const std::shared_ptr<const TexturePage>& inPage);
    // Drops the copies of pages nobody holds.
    void Purge();
    std::size_t Size() const { return textures.size(); }

private:
    struct Entry {
        std::weak_ptr<const TexturePage> page;
        std::shared_ptr<Texture> texture;
    };
    std::map<const TexturePage*, Entry> textures;
};

}  // namespace brim
