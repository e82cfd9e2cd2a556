/*
 * Runs a shop in three stages: a list of categories, the pieces of one category, and an offer to
 * buy the piece on show. Each stage is a group of objects switched on or off. SetupFor needs the
 * groups built in Awake. Picking a category or a row leads to SetFeaturedPurchase, which previews
 * the piece on the backdrop, while lastValid remembers what to put back. The back button and
 * Withdraw both ask LeaveFeatured first, and a completed purchase returns straight to the
 * categories.
 */
#include "menus/services/UIMenuChoosePurchase.h"

#include <cmath>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "persistence/save/SaveFile.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "progression/purchases/Purchasable.h"
#include "progression/purchases/PurchaseTransaction.h"
#include "progression/town/Customisation.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIButtonBuy.h"

namespace brim {

namespace {

// Shared by the sidebar and the category buttons, and also where the sidebar's opening slide ends,
// so panel and buttons stay lined up if it changes.
constexpr float SIDEBAR_X = -175;
constexpr float SIDEBAR_NARROW = 150;
constexpr float CATEGORY_WIDTH = 125;
constexpr float SIDEBAR_WIDE = 240;

}  // namespace

void UIMenuChoosePurchase::Awake() {
    SetFlags(UIFlags::ShowCurrencyDisplay);
    UIManager::Awake();
    UIBuilder& builder = ItemMenus::Builder();
    AddBacking(0);  // the town or the tavern stays in full view: it is what is being restyled
    AllowBackingToClose();
    AddCloseButton();

    sidebar =
        &builder.AddBlackPanelTo(gameObject, SIDEBAR_X, 0, SIDEBAR_NARROW, GameContext::NATIVE_HEIGHT * 1.5f, 0.8f);
    sidebar->gameObject.SetName("Img Sidebar");
    categoriesGroup = &builder.AddElementTo(gameObject, "Categories", 0, 0).gameObject;
    itemsGroup = &builder.AddElementTo(gameObject, "Items", 0, 0).gameObject;
    offerGroup = &builder.AddElementTo(gameObject, "Offer", OFFER_ORIGIN.x, OFFER_ORIGIN.y).gameObject;

    categoryName = &builder.AddTextBoxTo(
        *itemsGroup, {.x = -239, .y = 144, .width = 160, .height = 25, .size = 27, .align = TextAlignment::Left});
    categoryName->gameObject.SetName("Txt Category");
    UIBuilder::AllowAutosize(*categoryName);
    list = &builder.AddListScrollRectTo(*itemsGroup, -182, 0, false);
    list->SetGenericBackingAndSize();
    list->SetScrollableAreaSize(180, 250);
    list->MatchBackingToScrollableArea();
    list->MatchScrollbarToScrollableArea();
    list->SetDelegate(this);
    Button& back = builder.AddImageButtonTo(*itemsGroup, "btn_next", -265, 157);
    back.gameObject.SetName("Btn Back");
    // The "next" arrow is mirrored by a negative x scale so that it points back.
    back.transform.SetLocalScale(glm::vec3(-1, 1, 1));
    connections += back.onClick.Connect([this] { ClickBtnBack(); });

    builder.AddBlackPanelTo(*offerGroup, 0, -35, 350, 200, 0.8f);
    // Two short lines rather than one long one shrunk past reading.
    UIText& needs = builder.AddTextBoxTo(*offerGroup, {.x = -160, .y = 26, .width = 320, .height = 38, .size = 27});
    UIBuilder::AllowAutosize(needs, true);
    needs.SetText(ItemMenus::Text("THING_NEEDS_PURCHASED"));
    // Both buy buttons report to one handler, which tells gold from caps by comparing the button's
    // address with buy2.
    auto makeBuy = [&](const char* inName, float inY) {
        UIButtonBuy& made = UIButtonBuy::AddTo(*offerGroup, inName, {0, inY});
        connections +=
            made.EPurchaseValidated.Connect([this](UIButtonBuy& inButton) { OnPurchaseChoiceValidated(inButton); });
        return &made;
    };
    buy = makeBuy("Buy Holder", -15);
    buy2 = makeBuy("Buy Holder 2", -95);
    // Renamed so that a lookup by name can tell the second inner button from the first.
    if (GameObject* inner = buy2->gameObject.Find("Btn Buy")) inner->SetName("Btn Buy 2");

    categoriesGroup->SetActive(true);
    itemsGroup->SetActive(false);
    offerGroup->SetActive(false);

    // The sidebar and its buttons slide in from the left; nothing answers until they have arrived.
    intro = true;
    // Both start 100 units to the left of their resting place and move with the same time and
    // easing, the sidebar from -275 to -175 and the buttons from -100 to 0, so they travel as one.
    // The end of the second slide clears intro, which until then blocks ShowCustomizationCategory
    // and Withdraw.
    categoriesGroup->transform.SetLocalPosition(glm::vec2(-100, 0));
    sidebar->transform.SetLocalPosition(glm::vec2(SIDEBAR_X - 100, 0));
    Tween().LocalMoveX(sidebar->gameObject, SIDEBAR_X, INTRO_SECONDS).Ease(Ease::OUT_CIRC);
    Tween().LocalMoveX(*categoriesGroup, 0, INTRO_SECONDS).Ease(Ease::OUT_CIRC).OnComplete([this] { intro = false; });
}

void UIMenuChoosePurchase::SetupFor(const std::string& inGroup) {
    // A filled group marks the menu as set up. A second call would add another column of buttons
    // over the first, so it throws instead.
    if (!group.empty()) throw std::logic_error("This menu has already been setup for " + group);
    const auto categories = Customisation::Categories(inGroup);
    group = inGroup;
    // Keeps the middle of the column at y 20 whatever the number of categories. With six, the
    // first button stands at 120 and the last at 120 - 5 * 40 = -80.
    const float top = 20.f * static_cast<float>(categories.size());
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const std::string id(categories[i]);
        TextButton button =
            ItemMenus::Builder().AddTextButtonTo(*categoriesGroup, ItemMenus::Text(id),
                                                 {.x = SIDEBAR_X,
                                                  .y = top - 40.f * static_cast<float>(i),
                                                  .width = CATEGORY_WIDTH,
                                                  .height = 30,
                                                  .size = 30,
                                                  // the longest names shrink rather than run up to the rim
                                                  .labelInset = TextButtonOptions::CLEAR_OF_RIM});
        button.sceneObject->SetName("Btn " + id);
        // The id is captured by value because the loop's own string is gone by the time the button
        // is clicked.
        connections += button.button->onClick.Connect([this, id] { ShowCustomizationCategory(id); });
        categoryList.push_back(button);
    }
}

