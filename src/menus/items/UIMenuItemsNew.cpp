/*
 * Runs the item screen by deriving a list of rows from the opener's item list and featuring one of
 * them in the operations panel. Tab changes, the plating filter and item events all lead to
 * RefreshItems, which filters by type, quantity and mode, sorts, condenses where the mode asks for
 * it, and then decides whether the featured item still stands. SetFeaturedItem passes the choice
 * to the panel, while GetCellView draws rows from the same shown list. Awake must have run before
 * any set-up call, since those calls use the panels it builds.
 */
#include "menus/items/UIMenuItemsNew.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/ids/GameStat.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/common/PixelFit.h"
#include "menus/items/ItemMenuServices.h"
#include "menus/items/UIPanelItemOperations.h"
#include "menus/items/UIPanelItemType.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/ItemTransactions.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"
#include "ui/util/SceneUtils.h"
#include "ui/widgets/UIItemSprite.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim {

namespace IT = ItemTransactions;
using Mode = ItemMenuOperationMode;

namespace {

// One tab of the quick-select row: the mode it asks for and its horizontal place within the row's
// holder.
struct QuickSelectButton {
    Mode mode;
    float x;
};
// Wide enough for the long words of German and Russian ("Herstellen", "Улучшить") at three quarters of
// the label's size or more.
constexpr float QUICK_SELECT_WIDTH = 104;
// The centres stand 114 apart and are symmetric about 0, so with a width of 104 there are 10 units
// between neighbours. Change the width and the x values together, or the buttons overlap.
constexpr QuickSelectButton QUICK_SELECT[] = {
    {.mode = Mode::CRAFT, .x = -171},
    {.mode = Mode::BUY, .x = -57},
    {.mode = Mode::SELL, .x = 57},
    {.mode = Mode::LEVEL_UP, .x = 171},
};

// Shrinks every label of a row to the size the tightest of them fits at, so that none stands out larger.
void ShareOneSize(const std::vector<UIText*>& ioLabels) {
    // Two passes are needed, because the smallest size is known only after every label has been
    // measured. Labels fitted at 30, 24 and 27 give 24, which becomes the upper limit for all
    // three, while each keeps its own lower limit. With no labels neither loop runs, so the huge
    // starting value is never applied.
    float shared = std::numeric_limits<float>::max();
    for (UIText* label : ioLabels) shared = std::min(shared, label->Layout().fontSize);
    for (UIText* label : ioLabels) label->SetAutoSize(true, label->AutoSizeMin(), shared);
}

}  // namespace

// The order matters beyond the tabs: SetAllowedItemTypes highlights the first type it is given, so
// passing this list opens the screen on weapons.
std::vector<ItemType> UIMenuItemsNew::ListingTypes() {
    return {ItemType::WEAPON,    ItemType::SHIELD,   ItemType::ARMOR,
            ItemType::ACCESSORY, ItemType::RESOURCE, ItemType::GEM};
}

std::vector<ItemType> UIMenuItemsNew::EquipmentTypes() { return {ItemType::WEAPON, ItemType::SHIELD, ItemType::ARMOR}; }

