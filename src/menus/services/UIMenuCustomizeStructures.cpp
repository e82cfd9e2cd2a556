/*
 * Lets the player walk through the town's buildings and try themes on them. FocusStruct raises one
 * building above the veil and fills the theme picker, then FocusTheme puts a theme on it and works
 * out whether it must be bought. The locked flag set there decides whether OnStructurePicked and
 * Withdraw may go on, and both save the theme before moving away. Awake takes over the town's
 * scrolling and input, and Cleanup must hand them back and return the raised sprites to their old
 * layers.
 */
#include "menus/services/UIMenuCustomizeStructures.h"

#include <functional>

#include "core/context/GameContext.h"
#include "core/ids/PurchaseId.h"
#include "core/ids/VisualTheme.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/items/ItemMenuServices.h"
#include "model/structures/StructureData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "progression/purchases/Purchasable.h"
#include "progression/purchases/PurchaseTransaction.h"
#include "progression/town/StructureThemes.h"
#include "town/Town.h"
#include "town/TownStructureSprite.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim {

namespace {

constexpr const char* THIRD_FORGE = "FORGE_3";

// Gives null both when no object is named "Town" and when that object has no Town component.
// Cleanup uses it again to find out whether the town it remembers still stands.
Town* FindTown(World& inWorld) {
    GameObject* root = inWorld.Find("Town");
    return root ? root->GetComponent<Town>() : nullptr;
}

// Visits the object first and then its children at every depth, so parts nested below other parts
// are reached too.
void EachRenderer(GameObject& inObject, const std::function<void(SpriteRenderer&)>& inDo) {
    if (auto* renderer = inObject.GetComponent<SpriteRenderer>()) inDo(*renderer);
    for (GameObject* child : inObject.Children()) EachRenderer(*child, inDo);
}

}  // namespace

void UIMenuCustomizeStructures::Awake() {
    SetFlags(UIFlags::ShowCurrencyDisplay);
    UIManager::Awake();
    UIBuilder& builder = ItemMenus::Builder();
    AddBacking(0.8f);
    AddCloseButton();

    town = FindTown(GetWorld());
    // Without a town the list of structures stays empty, and the end of Awake hides both buy
    // buttons instead of focusing a building.
    if (town) {
        town->UnlockBoundsWhenScrollingToTarget();
        town->DisableInput();
        // Sprites with no structure behind them are passed over, as is the portal, so the later
        // code can use targetStructure() without a test.
        for (TownStructureSprite* sprite : town->structureSprites())
            if (sprite->targetStructure() && sprite->targetStructure()->id() != PurchaseId::PORTAL)
                structures.push_back(sprite);
    }

    GameObject& offer = builder.AddElementTo(gameObject, "Offer", 0, 0).gameObject;
    auto makeBuy = [&](const char* inName, float inY) {
        UIButtonBuy& made = UIButtonBuy::AddTo(offer, inName, {215, inY});
        made.SetWidth(190);
        connections +=
            made.EPurchaseValidated.Connect([this](UIButtonBuy& inButton) { OnPurchaseChoiceValidated(inButton); });
        return &made;
    };
    buy = makeBuy("Buy Holder", 20);
    buy2 = makeBuy("Buy Holder 2", -60);
    if (GameObject* inner = buy2->gameObject.Find("Btn Buy")) inner->SetName("Btn Buy 2");

    structurePicker = &builder.AddSelectionBoxTo(gameObject, -220, 30);
    structurePicker->gameObject.SetName("Slct Structure");
    themePicker = &builder.AddSelectionBoxTo(gameObject, -220, -10);
    themePicker->gameObject.SetName("Slct Theme");
    for (UISelectionBox* picker : {structurePicker, themePicker}) {
        picker->SetArrowSpacing(85);
        picker->SetLabelHeight(30);
        picker->AllowLabelAutosize();
    }
    // Names and ids are gathered in the order of structures. The picker's index can therefore be
    // used directly as an index into that list.
    std::vector<std::string> names, ids;
    for (TownStructureSprite* sprite : structures) {
        names.push_back(sprite->targetStructure()->name());
        ids.push_back(sprite->targetStructure()->id());
    }
    if (!names.empty()) {
        structurePicker->SetLabels(std::move(names));
        structurePicker->SetLabelDataValues(std::move(ids));
    }
    connections += structurePicker->EChanged.Connect([this](UISelectionBox&) { OnStructurePicked(); });
    connections += themePicker->EChanged.Connect([this](UISelectionBox& inPicker) { FocusTheme(inPicker.curData()); });

    btnDefault = builder.AddTextButtonTo(gameObject, ItemMenus::Text("DEFAULT"),
                                         {.x = -220, .y = -60, .width = 150, .height = 40, .size = 30});
    btnDefault.ChangePanel(9);
    btnDefault.sceneObject->SetName("Btn Default");
    connections += btnDefault.button->onClick.Connect([this] { ClickBtnDefault(); });

    warning = &builder.AddTextBoxTo(
        gameObject, {.x = -330, .y = -36, .width = 220, .height = 50, .size = 20, .color = ItemMenus::YELLOW});
    warning->gameObject.SetName("Txt Warning");
    UIBuilder::AllowAutosize(*warning, true);

    if (!structures.empty())
        FocusStruct(0);
    else {
        buy->gameObject.SetActive(false);
        buy2->gameObject.SetActive(false);
    }
}

