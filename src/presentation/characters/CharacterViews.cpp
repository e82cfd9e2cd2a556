#include "presentation/characters/CharacterViews.h"

#include "engine/assets/BundleManager.h"
#include "engine/render/MaterialRegistry.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "ui/GameServices.h"

namespace brim::CharacterViews {

std::shared_ptr<const Sprite> GetSprite(const std::string& inAtlas, std::string_view inName) {
    if (!GameServices::IsInstalled() || !GameServices::Get().bundleManager) return nullptr;
    return GameServices::Get().bundleManager->Get(inAtlas, inName);
}

std::shared_ptr<const Material> GetMaterial(std::string_view inName) { return ViewServices::FindMaterial(inName); }

std::shared_ptr<Material> GetSharedMaterial(std::string_view inName) {
    return ViewServices::materials ? ViewServices::materials->Find(inName) : nullptr;
}

}  // namespace brim::CharacterViews
