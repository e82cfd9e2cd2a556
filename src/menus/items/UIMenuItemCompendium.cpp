/*
 * Runs the item book: a type's items in a scrolling list beside a panel with the featured one.
 * ShowItemsForType fills shown and reloads the list, which calls back into this menu, its
 * delegate, for the number, height and content of the cells. A click on a cell goes through
 * OnCellSelected to SetFeaturedItem. The selection is kept only as the info panel's target item,
 * from which GetCellView decides which row wears the arrow.
 */
#include "menus/items/UIMenuItemCompendium.h"

#include <algorithm>
#include <cmath>

#include "core/context/GameContext.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "menus/items/UIPanelItemInfo.h"
#include "menus/items/UIPanelItemType.h"
#include "model/items/Item.h"
#include "model/meals/MealData.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"

namespace brim {

std::vector<ItemType> UIMenuItemCompendium::CompendiumTypes() {
    return {ItemType::WEAPON,    ItemType::SHIELD,   ItemType::ARMOR,
            ItemType::ACCESSORY, ItemType::RESOURCE, ItemType::GEM};
}

void UIMenuItemCompendium::Awake() {
    UIManager::Awake();
    UIBuilder& builder = ItemMenus::Builder();
    AddBacking(0);
    builder.AddBookBackingImage(gameObject);
    builder.AddBookFrameImage(gameObject, -1, "scroller");
    UIImage& itemFrame = builder.AddBookFrameImage(gameObject, 1, "item");
    AddCloseButton();

    list = &builder.AddBookScroller(gameObject);
    // Must come before the first ReloadData, which draws its cells from the delegate.
    list->SetDelegate(this);

    RectTransform& typeHolder = builder.AddElementTo(gameObject, "Panel Item Type", -GameContext::HALF_NATIVE_WIDTH, 0);
    typePanel = &typeHolder.gameObject.AddComponent<UIPanelItemType>();
    typePanel->SetTabX(UIPanelItemType::BOOKSIDE_TAB_X);
    typePanel->SetAllowedTypes(CompendiumTypes());
    connections += typePanel->ETypeUpdated.Connect([this](ItemType inType) { OnPanelItemTypeUpdated(inType); });

    // The info panel takes the item frame's position, so moving the frame moves the panel with it.
    const glm::vec2 page = glm::vec2(itemFrame.transform.LocalPosition());
    RectTransform& infoHolder = builder.AddElementTo(gameObject, "Panel Item Info", page.x, page.y);
    infoPanel = &infoHolder.gameObject.AddComponent<UIPanelItemInfo>();
    connections += infoPanel->EChefIngredientUpdated.Connect([this] { OnChefIngredientUpdated(); });
    infoHolder.gameObject.SetActive(false);

    // Fetched once for all rows, and before ShowItemsForType, whose reload may already build cells
    // that need it.
    mealIcon = builder.GetSprite("items", Item::GetItem(MEAL_ICON_ITEM).GetBaseSprite(Gender::MALE, nullptr));
    ShowItemsForType(ItemType::WEAPON);
}

void UIMenuItemCompendium::ShowItemsForType(ItemType inType) {
    typePanel->SetHighlightedType(inType);
    master = Item::GetItemsOfType(inType, false);
    // The sort works on a copy; master keeps the order in which the items came.
    shown = master;
    // Rarity counts first, then value, then level: an item of rarity 1 worth 500 stands before one
    // of rarity 2 worth 10. Items equal in all three keep their order from master.
    std::stable_sort(shown.begin(), shown.end(), [](const Item* a, const Item* b) {
        if (a->rarity() != b->rarity()) return a->rarity() < b->rarity();
        if (a->value != b->value) return a->value < b->value;
        return a->level() < b->level();
    });
    // Featured before the reload, because GetCellView compares each row with the panel's item to
    // place the arrow. A type without items leaves the panel as it was.
    if (!shown.empty()) SetFeaturedItem(shown.front());
    list->ReloadData(0);
}

// Only hides the tabs; ShowItemsForType still writes to typePanel, so it must go on existing.
void UIMenuItemCompendium::RemoveItemTypePanel() { typePanel->gameObject.SetActive(false); }

void UIMenuItemCompendium::SetFeaturedItem(const Item* inItem) {
    infoPanel->gameObject.SetActive(true);
    infoPanel->SetItem(inItem);
}

// The rows' pot markers depend on the allowed ingredients, so the cells are filled again without
// losing the reader's place.
void UIMenuItemCompendium::OnChefIngredientUpdated() { list->ReloadDataAndPreserveScrollPosition(); }

// ---- The list

int UIMenuItemCompendium::GetNumberOfCells(ListScroller&) { return static_cast<int>(shown.size()); }

float UIMenuItemCompendium::GetCellViewSize(ListScroller&, int) { return CELL_HEIGHT; }

CellView& UIMenuItemCompendium::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    // The scroller may hand back a cell that showed another item, so everything is set both ways:
    // the icon is hidden before it may be shown, and the arrow is put on or taken off.
    auto& cell = static_cast<CellViewGeneric&>(inScroller.GetCellView(CellViewGeneric::Template()));
    const Item* item = shown[static_cast<std::size_t>(inDataIndex)];
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    cell.SetData(item);
    cell.SetupForBookCells();
    cell.HideIcon();
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    // With no file in play nothing counts as seen, and every name reads as question marks.
    const bool seen = file && file->HasSeenItem(item->storageId());
    cell.SetText(seen ? item->name() : ItemMenus::Text("QUESTION_MARKS"));
    cell.txtName().SetColor(UIPanelItemInfo::PAPER_INK);  // written on the page, not floating over it
    cell.txtName().SetOutline(false);
    // The chef's pot marks what he may cook with, seen or not.
    if (file && item->IsType(ItemType::RESOURCE) && MealData::IsAllowedMealIngredient(item->id()) &&
        file->HasClassData("chef")) {
        // A full pot marks an ingredient the file allows the chef, a faint one (0.2) an ingredient
        // it does not.
        cell.SetIcon(mealIcon, 1, 90, -10, 0, file->IsAllowedChefIngredient(item->storageId()) ? 1.f : 0.2f);
        cell.ShowIcon();
        // Has to follow SetIcon, since it measures the marker as placed there.
        KeepMarkerInsideRow(cell, inScroller);
    }
    if (item == infoPanel->targetItem())
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    connections += cell.ESelected.Connect([this](CellViewGeneric& inCell) { OnCellSelected(inCell); });
    return cell;
}

