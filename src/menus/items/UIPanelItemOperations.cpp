/*
 * Shows one item with the controls for a single operation on it, such as equipping, buying,
 * selling, levelling, crafting or plating. The parent menu must be set first, then
 * SetOperationMode, then SetItem, which draws the card and works out the offer and price. A press
 * on the shared buy button comes back through one of two signals and is sent by mode to an
 * ItemTransactions call. If that call refuses, the refusal is shown and the method stops;
 * otherwise sound, display and a global event follow. Equipping writes to the parent's equipment
 * slot instead and closes that menu.
 */
#include "menus/items/UIPanelItemOperations.h"

#include <algorithm>
#include <stdexcept>

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/items/ItemMenuServices.h"
#include "menus/items/UIMenuAnimatePlatingResult.h"
#include "menus/items/UIMenuChoosePlating.h"
#include "menus/items/UIMenuItemsNew.h"
#include "menus/items/UIMenuRecipeBreakdown.h"
#include "menus/items/UIPanelLootTooltip.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/EnhancedItem.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/ItemTransactions.h"
#include "model/items/PlatingData.h"
#include "model/stats/Stats.h"
#include "persistence/save/SaveFile.h"
#include "progression/purchases/Purchasable.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/notifications/UINotificationSystem.h"
#include "ui/system/UISystem.h"
#include "ui/util/KeyboardUtils.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim {

namespace IT = ItemTransactions;
using Mode = ItemMenuOperationMode;

namespace {

constexpr glm::vec2 CARD_AT = {0, 52};
constexpr glm::vec2 CARD2_AT = {0, 88};
// Low enough under the card that the buy button's caption stands clear of both.
constexpr glm::vec2 BUY_AT = {0, -74};

void Show(GameObject& inObject, bool inOn) { inObject.SetActive(inOn); }
void Show(Component& inPart, bool inOn) { inPart.gameObject.SetActive(inOn); }

std::string StatsText(const Stats& inStats) { return inStats.ToStringFormatted(false, false, false); }

}  // namespace

