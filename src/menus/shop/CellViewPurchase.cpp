/*
 * Builds a cell's widgets once in Awake and refills them on each SetPurchase, so that one cell can
 * serve different purchases in turn. A press anywhere on the cell goes through the button to
 * ESelected, and the listener reads targetPurchase from the cell it is handed.
 */
#include "menus/shop/CellViewPurchase.h"

#include <cctype>

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SizedCellTemplate.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "menus/shop/ShopPictures.h"
#include "model/pets/PetData.h"
#include "model/structures/StructureData.h"
#include "persistence/save/SaveFile.h"
#include "progression/purchases/Purchasable.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

const CellTemplate& CellViewPurchase::Template() {
    static const CellTemplate cellTemplate = SizedCellTemplate<CellViewPurchase>(TEMPLATE_NAME, glm::vec2{100, 170});
    return cellTemplate;
}

void CellViewPurchase::Awake() {
    UIBuilder& builder = ItemMenus::Builder();
    SizeCellIfUnsized(gameObject, {100, 170});
    backing = &builder.AddPanelTo(gameObject, 7, 0, 0, 100, 170);
    // The panel is invisible but carries the button, which makes the cell's full 100 by 170 the
    // press area and not just the thumbnail.
    backing->SetAlpha(0);
    button = &builder.AddButtonComponentTo(backing->gameObject, true);
    click = button->onClick.Connect([this] { ESelected(*this); });
    thumbnail = &builder.AddImageTo(gameObject, "item_backing", 0, 0, false);
    thumbnail->gameObject.SetName("Img Thumbnail");
    level = &builder.AddTextBoxTo(
        gameObject, {.x = -50, .y = -75, .width = 100, .height = 25, .size = 25, .color = ItemMenus::YELLOW});
    level->gameObject.SetName("Txt Level");
    arrow = &builder.AddSelectionArrowTo(gameObject, 0, 35, true);
}

void CellViewPurchase::OnDestroy() {
    if (arrow) arrow->Cleanup();
    click.Disconnect();
    ESelected.DisconnectAll();
    purchase.reset();
}

void CellViewPurchase::SetPurchase(std::shared_ptr<const Purchasable> inPurchase, bool inClearSelectedEvent) {
    // The old handlers go before the null check, so an empty purchase drops them too; it leaves
    // picture, level and arrow as they were.
    if (inClearSelectedEvent) ESelected.DisconnectAll();
    purchase = std::move(inPurchase);
    if (!purchase) return;
    SaveFile& file = ItemMenus::File();
    const std::string& category = purchase->category();
    const ShopPicture picture = ShopPictureFor(*purchase);
    thumbnail->SetSprite(ItemMenus::Builder().GetSprite(picture.atlas, picture.name));
    // Size, position, scale and alpha are all set anew because the last purchase's values are
    // still on the image: a pet's scale of 2 would otherwise enlarge the next thumbnail.
    thumbnail->SetNativeSize();
    thumbnail->transform.SetLocalPosition(glm::vec2(0, picture.y));
    thumbnail->transform.SetLocalScale(picture.scale);
    const bool maxed = file.PurchaseIsMaxed(purchase->id());
    thumbnail->SetAlpha(maxed && category != "PET" ? 0.35f : 1.f);

    std::string text;
    // A pet's level comes from its own data, and a pet the file lacks shows none. Structures and
    // nectars stay blank; the others read like "2/5".
    if (category == "PET") {
        if (file.HasPetData(purchase->id()))
            text = std::to_string(file.GetPetData(purchase->id()).level()) + "/" + std::to_string(PetData::maxLevel());
    } else if (category != "STRUCTURE" && category != "NECTAR") {
        text = std::to_string(file.GetPurchaseLevel(purchase->id())) + "/" + std::to_string(purchase->maxLevel());
    }
    level->SetText(text);
    // The arrow ends up hidden, so a caller that wants it must call HighlightWithArrow after this.
    Dehighlight();
}

void CellViewPurchase::HighlightWithArrow() {
    arrow->gameObject.SetActive(true);
    arrow->Play();
}

void CellViewPurchase::Dehighlight() { arrow->gameObject.SetActive(false); }

bool CellViewPurchase::IsHighlighted() const { return arrow->gameObject.ActiveSelf(); }

}  // namespace brim
