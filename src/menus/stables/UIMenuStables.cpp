/*
 * Builds one bottom-anchored text button and the close button when the menu awakes, then hands
 * over to the shop menu on a tap. The handler is connected through the menu's connections, and the
 * pet choice is read from the current save file at the moment of the tap.
 */
#include "menus/stables/UIMenuStables.h"

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "menus/shop/UIMenuMakePurchaseNew.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"

namespace brim {

void UIMenuStables::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    addManage = builder.AddTextButtonTo(gameObject, GameServices::Get().locale->Get("ADD_MANAGE_PETS"),
                                        {.x = 0, .y = 0, .width = 220, .height = 40, .size = 30});
    addManage.ChangePanel(9);
    addManage.sceneObject->SetName("Btn Add Manage Pets");
    builder.AnchorElementTo(*addManage.sceneObject->GetComponent<RectTransform>(), AnchorPos::BOTTOM_MIDDLE, {80, 35});
    connections += addManage.button->onClick.Connect([this] { ClickBtnAddManagePets(); });
    AddCloseButton();
}

void UIMenuStables::ClickBtnAddManagePets() {
    auto& shop = GameServices::Get().uiSystem->RequestMenu<UIMenuMakePurchaseNew>();
    // The listing must be filled before a pet is featured, since featuring an id that is not
    // listed throws. Passing false keeps maxed pets in the list, so an equipped pet at its top
    // level can still be found.
    shop.DisplayPurchaseCategory("PET", false);
    const SaveFile* file = GameServices::CurrentFile();
    // Without a pet at the party's side the shop features its first pet by itself.
    if (file && file->HasAPetEquipped()) shop.SetFeaturedPurchase(file->curPetId);
}

}  // namespace brim