// Builds the parts common to all modes; what only some modes need is added later by
// SetOperationMode. The operations panel starts hidden and appears once an item is featured.
void UIMenuItemsNew::Awake() {
    SetFlags(UIFlags::ShowCurrencyDisplay);
    UIManager::Awake();
    UIBuilder& builder = ItemMenus::Builder();
    AddBacking(1);
    BundleManager& bundles = *GameServices::Get().bundleManager;
    if (bundles.HasBundle(BundleManager::NOT_ATLASSED)) {  // the large pictures, loaded with the game
        UIImage& sky = builder.AddImageTo(gameObject, bundles.GetNonAtlassedSprite("sky_space"), 0, 0, false);
        sky.gameObject.SetName("Img Sky");
        sky.SetNativeSize();
        sky.SetAlpha(0.7f);
    }
    AddTitle("", false, -271, 142);

    list = &builder.AddListScrollRectTo(gameObject, -150, -6, false);
    list->SetGenericBackingAndSize();
    list->SetScrollableAreaSize(200, 250);
    list->SetCellSpacing(2);
    list->SetDelegate(this);

    RectTransform& panelHolder = builder.AddElementTo(gameObject, "Panel Item Operations", PANEL_X, 0);
    panel = &panelHolder.gameObject.AddComponent<UIPanelItemOperations>();
    panel->parentItemMenu = this;
    // Kept so that the shift in SetOperationMode is always reckoned from the starting place.
    // Setting a shifting mode twice therefore does not move the panel twice.
    panelOrigin = panelHolder.transform.LocalPosition();
    panelHolder.gameObject.SetActive(false);

    noItemsPanel = &builder.AddBlackPanelTo(gameObject, 150, 0, 275, 140, 0.8f);
    noItemsPanel->gameObject.SetName("Img No Items");
    noItemsText = &builder.AddTextBoxTo(gameObject, {.x = 50, .y = -60, .width = 200, .height = 120, .size = 30});
    noItemsText->gameObject.SetName("Txt No Items");
    UIBuilder::AllowAutosize(*noItemsText, true);
    noItemsPanel->gameObject.SetActive(false);
    noItemsText->gameObject.SetActive(false);

    RectTransform& typeHolder = builder.AddElementTo(gameObject, "Panel Item Type", -GameContext::HALF_NATIVE_WIDTH, 0);
    typePanel = &typeHolder.gameObject.AddComponent<UIPanelItemType>();
    // A tab chosen in the type panel comes back through the same method that set-up uses, so both
    // ways list again and jump to the first item.
    connections += typePanel->ETypeUpdated.Connect([this](ItemType inType) { SetHighlightedItemType(inType); });

    AddCloseButton();
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        // Remembers that the listener was really added, as the queue may be absent; Cleanup
        // removes it only in that case.
        listening = true;
    }
}

// ---- Set-up

void UIMenuItemsNew::SetOperationMode(Mode inMode) {
    mode = inMode;
    modeSet = true;
    condense = false;
    panel->SetOperationMode(mode);
    if (txtTitle) txtTitle->SetText(ItemMenus::Text(EnumName(mode)));
    switch (mode) {
        case Mode::EQUIP:
        case Mode::SLOT_GEMS:
        case Mode::VIEW:
        case Mode::LEVEL_UP:
        case Mode::SELL:
            // Condensed modes show one row for each base item, named without its level. Buying
            // joins below this line, so it shares the panel shift but still lists each level of an
            // item on its own row.
            condense = true;
            [[fallthrough]];
        case Mode::BUY:
            panel->transform.SetLocalPosition(panelOrigin + glm::vec3(PANEL_SHIFT, 0, 0));
            if (mode == Mode::BUY || mode == Mode::SELL || mode == Mode::LEVEL_UP) BuildQuickSelect();
            break;
        case Mode::CRAFT:
            BuildQuickSelect();
            BuildCraftAllButton();
            break;
        case Mode::PLATE:
            BuildPlatingExtras();
            break;
        case Mode::ENCHANT:
        case Mode::DISMANTLE:
            break;
    }
}

// Reads the mode to decide what counts as equipped, the slot's equipment or its first gem, which
// is why the mode has to be set first. An empty slot leaves the equipped item as it was.
void UIMenuItemsNew::SetTargetEquipmentSlot(EquipmentSlot& inSlot) {
    targetSlot = &inSlot;
    if (inSlot.IsEmpty()) return;
    if (mode != Mode::SLOT_GEMS) {
        SetEquippedItem(inSlot.equipmentId());
    } else if (inSlot.HasGemSlots() && !inSlot.gemIds().front().empty()) {
        // Only the first gem of the slot is shown as equipped. HasGemSlots is asked before
        // front(), which may not be called on an empty list.
        SetEquippedItem(inSlot.gemIds().front());
    }
}