void UIMenuChoosePurchase::ShowCustomizationCategory(const std::string& inCategory) {
    if (intro) return;
    SaveFile& file = ItemMenus::File();
    // Checked before anything is switched, so a refusal leaves the category page as it was.
    if (Verdict no = Customisation::CheckOpenCategory(file, inCategory)) return ItemMenus::Refuse(*no);
    categoriesGroup->SetActive(false);
    itemsGroup->SetActive(true);
    SetSidebarWidth(SIDEBAR_WIDE);
    category = inCategory;
    categoryName->SetText(ItemMenus::Text(inCategory));
    listed = Customisation::ListCategory(file, inCategory);

    const std::string& current = Customisation::CurrentSetting(file, group, inCategory);
    std::shared_ptr<const Purchasable> shown;
    std::size_t position = 0;
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i]->id() == current) {
            shown = listed[i];
            position = i;
        }
    // The piece in use may not be among those listed. It is then taken from the purchase table,
    // wrapped with a deleter that does nothing because this pointer does not own it.
    if (!shown)
        shown = std::shared_ptr<const Purchasable>(&Purchasable::GetPurchasable(current), [](const Purchasable*) {});
    // Must come before the reload: GetCellView reads featured to decide which row gets the arrow.
    SetFeaturedPurchase(shown);
    // The scroll position is a fraction of the list. With ten pieces, index 4 gives 5 / 10 = 0.5
    // and index 9 gives 1, while index 0 is sent to the very top. An empty list also has position
    // 0, so nothing is divided by zero.
    list->ReloadData(position == 0 ? 0.f : static_cast<float>(position + 1) / static_cast<float>(listed.size()));
}

