/*
 * Looks up shared materials and turns single sprites into textures that can tile. RepeatingTexture
 * does the main work, copying a sprite's pixels off its page and caching the result by name; the
 * portal and prison functions just supply names to it. Callers must expect null, since a material,
 * renderer or sprite may be absent.
 */
#include "presentation/backdrop/ViewColors.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/BundleManager.h"
#include "engine/assets/Sprite.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "presentation/ViewServices.h"
#include "ui/GameServices.h"

namespace brim {

std::shared_ptr<Material> SharedMaterial(std::string_view inName) {
    return ViewServices::materials ? ViewServices::materials->Find(inName) : nullptr;
}

std::shared_ptr<Texture> RepeatingTexture(std::string_view inName) {
    // The cache keeps its textures alive for the rest of the process. Failed requests are not
    // stored, so a later call can still succeed.
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> made;
    if (auto found = made.find(inName); found != made.end()) return found->second;
    if (!Renderer::Current() || !GameServices::IsInstalled() || !GameServices::Get().bundleManager) return nullptr;
    const std::shared_ptr<const Sprite> sprite = GameServices::Get().bundleManager->GetNonAtlassedSprite(inName);
    if (!sprite || !sprite->page || sprite->width <= 0 || sprite->height <= 0) return nullptr;
    const Image& page = sprite->page->Pixels();
    if (page.Empty()) return nullptr;
    // The sprite's own pixels, without the page's extruded edge, so that it meets itself when it repeats.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(sprite->width * sprite->height) * 4, 0);
    for (int row = 0; row < sprite->rect.height; ++row) {
        // The rect may be smaller than the sprite: with offsetY 6, its first row lands in row 6,
        // and pixels it does not cover stay transparent.
        const int toRow = row + sprite->offsetY;
        const int fromRow = row + sprite->rect.y;
        if (toRow < 0 || toRow >= sprite->height || fromRow < 0 || fromRow >= page.height) continue;
        // Takes the narrowest of the rect, the room left in the sprite and the room left on the
        // page, so the copy does not run past a row's right end.
        const int columns =
            std::min({sprite->rect.width, sprite->width - sprite->offsetX, page.width - sprite->rect.x});
        if (columns <= 0) continue;
        const auto from = page.rgba.begin() + (static_cast<std::ptrdiff_t>(fromRow) * page.width + sprite->rect.x) * 4;
        std::copy(from, from + static_cast<std::ptrdiff_t>(columns) * 4,
                  pixels.begin() + (static_cast<std::ptrdiff_t>(toRow) * sprite->width + sprite->offsetX) * 4);
    }
    auto texture = Texture::FromPixels(sprite->width, sprite->height, pixels, {.wrap = TextureWrap::REPEAT});
    made.emplace(std::string(inName), texture);
    return texture;
}

std::shared_ptr<Texture> PathPortalTexture() { return RepeatingTexture("path_portal"); }

std::shared_ptr<Texture> LordsPrisonTexture(int inStage) {
    // Stages outside 1 to 4 have no texture, and SetShatterState then keeps the cracks already
    // set.
    if (inStage < 1 || inStage > 4) return nullptr;
    return RepeatingTexture("lords_prison_crack_" + std::to_string(inStage));
}

}  // namespace brim