// Builds the controls for all modes at once, then hides those that depend on the mode.
// SetOperationMode and SetItem later only show, move and relabel them, so a new widget belongs
// here and in the hiding lists.
void UIPanelItemOperations::Awake() {
    UIBuilder& builder = ItemMenus::Builder();
    if (!gameObject.GetComponent<RectTransform>()) gameObject.AddComponent<RectTransform>();

    // Cards start hidden; the first appears when SetItem gets an item, the second in the modes
    // that compare with what is equipped.
    auto makeCard = [&](const char* inName, glm::vec2 inAt) {
        RectTransform& holder = builder.AddElementTo(gameObject, inName, inAt.x, inAt.y, {258, 150});
        UIPanelLootTooltip& made = holder.gameObject.AddComponent<UIPanelLootTooltip>();
        made.iconLoot().HideQuantity();
        Show(holder.gameObject, false);
        return &made;
    };
    card = makeCard("Panel Item", CARD_AT);
    card2 = makeCard("Panel Item 2", CARD2_AT);
    // A child of the second card, so it moves and hides with that card.
    noItemEquipped =
        &builder.AddTextBoxTo(card2->gameObject, {.x = -107, .y = -45, .width = 213, .height = 51, .size = 18});
    noItemEquipped->gameObject.SetName("Txt No Item Equipped");
    Show(*noItemEquipped, false);

    current = &builder.AddTextBoxTo(
        gameObject, {.x = -100, .y = 158, .width = 200, .height = 18, .size = 18, .color = ItemMenus::YELLOW});
    current->gameObject.SetName("Txt Current");
    UIBuilder::AllowAutosize(*current);

    equip =
        builder.AddTextButtonTo(gameObject, TextId{"EQUIP"}, {.x = 0, .y = 0, .width = 100, .height = 30, .size = 30});
    connections += equip.button->onClick.Connect([this] { ClickBtnEquip(); });
    remove =
        builder.AddTextButtonTo(gameObject, TextId{"REMOVE"}, {.x = 0, .y = 0, .width = 100, .height = 30, .size = 30});
    connections += remove.button->onClick.Connect([this] { ClickBtnRemove(); });

    buy = &UIButtonBuy::AddTo(gameObject, "Btn Buy Holder", BUY_AT);
    buy->SetWidth(240);
    // The button reports through two signals: one for modes where the player pays, the other for
    // selling and dismantling, where the button is set to passthrough.
    connections += buy->EPurchaseValidated.Connect([this](UIButtonBuy& inButton) { OnPurchaseValidated(inButton); });
    connections += buy->EPassthroughValidated.Connect(
        [this](UIButtonBuy& inButton) { OnBuyButtonPassthroughValidated(inButton); });

    auto arrow = [&](const char* inName, float inX, float inY, bool inMirrored) {
        Button& made = builder.AddImageButtonTo(gameObject, "arrow_select_2", inX, inY);
        made.gameObject.SetName(inName);
        if (inMirrored) made.transform.SetLocalScale(glm::vec3(-1, 1, 1));
        return &made;
    };
    // The quantity arrows share the buy button's height and stay there. The level arrows are made
    // at 0, 0 because MatchButtonsToTooltips places them beside the card.
    quantityDown = arrow("Btn Quantity Down", -ARROW_SEPARATION / 2, BUY_AT.y, true);
    quantityUp = arrow("Btn Quantity Up", ARROW_SEPARATION / 2, BUY_AT.y, false);
    levelDown = arrow("Btn Level Down", 0, 0, true);
    levelUp = arrow("Btn Level Up", 0, 0, false);
    connections += quantityDown->onClick.Connect([this] { ClickBtnItemQuantityDown(); });
    connections += quantityUp->onClick.Connect([this] { ClickBtnItemQuantityUp(); });
    connections += levelDown->onClick.Connect([this] { ClickBtnItemLevelDown(); });
    connections += levelUp->onClick.Connect([this] { ClickBtnItemLevelUp(); });
    breakdown = &builder.AddImageButtonTo(gameObject, "btn_stats", 145, BUY_AT.y);
    breakdown->gameObject.SetName("Btn Recipe Breakdown");
    connections += breakdown->onClick.Connect([this] { ClickBtnRecipeBreakdown(); });
    // Must come after both cards, the level arrows and the equip and remove buttons exist, since
    // it uses all of them.
    MatchButtonsToTooltips();

    extraInfo = &builder.AddTextBoxTo(
        gameObject, {.x = -105, .y = -175, .width = 210, .height = 67, .size = 15, .color = ItemMenus::YELLOW});
    extraInfo->gameObject.SetName("Txt Extra Info");
    extraInfo->SetVerticalAlignment(TextVerticalAlign::TOP);
    UIBuilder::AllowAutosize(*extraInfo, true);

    platingButton = &builder.AddPanelButtonTo(gameObject, 9, 105, 153, 43, 43);
    platingButton->gameObject.SetName("Btn Choose Plating");
    connections += platingButton->onClick.Connect([this] { ClickBtnChoosePlating(); });
    platingText = &builder.AddTextBoxTo(
        gameObject, {.x = -122, .y = 141, .width = 200, .height = 24, .size = 19, .align = TextAlignment::Right});
    platingText->gameObject.SetName("Txt Plating Type");
    UIBuilder::AllowAutosize(*platingText);
    platingImage = &builder.AddImageTo(platingButton->gameObject, "item_backing", 0, 0, false);
    platingImage->gameObject.SetName("Img Plating");

    for (Component* part : std::initializer_list<Component*>{quantityDown, quantityUp, levelDown, levelUp, breakdown,
                                                             platingButton, platingText})
        Show(*part, false);
    Show(*equip.sceneObject, false);
    Show(*remove.sceneObject, false);
}

