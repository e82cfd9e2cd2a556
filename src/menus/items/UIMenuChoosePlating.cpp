/*
 * Lets the player pick one plating from a grid of buttons. Awake builds a button for each plating
 * but the hidden one, and a click goes through SetTargetPlating, which stores the choice in target
 * and redraws the picture, the texts and the arrow. Withdraw then announces target. The lists
 * platings and buttons run in step: the same index means the same plating in both.
 */
#include "menus/items/UIMenuChoosePlating.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "model/items/Item.h"
#include "model/items/PlatingData.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

void UIMenuChoosePlating::Awake() {
    UIManager::Awake();
    UIBuilder& builder = ItemMenus::Builder();
    AddBacking(0.9f);
    AllowBackingToClose();
    AddCloseButton();
    builder.AddPanelTo(gameObject, 6, 0, 70, 660 * 0.8f, 100);
    name = &builder.AddTextBoxTo(
        gameObject, {.x = -170, .y = 67, .width = 400, .height = 30, .size = 30, .align = TextAlignment::Left});
    name->gameObject.SetName("Txt Plating Name");
    UIBuilder::AllowAutosize(*name, true);
    info = &builder.AddTextBoxTo(
        gameObject, {.x = -170, .y = 47, .width = 400, .height = 20, .size = 20, .align = TextAlignment::Left});
    info->gameObject.SetName("Txt Plating Info");
    UIBuilder::AllowAutosize(*info, true);
    highlight = &builder.AddImageTo(gameObject, "arrow_marker", 0, 0, false);
    highlight->transform.SetLocalRotation(180);

    // Keeps pointers into PlatingData's own list, which must stay in place while this menu lives.
    for (const PlatingData& each : PlatingData::platingData())
        if (each.platingType() != HIDDEN_PLATING) platings.push_back(&each);
    const std::size_t n = platings.size();
    const float width = n < 8 ? 400.f : 500.f;
    // Spreads the buttons over the width, but never closer than 65 for buttons 60 wide: 7 platings
    // stand 400 / 6 = 66.7 apart, while 10 would get 500 / 9 = 55.6 and are held at 65. A single
    // plating skips the division by zero.
    const float step = n > 1 ? std::max(width / static_cast<float>(n - 1), 65.f) : 65.f;
    float x = -width / 2, y = -50;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string type = platings[i]->platingType();
        Button& button = builder.AddPanelButtonTo(gameObject, 9, x, y, 60, 60);
        button.gameObject.SetName("Btn Plating " + type);
        const Item& material = Item::GetItem(type);
        builder.AddImageTo(button.gameObject, builder.GetSprite("items", material.GetBaseSprite(Gender::MALE, nullptr)),
                           0, 0, false);
        // The type is captured by value, since the loop's string is gone by the time of a click.
        connections += button.onClick.Connect([this, type] { SetTargetPlating(type); });
        buttons.push_back(&button.gameObject);
        // The eighth button ends the first row; the ninth starts at the left again, 70 lower.
        if (i == 7) {
            x = -width / 2;
            y -= 70;
        } else {
            x += step;
        }
    }
    // Stays invisible until the first SetTargetPlating gives it a sprite and full alpha.
    picture = &builder.AddInvisibleImageTo(gameObject, -210, 71, "img plating");
}

// Needs the widgets from Awake. A type without a button still changes the picture and texts, but
// the arrow stays where it was.
void UIMenuChoosePlating::SetTargetPlating(const std::string& inPlatingType) {
    target = inPlatingType;
    const Item& material = Item::GetItem(target);
    picture->SetSprite(ItemMenus::Builder().GetSprite("items", material.GetBaseSprite(Gender::MALE, nullptr)));
    picture->SetNativeSize();
    picture->SetAlpha(1);
    picture->transform.SetLocalScale(2.f);  // twice its size: its pixels twice every other picture's, never between
    name->SetText(material.name());
    info->SetText(PlatingData::GetPlatingData(target).statsBoost().ToStringFormatted(false, false, false));
    for (std::size_t i = 0; i < platings.size(); ++i) {
        if (platings[i]->platingType() != target) continue;
        const glm::vec3 at = buttons[i]->transform.LocalPosition();
        // The button reaches 30 below its centre, so 33 sets the arrow's centre just under its
        // edge.
        highlight->transform.SetLocalPosition(glm::vec2(at.x, at.y - 33));
    }
}

void UIMenuChoosePlating::Withdraw() {
    // A repeated close stops here, so the choice is not announced a second time.
    if (withdrawRequested) return;
    ItemMenus::Broadcast(GlobalEvent::CHANGED_PLATING_TYPE, {target});
    UIManager::Withdraw();
}

}  // namespace brim