// The marker stands near the row's right end, but the rows stop short of the scrollbar: where the end
// comes closer than the marker reaches, the marker moves in by whole pixels.
void UIMenuItemCompendium::KeepMarkerInsideRow(CellViewGeneric& inCell, const ListScroller& inScroller) const {
    // Positions count from the row's middle, so its right end lies at half its length.
    const float rowRight = inScroller.CellCrossLength() / 2.f;
    UIImage& marker = inCell.imgIcon();
    const glm::vec3 at = marker.transform.LocalPosition();
    // Turned a quarter, the marker's height runs along the row.
    const float reach = at.x + marker.Rect().SizeDelta().y * marker.transform.LocalScale().y / 2.f;
    // With a row 200 long, a clearance of 2 and a marker 23 high at x = 90, the reach is 101.5 and
    // the limit 98: the overshoot of 3.5 is rounded up and the marker moves to 86.
    const float overshoot = reach - (rowRight - MARKER_CLEARANCE);
    if (overshoot > 0) marker.transform.SetLocalX(at.x - std::ceil(overshoot));
}

void UIMenuItemCompendium::OnCellSelected(CellViewGeneric& inCell) {
    // The cell stores the item pointer given in GetCellView, so this is a pointer to that pointer,
    // tested before it is read.
    const Item** item = inCell.GetDataAs<const Item*>();
    if (!item) return;
    SetFeaturedItem(*item);
    list->RefreshActiveCellViews();
    // Comes after the refresh, so the clicked row ends up with the arrow whatever the refresh did
    // to it.
    inCell.HighlightWithArrow();
}

void UIMenuItemCompendium::Cleanup() {
    UIManager::Cleanup();
    // Cut before the panels and the list are cleaned up, so that their signals no longer reach
    // this menu.
    connections.Clear();
    if (typePanel) typePanel->Cleanup();
    if (infoPanel) infoPanel->Cleanup();
    if (list) list->Cleanup();
    // Emptied after the list's cleanup, because GetCellView indexes shown without a bounds check.
    shown.clear();
}

}  // namespace brim