// Places the controls from where the cards are now, so it has to run again whenever a card moves.
// The equip button sits 75 below the first card and the remove button 75 below the second: with
// the first card at y 52, equip is at -23.
void UIPanelItemOperations::MatchButtonsToTooltips() {
    const glm::vec2 at = glm::vec2(card->transform.LocalPosition());
    const glm::vec2 at2 = glm::vec2(card2->transform.LocalPosition());
    levelDown->transform.SetLocalPosition(at - glm::vec2(ARROW_SEPARATION / 2, 0));
    levelUp->transform.SetLocalPosition(at + glm::vec2(ARROW_SEPARATION / 2, 0));
    equip.sceneObject->transform.SetLocalPosition(at - glm::vec2(0, 75));
    remove.sceneObject->transform.SetLocalPosition(at2 - glm::vec2(0, 75));
}

void UIPanelItemOperations::Update() {
    // May end a little below zero, which is fine because the lockout is only tested for being
    // above zero.
    if (lockout > 0) lockout -= GetWorld().Time().deltaTime;
}

// ---- Modes

void UIPanelItemOperations::SetOperationMode(Mode inMode) {
    if (!parentItemMenu)
        throw std::logic_error("Cannot set operation mode until a parent item menu has been specified");
    mode = inMode;
    modeSet = true;
    // Everything goes back to a plain state first, so nothing shown for the former mode is left
    // over. The switch below then turns on only what the new mode needs.
    for (Component* part : std::initializer_list<Component*>{quantityDown, quantityUp, levelDown, levelUp, breakdown,
                                                             platingButton, platingText})
        Show(*part, false);
    Show(*buy, true);
    // Sell and dismantle change the button to passthrough; without this reset a later paying mode
    // would inherit that.
    buy->SetValidationModeAsBuy();
    current->SetText("");
    Show(*equip.sceneObject, false);
    Show(*remove.sceneObject, false);
    // A gem is set in its socket, not put on: the same button says so.
    equip.text->SetText(ItemMenus::Text(mode == Mode::SLOT_GEMS ? "SET_GEM" : "EQUIP"));

    switch (mode) {
        case Mode::EQUIP:
        case Mode::SLOT_GEMS:
            Show(*buy, false);
            current->SetText(ItemMenus::Text("EQUIPPED"));
            Show(card2->gameObject, true);
            // The empty-slot text is the default here; ShowEquippedItem replaces it with the item
            // when there is one.
            Show(*noItemEquipped, true);
            noItemEquipped->SetText(ItemMenus::Text("NO_ITEM_EQUIPPED"));
            // The first card moves down to make room for the equipped one above it. The buttons
            // are then placed again, which puts equip at y -155 and remove at y 13.
            card->transform.SetLocalPosition(glm::vec2(0, -80));
            MatchButtonsToTooltips();
            break;
        case Mode::BUY:
            Show(*quantityDown, true);
            Show(*quantityUp, true);
            // The full list stands only until SetItem, which narrows it to the item's stock.
            buyQuantities.assign(standardBuyQuantities.begin(), standardBuyQuantities.end());
            quantity = 1;
            break;
        case Mode::SELL:
        case Mode::DISMANTLE:
            // The mode's own enum name serves as the locale id of the caption.
            buy->SetTextWithLocaleId(std::string(EnumName(mode)));
            buy->SetValidationModeAsPassthrough();
            break;
        case Mode::VIEW:
            Show(*buy, false);
            break;
        case Mode::CRAFT:
            buy->SetTextWithLocaleId("CRAFT");
            Show(*breakdown, true);
            break;
        case Mode::PLATE:
            buy->SetTextWithLocaleId("PLATE");
            Show(*platingButton, true);
            Show(*platingText, true);
            break;
        case Mode::LEVEL_UP:
        case Mode::ENCHANT:
            buy->SetTextWithLocaleId(std::string(EnumName(mode)));
            break;
    }
}

