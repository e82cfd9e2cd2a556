/*
 * Shows one clickable collection tab, made of a button image with an icon over it. AddTo relies on
 * Awake having built both images by the time AddComponent returns, because SetCollectionNum uses
 * the icon at once. A click on the button is passed on through OnClick with the collection number.
 */
#include "menus/relics/UIRelicTab.h"

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

UIRelicTab& UIRelicTab::AddTo(GameObject& inParent, int inCollectionNum, float inX, float inY) {
    RectTransform& rect = GameServices::Get().uiBuilder->AddElementTo(
        inParent, "tab_collection_" + std::to_string(inCollectionNum), inX, inY);
    UIRelicTab& tab = rect.gameObject.AddComponent<UIRelicTab>();
    tab.SetCollectionNum(inCollectionNum);
    return tab;
}

void UIRelicTab::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    Button& button = builder.AddImageButtonTo(gameObject, "relic_tab", 0, 0);
    tab = button.gameObject.GetComponent<UIImage>();
    connections += button.onClick.Connect([this] { ClickBtnMain(); });
    icon = &builder.AddImageTo(gameObject, "relic_tab_stat", 0, 10, false);
}

void UIRelicTab::SetCollectionNum(int inCollectionNum) {
    collection = inCollectionNum;
    // Collection 3 gets the class icon and any other number the stat icon, so no number is
    // refused.
    icon->SetSprite(GameServices::Get().uiBuilder->GetUISprite(collection == 3 ? "relic_tab_class" : "relic_tab_stat"));
    // Sized after the swap, so that the icon takes the new sprite's dimensions.
    icon->SetNativeSize();
}

void UIRelicTab::SetAlpha(float inAlpha) {
    tab->SetAlpha(inAlpha);
    icon->SetAlpha(inAlpha);
}

}  // namespace brim
