/*
 * Keeps the state of one item operation next to the widgets that present it. Outside code changes
 * that state through the setters and click handlers and reads it back through const accessors. The
 * click handlers for the arrows carry no logic of their own: each pair feeds a single private step
 * function with minus one or plus one. The widget pointers start null and many accessors
 * dereference them without a check, so the panel's widgets must exist before those accessors are
 * called.
 */
#pragma once
// UIPanelItemOperations: the right half of the item browser. For the featured item it shows the card,
// the price of the mode's operation on the buy button and a line of extra information, and the controls
// that choose what exactly is bought or looked at: the purchase quantity, the level variant, the plating.
// It carries out the operation through the blacksmith's transactions, plays its sounds and announces it;
// the browser lists again on the announcement.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "menus/items/ItemMenuOperationMode.h"
#include "model/items/Item.h"
#include "model/loot/LootBundle.h"
#include "ui/builder/TextButton.h"

namespace brim {

// Forward declarations are enough for these classes because the panel holds them only by pointer
// or reference. Item, LootBundle and TextButton need their full headers, since Item::List is a
// nested type and the other two are held by value.
class Button;
class CraftingRecipe;
class UIButtonBuy;
class UIImage;
class UIMenuItemsNew;
class UIPanelLootTooltip;
class UIText;

class UIPanelItemOperations : public Component {
public:
    static constexpr float LOCKOUT_SECONDS = 1.5f;
    static constexpr float ARROW_SEPARATION = 280;
    // The steps rise from a single item to the largest 32-bit value, which is the same number as
    // ALL. Keep the last entry and ALL equal if either changes, and do no addition on that value,
    // because one more would overflow.
    static constexpr std::array<std::int32_t, 5> standardBuyQuantities = {1, 5, 10, 25, 2147483647};
    static constexpr std::int32_t ALL = 2147483647;

    UIMenuItemsNew* parentItemMenu = nullptr;

    void SetOperationMode(ItemMenuOperationMode inMode);
    void SetItem(std::shared_ptr<Item> inItem);
    void RefreshCurrentItem();
    void ShowEquippedItem();
    void SetCurPlatingType(const std::string& inPlatingType);
    // Sets the timer to the full time instead of adding to it, so a second call after one second
    // leaves 1.5 seconds to run, not 2.
    void LockoutBuyButton() { lockout = LOCKOUT_SECONDS; }

    void ClickBtnItemQuantityDown() { AugmentItemQuantityIndex(-1); }
    void ClickBtnItemQuantityUp() { AugmentItemQuantityIndex(1); }
    void ClickBtnItemLevelDown() { AugmentItemLevelIndex(-1); }
    void ClickBtnItemLevelUp() { AugmentItemLevelIndex(1); }
    void ClickBtnRecipeBreakdown();
    void ClickBtnChoosePlating();
    void ClickBtnEquip();
    void ClickBtnRemove();
    void OnPurchaseValidated(UIButtonBuy& inButton);
    void OnBuyButtonPassthroughValidated(UIButtonBuy& inButton);
    void PlayLevelUpEffects();
    void Cleanup();

    ItemMenuOperationMode operationMode() const { return mode; }
    // Hands out a reference to the panel's own pointer, so a caller that must keep the item while
    // the target changes has to copy the shared_ptr first.
    const std::shared_ptr<Item>& targetItem() const { return target; }
    const CraftingRecipe* targetRecipe() const { return recipe; }
    const Item* nextLevelItem() const { return nextLevel; }
    const Item::List& itemLevelVariants() const { return variants; }
    const std::vector<std::int32_t>& availableBuyQuantities() const { return buyQuantities; }
    std::int32_t curItemQuantity() const { return quantity; }
    const std::string& platingType() const { return plating; }
    std::int32_t greenCrystalRefund() const { return refund; }
    float btnBuyLockoutTimer() const { return lockout; }
    // Refers to the live price, not to a snapshot; what the caller sees changes when the panel
    // sets another price.
    const LootBundle& purchaseRequirements() const { return price; }

    UIPanelLootTooltip& panelItem() const { return *card; }
    UIPanelLootTooltip& panelItem2() const { return *card2; }
    UIText& txtCurrent() const { return *current; }
    UIText& txtExtraInfo() const { return *extraInfo; }
    const TextButton& btnEquip() const { return equip; }
    const TextButton& btnRemove() const { return remove; }
    UIButtonBuy& btnBuy() const { return *buy; }
    Button& btnItemQuantityDown() const { return *quantityDown; }
    Button& btnItemQuantityUp() const { return *quantityUp; }
    Button& btnItemLevelDown() const { return *levelDown; }
    Button& btnItemLevelUp() const { return *levelUp; }
    Button& btnRecipeBreakdown() const { return *breakdown; }
    Button& btnCurPlatingType() const { return *platingButton; }
    UIText& txtCurPlatingType() const { return *platingText; }
    UIImage& imgCurPlating() const { return *platingImage; }

protected:
    void Awake() override;
    void Update() override;

private:
    void FindLevelVariantsForTargetItem();
    void AugmentItemLevelIndex(int inStep);
    void DeriveAvailableBuyQuantities();
    void AugmentItemQuantityIndex(int inStep);
    void SetBuyQuantity(std::int32_t inQuantity);
    void ShowLevelUpOffer();
    void ShowDismantleOffer();
    void SetPrice(const LootBundle& inPrice);
    void MatchButtonsToTooltips();
    void Buy();
    void LevelUp();
    void Craft();
    void Plate();
    void Sell();
    void Dismantle();
    void FinishEquipping();

    ItemMenuOperationMode mode = ItemMenuOperationMode::VIEW;
    // VIEW is a real mode as well as the starting value of the field above, so the mode alone
    // cannot tell whether one has been set yet.
    bool modeSet = false;
    std::shared_ptr<Item> target;
    // The recipe and the next level's item are plain pointers that this panel does not own, unlike
    // the shared target; either may be null.
    const CraftingRecipe* recipe = nullptr;
    const Item* nextLevel = nullptr;
    Item::List variants;
    LootBundle price;
    std::vector<std::int32_t> buyQuantities;
    std::int32_t quantity = 1;
    std::string plating = "9";
    std::int32_t refund = 0;
    float lockout = 0;

    UIPanelLootTooltip* card = nullptr;
    UIPanelLootTooltip* card2 = nullptr;
    UIText* current = nullptr;
    UIText* extraInfo = nullptr;
    TextButton equip;
    TextButton remove;
    UIButtonBuy* buy = nullptr;
    Button* quantityDown = nullptr;
    Button* quantityUp = nullptr;
    Button* levelDown = nullptr;
    Button* levelUp = nullptr;
    Button* breakdown = nullptr;
    Button* platingButton = nullptr;
    UIText* platingText = nullptr;
    UIImage* platingImage = nullptr;
    UIText* noItemEquipped = nullptr;
    ConnectionSet connections;
};

}  // namespace brim
