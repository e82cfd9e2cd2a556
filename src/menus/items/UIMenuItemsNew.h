#pragma once
// UIMenuItemsNew: the one screen through which the player equips items and gems, buys from and sells to
// the blacksmith, levels items up, crafts, plates and dismantles. From left to right: the item-type tabs,
// the list of the highlighted type, and the operations panel for the featured item. The browser decides
// what is listed, in which order and what is featured; the panel prices it and carries out the
// operation, and the browser follows the item events to list again.
//
// The opener configures it right after requesting it, in this order: SetOperationMode, then (for a
// party member's slot) SetTargetEquipmentSlot, then SetItemList or SetRecipeList, then
// SetAllowedItemTypes, which lists. A step out of order is the opener's mistake and throws.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "engine/canvas/ListScroller.h"
#include "menus/items/ItemMenuOperationMode.h"
#include "model/items/Item.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class CellViewGeneric;
class CraftingRecipe;
class EquipmentSlot;
class ListScrollerManager;
class UIImage;
class UIPanelItemOperations;
class UIPanelItemType;
class UISelectionBox;
class UIText;

class UIMenuItemsNew : public UIManager, public IListDataSource, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuItemsNew";
    static constexpr float CELL_HEIGHT = 30;
    // The tallest or widest picture a row shows at its own size.
    static constexpr float ICON_ROOM = 28;
    static constexpr float PANEL_X = 118;
    static constexpr float PANEL_SHIFT = 22;
    static constexpr float QUICK_SELECT_CLOSE_SECONDS = 0.25f;

    // The six listing types, in tab order.
    static std::vector<ItemType> ListingTypes();
    static std::vector<ItemType> EquipmentTypes();

    // ---- Set-up, in this order
    void SetOperationMode(ItemMenuOperationMode inMode);
    // The slot stays the party member's own: the browser changes it in place.
    void SetTargetEquipmentSlot(EquipmentSlot& inSlot);
    void SetEquippedItem(const std::string& inItemId);
    void SetRecipeList(const std::vector<const CraftingRecipe*>& inRecipes);
    // The list is watched, not copied: it must outlive the browser (the file's items, the stock).
    void SetItemList(const Item::List& inItems);
    void SetAllowedItemTypes(const std::vector<ItemType>& inTypes);

    void SetFeaturedItem(std::shared_ptr<Item> inItem);
    void SetHighlightedItemType(ItemType inType);
    void RefreshItems(bool inJumpToFirstItem);
    void UpdatePlatedItemCount();
    void MakeQuickSelectRequest(ItemMenuOperationMode inMode);
    void ClickBtnCraftAll();
    void OnCraftAllYes();

    // ---- The list
    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;
    void Withdraw() override;
    void Cleanup() override;

    ItemMenuOperationMode operationMode() const { return mode; }
    bool operationModeHasBeenSet() const { return modeSet; }
    EquipmentSlot* targetEquipmentSlot() const { return targetSlot; }
    const std::shared_ptr<Item>& equippedItem() const { return equipped; }
    const Item::List& shownItemList() const { return shown; }
    const std::shared_ptr<Item>& featuredItem() const { return featured; }
    int allowedTypes() const { return allowedMask; }
    ItemType curType() const { return type; }
    bool condenseItemLevelsInListing() const { return condense; }
    std::int32_t numThatCanBeCraftedWithCraftAll() const { return craftAllCount; }
    UIPanelItemOperations& itemOperationsPanel() const { return *panel; }
    UIPanelItemType& itemTypePanel() const { return *typePanel; }
    ListScrollerManager& scroller() const { return *list; }
    UIImage& imgNoItemsPanel() const { return *noItemsPanel; }
    UIText& txtNoItems() const { return *noItemsText; }
    const TextButton& btnCraftAll() const { return craftAll; }
    GameObject* objQuickSelect() const { return quickSelect; }
    UISelectionBox* slctPlatingFilter() const { return platingFilter; }
    UIText* txtNumItemsPlated() const { return numPlated; }

protected:
    void Awake() override;

private:
    void BuildQuickSelect();
    void BuildCraftAllButton();
    void BuildPlatingExtras();
    void OnCellSelected(CellViewGeneric& inCell);
    bool PassesModeFilter(const Item& inItem) const;
    void ShowNoItems(bool inEmpty);

    ItemMenuOperationMode mode = ItemMenuOperationMode::VIEW;
    bool modeSet = false;
    EquipmentSlot* targetSlot = nullptr;
    std::shared_ptr<Item> equipped;
    // The opener's own list, seen as it changes (the file's items, the blacksmith's stock); a recipe
    // list is the browser's own.
    const Item::List* master = nullptr;
    Item::List recipeItems;
    Item::List shown;
    std::shared_ptr<Item> featured;
    int allowedMask = 0;
    ItemType type = ItemType::NONE;
    bool condense = false;
    std::int32_t craftAllCount = 0;
    const CraftingRecipe* craftAllRecipe = nullptr;

    ListScrollerManager* list = nullptr;
    UIPanelItemOperations* panel = nullptr;
    glm::vec3 panelOrigin{0.f};
    UIPanelItemType* typePanel = nullptr;
    UIImage* noItemsPanel = nullptr;
    UIText* noItemsText = nullptr;
    TextButton craftAll;
    GameObject* quickSelect = nullptr;
    UISelectionBox* platingFilter = nullptr;
    UIText* numPlated = nullptr;
    bool listening = false;
    bool quickSelectSent = false;
};

}  // namespace brim