void UIPanelItemOperations::ShowEquippedItem() {
    gameObject.SetActive(true);  // the equipped item shows even when nothing else can be put on
    Show(*remove.sceneObject, true);
    // With nothing equipped, the second card keeps the text that SetOperationMode put there.
    if (!parentItemMenu || !parentItemMenu->equippedItem()) return;
    Show(card2->gameObject, true);
    Show(*noItemEquipped, false);
    card2->SetItem(parentItemMenu->equippedItem());
}

void UIPanelItemOperations::SetCurPlatingType(const std::string& inPlatingType) {
    plating = inPlatingType;
    const Item& resource = Item::GetItem(plating);
    platingText->SetText(ItemMenus::Text("PLATING_TYPE", {resource.name()}));
    platingImage->SetSprite(ItemMenus::Builder().GetSprite("items", resource.GetBaseSprite(Gender::MALE, nullptr)));
    platingImage->SetNativeSize();
    // The price and the stat boost depend on the plating, so an item already on show is set again
    // to refresh both.
    if (target) SetItem(target);
}

// ---- Showing an item

void UIPanelItemOperations::RefreshCurrentItem() {
    // Setting the same item again is how the panel redraws: price, variants and owned count are
    // worked out afresh.
    if (target) SetItem(target);
}

void UIPanelItemOperations::SetPrice(const LootBundle& inPrice) {
    // The stored price is emptied before the copy, so the argument must not be the price member
    // itself.
    price.Empty();
    inPrice.CopyInto(price);
    buy->SetPrice(price);
}

// Takes the pointer by value, and callers rely on it: they pass an element of the variants list,
// which this method may clear and rebuild while the item is on show. A null item clears the target
// but leaves the card as last drawn.
void UIPanelItemOperations::SetItem(std::shared_ptr<Item> inItem) {
    if (!modeSet) throw std::logic_error("Cannot set an item until an operation mode has been set");
    target = std::move(inItem);
    if (!target) return;
    Show(card->gameObject, true);
    card->SetItem(target);
    // Cleared first because some modes, and a refused level-up offer, write nothing here; the
    // former item's text would stay otherwise.
    extraInfo->SetText("");
    switch (mode) {
        case Mode::EQUIP:
        case Mode::SLOT_GEMS:
            FindLevelVariantsForTargetItem();
            Show(*equip.sceneObject, true);
            break;
        case Mode::BUY:
            // Also sets the price, through SetBuyQuantity.
            DeriveAvailableBuyQuantities();
            extraInfo->SetText(
                ItemMenus::Text("X_AVAILABLE", {ItemMenus::Number(BigInteger(std::int64_t{target->quantity}))}));
            break;
        case Mode::SELL: {
            LootBundle resale;
            resale.AddGold(BigInteger(target->GetResalePrice()));
            SetPrice(resale);
            FindLevelVariantsForTargetItem();
            break;
        }
        case Mode::VIEW:
            FindLevelVariantsForTargetItem();
            break;
        case Mode::LEVEL_UP:
            ShowLevelUpOffer();
            FindLevelVariantsForTargetItem();
            break;
        case Mode::CRAFT:
            // The recipe is looked up by base id and kept for the breakdown button and for Craft.
            recipe = &CraftingRecipe::GetRecipe(target->baseId());
            SetPrice(IT::CraftingPrice(*recipe));
            card->UpdateNumOwned(target->IsTypeThatLevelsUp());
            // Returns early because crafting passes its own argument to UpdateNumOwned, and the
            // shared call below would run it again with false.
            return;
        case Mode::PLATE:
            // Price and boost both come from the chosen plating, so SetCurPlatingType has to run
            // before an item is set in this mode.
            SetPrice(PlatingData::GetPlatingRequirement(plating, target->rarity()));
            extraInfo->SetText(
                ItemMenus::Text("ITEM_RECEIVES_X", {StatsText(PlatingData::GetPlatingData(plating).statsBoost())}));
            break;
        case Mode::DISMANTLE:
            ShowDismantleOffer();
            break;
        case Mode::ENCHANT:
            break;
    }
    card->UpdateNumOwned(false);
}

