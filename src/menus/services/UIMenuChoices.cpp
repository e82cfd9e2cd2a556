/*
 * Shows a column of service buttons for one town structure and sends each click to the shop, menu
 * or dialog behind it. Awake builds a fixed set of buttons whose handlers look up `actions` by
 * slot, and GenerateChoicesForStructure, which needs that set, fills the slots from the top and
 * fits the panel to their number. For the blacksmith it also adds extra icons and a Liquidator,
 * which the liquidation steps share from question to payout. Global events refresh the new-recipe
 * badge and can open the item browser directly.
 */
#include "menus/services/UIMenuChoices.h"

#include "core/context/GameContext.h"
#include "core/ids/Option.h"
#include "core/ids/PurchaseId.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/guild/UIMenuGuildRewards.h"
#include "menus/items/ItemMenuServices.h"
#include "menus/items/UIMenuItemsNew.h"
#include "menus/services/UIMenuChoosePurchase.h"
#include "menus/services/UIMenuCustomizeStructures.h"
#include "menus/services/UIMenuLiquidate.h"
#include "menus/shop/UIMenuMakePurchaseNew.h"
#include "model/crafting/CraftingRecipe.h"
#include "persistence/save/Liquidator.h"
#include "persistence/save/SaveFile.h"
#include "progression/purchases/Purchasable.h"
#include "story/StoryManager.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UINewIndicator.h"
#include "ui/widgets/UIPanelCurrencyDisplay.h"

namespace brim {

using Mode = ItemMenuOperationMode;

namespace {

constexpr int PLATING_DIALOGUE = 174;
constexpr int PLATING_HELP_DIALOGUE = 175;
constexpr int ODDITY_DIALOGUE = 172;
constexpr int THEMES_DIALOGUE = 177;
constexpr const char* THIRD_FORGE = "FORGE_3";

std::string ShortGold(const BigInteger& inValue) { return FormatBigInt(inValue, ItemMenus::Texts(), true, 5); }

}  // namespace

UIMenuChoices::UIMenuChoices() = default;
UIMenuChoices::~UIMenuChoices() = default;

void UIMenuChoices::Awake() {
    UIManager::Awake();
    // The column stands taller than the settings cards it opens (the blacksmith's liquidation): under one
    // it steps out of sight rather than frame the card's title with its rim.
    SetFlags(UIFlags::StepsBackUnderMenus);
    UIBuilder& builder = ItemMenus::Builder();
    AddBacking(0.6f);
    AllowBackingToClose();
    AddCloseButton();
    panel =
        &builder.AddPanelTo(gameObject, 6, 0, 0, GameContext::NATIVE_WIDTH * 0.45f, GameContext::NATIVE_HEIGHT * 0.65f);
    panel->gameObject.SetName("Panel Main");
    // All buttons are made once at the panel's centre; their text, visibility and place come
    // later, when a structure is known.
    for (int i = 0; i < NUM_BUTTONS; ++i) {
        buttons[static_cast<std::size_t>(i)] = builder.AddTextButtonTo(
            panel->gameObject, "Choice " + std::to_string(i), {.x = 0, .y = 0, .width = 140, .height = 37, .size = 25});
        const std::size_t at = static_cast<std::size_t>(i);
        // Captures the slot and not an action, so the choices can be generated again without
        // reconnecting any button.
        connections += buttons[at].button->onClick.Connect([this, at] {
            if (actions[at]) actions[at]();
        });
    }
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        // Remembers that the listener was added, so that Cleanup removes it only in that case.
        listening = true;
    }
}

float UIMenuChoices::LineOf(int inIndex) const {
    return 22.5f * static_cast<float>(numSet - 1) - BUTTON_STEP * static_cast<float>(inIndex);
}

// Fills the next free slot; numSet is both the index of that slot and the count so far. A
// structure may therefore ask for at most NUM_BUTTONS choices, and the order of the calls is the
// order on screen.
void UIMenuChoices::SetButton(const std::string& inLabelId, Action inAction) {
    const std::size_t at = static_cast<std::size_t>(numSet);
    buttons[at].text->SetText(ItemMenus::Text(inLabelId));
    buttons[at].sceneObject->SetActive(true);
    actions[at] = std::move(inAction);
    ++numSet;
}