// Puts back the layer and order noted for each renderer. The list is emptied afterwards, so a
// second call does nothing.
void UIMenuCustomizeStructures::Lower() {
    for (const Lifted& each : lifted) {
        each.renderer->gameObject.SetLayer(each.layer);
        each.renderer->SetSortingOrder(each.order);
    }
    lifted.clear();
}

// The previous building is lowered before the next is raised, since both share the one lifted
// list. An index outside structures makes at() throw.
void UIMenuCustomizeStructures::FocusStruct(int inIndex) {
    Lower();
    structIndex = inIndex;
    focused = structures.at(static_cast<std::size_t>(inIndex));
    // Lifted above the veil whole, its chimney smoke, flags and spirals keeping their places over it.
    const int base = focused->GetOrderInLayer();
    EachRenderer(focused->gameObject, [&](SpriteRenderer& inRenderer) {
        // The old layer and order are noted before they are overwritten, because Lower has no
        // other source for them.
        lifted.push_back(
            {.renderer = &inRenderer, .layer = inRenderer.gameObject.Layer(), .order = inRenderer.SortingOrder()});
        inRenderer.gameObject.SetLayer(GameContext::LAYER_UI);
        // Keeps the distance between the parts. If the building sorts at 40 and its smoke at 42,
        // they become max + 1 and max + 3, so the smoke is still drawn over the walls.
        inRenderer.SetSortingOrder(RenderOrder::MENU_RANGE.max + 1 + (inRenderer.SortingOrder() - base));
    });
    const std::string id = focused->targetStructure()->id();
    if (town) town->ScrollToStructure(id, nullptr, true);
    structurePicker->SetCurLabelByIndex(inIndex);

    const SaveFile& file = ItemMenus::File();
    themes = StructureThemes::AvailableThemes(file, id);
    std::vector<std::string> names;
    for (const std::string& each : themes) names.push_back(VisualTheme::GetName(ItemMenus::Texts(), each));
    themePicker->SetLabels(std::move(names));
    // Names and themes share one order, so the data behind each label is the theme's own id, which
    // is what FocusTheme expects.
    themePicker->SetLabelDataValues(themes);

    // The blacksmith's walls carry his forge: until the third forge stands there is nothing to restyle.
    if (id == PurchaseId::BLACKSMITH_SHOP && !file.HasPurchase(THIRD_FORGE)) {
        themePicker->gameObject.SetActive(false);
        warning->SetText(
            ItemMenus::Text("BLACKSMITH_CUSTOMIZE_WARNING", {Purchasable::GetPurchasable(THIRD_FORGE).name()}));
    } else {
        themePicker->gameObject.SetActive(true);
        warning->SetText("");
    }
    // The theme stored on the building goes in as a starting point, and what comes back is both
    // put on the building and selected in the picker.
    const std::string opening = StructureThemes::OpeningTheme(file, id, focused->targetStructure()->theme);
    FocusTheme(opening);
    themePicker->SetCurLabelByData(opening);
}