void UIPanelItemOperations::ShowLevelUpOffer() {
    // Stays null on both refusals below, so the level offered for the item before does not linger.
    nextLevel = nullptr;
    if (target->level() >= Item::MAX_LEVEL_WITHOUT_PLATING) {
        buy->DisableWithMessage(ItemMenus::Text("ITEM_IS_MAX_LEVEL"));
        return;
    }
    // The forge is needed according to the level to be reached, not the one held: an item just
    // below the limit is already held back.
    const std::int32_t next = target->level() + 1;
    if (next >= IT::FIRST_LEVEL_NEEDING_SECOND_FORGE && !ItemMenus::File().HasPurchase(IT::SECOND_FORGE)) {
        buy->DisableWithMessage(ItemMenus::Text("REQUIRES_X", {Purchasable::GetPurchasable(IT::SECOND_FORGE).name()}));
        return;
    }
    nextLevel = &Item::GetLeveledItem(*target, next);
    SetPrice(Item::GetItemLevelRequirement(next));
    // The first argument is taken from the second, which gives next level minus current: hp going
    // from 10 to 12 reads as a gain of 2.
    const Stats gains = Stats::SubtractStatsAFromStatsB(target->stats(), nextLevel->stats());
    extraInfo->SetText(ItemMenus::Text("ITEM_RECEIVES_X", {StatsText(gains)}));
}

void UIPanelItemOperations::ShowDismantleOffer() {
    LootBundle free;
    // Dismantling costs nothing, so the button gets a price of zero gold in place of an earlier
    // one.
    free.AddGold(0);
    SetPrice(free);
    // Reset before the cast, as an item that is not an EnhancedItem gives no refund and would keep
    // the last one's figure.
    refund = 0;
    std::string info = ItemMenus::Text("DISMANTLE_RESULT");
    if (const auto* plated = dynamic_cast<const EnhancedItem*>(target.get())) {
        refund = IT::GreenCrystalRefund(ItemMenus::File(), *plated);
        if (refund > 0)
            info += "\n" + ItemMenus::Text("GAINED_ITEM_COUNT",
                                           {Item::GetItem(IT::GREEN_CRYSTAL).name(), std::to_string(refund)});
    }
    extraInfo->SetText(info);
}

// ---- Level variants

void UIPanelItemOperations::FindLevelVariantsForTargetItem() {
    variants.clear();
    for (const std::shared_ptr<Item>& each : ItemMenus::File().GetAllItemsOfBaseId(target->baseId())) {
        bool keep = true;
        // What is left out depends on the mode: pieces with none available when equipping, those
        // flagged as not for sale when selling, and temporary or plated ones and id 246 when
        // levelling. Other modes keep everything.
        switch (mode) {
            case Mode::EQUIP:
            case Mode::SLOT_GEMS:
                keep = each->GetAvailableQuantity() > 0;
                break;
            case Mode::SELL:
                keep = !each->FlagIsSet(ItemFlags::CANT_BE_SOLD);
                break;
            case Mode::LEVEL_UP:
                keep = !each->FlagIsSet(ItemFlags::EXISTS_TEMPORARILY) && !each->IsPlated() && each->id() != "246";
                break;
            default:
                break;
        }
        if (keep) variants.push_back(each);
    }
    // Levels 1, 5, 3 become 5, 3, 1, so a step of +1 goes to a lower level. Copies of equal level
    // keep the save's order.
    std::stable_sort(variants.begin(), variants.end(),
                     [](const auto& a, const auto& b) { return a->level() > b->level(); });
    const bool arrows = target->IsTypeThatLevelsUp();
    Show(*levelDown, arrows);
    Show(*levelUp, arrows);
    // With one variant or none the arrows are faded, not disabled, so a click still arrives and
    // AugmentItemLevelIndex can explain.
    const float alpha = variants.size() <= 1 ? 0.3f : 1.f;
    levelDown->gameObject.GetComponent<UIImage>()->SetAlpha(alpha);
    levelUp->gameObject.GetComponent<UIImage>()->SetAlpha(alpha);
}