// The column stays open beneath the shop unless inWithdrawAfter is set, as it is for building
// structures.
void UIMenuChoices::OpenShop(const std::string& inCategory, bool inWithdrawAfter) {
    ItemMenus::Menus().RequestMenu<UIMenuMakePurchaseNew>().DisplayPurchaseCategory(inCategory, false);
    if (inWithdrawAfter) Withdraw();
}

// Empties every slot before filling it again, so nothing from a previous structure stays visible
// or clickable. An id that matches no branch leaves a column without buttons.
void UIMenuChoices::GenerateChoicesForStructure(const std::string& inStructId) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].sceneObject->SetActive(false);
        actions[i] = nullptr;
    }
    if (extras) extras->Destroy();
    extras = &ItemMenus::Builder().AddElementTo(panel->gameObject, "Extras", 0, 0).gameObject;
    numSet = 0;
    structId = inStructId;
    SaveFile& file = ItemMenus::File();

    // The slots of these two are remembered for the icons placed beside them later, because
    // plating is optional: without it LIQUIDATE is slot 5, with it PLATING is slot 5 and LIQUIDATE
    // slot 6.
    int liquidateAt = -1, platingAt = -1;
    if (structId == PurchaseId::TAVERN) {
        SetButton("UPGRADES", [this] { OpenShop("TAVERN", false); });
        SetButton("NECTARS", [this] { OpenShop("NECTAR", false); });
        SetButton("CUSTOMIZE_TAVERN", [this] {
            Withdraw();
            ItemMenus::Menus().RequestMenu<UIMenuChoosePurchase>().SetupFor("GROUP_TAVERN");
        });
    } else if (structId == PurchaseId::CARPENTER_SHOP) {
        SetButton("BUILD_STRUCTURE", [this] { OpenShop("STRUCTURE", true); });
        if (file.HasCompletedNPCDialogue(THEMES_DIALOGUE))
            SetButton("CUSTOMIZE_STRUCTURES", [this] {
                ItemMenus::Menus().RequestMenu<UIMenuCustomizeStructures>();
                Withdraw();
            });
    } else if (structId == PurchaseId::BLACKSMITH_SHOP) {
        SetButton("UPGRADES", [this] { OpenShop("BLACKSMITH", false); });
        SetButton("CRAFT", [this] { OpenItemBrowser(Mode::CRAFT); });
        SetButton("BUY", [this] { OpenItemBrowser(Mode::BUY); });
        SetButton("SELL", [this] { OpenItemBrowser(Mode::SELL); });
        SetButton("LEVEL_ITEM", [this] { OpenItemBrowser(Mode::LEVEL_UP); });
        if (file.HasCompletedNPCDialogue(PLATING_DIALOGUE)) {
            platingAt = numSet;
            SetButton("PLATING", [this] { ClickBtnPlating(); });
        }
        liquidateAt = numSet;
        SetButton("LIQUIDATE", [this] { ClickBtnLiquidate(); });
    } else if (structId == PurchaseId::WIZARD_SHOP) {
        SetButton("WARP", [] { ItemMenus::Broadcast(GlobalEvent::TOWN_REQUEST, {"enter_dungeon"}); });
        // Offered from dimension 11 on; 10 is not enough.
        if (file.curDimension > 10)
            SetButton("CUSTOMIZE_TOWN", [this] {
                Withdraw();
                ItemMenus::Menus().RequestMenu<UIMenuChoosePurchase>().SetupFor("GROUP_TOWN");
            });
        if (file.HasCompletedNPCDialogue(ODDITY_DIALOGUE))
            SetButton("ODDITY_SHOP", [this] { OpenShop("ODDITY", false); });
    } else if (structId == PurchaseId::ADVENTURE_GUILD) {
        SetButton("GUILD_REWARDS", [] { ItemMenus::Menus().RequestMenu<UIMenuGuildRewards>(); });
    }

    // The height follows the number of choices: three buttons give three steps plus 50. Both this
    // and the placing below wait until every choice is set, since LineOf reads the final count.
    panel->Rect().SetSizeDelta({panel->Rect().SizeDelta().x, BUTTON_STEP * static_cast<float>(numSet) + 50});
    for (int i = 0; i < numSet; ++i)
        buttons[static_cast<std::size_t>(i)].sceneObject->transform.SetLocalPosition(glm::vec2(0, LineOf(i)));
    RaiseTheMoneyWhereTheColumnReachesIt();

    // What follows hangs beside the blacksmith's own lines, so the other structures stop here.
    if (structId != PurchaseId::BLACKSMITH_SHOP) return;
    RefreshNewIndicator();
    UIBuilder& builder = ItemMenus::Builder();
    Button& settings = builder.AddImageButtonTo(*extras, "btn_options", 100, LineOf(liquidateAt));
    settings.gameObject.SetName("Btn Liquidation Settings");
    connections += settings.onClick.Connect([] { ItemMenus::Menus().RequestMenu<UIMenuLiquidate>(); });
    // The help icon needs both the plating line and the third forge at its maximum. Before that,
    // the plating button itself tells the player what is required.
    if (platingAt >= 0 && file.PurchaseIsMaxed(THIRD_FORGE)) {
        Button& help = builder.AddImageButtonTo(*extras, "icon_question", 100, LineOf(platingAt));
        help.gameObject.SetName("Btn Plating Help");
        connections += help.onClick.Connect([] {
            if (StoryManager* story = GameServices::Get().storyManager)
                story->DisplayDialogueById(PLATING_HELP_DIALOGUE);
        });
    }
    // Made on the blacksmith's path only; ConfirmLiquidate and OnLiquidateYes do nothing without
    // it.
    liquidation = std::make_unique<Liquidator>(file);
}