void UIMenuItemsNew::SetEquippedItem(const std::string& inItemId) {
    equipped = ItemMenus::File().GetItem(inItemId);
    panel->ShowEquippedItem();
}

// Turns each recipe into a copy of the item it creates, so that crafting can use the same listing
// as the other modes. The copies live in this object, and master then points at that member.
// RefreshItems still applies its quantity test to them.
void UIMenuItemsNew::SetRecipeList(const std::vector<const CraftingRecipe*>& inRecipes) {
    recipeItems.clear();
    for (const CraftingRecipe* recipe : inRecipes)
        recipeItems.push_back(Item::GetItem(recipe->itemCreatedId()).GetCopy());
    SetItemList(recipeItems);
}

void UIMenuItemsNew::SetItemList(const Item::List& inItems) {
    if (!modeSet) throw std::logic_error("Cannot set an item/recipe list until an operation mode has been set");
    master = &inItems;
}

void UIMenuItemsNew::SetAllowedItemTypes(const std::vector<ItemType>& inTypes) {
    if (!master) throw std::logic_error("Cannot set allowed item types until an item or recipe list has been provided");
    if (inTypes.empty()) throw std::invalid_argument("Did not specify at least one item type for allowed item types");
    // Rebuilt from zero, so a second call replaces the earlier choice instead of adding to it.
    // Each type contributes its bits by OR.
    allowedMask = 0;
    for (ItemType each : inTypes) {
        if (each == ItemType::NONE)
            throw std::invalid_argument("Item type 'none' is not a valid choice when setting allowed item types ");
        allowedMask |= static_cast<int>(each);
    }
    typePanel->SetAllowedTypes(inTypes);
    if (mode == Mode::CRAFT) typePanel->MarkTypesAsNewIfTheyContainUnseenCraftingRecipes();
    // When the only type is ALL there is nothing to switch between, so the tabs are hidden.
    // SetHighlightedItemType then sees the inactive panel and skips highlighting, but still lists.
    if (inTypes.size() == 1 && inTypes.front() == ItemType::ALL) typePanel->gameObject.SetActive(false);
    SetHighlightedItemType(inTypes.front());
}

// ---- Featuring and listing

void UIMenuItemsNew::SetFeaturedItem(std::shared_ptr<Item> inItem) {
    featured = std::move(inItem);
    panel->gameObject.SetActive(true);
    panel->SetItem(featured);
    if (mode != Mode::CRAFT || !featured) return;
    // The recipe must be marked in the file before the tabs are worked out again, otherwise the
    // tab would still count this recipe as unseen.
    ItemMenus::File().MarkItemRecipeAsSeen(featured->storageId());
    typePanel->MarkTypesAsNewIfTheyContainUnseenCraftingRecipes();
    ItemMenus::Broadcast(GlobalEvent::CRAFTING_RECIPE_SELECTED, {featured->baseId()}, &gameObject);
}

// Common path for the opening type and for tab taps. It always jumps to the first item, since the
// featured one may belong to the former type.
void UIMenuItemsNew::SetHighlightedItemType(ItemType inType) {
    type = inType;
    if (typePanel->gameObject.ActiveSelf()) typePanel->SetHighlightedType(inType);
    RefreshItems(true);
    // The button exists only after crafting mode has built it, hence the null test. It is offered
    // on the resource tab alone.
    if (craftAll.sceneObject) craftAll.sceneObject->SetActive(type == ItemType::RESOURCE);
}

