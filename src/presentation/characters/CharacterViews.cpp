#include "presentation/characters/CharacterViews.h"

#include "engine/assets/BundleManager.h"
#include "engine/render/MaterialRegistry.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/ViewServices.h"
#include "ui/GameServices.h"

namespace brim::CharacterViews {

SaveFile* CurrentFile() {
    if (!GameServices::IsInstalled()) return nullptr;
    SaveManager* manager = GameServices::Get().saveManager;
    return manager ? manager->GetCurrentFile().get() : nullptr;
}

std::shared_ptr<const Sprite> GetSprite(const std::string& inAtlas, std::string_view inName) {
    if (!GameServices::IsInstalled() || !GameServices::Get().bundleManager) return nullptr;
    return GameServices::Get().bundleManager->Get(inAtlas, inName);
}

std::shared_ptr<const Material> GetMaterial(std::string_view inName) { return ViewServices::FindMaterial(inName); }

std::shared_ptr<Material> GetSharedMaterial(std::string_view inName) {
    return ViewServices::materials ? ViewServices::materials->Find(inName) : nullptr;
}

}  // namespace brim::CharacterViews
