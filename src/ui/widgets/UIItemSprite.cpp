/*
 * Shows an item's icon on one image and dresses it by the item's plating. SetItem picks the sprite
 * and hands the image to DressPicture for material and colour. The image is made on first use by
 * imgMain, which the other methods go through, so no call has to come before them. Flash overrides
 * the material and colour that DressPicture set.
 */
#include "ui/widgets/UIItemSprite.h"

#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "model/cosmetics/CosmeticItemType.h"
#include "model/items/EnhancedItem.h"
#include "model/items/Item.h"
#include "model/items/PlatingData.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/util/SceneColor.h"

namespace brim {

namespace {

std::shared_ptr<const Material> FindMaterial(std::string_view inName) {
    // Null while no findMaterial function is set.
    return UIItemSprite::findMaterial ? UIItemSprite::findMaterial(inName) : nullptr;
}

}  // namespace

UIImage& UIItemSprite::imgMain() {
    if (!image) image = &GameServices::Get().uiBuilder->AddInvisibleImageTo(gameObject, 0, 0, "item");
    return *image;
}

void UIItemSprite::SetItem(const Item& inItem) {
    // Kept by address, not copied.
    item = &inItem;
    UIImage& picture = imgMain();
    // The item's icon; the file in play decides the look of the dark lord's blade.
    picture.SetSprite(
        GameServices::Get().uiBuilder->GetSprite("items", inItem.GetIconSprite(GameServices::CurrentFile())));
    picture.SetNativeSize();
    DressPicture(picture, inItem);
}

void UIItemSprite::DressPicture(UIImage& ioPicture, const Item& inItem) {
    // Both tests must hold: the cast gives access to platingType, and an EnhancedItem may be
    // unplated.
    if (const auto* plated = dynamic_cast<const EnhancedItem*>(&inItem); plated && inItem.IsPlated()) {
        const Rgba tint = PlatingData::GetPlatingData(plated->platingType()).mappingColor();
        ioPicture.SetMaterial(FindMaterial("matEnhancedItem"));
        ioPicture.SetColor(ToColor(tint));
    } else {
        // Resets both values, since the same image may still carry the tint of a plated item shown
        // before.
        ioPicture.SetMaterial(FindMaterial("matUnlitSprite"));
        ioPicture.SetColor(Color::White());
    }
}

void UIItemSprite::ShowCursorDown() { imgMain().SetAlpha(0.6f); }
void UIItemSprite::ShowCursorUp() { imgMain().SetAlpha(1); }

void UIItemSprite::Flash(float inSeconds) {
    UIImage* target = &imgMain();
    target->SetMaterial(FindMaterial("matWhite"));
    target->SetColor(Color::White());
    // An earlier fade must end first, or two tweens would write the same colour. The new one runs
    // from opaque white to alpha 0, and matWhite stays on until DressPicture sets a material
    // again.
    flash.Kill();
    flash = Tween().Value<Color>([target] { return target->GetColor(); }, [target](Color c) { target->SetColor(c); },
                                 Color{1, 1, 1, 0}, inSeconds, target);
}

void UIItemSprite::Show() { transform.SetLocalScale(1); }
void UIItemSprite::Hide() { transform.SetLocalScale(0); }

}  // namespace brim
