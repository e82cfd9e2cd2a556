#pragma once
// UIMenuItemCompendium: every item of the game drawn as an open book. The left page lists the base
// items of one type (names still unknown stay question marks) with the type tabs along the edge; the
// right page is the item info page for the row chosen. For a file with the chef, each cookable resource
// carries a small pot that is bright while the chef may cook with it and faint while he may not; the
// info page's tick changes it. Opened from the info book on the weapons, or from the chef's menu on the
// resources alone, without tabs.

#include <memory>
#include <vector>

#include "engine/canvas/ListScroller.h"
#include "model/items/ItemType.h"
#include "ui/system/UIManager.h"

namespace brim {

class CellViewGeneric;
class Item;
class ListScrollerManager;
class Sprite;
class UIPanelItemInfo;
class UIPanelItemType;

class UIMenuItemCompendium : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuItemCompendium";
    static constexpr float CELL_HEIGHT = 30;
    // The chef's pot, for the meal marker.
    static constexpr const char* MEAL_ICON_ITEM = "172";
    // How far the meal marker keeps from its row's right end: the row's rim and a little paper.
    static constexpr float MARKER_CLEARANCE = 4;

    static std::vector<ItemType> CompendiumTypes();

    void ShowItemsForType(ItemType inType);
    void OnPanelItemTypeUpdated(ItemType inType) { ShowItemsForType(inType); }
    void RemoveItemTypePanel();
    void SetFeaturedItem(const Item* inItem);
    void OnChefIngredientUpdated();

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;
    void Cleanup() override;

    const std::vector<const Item*>& masterItemList() const { return master; }
    const std::vector<const Item*>& shownItemList() const { return shown; }
    UIPanelItemType& itemTypePanel() const { return *typePanel; }
    UIPanelItemInfo& itemPanel() const { return *infoPanel; }
    ListScrollerManager& scroller() const { return *list; }

protected:
    void Awake() override;

private:
    void OnCellSelected(CellViewGeneric& inCell);
    void KeepMarkerInsideRow(CellViewGeneric& inCell, const ListScroller& inScroller) const;

    UIPanelItemType* typePanel = nullptr;
    UIPanelItemInfo* infoPanel = nullptr;
    ListScrollerManager* list = nullptr;
    std::vector<const Item*> master;
    std::vector<const Item*> shown;
    std::shared_ptr<const Sprite> mealIcon;
    ConnectionSet connections;
};

}  // namespace brim
