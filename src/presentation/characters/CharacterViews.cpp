/*
 * Looks up sprites and materials through the installed game services and packs the plating colours
 * into a texture. The lookups give null when their service is absent, so views can be built
 * without it, and callers must accept a null result.
 */
#include "presentation/characters/CharacterViews.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/assets/BundleManager.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/Texture.h"
#include "model/items/PlatingData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "ui/GameServices.h"

namespace brim::CharacterViews {

std::shared_ptr<const Sprite> GetSprite(const std::string& inAtlas, std::string_view inName) {
    // IsInstalled is asked first, so Get is not reached without services.
    if (!GameServices::IsInstalled() || !GameServices::Get().bundleManager) return nullptr;
    return GameServices::Get().bundleManager->Get(inAtlas, inName);
}

std::shared_ptr<const Material> GetMaterial(std::string_view inName) { return ViewServices::FindMaterial(inName); }

std::shared_ptr<Material> GetSharedMaterial(std::string_view inName) {
    return ViewServices::materials ? ViewServices::materials->Find(inName) : nullptr;
}

// Writes four bytes per pixel in r, g, b, a order. Clamping comes before scaling so an
// out-of-range channel cannot wrap in the byte: 1.2 becomes 255, and 0.5 gives 127.5, rounded to
// 128.
void ApplyPlatingColorMap(Material& ioMaterial) {
    const auto& pixels = PlatingData::colorMapPixels();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const Rgba& pixel : pixels)
        for (float channel : {pixel.r, pixel.g, pixel.b, pixel.a})
            bytes.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)));
    // A table, not a picture: exact texels, its bytes as written.
    ioMaterial.SetTexture(
        "_ColorMap",
        Texture::FromPixels(PlatingData::COLOR_MAP_WIDTH, PlatingData::COLOR_MAP_HEIGHT, bytes,
                            {.filter = TextureFilter::POINT, .wrap = TextureWrap::CLAMP, .premultiply = false}));
}

}  // namespace brim::CharacterViews