// Decides only what the mode demands; type and owned quantity are tested by RefreshItems. Buying,
// crafting and viewing fall to the default and accept everything.
bool UIMenuItemsNew::PassesModeFilter(const Item& inItem) const {
    switch (mode) {
        case Mode::EQUIP:
        case Mode::SLOT_GEMS:
            // Asks for an available copy, which is stricter than the quantity test in
            // RefreshItems.
            return inItem.GetAvailableQuantity() > 0;
        case Mode::SELL:
            return !inItem.FlagIsSet(ItemFlags::CANT_BE_SOLD);
        case Mode::LEVEL_UP:
            return !inItem.FlagIsSet(ItemFlags::EXISTS_TEMPORARILY) && !inItem.IsPlated() && inItem.id() != "246";
        case Mode::PLATE:
            // An exact match: an item below this level, or above it, is not offered for plating.
            return inItem.level() == Item::MAX_LEVEL_WITHOUT_PLATING;
        case Mode::DISMANTLE:
            return inItem.IsPlated();
        default:
            return true;
    }
}

// Rebuilds the rows from master and settles what is featured. With true it always features the
// first row and scrolls to the top; with false it keeps the featured item and the scroll position
// as long as some of that item is left.
void UIMenuItemsNew::RefreshItems(bool inJumpToFirstItem) {
    shown.clear();
    if (master)
        for (const std::shared_ptr<Item>& each : *master)
            if (each->IsType(type) && each->quantity > 0 && PassesModeFilter(*each)) shown.push_back(each);
    // Rarest first, then dearest, then highest level. For equal rarity, values 80, 50 and 80 with
    // levels 2, 9 and 4 come out as 80 at level 4, 80 at level 2, then 50. The sort is stable, so
    // full ties keep master's order and rows do not swap places between refreshes.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        if (a->rarity() != b->rarity()) return a->rarity() > b->rarity();
        if (a->value != b->value) return a->value > b->value;
        return a->level() > b->level();
    });
    // Relies on the sort above: the first row of each base item survives, which is its rarest,
    // dearest, highest-level one. Condensing before sorting would keep whichever came first in
    // master.
    if (condense) {
        std::set<std::string> seen;
        std::erase_if(shown, [&](const auto& each) { return !seen.insert(each->baseId()).second; });
    }

    if (!shown.empty()) {
        const bool featuredWentAway = featured && featured->quantity <= 0;
        // When the last of the featured item is gone but another level of the same base item
        // remains, that one is featured instead of the top row. Its quantity is above zero, so the
        // test further down does not replace it and the scroll position is kept.
        if (condense && featuredWentAway) {
            auto same = std::find_if(shown.begin(), shown.end(), [&](const auto& each) {
                return each->baseId() == featured->baseId() && each->quantity >= 1;
            });
            if (same != shown.end()) {
                SetFeaturedItem(*same);
                // The panel now shows a different item under the same button, so the button is
                // locked out to keep a quick second tap from selling it.
                if (mode == Mode::SELL) panel->LockoutBuyButton();
            }
        }
        if (inJumpToFirstItem || !featured || featured->quantity <= 0) {
            SetFeaturedItem(shown.front());
            // Dismantling features the rarest plated item next: a second tap meant for the one just
            // dismantled must not destroy it.
            if (featuredWentAway && mode == Mode::DISMANTLE && !inJumpToFirstItem) panel->LockoutBuyButton();
            list->ReloadData(0);
        } else {
            list->ReloadDataAndPreserveScrollPosition();
        }
    } else {
        // The rows are reloaded even when none are left, so that those of the former list do not
        // stay on screen.
        list->ReloadDataAndPreserveScrollPosition();
    }
    ShowNoItems(shown.empty());
}

