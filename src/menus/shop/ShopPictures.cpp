#include "menus/shop/ShopPictures.h"

#include <cctype>

#include "engine/assets/BundleManager.h"
#include "model/pets/PetData.h"
#include "model/structures/StructureData.h"
#include "progression/purchases/Purchasable.h"
#include "ui/GameServices.h"

namespace brim {

namespace {

std::string Lower(std::string_view inText) {
    std::string out(inText);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool IsMinorStructure(const std::string& inId) {
    for (const StructureData& each : StructureData::structures())
        if (each.id() == inId) return each.type() == TownStructureType::MINOR;
    return false;
}

ShopPicture ShopPictureFor(const Purchasable& inPurchase) {
    const std::string& category = inPurchase.category();
    // A street structure's picture is as tall as the strip, its ground row at the frame's foot: centred
    // on the row, its doorstep sits at the strip's foot. A small one, lowered 30 from the row's middle in
    // its own shorter frame, stands about 5 px higher than that.
    if (category == "STRUCTURE")
        return {.atlas = "town",
                .name = Lower(inPurchase.id()) + "_default",
                .y = IsMinorStructure(inPurchase.id()) ? -30.f : 0.f};
    if (category == "PET") {
        const SpriteRef sprite = PetData::GetPet(inPurchase.id()).GetBaseSprite();
        return {.atlas = std::string(sprite.atlas), .name = sprite.name, .scale = 2};
    }
    // Rows without a thumbnail of their own show the stand-in crate.
    std::string name = "thumbnail_" + Lower(inPurchase.id());
    BundleManager* bundles = GameServices::Get().bundleManager;
    if (!bundles || !bundles->Contains("ui", name)) name = "thumbnail_missing";
    if (category == "NECTAR") return {.atlas = "ui", .name = name, .y = -10};
    return {.atlas = "ui", .name = name};
}

}  // namespace brim