void UIMenuChoosePurchase::SetFeaturedPurchase(std::shared_ptr<const Purchasable> inPurchase) {
    if (!inPurchase) return;
    // Turning to another piece withdraws the offer, which also makes the next attempt to leave
    // count as the first again. Tapping the same piece keeps the offer open.
    if (!featured || featured->id() != inPurchase->id()) offerGroup->SetActive(false);
    featured = std::move(inPurchase);
    SaveFile& file = ItemMenus::File();
    // Only a maxed piece becomes the one to fall back on. Previewing unowned pieces one after
    // another therefore leaves lastValid where it was.
    if (file.PurchaseIsMaxed(featured->id())) lastValid = featured->id();
    Customisation::Preview(file, group, category, featured->id());
}

bool UIMenuChoosePurchase::offerShown() const { return offerGroup && offerGroup->ActiveSelf(); }

// The visible offer is the only memory of a first attempt. Leaving an unowned piece opens the
// offer and returns false; trying again with the offer still up previews lastValid and returns
// true. With nothing featured, no file or an owned piece, it returns true at once.
bool UIMenuChoosePurchase::LeaveFeatured() {
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    if (!featured || !file || file->HasPurchase(featured->id())) return true;
    if (!offerShown()) {
        OfferItemForPurchase();
        return false;
    }
    Customisation::Preview(*file, group, category, lastValid);
    return true;
}

// Unlike LeaveFeatured, this never opens the offer and leaves featured as it is. It does nothing
// when there is no current file.
void UIMenuChoosePurchase::PutBackUnpaidPiece() {
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    if (!featured || !file || file->HasPurchase(featured->id())) return;
    Customisation::Preview(*file, group, category, lastValid);
}

void UIMenuChoosePurchase::OfferItemForPurchase() {
    offerGroup->SetActive(true);
    const auto owned = ItemMenus::File().GetPurchase(featured->id());
    // A purchase already on file knows its own level, so its record gives the next price;
    // otherwise the table's row does.
    buy->SetPrice((owned ? *owned : *featured).GetNextLevelRequirement());
    buy->SetTextAsBuy();
    // The bundle is a member used again for each offer, so it is emptied first or the caps of
    // earlier offers would add up.
    capsMaxOutRequirement.Empty();
    // A cost of zero means the piece cannot be bought with caps, and the second button is hidden.
    if (featured->capsMaxOutCost() > 0) {
        capsMaxOutRequirement.AddCaps(BigInteger(std::int64_t{featured->capsMaxOutCost()}));
        buy2->gameObject.SetActive(true);
        buy2->SetPrice(capsMaxOutRequirement);
        buy2->SetTextAsBuy();
    } else {
        buy2->gameObject.SetActive(false);
    }
    shakeAmount = 3;
    shakeTimer = 0;
}

void UIMenuChoosePurchase::OnPurchaseChoiceValidated(UIButtonBuy& inButton) {
    if (!featured) return;
    SaveFile& file = ItemMenus::File();
    const bool withCaps = &inButton == buy2;
    const PaidWith payment = withCaps ? PaidWith::CAPS : PaidWith::GOLD;
    // Copied because ShowCategories drops featured at the end of this method.
    const std::string id = featured->id();
    // On a refusal the offer stays open and neither lastValid nor the list changes.
    if (Verdict no = MakePurchase(file, id, payment, false)) return ItemMenus::Refuse(*no);
    if (withCaps) {
        ItemMenus::PlaySound("caps");
        ItemMenus::PlaySound("cap_reveal");
    } else {
        ItemMenus::PlaySound("cash");
    }
    lastValid = id;
    list->ReloadDataAndPreserveScrollPosition();
    // Announced once the piece stands as the category's own and its row shows it owned.
    AnnouncePurchase(id);
    if (ScreenFXFactory* effects = GameServices::Get().fxFactory)
        effects->RequestGlowBalls(glm::vec2(inButton.transform.Position()), 60, 2.2f, 0.6f, Color::White(), canvas);
    // LeaveFeatured is not needed here, since the piece has just been bought and its preview may
    // stay.
    ShowCategories();
}

