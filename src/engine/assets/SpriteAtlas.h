#pragma once
// A baked atlas: its layout and all its pages, decoded when the atlas is loaded. Each request makes a
// new sprite that shares the page; callers that want one object per name cache what they are given.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AtlasLayout.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TexturePage.h"

namespace brim {

class SpriteAtlas {
public:
    // Reads inPath and the pages beside it. Throws AssetError on a missing or malformed file and on a
    // sprite that reaches beyond its page.
    static std::shared_ptr<const SpriteAtlas> Load(const std::string& inPath);
    SpriteAtlas(AtlasLayout inLayout, std::vector<std::shared_ptr<const TexturePage>> inPages);

    const std::string& Name() const { return layout.name; }
    // A new sprite named inName, or nothing when the atlas has none of that name.
    std::shared_ptr<const Sprite> CreateSprite(std::string_view inName) const;
    bool Contains(std::string_view inName) const { return layout.Find(inName) != nullptr; }
    std::size_t SpriteCount() const { return layout.entries.size(); }
    const std::vector<std::shared_ptr<const TexturePage>>& Pages() const { return pages; }

private:
    AtlasLayout layout;
    std::vector<std::shared_ptr<const TexturePage>> pages;
};

// Decodes a page file; throws AssetError naming it.
std::shared_ptr<const TexturePage> LoadTexturePage(const std::string& inPath);
// Throws AssetError when inEntry does not lie inside inPage.
void CheckSpriteFitsPage(const AtlasLayout::Entry& inEntry, const TexturePage& inPage, std::string_view inSource);

}  // namespace brim