void UIPanelItemOperations::AugmentItemLevelIndex(int inStep) {
    if (variants.size() == 1) {
        ItemMenus::Menus().RequestOkDialogWithLocaleId("NO_ITEM_VARIANTS_OWNED");
        return;
    }
    if (variants.empty()) return;
    // Compares pointers, not ids. A target missing from the list counts as index 0.
    const auto found = std::find(variants.begin(), variants.end(), target);
    const int n = static_cast<int>(variants.size());
    const int at = found == variants.end() ? 0 : static_cast<int>(found - variants.begin());
    // The remainder of a negative number is negative in C++, hence the added n. With 3 variants, a
    // step of -1 from 0 gives -1, then 2, which wraps to the end.
    SetItem(variants[static_cast<std::size_t>(((at + inStep) % n + n) % n)]);
}

// ---- Quantities

void UIPanelItemOperations::DeriveAvailableBuyQuantities() {
    const std::int32_t stock = target->quantity;
    buyQuantities.clear();
    for (std::int32_t each : standardBuyQuantities) {
        if (each == 1 || (each == ALL && stock > 1) || (each != ALL && each < stock)) buyQuantities.push_back(each);
    }
    // Keeps the player's chosen amount from item to item when it is still on offer, and otherwise
    // falls back to 1.
    SetBuyQuantity(std::find(buyQuantities.begin(), buyQuantities.end(), quantity) != buyQuantities.end() ? quantity
                                                                                                          : 1);
}

void UIPanelItemOperations::AugmentItemQuantityIndex(int inStep) {
    if (buyQuantities.empty() || !target) return;
    const auto found = std::find(buyQuantities.begin(), buyQuantities.end(), quantity);
    const int n = static_cast<int>(buyQuantities.size());
    const int at = found == buyQuantities.end() ? 0 : static_cast<int>(found - buyQuantities.begin());
    SetBuyQuantity(buyQuantities[static_cast<std::size_t>(((at + inStep) % n + n) % n)]);
}

void UIPanelItemOperations::SetBuyQuantity(std::int32_t inQuantity) {
    quantity = inQuantity;
    // The price covers no more than the stock: asking for 10 with 4 left is priced as 4, while the
    // caption still names the amount asked for.
    const std::int32_t priced = inQuantity < target->quantity ? inQuantity : target->quantity;
    buy->SetText(ItemMenus::Text("BUY_X", {inQuantity == ALL ? ItemMenus::Text("ALL") : std::to_string(inQuantity)}));
    SetPrice(IT::BlacksmithPrice(*target, priced));
}

// ---- Other controls

void UIPanelItemOperations::ClickBtnRecipeBreakdown() {
    // Null until an item has been set in craft mode.
    if (!recipe) return;
    ItemMenus::Menus().RequestMenu<UIMenuRecipeBreakdown>().SetRequirementsBundle(recipe->ingredients());
}

void UIPanelItemOperations::ClickBtnChoosePlating() {
    ItemMenus::Menus().RequestMenu<UIMenuChoosePlating>().SetTargetPlating(plating);
}

// ---- Equipping