void UIMenuChoosePurchase::ClickBtnBack() {
    if (!LeaveFeatured()) return;
    ShowCategories();
}

// Clearing featured is what lets Withdraw pass freely from the category page, because
// LeaveFeatured then has nothing to hold the player for.
void UIMenuChoosePurchase::ShowCategories() {
    offerGroup->SetActive(false);
    itemsGroup->SetActive(false);
    categoriesGroup->SetActive(true);
    SetSidebarWidth(SIDEBAR_NARROW);
    category.clear();
    featured.reset();
    listed.clear();
}

void UIMenuChoosePurchase::SetSidebarWidth(float inWidth) {
    sidebar->Rect().SetSizeDelta({inWidth, sidebar->Rect().SizeDelta().y});
}

void UIMenuChoosePurchase::Withdraw() {
    // The first attempt to close over an unowned piece only opens the offer; the second puts the
    // old piece back and closes.
    if (intro || !LeaveFeatured()) return;
    UIManager::Withdraw();
}

void UIMenuChoosePurchase::Update() {
    UIManager::Update();
    // Zero means the offer is at rest, so the usual frame ends here.
    if (shakeAmount == 0.f) return;
    shakeTimer += GetWorld().Time().deltaTime;
    if (shakeTimer <= 1.f / 24.f) return;
    shakeTimer = 0;
    offerGroup->transform.SetLocalPosition(OFFER_ORIGIN + glm::vec2(shakeAmount, 0));
    // Each step swings to the other side with 70 percent of the reach: 3, -2.1, 1.47 and so on.
    // After ten steps the reach is below 0.1 and the offer is set exactly on its origin. At no
    // more than 24 steps a second, that takes a little over 0.4 seconds.
    shakeAmount *= -0.7f;
    if (std::abs(shakeAmount) < 0.1f) {
        offerGroup->transform.SetLocalPosition(OFFER_ORIGIN);
        shakeAmount = 0;
    }
}

// ---- The list

int UIMenuChoosePurchase::GetNumberOfCells(ListScroller&) { return static_cast<int>(listed.size()); }

float UIMenuChoosePurchase::GetCellViewSize(ListScroller&, int) { return CELL_HEIGHT; }

CellView& UIMenuChoosePurchase::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewGeneric&>(inScroller.GetCellView(CellViewGeneric::Template()));
    const std::shared_ptr<const Purchasable>& piece = listed[static_cast<std::size_t>(inDataIndex)];
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    // Stored as a shared pointer, and OnCellSelected must ask for exactly the same type to get it
    // back.
    cell.SetData(piece);
    cell.SetupForCondensedCells();
    cell.SetText(piece->name());
    cell.HideIcon();
    // Backing, icon and highlight are all set to a known state before or instead of the special
    // look, so a cell that showed another row carries nothing over.
    cell.SetBackingColor(Color::White());
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    if (file && !file->PurchaseIsMaxed(piece->id())) {
        cell.SetBackingColor(ToColor(GameContext::COLOR_NOT_CRAFTABLE));
        cell.SetIcon(ItemMenus::Builder().GetUISprite("lock_tiny"));
        cell.ShowIcon();
    }
    if (featured && featured->id() == piece->id())
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    connections += cell.ESelected.Connect([this](CellViewGeneric& inCell) { OnCellSelected(inCell); });
    return cell;
}

void UIMenuChoosePurchase::OnCellSelected(CellViewGeneric& inCell) {
    auto* piece = inCell.GetDataAs<std::shared_ptr<const Purchasable>>();
    if (!piece) return;
    list->RefreshActiveCellViews();
    inCell.HighlightWithArrow();
    SetFeaturedPurchase(*piece);
}

// The pointers are tested because they stay null until Awake has built the widgets. The pieces are
// released last, after the list that reads them has been cleaned up.
void UIMenuChoosePurchase::Cleanup() {
    if (buy) buy->Cleanup();
    if (buy2) buy2->Cleanup();
    capsMaxOutRequirement.Empty();
    if (list) list->Cleanup();
    UIManager::Cleanup();
    listed.clear();
    featured.reset();
}

}  // namespace brim
