#include "engine/assets/SpriteAtlas.h"

#include <fmt/format.h>

#include <filesystem>

#include "base/SafeFile.h"
#include "engine/assets/AssetError.h"

namespace brim {

std::shared_ptr<const TexturePage> LoadTexturePage(const std::string& inPath) {
    auto bytes = ReadWholeFile(inPath);
    if (!bytes) throw AssetError(fmt::format("{}: the page is missing or unreadable", inPath));
    std::string reason;
    auto image = Image::DecodePng(*bytes, &reason);
    if (!image) throw AssetError(fmt::format("{}: expected a PNG picture ({})", inPath, reason));
    return std::make_shared<const TexturePage>(std::filesystem::path(inPath).filename().string(), std::move(*image));
}

void CheckSpriteFitsPage(const AtlasLayout::Entry& inEntry, const TexturePage& inPage, std::string_view inSource) {
    const PixelRect& r = inEntry.sprite.rect;
    if (r.x + r.width > inPage.Width() || r.y + r.height > inPage.Height()) {
        throw AssetError(fmt::format("{}: sprite \"{}\": expected its pixels inside page {} ({}x{})", inSource,
                                     inEntry.sprite.name, inPage.Name(), inPage.Width(), inPage.Height()));
    }
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(const std::string& inPath) {
    AtlasLayout layout = AtlasLayout::Read(inPath);
    const std::filesystem::path folder = std::filesystem::path(inPath).parent_path();
    std::vector<std::shared_ptr<const TexturePage>> pages;
    pages.reserve(layout.pages.size());
    for (const std::string& page : layout.pages) pages.push_back(LoadTexturePage((folder / page).string()));
    for (const AtlasLayout::Entry& entry : layout.entries) CheckSpriteFitsPage(entry, *pages[entry.page], inPath);
    return std::make_shared<const SpriteAtlas>(std::move(layout), std::move(pages));
}

SpriteAtlas::SpriteAtlas(AtlasLayout inLayout, std::vector<std::shared_ptr<const TexturePage>> inPages)
    : layout(std::move(inLayout)), pages(std::move(inPages)) {
    if (pages.size() != layout.pages.size()) {
        throw AssetError(
            fmt::format("atlas \"{}\": expected {} pages, got {}", layout.name, layout.pages.size(), pages.size()));
    }
}

std::shared_ptr<const Sprite> SpriteAtlas::CreateSprite(std::string_view inName) const {
    const AtlasLayout::Entry* entry = layout.Find(inName);
    if (entry == nullptr) return nullptr;
    auto sprite = std::make_shared<Sprite>(entry->sprite);
    sprite->page = pages[entry->page];
    return sprite;
}

}  // namespace brim