// A column of six or seven services (the blacksmith's) reaches down past the money in the bottom-left
// corner: the strip then stands above the column, as it does above the shops it leads to, rather than be
// hidden under its foot. A shorter column ends well above it, and the strip stays in the shade with the
// street.
void UIMenuChoices::RaiseTheMoneyWhereTheColumnReachesIt() {
    measuredForHeight = Root().Rect().Height();
    // The panel is centred, so half of the height it leaves free lies below it: a screen of 600
    // with a column of 500 leaves 50.
    const float footAboveScreenFoot = (measuredForHeight - panel->Rect().SizeDelta().y) / 2;
    if (footAboveScreenFoot < UIPanelCurrencyDisplay::HUD_TOP)
        SetFlags(UIFlags::ShowCurrencyDisplay);
    else
        UnsetFlags(UIFlags::ShowCurrencyDisplay);
    if (UISystem* system = GameServices::Get().uiSystem) system->UpdateCurrencyDisplay();
}

void UIMenuChoices::Update() {
    UIManager::Update();
    // The result depends on the height of the screen, so it is worked out again when that differs
    // from the height last measured. Until choices exist there is no column to measure.
    if (numSet > 0 && Root().Rect().Height() != measuredForHeight) RaiseTheMoneyWhereTheColumnReachesIt();
}

// Brings the badge in line with the file: adds it when a recipe is unseen, removes it when none
// is, and leaves an existing one alone.
void UIMenuChoices::RefreshNewIndicator() {
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    if (file && CraftingRecipe::FileHasAnUnseenRecipe(*file)) {
        if (!badge) badge = &ItemMenus::Builder().AddNewIndicatorTo(*extras, -100, LineOf(1));
    } else if (badge) {
        badge->gameObject.Destroy();
        badge = nullptr;
    }
}

// ---- The blacksmith's item services

void UIMenuChoices::OpenItemBrowser(Mode inMode) {
    SaveFile& file = ItemMenus::File();
    UIMenuItemsNew& browser = ItemMenus::Menus().RequestMenu<UIMenuItemsNew>();
    browser.SetOperationMode(inMode);
    switch (inMode) {
        case Mode::CRAFT:
            browser.SetRecipeList(CraftingRecipe::GetCraftableRecipesForFile(file));
            browser.SetAllowedItemTypes(UIMenuItemsNew::ListingTypes());
            break;
        case Mode::BUY:
            browser.SetItemList(file.blacksmithInventory);
            browser.SetAllowedItemTypes({ItemType::ALL});
            break;
        case Mode::SELL:
            browser.SetItemList(file.items);
            browser.SetAllowedItemTypes(UIMenuItemsNew::ListingTypes());
            break;
        // Levelling and plating both land here, with the player's items narrowed to equipment.
        default:
            browser.SetItemList(file.items);
            browser.SetAllowedItemTypes(UIMenuItemsNew::EquipmentTypes());
    }
}