void UIPanelItemOperations::ClickBtnEquip() {
    EquipmentSlot* slot = parentItemMenu ? parentItemMenu->targetEquipmentSlot() : nullptr;
    if (!slot || !target) return;
    SaveFile& file = ItemMenus::File();
    if (mode == Mode::SLOT_GEMS) {
        slot->SetGem(0, target->id(), file);
        ItemMenus::PlaySound("clink");
    } else {
        // Runs before the new equipment goes in, with the slot count of the new item. The count is
        // held at zero or more because a negative one would turn into a huge number when cast to
        // size_t.
        slot->RemoveGemsAfterSlotNumber(static_cast<std::size_t>(std::max(target->numSlots(), 0)));
        slot->SetEquipment(target->id());
        ItemMenus::PlaySound("equip");
    }
    FinishEquipping();
}

void UIPanelItemOperations::ClickBtnRemove() {
    EquipmentSlot* slot = parentItemMenu ? parentItemMenu->targetEquipmentSlot() : nullptr;
    if (!slot) return;
    if (mode == Mode::SLOT_GEMS)
        slot->RemoveGem(0, ItemMenus::File());
    else
        slot->RemoveEquipment();
    ItemMenus::PlaySound("remove");
    FinishEquipping();
}

void UIPanelItemOperations::FinishEquipping() {
    // The counts are updated before the event, so listeners read the new state. The parent menu
    // closes last, once the change is complete.
    ItemMenus::File().UpdateEquipCounts();
    ItemMenus::Broadcast(GlobalEvent::CHAR_EQUIPMENT_CHANGED);
    if (parentItemMenu) parentItemMenu->Withdraw();
}

// ---- Paying operations

void UIPanelItemOperations::OnPurchaseValidated(UIButtonBuy&) {
    if (!target) return;
    switch (mode) {
        case Mode::BUY:
            Buy();
            break;
        case Mode::LEVEL_UP:
            LevelUp();
            break;
        case Mode::CRAFT:
            Craft();
            break;
        case Mode::PLATE:
            Plate();
            break;
        default:
            break;
    }
}

void UIPanelItemOperations::OnBuyButtonPassthroughValidated(UIButtonBuy&) {
    if (!target || lockout > 0) return;  // a second press meant for the item just replaced
    if (mode == Mode::SELL) Sell();
    if (mode == Mode::DISMANTLE) Dismantle();
}

void UIPanelItemOperations::PlayLevelUpEffects() {
    ItemMenus::PlaySound("hit_hard");
    ItemMenus::PlaySound("clink");
}

void UIPanelItemOperations::Buy() {
    SaveFile& file = ItemMenus::File();
    const IT::BuyResult bought = IT::Buy(file, *target, quantity);
    if (bought.refusal) return ItemMenus::Refuse(*bought.refusal);
    // "All", or more than fits: the button shows what is actually bought, at the unit price shown.
    if (bought.bought < quantity) SetPrice(IT::BlacksmithPrice(*target, bought.bought));
    ItemMenus::PlaySound("cash");
    buy->Flash();
    // Setting the item again refreshes stock, amounts and price. When the stock is used up this is
    // skipped, and the card stays as it was.
    if (target->quantity > 0) SetItem(target);
    ItemMenus::Broadcast(GlobalEvent::ITEM_BOUGHT, {target->id()});
}

void UIPanelItemOperations::LevelUp() {
    SaveFile& file = ItemMenus::File();
    const IT::LevelUpResult levelled = IT::LevelUp(file, *target);
    if (levelled.refusal) return ItemMenus::Refuse(*levelled.refusal);
    PlayLevelUpEffects();
    buy->Flash();
    // The raised item becomes the target, so the next press offers the level after it.
    SetItem(levelled.raised);
    ItemMenus::Broadcast(GlobalEvent::ITEM_LEVELED_UP, {levelled.raised->id()}, &gameObject);
}