// Swaps between the operations panel and the empty notice. In the two slot modes the panel stays,
// since it also shows what is equipped, and the notice goes to the list's side: x is -150 and the
// text starts at -250. In the other modes the panel is hidden and the notice takes its side, at
// 150 and 50.
void UIMenuItemsNew::ShowNoItems(bool inEmpty) {
    if (!inEmpty) {
        noItemsPanel->gameObject.SetActive(false);
        noItemsText->gameObject.SetActive(false);
        panel->gameObject.SetActive(true);
        return;
    }
    noItemsText->gameObject.SetActive(true);
    noItemsText->SetText(
        ItemMenus::Text(mode == Mode::BUY ? "NO_ITEMS_IN_BLACKSMITH_INVENTORY" : "NO_ITEMS_IN_CATEGORY"));
    const bool forASlot = mode == Mode::EQUIP || mode == Mode::SLOT_GEMS;
    const float x = forASlot ? -150.f : 150.f;
    noItemsPanel->gameObject.SetActive(!forASlot);
    noItemsPanel->transform.SetLocalPosition(glm::vec2(x, 0));
    noItemsText->transform.SetLocalPosition(glm::vec2(x - 100, -60));
    panel->gameObject.SetActive(forASlot);
}

// ---- The list

int UIMenuItemsNew::GetNumberOfCells(ListScroller&) { return static_cast<int>(shown.size()); }

float UIMenuItemsNew::GetCellViewSize(ListScroller&, int) { return CELL_HEIGHT; }

// Fills one row for the scroller. The arrow and the new mark are set or cleared on each call, so a
// cell used before does not carry them over to another item.
CellView& UIMenuItemsNew::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewGeneric&>(inScroller.GetCellView(CellViewGeneric::Template()));
    const std::shared_ptr<Item>& item = shown[static_cast<std::size_t>(inDataIndex)];
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    cell.SetData(item);
    cell.SetupForCondensedItemCells();
    cell.SetText(condense ? item->baseName() : item->name());
    // The item's icon at its own size, its pixels the size of the row's, when it fits the row; one too
    // large for it is shrunk only as far as keeps its pixels whole on screen.
    std::shared_ptr<const Sprite> picture =
        ItemMenus::Builder().GetSprite("items", item->GetIconSprite(&ItemMenus::File()));
    const float scale = FitWholePixels(picture, ICON_ROOM);
    cell.SetIcon(std::move(picture), scale, 0.f, 0.f, 0.f);
    UIItemSprite::DressPicture(cell.imgIcon(), *item);
    cell.SetBackingColor(ToColor(GameContext::GetRarityColor(item->rarity())));
    // Compares the pointers, not the ids, so only the row holding the very object that is featured
    // gets the arrow.
    if (item == featured)
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    cell.HideNewIndicator();
    if (mode == Mode::CRAFT) {
        SaveFile& file = ItemMenus::File();
        if (!file.HasSeenCraftingRecipeForItem(item->storageId())) cell.ShowNewIndicator();
        // The recipe's existence is tested first, so GetRecipe is called only for items that have
        // one. A row without a recipe, or with a price the file cannot meet, is drawn faint but
        // can still be selected.
        const bool affordable =
            CraftingRecipe::RecipeExistsForItem(item->baseId()) &&
            file.CanSatisfyLootBundleContents(IT::CraftingPrice(CraftingRecipe::GetRecipe(item->baseId())));
        cell.SetBackingAlpha(affordable ? 1.f : 0.3f);
    }
    connections += cell.ESelected.Connect([this](CellViewGeneric& inCell) { OnCellSelected(inCell); });
    return cell;
}

void UIMenuItemsNew::OnCellSelected(CellViewGeneric& inCell) {
    std::shared_ptr<Item>* item = inCell.GetDataAs<std::shared_ptr<Item>>();
    // Null when the cell holds no item pointer; the tap is then ignored.
    if (!item) return;
    SetFeaturedItem(*item);
    list->RefreshActiveCellViews();
    // The list is not reloaded on a tap, so the tapped cell gets its arrow and loses its new mark
    // here instead of in GetCellView.
    inCell.HighlightWithArrow();
    inCell.HideNewIndicator();
}

// ---- Extras of the modes