void UIMenuChoices::ClickBtnPlating() {
    // The line can appear before the forge is ready, since the dialogue alone unlocks it, so the
    // click checks the purchase and names it if it is still lacking.
    if (!ItemMenus::File().PurchaseIsMaxed(THIRD_FORGE)) {
        ItemMenus::Menus().RequestOkDialog(
            ItemMenus::Text("REQUIRES_X", {Purchasable::GetPurchasable(THIRD_FORGE).name()}));
        return;
    }
    OpenItemBrowser(Mode::PLATE);
}

// ---- The liquidation

void UIMenuChoices::ClickBtnLiquidate() {
    SaveFile& file = ItemMenus::File();
    const bool confirm =
        file.GetOption(Option::SHOW_CONFIRMATION_BEFORE_LIQUIDATING) == static_cast<int>(OptionValue::YES);
    // The first term is widened to 64 bits, so the whole sum is taken in that width and four large
    // settings cannot overflow it. The extra warning is for keeping nothing at all: 0, 0, 0, 0
    // asks, while 0, 1, 0, 0 goes straight on.
    const std::int64_t kept = std::int64_t{file.GetOption(Option::LIQUIDATE_KEEP_NUM_ACCESSORY)} +
                              file.GetOption(Option::LIQUIDATE_KEEP_NUM_RESOURCE) +
                              file.GetOption(Option::LIQUIDATE_KEEP_NUM_EQUIPMENT) +
                              file.GetOption(Option::LIQUIDATE_KEEP_NUM_GEM);
    if (kept == 0 && confirm) {
        // A yes here leads to ConfirmLiquidate, which asks its own question with the gold value,
        // so the player answers twice before everything goes.
        ItemMenus::Menus().RequestYesNoDialogWithLocaleId("LIQUIDATE_TO_ZERO_CONFIRM", [this] { ConfirmLiquidate(); });
        return;
    }
    ConfirmLiquidate();
}

void UIMenuChoices::ConfirmLiquidate() {
    if (!liquidation) return;
    // Calculated before the option is read, because the question below quotes the value.
    liquidation->CalculateLiquidateValue();
    SaveFile& file = ItemMenus::File();
    if (file.GetOption(Option::SHOW_CONFIRMATION_BEFORE_LIQUIDATING) != static_cast<int>(OptionValue::YES)) {
        OnLiquidateYes();
        return;
    }
    ItemMenus::Menus().RequestYesNoDialog(
        ItemMenus::Text("LIQUIDATE_CONFIRM", {ShortGold(liquidation->GetLiquidateValue())}),
        [this] { OnLiquidateYes(); });
}

void UIMenuChoices::OnLiquidateYes() {
    if (!liquidation) return;
    const BigInteger value = liquidation->Liquidate();
    ItemMenus::Menus().RequestOkDialog(ItemMenus::Text("EARNED_X_GOLD", {ShortGold(value)}));
    // The dialog with the earned gold appears even for zero, but the sound and the event are kept
    // for a real gain.
    if (value.Sign() <= 0) return;
    ItemMenus::PlaySound("cash");
    ItemMenus::Broadcast(GlobalEvent::LIQUIDATED);
}

// ---- Events and the end

void UIMenuChoices::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) {
    // Any menu closing may be one in which the player has just seen a new recipe, so the badge is
    // checked again. Only the blacksmith's column has the badge.
    if (inEvent == GlobalEvent::MENU_WITHDRAWN && structId == PurchaseId::BLACKSMITH_SHOP) {
        RefreshNewIndicator();
    } else if (inEvent == GlobalEvent::BLACKSMITH_QUICKSELECT_REQUEST && !inParams.empty()) {
        const std::optional<Mode> mode = EnumFromName<Mode>(inParams.front());
        if (!mode) return;
        // Only these four modes may be opened by a request. Plating is left out, so it is reached
        // only through ClickBtnPlating, which checks the forge. A name that is no mode has already
        // been ignored above.
        if (*mode == Mode::BUY || *mode == Mode::SELL || *mode == Mode::LEVEL_UP || *mode == Mode::CRAFT)
            OpenItemBrowser(*mode);
    }
}

void UIMenuChoices::Cleanup() {
    UIManager::Cleanup();
    // The queue is looked up again instead of being kept from Awake, as it may be gone by now.
    if (listening && GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->RemoveListener(*this);
    listening = false;
    // The Liquidator gets its own Cleanup before it is destroyed; a column that never made one
    // skips this.
    if (liquidation) liquidation->Cleanup();
    liquidation.reset();
}

}  // namespace brim