void UIPanelItemOperations::Craft() {
    SaveFile& file = ItemMenus::File();
    if (!recipe) return;
    if (Verdict no = IT::Craft(file, *recipe)) return ItemMenus::Refuse(*no);
    ItemMenus::PlaySound("equip");
    buy->Flash();
    // The target is the same item; setting it again refreshes the price and the owned count.
    SetItem(target);
    ItemMenus::Broadcast(GlobalEvent::ITEM_CRAFTED, {recipe->itemCreatedId()});
}

void UIPanelItemOperations::Plate() {
    SaveFile& file = ItemMenus::File();
    // Copied before the transaction so that the event names the item as it was before plating.
    const std::string unplatedId = target->id();
    const IT::PlateResult plated = IT::Plate(file, *target, plating);
    if (plated.refusal) return ItemMenus::Refuse(*plated.refusal);
    PlayLevelUpEffects();
    buy->Flash();
    SetItem(target);
    ItemMenus::Broadcast(GlobalEvent::ITEM_PLATED, {unplatedId});
    // With shift held the plated piece is shown at once, without its show.
    if (!Utils::PlayerIsHoldingShift())
        ItemMenus::Menus().RequestMenu<UIMenuAnimatePlatingResult>().AnimatePlating(plated.plated);
}

void UIPanelItemOperations::Sell() {
    SaveFile& file = ItemMenus::File();
    // Copied before the sale because SetItem rebuilds the variants, and the copy still knows where
    // the sold item stood. It also keeps those items alive meanwhile.
    const Item::List before = variants;
    if (Verdict no = IT::Sell(file, *target)) return ItemMenus::Refuse(*no);
    ItemMenus::PlaySound("cash");
    buy->Flash();
    // Taken now, since SetItem below may replace the target and the event must name what was sold.
    const std::string soldId = target->id();
    if (target->quantity > 0 || before.size() < 2) {
        SetItem(target);
    } else {
        // The last copy went: on to the next level held, as the right arrow goes.
        const auto found = std::find(before.begin(), before.end(), target);
        const std::size_t at = found == before.end() ? 0 : static_cast<std::size_t>(found - before.begin());
        // Wraps round: with levels 5, 3, 1, selling the last 3 shows the 1, and selling the last 1
        // shows the 5.
        SetItem(before[(at + 1) % before.size()]);
    }
    ItemMenus::Broadcast(GlobalEvent::ITEM_SOLD, {soldId});
}

void UIPanelItemOperations::Dismantle() {
    SaveFile& file = ItemMenus::File();
    // A borrowed view of the target, valid only while the target holds the item. Anything that is
    // not an EnhancedItem ends here with nothing changed.
    const auto* plated = dynamic_cast<const EnhancedItem*>(target.get());
    if (!plated) return;
    const IT::DismantleResult dismantled = IT::Dismantle(file, *plated);
    if (dismantled.refusal) return ItemMenus::Refuse(*dismantled.refusal);
    const IT::DismantleYield& yield = dismantled.yield;
    ItemMenus::PlaySound("ore_break");
    // The message is built from what the transaction reports as its yield, not from the refund
    // worked out for the offer.
    std::string note =
        ItemMenus::Text("PLATING_RESULT", {Item::GetItem(yield.platingType).name(), std::to_string(yield.bars)});
    if (yield.greenCrystals > 0)
        note += "\n" + ItemMenus::Text("GAINED_ITEM_COUNT",
                                       {Item::GetItem(IT::GREEN_CRYSTAL).name(), std::to_string(yield.greenCrystals)});
    ItemMenus::Menus().RequestNotificationSystem().ShowMidscreenNotification(note);
    ItemMenus::Broadcast(GlobalEvent::ITEM_DISMANTLED, {plated->id()});
    buy->Flash();
}

void UIPanelItemOperations::Cleanup() {
    // The null checks let this run even if Awake has not built the widgets.
    if (card) card->Cleanup();
    if (card2) card2->Cleanup();
    connections.Clear();
    if (buy) buy->Cleanup();
    price.Empty();
    target.reset();
    variants.clear();
}

}  // namespace brim
