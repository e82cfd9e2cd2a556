/*
 * Builds a popup with one row per ingredient of a requirements bundle: an icon, the item's name
 * and a line comparing what is needed with what the current save holds. Awake draws the frame,
 * SetRequirementsBundle adds the rows from the top down, and DetailLine words the comparison. The
 * icons are borrowed and go back through ReturnIcons on either way out, Withdraw or Cleanup.
 */
#include "menus/items/UIMenuRecipeBreakdown.h"

#include "core/util/TextUtils.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "model/items/Item.h"
#include "model/loot/LootBundle.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim {

void UIMenuRecipeBreakdown::Awake() {
    UIManager::Awake();
    AddBacking(0.6f);
    AllowBackingToClose();
    AddCloseButton();
    AddTitle("ITEM_REQUIREMENTS", false, -256, 130);
    ItemMenus::Builder().AddPanelTo(gameObject, 6, 0, -6, 660 * 0.8f, 280);
}

std::string UIMenuRecipeBreakdown::DetailLine(std::string_view inItemId, std::int64_t inRequired) {
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    const BigInteger owned = file ? file->GetNumItemOwned(inItemId) : BigInteger(0);
    std::string ownedText = ItemMenus::Text("NUM_OWNED", {ItemMenus::Number(owned)});
    // Strictly fewer: owning 3 of 5 turns red, owning 5 of 5 does not. With no save loaded, owned
    // counts as 0.
    if (owned < BigInteger(inRequired)) ownedText = "<color=red>" + ownedText + "</color>";
    std::string line = ItemMenus::Text(
        "NEEDED_AND_OWNED", {ItemMenus::Text("NUM_REQUIRED", {ItemMenus::Number(BigInteger(inRequired))}), ownedText});
    const std::int32_t stocked = file ? file->GetNumItemStockedByBlacksmith(inItemId) : 0;
    if (stocked > 0)
        AppendSentence(line, ItemMenus::Texts().GetPlural("SOLD_BY_BLACKSMITH", stocked,
                                                          {ItemMenus::Number(BigInteger(std::int64_t{stocked}))}));
    return line;
}

void UIMenuRecipeBreakdown::SetRequirementsBundle(const LootBundle& inBundle) {
    UIBuilder& builder = ItemMenus::Builder();
    float y = FIRST_ROW_Y;
    for (const std::shared_ptr<Item>& item : inBundle.ToItemList()) {
        const Loot shown(LootType::ITEM, item->id(), BigInteger(std::int64_t{item->quantity}));
        UIIconLoot& icon = builder.AddLootIconTo(gameObject, &shown, -200, y);
        icon.HideQuantity();
        icons.push_back(&icon);
        UIText& name = builder.AddTextBoxTo(
            gameObject, {.x = -170, .y = y, .width = 200, .height = 25, .size = 28, .align = TextAlignment::Left});
        name.SetText(item->name());
        UIBuilder::AllowAutosize(name);
        UIText& detail = builder.AddTextBoxTo(
            gameObject, {.x = -170, .y = y - 20, .width = 400, .height = 20, .size = 19, .align = TextAlignment::Left});
        // Needed for the color tag DetailLine may add to be read as markup.
        detail.SetRichText(true);
        detail.SetText(DetailLine(item->id(), item->quantity));
        UIBuilder::AllowAutosize(detail);
        details.push_back(&detail);
        y -= ROW_STEP;
    }
}

void UIMenuRecipeBreakdown::ReturnIcons() {
    for (UIIconLoot* icon : icons) RecycleLootIcon(*icon);
    // Emptied so that a Cleanup after a Withdraw finds no icon to recycle twice.
    icons.clear();
}

void UIMenuRecipeBreakdown::Withdraw() {
    if (withdrawRequested) return;
    ReturnIcons();
    UIManager::Withdraw();
}

void UIMenuRecipeBreakdown::Cleanup() {
    UIManager::Cleanup();
    ReturnIcons();
}

}  // namespace brim