void UIMenuItemsNew::BuildQuickSelect() {
    // SetOperationMode may be called again, and one row of tabs is enough.
    if (quickSelect) return;
    if (txtTitle) txtTitle->gameObject.SetActive(false);
    UIBuilder& builder = ItemMenus::Builder();
    quickSelect = &builder.AddElementTo(gameObject, "Quick Select", 0, 160).gameObject;
    std::vector<UIText*> labels;
    for (const QuickSelectButton& each : QUICK_SELECT) {
        TextButton button =
            builder.AddTextButtonTo(*quickSelect, ItemMenus::Text(EnumName(each.mode)),
                                    {.x = each.x, .y = 0, .width = QUICK_SELECT_WIDTH, .height = 30, .size = 30});
        labels.push_back(button.text);
        button.sceneObject->SetName("Btn Quick " + std::string(EnumName(each.mode)));
        if (UIImage* image = button.sceneObject->GetComponent<UIImage>())
            image->SetAlpha(each.mode == mode ? 1.f : 0.3f);
        button.text->SetAlpha(each.mode == mode ? 1.f : 0.3f);
        // Copied so that the handler owns its mode and does not refer to the loop variable.
        const Mode target = each.mode;
        connections += button.button->onClick.Connect([this, target] { MakeQuickSelectRequest(target); });
    }
    // A row of tabs reads as one: all at the size the longest word allows.
    ShareOneSize(labels);
}

void UIMenuItemsNew::MakeQuickSelectRequest(Mode inMode) {
    // The current mode's own tab does nothing, and the flag lets one request through: further taps
    // during the 0.25 seconds before closing are dropped.
    if (inMode == mode || quickSelectSent) return;
    quickSelectSent = true;
    ItemMenus::Broadcast(GlobalEvent::BLACKSMITH_QUICKSELECT_REQUEST, {std::string(EnumName(inMode))}, &gameObject);
    Tween().DelayedCall(
        QUICK_SELECT_CLOSE_SECONDS, [this] { Withdraw(); }, true);
}

void UIMenuItemsNew::BuildCraftAllButton() {
    UIBuilder& builder = ItemMenus::Builder();
    craftAll = builder.AddTextButtonTo(gameObject, ItemMenus::Text("CRAFT_ALL"),
                                       {.x = 118, .y = -119, .width = 240, .height = 35, .size = 30});
    craftAll.ChangePanel(14);
    craftAll.sceneObject->SetName("Btn Craft All");
    connections += craftAll.button->onClick.Connect([this] { ClickBtnCraftAll(); });
    // Stays hidden until SetHighlightedItemType reaches the resource type.
    craftAll.sceneObject->SetActive(false);
}

void UIMenuItemsNew::BuildPlatingExtras() {
    if (txtTitle) txtTitle->SetText("");
    UIBuilder& builder = ItemMenus::Builder();
    platingFilter = &builder.AddSelectionBoxTo(gameObject, -140, 152);
    platingFilter->gameObject.SetName("Slct Plating Filter");
    const std::string ids[] = {"CAN_BE_PLATED", "ALREADY_PLATED"};
    platingFilter->SetLabelsFromLocaleIds(ids);
    platingFilter->SetArrowSpacing(100);
    connections += platingFilter->EChanged.Connect([this](UISelectionBox& inBox) {
        // The mode is assigned directly, because SetOperationMode would build this selection box
        // and the counter a second time for plating. The panel must learn the mode before the
        // refresh, which features an item in it.
        mode = inBox.curData() == "ALREADY_PLATED" ? Mode::DISMANTLE : Mode::PLATE;
        panel->SetOperationMode(mode);
        RefreshItems(true);
    });
    panel->SetCurPlatingType("9");
    numPlated = &builder.AddTextBoxTo(gameObject, {.x = -340, .y = 119, .width = 200, .height = 20, .size = 17});
    numPlated->gameObject.SetName("Txt Num Plated");
    UpdatePlatedItemCount();
}

