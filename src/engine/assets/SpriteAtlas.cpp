/*
 * Builds an atlas from its layout file and the headers of its page files, without decoding pixels.
 * Load reads the layout, opens the pages in the layout's order, checks each sprite against its
 * page and then constructs the atlas. CreateSprite later joins a layout entry with the page its
 * index names.
 */
#include "engine/assets/SpriteAtlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "base/SafeFile.h"
#include "engine/assets/AssetError.h"

namespace brim {

std::shared_ptr<const TexturePage> LoadTexturePage(const std::string& inPath) {
    // Only the header is read now: the signature, then the first chunk, which must be the picture's header
    // with its width and height; the pixels wait until the page is drawn.
    std::ifstream file(inPath, std::ios::binary);
    if (!file) throw AssetError(fmt::format("{}: the page is missing or unreadable", inPath));
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20.
    std::array<unsigned char, 24> head{};
    file.read(reinterpret_cast<char*>(head.data()), head.size());
    static constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // PNG stores numbers high byte first: 00 00 04 00 is 1024. The casts come before the shifts,
    // so a high byte of 0x80 or more does not run into an int's sign bit.
    const auto bigEndian = [&](std::size_t inAt) {
        return static_cast<std::uint32_t>(head[inAt]) << 24 | static_cast<std::uint32_t>(head[inAt + 1]) << 16 |
               static_cast<std::uint32_t>(head[inAt + 2]) << 8 | static_cast<std::uint32_t>(head[inAt + 3]);
    };
    // A file shorter than the header fails on the count, before its bytes are compared.
    const bool isPng = file.gcount() == static_cast<std::streamsize>(head.size()) &&
                       std::equal(SIGNATURE.begin(), SIGNATURE.end(), head.begin()) &&
                       std::string_view(reinterpret_cast<const char*>(head.data()) + 12, 4) == "IHDR";
    const std::uint32_t width = isPng ? bigEndian(16) : 0, height = isPng ? bigEndian(20) : 0;
    // The bounds make the casts to int below lossless, and a zero size is refused because
    // Sprite::UvRect divides by it.
    if (!isPng || width == 0 || height == 0 || width > 16384 || height > 16384)
        throw AssetError(fmt::format("{}: expected a PNG picture", inPath));
    return std::make_shared<const TexturePage>(std::filesystem::path(inPath).filename().string(), inPath,
                                               static_cast<int>(width), static_cast<int>(height));
}

// Touching the edge is allowed: on a page 1024 wide, x 960 with width 64 fits, and width 65
// throws.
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
    // The order must stay that of the layout, because an entry's page is an index into this list.
    for (const std::string& page : layout.pages) pages.push_back(LoadTexturePage((folder / page).string()));
    for (const AtlasLayout::Entry& entry : layout.entries) CheckSpriteFitsPage(entry, *pages[entry.page], inPath);
    return std::make_shared<const SpriteAtlas>(std::move(layout), std::move(pages));
}

SpriteAtlas::SpriteAtlas(AtlasLayout inLayout, std::vector<std::shared_ptr<const TexturePage>> inPages)
    : layout(std::move(inLayout)), pages(std::move(inPages)) {
    // Compares the members, as the parameters have been moved from by now. CreateSprite indexes
    // pages without a check and relies on this match.
    if (pages.size() != layout.pages.size()) {
        throw AssetError(
            fmt::format("atlas \"{}\": expected {} pages, got {}", layout.name, layout.pages.size(), pages.size()));
    }
}

std::shared_ptr<const Sprite> SpriteAtlas::CreateSprite(std::string_view inName) const {
    const AtlasLayout::Entry* entry = layout.Find(inName);
    if (entry == nullptr) return nullptr;
    // The layout's sprite has no page, so a copy is made and given one. Each call makes a new
    // object; BundleManager::Get is what makes repeated asks share one.
    auto sprite = std::make_shared<Sprite>(entry->sprite);
    sprite->page = pages[entry->page];
    return sprite;
}

}  // namespace brim