// Recomputes everything that depends on the theme: the exterior, the lock, the linked purchase and
// the buy buttons. The picker, the default button and a finished purchase all come through here,
// so the lock always belongs to the theme on show.
void UIMenuCustomizeStructures::FocusTheme(const std::string& inTheme) {
    if (!focused) return;
    theme = inTheme;
    focused->UpdateExterior(theme);
    const std::string id = focused->targetStructure()->id();
    const SaveFile& file = ItemMenus::File();
    locked = StructureThemes::IsLocked(file, id, theme);
    // Left empty when the theme has no purchase behind it, and OnPurchaseChoiceValidated then does
    // nothing.
    linkedPurchase = StructureThemes::LinkedPurchase(id, theme).value_or("");
    buy->gameObject.SetActive(locked);
    // Hidden up front so that both early returns below leave it hidden; it comes back only for a
    // locked theme with a caps price.
    buy2->gameObject.SetActive(false);
    if (!locked) return;
    const Purchasable& row = Purchasable::GetPurchasable(linkedPurchase);
    const auto owned = file.GetPurchase(linkedPurchase);
    buy->SetPrice((owned ? *owned : row).GetNextLevelRequirement());
    buy->SetTextAsBuy();
    if (row.capsMaxOutCost() == 0) return;
    // The bundle is kept between themes, so the caps of the last one must go before new ones are
    // added.
    capsMaxOutRequirement.Empty();
    capsMaxOutRequirement.AddCaps(BigInteger(std::int64_t{row.capsMaxOutCost()}));
    buy2->gameObject.SetActive(true);
    buy2->SetPrice(capsMaxOutRequirement);
    buy2->SetTextAsBuy();
}

// The picker's label is set separately, because the theme was not chosen through the picker.
void UIMenuCustomizeStructures::ClickBtnDefault() {
    FocusTheme(std::string(VisualTheme::DEFAULT));
    themePicker->SetCurLabelByData(std::string(VisualTheme::DEFAULT));
}

void UIMenuCustomizeStructures::OnStructurePicked() {
    if (locked) {
        // The picker has already moved to the new name, so it is turned back to the building still
        // in focus.
        structurePicker->SetCurLabelByIndex(structIndex);
        ItemMenus::Menus().RequestOkDialogWithLocaleId("THING_NEEDS_PURCHASED");
        return;
    }
    // Must come before FocusStruct, which replaces both the focused building and the theme that
    // are being saved.
    SaveCurThemeToFile();
    FocusStruct(structurePicker->curLabelIndex());
}

void UIMenuCustomizeStructures::SaveCurThemeToFile() {
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    if (file && focused) file->SetPreferredStructureTheme(focused->targetStructure()->id(), theme);
}

// A refused purchase returns before any sound, and the theme stays locked.
void UIMenuCustomizeStructures::OnPurchaseChoiceValidated(UIButtonBuy& inButton) {
    if (linkedPurchase.empty()) return;
    SaveFile& file = ItemMenus::File();
    const bool withCaps = &inButton == buy2;
    const PaidWith payment = withCaps ? PaidWith::CAPS : PaidWith::GOLD;
    if (Verdict no = MakePurchase(file, linkedPurchase, payment, false)) return ItemMenus::Refuse(*no);
    ItemMenus::PlaySound(withCaps ? "caps" : "cash");
    ItemMenus::PlaySound("cap_reveal");
    const glm::vec2 at = glm::vec2(inButton.transform.Position());
    // Putting the same theme on again reads the lock afresh from the file. Once it is open, the
    // buy buttons disappear and the player may leave.
    FocusTheme(theme);
    if (ScreenFXFactory* effects = GameServices::Get().fxFactory)
        effects->RequestGlowBalls(at, 60, 2.2f, 0.6f, Color::White(), canvas);
}

void UIMenuCustomizeStructures::Withdraw() {
    // A locked theme keeps the menu open with a message, so Withdraw never saves a theme that is
    // still for sale.
    if (locked) {
        ItemMenus::Menus().RequestOkDialogWithLocaleId("THING_NEEDS_PURCHASED");
        return;
    }
    SaveCurThemeToFile();
    UIManager::Withdraw();
}

// Lower goes through renderers that belong to the town's buildings, not to this menu, so they need
// their own layers back before the menu is gone.
void UIMenuCustomizeStructures::Cleanup() {
    UIManager::Cleanup();
    Lower();
    if (buy) buy->Cleanup();
    if (buy2) buy2->Cleanup();
    capsMaxOutRequirement.Empty();
    // The town may already be gone when the whole scene is torn down.
    if (town && FindTown(GetWorld()) == town) {
        // Undoes what Awake did to the town. The bounds are locked again before the last scroll,
        // so that scroll already runs under the town's usual rule.
        town->LockBoundsWhenScrollingToTarget();
        if (focused) town->ScrollToStructure(focused->targetStructure()->id(), nullptr, true);
        town->EnableInput();
    }
    // With the pointer cleared, a repeated call passes over the town.
    town = nullptr;
    focused = nullptr;
    structures.clear();
    themes.clear();
}

}  // namespace brim