void UIMenuItemsNew::UpdatePlatedItemCount() {
    // The counter exists only when the screen was opened for plating. It reads as used over
    // available, for example 3/10.
    if (!numPlated) return;
    SaveFile& file = ItemMenus::File();
    numPlated->SetText(std::to_string(file.GetNumPlatedItems()) + "/" + std::to_string(file.GetMaxPlatedItemSlots()));
}

// ---- Craft all

void UIMenuItemsNew::ClickBtnCraftAll() {
    if (!featured) return;
    try {
        SaveFile& file = ItemMenus::File();
        const CraftingRecipe& recipe = CraftingRecipe::GetRecipe(featured->baseId());
        const IT::CraftAllCount counted = IT::CountCraftAll(file, recipe);
        if (counted.refusal) return ItemMenus::Refuse(*counted.refusal);
        craftAllCount = counted.count;
        craftAllRecipe = &recipe;
        // Multiplied as big integers so that a large count cannot overflow the total. A recipe of
        // 250 gold made 12 times is shown as 3000.
        const BigInteger total = recipe.costInGold() * BigInteger(std::int64_t{craftAllCount});
        ItemMenus::Menus().RequestYesNoDialog(
            ItemMenus::Text("CRAFT_ALL_CONFIRM", {Item::GetItem(recipe.itemCreatedId()).name(),
                                                  std::to_string(craftAllCount), ItemMenus::Number(total)}),
            [this] { OnCraftAllYes(); });
    } catch (const std::exception&) {
        ItemMenus::Menus().RequestOkDialogWithLocaleId("UNKNOWN_ERROR");
    }
}

void UIMenuItemsNew::OnCraftAllYes() {
    if (!craftAllRecipe || craftAllCount <= 0) return;
    // CraftMany judges again, as its result may be a refusal even after the count succeeded. In
    // that case nothing is announced and the reason is shown.
    if (Verdict no = IT::CraftMany(ItemMenus::File(), *craftAllRecipe, craftAllCount)) return ItemMenus::Refuse(*no);
    ItemMenus::PlaySound("equip");
    panel->RefreshCurrentItem();
    // This screen listens for the same event, so its own list is refreshed through
    // ReceiveGlobalEvent and not by a direct call.
    ItemMenus::Broadcast(GlobalEvent::ITEM_CRAFTED, {craftAllRecipe->itemCreatedId()});
}

// ---- Events and the end

void UIMenuItemsNew::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) {
    if (inEvent == GlobalEvent::ITEM_CRAFTED || inEvent == GlobalEvent::ITEM_BOUGHT ||
        inEvent == GlobalEvent::ITEM_SOLD || inEvent == GlobalEvent::ITEM_LEVELED_UP) {
        RefreshItems(false);
    } else if (inEvent == GlobalEvent::ITEM_PLATED || inEvent == GlobalEvent::ITEM_DISMANTLED) {
        RefreshItems(false);
        UpdatePlatedItemCount();
    } else if (inEvent == GlobalEvent::CHANGED_PLATING_TYPE && mode == Mode::PLATE && !inParams.empty()) {
        panel->SetCurPlatingType(inParams.front());
    }
}

void UIMenuItemsNew::Withdraw() {
    // The close button and the delayed quick-select call can both arrive here; only the first
    // request goes through.
    if (withdrawRequested) return;
    panel->Cleanup();  // its pooled icons go back before the menu goes
    UIManager::Withdraw();
}

// Lets go of everything borrowed or shared. The panel may already have been cleaned up by
// Withdraw, so its Cleanup has to bear being called twice.
void UIMenuItemsNew::Cleanup() {
    UIManager::Cleanup();
    if (listening && GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->RemoveListener(*this);
    listening = false;
    if (typePanel) typePanel->Cleanup();
    if (panel) panel->Cleanup();
    if (list) list->Cleanup();
    // The list belongs to the opener and may not outlast this screen's use of it. RefreshItems
    // tests for null and would then list nothing.
    master = nullptr;
    shown.clear();
    featured.reset();
    equipped.reset();
}

}  // namespace brim
